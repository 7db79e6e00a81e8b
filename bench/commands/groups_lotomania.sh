#!/usr/bin/env bash
# Grupos de Dezenas of 5 and of 6 numbers over every recorded Lotomania draw, each in a process of
# its own so that its wall time and peak memory are its alone (goals: 5 under 10 s, 6 under 60 s,
# memory well under 1 GB).
# Argument: the build folder.
set -euo pipefail
BUILD="$1"
for k in 5 6; do
    OUT="$( { /usr/bin/time -f 'wall=%e s peak=%M KB' "$BUILD/bench/vtx_bench" \
        --benchmark_filter="BM_GroupsLotomaniaExact/$k/" --benchmark_format=csv >/dev/null; } 2>&1 | tail -1)"
    echo "groups_lotomania: k=$k $OUT"
done
