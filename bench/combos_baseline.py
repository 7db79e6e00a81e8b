#!/usr/bin/env python3
"""Baseline for the Combinações split-file benchmark: a straightforward itertools.combinations
script that writes the same files as `vantrix-cli generate combos --split DIR/NAME --lines N`
for single-number groups ("NAME0000.txt", ...; CR LF between cards, none after a file's last card).

usage: combos_baseline.py DIR/NAME N K LINES
"""
import itertools
import os
import sys


def main():
    target, n, k, lines = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4])
    folder, base = os.path.split(target)
    os.makedirs(folder or ".", exist_ok=True)
    index = 0
    in_file = 0
    out = None
    for combo in itertools.combinations(range(1, n + 1), k):
        if out is None or in_file == lines:
            if out is not None:
                out.close()
                index += 1
            out = open(os.path.join(folder, "%s%04d.txt" % (base, index)), "w", encoding="cp1252", newline="")
            in_file = 0
        if in_file:
            out.write("\r\n")
        out.write(" ".join("%02d" % x for x in combo))
        in_file += 1
    if out is not None:
        out.close()


if __name__ == "__main__":
    main()
