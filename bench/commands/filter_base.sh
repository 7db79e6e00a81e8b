#!/usr/bin/env bash
# "Base de Resultados" >= 4 over 1,000,000 Mega Sena bets against every stored draw (the operator's
# recorded results), from the Google Benchmark case, next to the straightforward Python script on a
# sample of random bets.
# Argument: the build folder.
set -euo pipefail
BUILD="$1"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
CAIXA="${VTX_CAIXA_DIR:-$HERE/../../data/caixa}"
PY_LINES="${FILTER_BENCH_PY_LINES_BASE:-20000}"
if [ ! -f "$CAIXA/megasena.jsonl.gz" ]; then
    echo "filter_base: skipped (recorded results not found in $CAIXA)"
    exit 0
fi
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

VTX_CAIXA_DIR="$CAIXA" "$BUILD/bench/vtx_bench" --benchmark_filter='BM_FilterBaseResultadosAtLeast4' \
    --benchmark_format=csv 2>/dev/null >"$WORK/cpp.csv"
CPP_RATE="$(awk -F, '/BM_FilterBaseResultados/ { print $(NF-5) }' "$WORK/cpp.csv")"
CPP_MS="$(awk -F, '/BM_FilterBaseResultados/ { print $3 }' "$WORK/cpp.csv")"

python3 - "$PY_LINES" >"$WORK/bets.txt" <<'PY'
import random, sys
rng = random.Random(2024)
for _ in range(int(sys.argv[1])):
    print(" ".join(f"{n:02d}" for n in sorted(rng.sample(range(1, 61), 6))))
PY
PY_OUT="$(python3 "$HERE/../filters_baseline.py" base "$CAIXA/megasena.jsonl.gz" "$WORK/bets.txt")"
PY_RATE="$(sed -n 's/.*lines_per_second=\([0-9]*\).*/\1/p' <<<"$PY_OUT")"
awk -v c="$CPP_RATE" -v ms="$CPP_MS" -v py="$PY_RATE" -v pyn="$PY_LINES" 'BEGIN {
    printf "filter_base: engine 1,000,000 lines in %.0f ms = %.2f million lines/s\n", ms, c / 1e6
    printf "filter_base: python baseline %d lines: %.0f lines/s; speed-up %.0fx\n", pyn, py, (py > 0 ? c / py : 0)
}'
