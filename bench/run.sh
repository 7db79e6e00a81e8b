#!/usr/bin/env bash
# Runs every benchmark: the Google Benchmark suite, then the whole-command timings.
set -euo pipefail
BUILD="$1"; shift || true
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -x "$BUILD/bench/vtx_bench" ]; then
  "$BUILD/bench/vtx_bench" --benchmark_counters_tabular=true "$@"
fi
if [ -x "$BUILD/bench/vtx_gui_bench" ]; then
  QT_QPA_PLATFORM=offscreen "$BUILD/bench/vtx_gui_bench" --benchmark_counters_tabular=true "$@"
fi
for script in "$HERE"/commands/*.sh; do
  [ -e "$script" ] || continue
  echo "== $(basename "$script")"
  bash "$script" "$BUILD"
done
