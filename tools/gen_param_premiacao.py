#!/usr/bin/env python3
"""Writes data/config/param_premiacao.dat, the table of extra prizes won by bets that hold more
numbers than the plain bet.

A bet of n numbers is the set of its C(n, s) plain bets of s numbers. With k of its numbers drawn,
C(k, t) * C(n - k, s - t) of those plain bets hit exactly t numbers. Checking already counts the
line once at its own hit count k, so the entry for (n, k) lists what comes on top of that: one
prize fewer at tier k, and every prize of the lower winning tiers.

Usage: gen_param_premiacao.py [output]   (default: data/config/param_premiacao.dat beside tools/)
"""

import math
import sys
from pathlib import Path

# prefix, numbers of the plain bet, lowest winning tier, largest bet size
GAMES = [
    ("MS", 6, 4, 20),   # Mega Sena
    ("QN", 5, 2, 15),   # Quina
    ("DS", 6, 3, 15),   # Dupla Sena, per draw
    ("LF", 15, 11, 20),  # Lotofacil
    ("DDS", 7, 4, 15),  # Dia de Sorte
]


def extra_prizes(n, k, s, lowest):
    pairs = []
    for t in range(k, lowest - 1, -1):
        count = math.comb(k, t) * math.comb(n - k, s - t)
        if t == k:
            count -= 1
        if count > 0:
            pairs.append(f"{t}-{count}")
    return ",".join(pairs)


def build_lines():
    lines = []
    for prefix, s, lowest, largest in GAMES:
        lines.append(f"{prefix}_DEFAULT={s}")
        lines.append(f"{prefix}_PREM_MIN={lowest}")
        lines.append(f"{prefix}_PREM_MAX={s}")
        lines.append(f"{prefix}_DEZ_MIN={s + 1}")
        lines.append(f"{prefix}_DEZ_MAX={largest}")
        for n in range(s + 1, largest + 1):
            for k in range(s, lowest - 1, -1):
                value = extra_prizes(n, k, s, lowest)
                if value:
                    lines.append(f"{prefix}_{n}_{k}={value}")
    # A month hit is shared by every plain bet inside a Dia de Sorte bet.
    for n in range(8, 16):
        lines.append(f"DDS_MES_{n}={math.comb(n, 7)}")
    return lines


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "data/config/param_premiacao.dat"
    out.parent.mkdir(parents=True, exist_ok=True)
    text = "".join(line + "\r\n" for line in build_lines())
    out.write_bytes(text.encode("cp1252"))


if __name__ == "__main__":
    main()
