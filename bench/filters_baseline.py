#!/usr/bin/env python3
"""A straightforward Python version of two filter runs, kept as the yardstick of the C++ engine.

  filters_baseline.py batch OUTPUT INPUT...    the five typical filters over Mega Sena bet files,
                                               kept lines written to OUTPUT (CR LF)
  filters_baseline.py base DRAWS.jsonl.gz INPUT  "Base de Resultados" >= 4 against every draw

Prints "lines=N eliminated=E seconds=S lines_per_second=R".
"""
import gzip
import json
import sys
import time

PRIMES = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79, 83, 89, 97}
ROWS = [set(range(r * 10 + 1, r * 10 + 11)) for r in range(6)]


def numbers(line):
    part = line.split("|")[0]
    return [int(t) or 100 for t in part.split()]


def longest_run(nums):
    if len(nums) < 3:
        return 0
    nums = sorted(nums)
    best = run = 1
    for a, b in zip(nums, nums[1:]):
        run = run + 1 if b == a + 1 else 1
        best = max(best, run)
    return 0 if best == 1 else best


def eliminated_typical(nums):
    total = sum(n for n in nums if n != 100)
    if total < 120:
        return True
    if total > 240:
        return True
    if sum(1 for n in nums if n % 2 == 0) >= 5:
        return True
    if longest_run(nums) >= 3:
        return True
    if sum(1 for n in nums if n in PRIMES) >= 4:
        return True
    if max(sum(1 for n in nums if n in row) for row in ROWS) >= 4:
        return True
    return False


def batch(output, inputs):
    lines = eliminated = 0
    start = time.perf_counter()
    with open(output, "w", newline="") as out:
        first = True
        for name in inputs:
            with open(name) as f:
                for line in f:
                    line = line.rstrip("\r\n")
                    lines += 1
                    if eliminated_typical(numbers(line)):
                        eliminated += 1
                    else:
                        out.write(line if first else "\r\n" + line)
                        first = False
    return lines, eliminated, time.perf_counter() - start


def base(draws_file, input_name):
    draws = []
    with gzip.open(draws_file, "rt") as f:
        for line in f:
            if line.strip():
                draws.append({int(d) for d in json.loads(line)["listaDezenas"]})
    lines = eliminated = 0
    start = time.perf_counter()
    with open(input_name) as f:
        for line in f:
            bet = set(numbers(line))
            lines += 1
            for draw in draws:
                if len(bet & draw) >= 4:
                    eliminated += 1
                    break
    return lines, eliminated, time.perf_counter() - start


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "batch":
        lines, eliminated, seconds = batch(sys.argv[2], sys.argv[3:])
    elif len(sys.argv) == 4 and sys.argv[1] == "base":
        lines, eliminated, seconds = base(sys.argv[2], sys.argv[3])
    else:
        print(__doc__, file=sys.stderr)
        return 2
    print(f"lines={lines} eliminated={eliminated} seconds={seconds:.3f} "
          f"lines_per_second={lines / seconds if seconds else 0:.0f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
