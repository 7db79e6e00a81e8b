#!/usr/bin/env bash
# Batch filtering of every Mega Sena bet (C(60,6) = 50,063,860 lines, in files of 5,000,000 lines)
# through five typical filters, timed around `vantrix-cli filter` with its peak memory, next to a
# straightforward Python script on a sample of the same lines.
# Argument: the build folder. FILTER_BENCH_LINES limits the line count (default: every bet).
set -euo pipefail
BUILD="$1"
CLI="$BUILD/src/cli/vantrix-cli"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
FILTERS="1;1;2;120|1;1;4;240|3;1;5;5|2;1;5;3|8;1;5;4|5;1;5;4"
LINES="${FILTER_BENCH_LINES:-50063860}"
PY_LINES="${FILTER_BENCH_PY_LINES:-1000000}"

WORK="$(mktemp -d "$BUILD/filter-bench.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
export VANTRIX_DATA_ROOT="$BUILD/data"

{ "$CLI" combos --n 60 --k 6 || true; } | head -n "$LINES" | split -l 5000000 -d -a 2 --additional-suffix=.txt - "$WORK/mega_"
INPUTS=("$WORK"/mega_*.txt)
cat "${INPUTS[@]}" >/dev/null # page cache, as a second run would find it

mkdir -p "$WORK/out"
/usr/bin/time -f "%e %M %U %S" -o "$WORK/time_all" \
    "$CLI" filter --game "Mega Sena" --filters "$FILTERS" --lines 250000 -o "$WORK/out/filtrado.txt" "${INPUTS[@]}" \
    >"$WORK/counters"
read -r SECS RSS USER_S SYS_S <"$WORK/time_all"
rm -rf "$WORK/out" && mkdir -p "$WORK/out"
/usr/bin/time -f "%e %M" -o "$WORK/time_one" \
    "$CLI" filter --game "Mega Sena" --filters "$FILTERS" --lines 250000 -o "$WORK/out/filtrado.txt" "${INPUTS[0]}" \
    >/dev/null
read -r _ RSS_ONE <"$WORK/time_one"

head -n "$PY_LINES" "${INPUTS[0]}" >"$WORK/sample.txt"
PY_OUT="$(python3 "$HERE/../filters_baseline.py" batch "$WORK/py_out.txt" "$WORK/sample.txt")"
PY_RATE="$(sed -n 's/.*lines_per_second=\([0-9]*\).*/\1/p' <<<"$PY_OUT")"

echo "filter_batch: $(tr '\n' ' ' <"$WORK/counters")"
echo "filter_batch: load average after the run (other work shares the cores): $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
awk -v u="$USER_S" -v sy="$SYS_S" -v n="$LINES" -v s="$SECS" -v rss="$RSS" -v rss1="$RSS_ONE" -v py="$PY_RATE" -v pyn="$PY_LINES" 'BEGIN {
    rate = s > 0 ? n / s : 0
    printf "filter_batch: vantrix-cli %d lines in %.2f s = %.1f million lines/s, peak memory %d KB (one file of 5,000,000 lines: %d KB)\n", n, s, rate / 1e6, rss, rss1
    printf "filter_batch: CPU time %.2f s user + %.2f s system = %.1f million lines per CPU-second\n", u, sy, (u + sy > 0 ? n / (u + sy) / 1e6 : 0)
    printf "filter_batch: python baseline %d lines: %.0f lines/s; speed-up %.0fx\n", pyn, py, (py > 0 ? rate / py : 0)
}'
