#!/usr/bin/env bash
# The full Mega Sena closure as a Combinações job: 60 groups of one number, 6 per card, 50,063,860
# cards written as split files of 1,000,000 lines. Times, in one run: vantrix-cli, the same files
# written by a plain one-thread C program (bench/plain/closure_plain.c, the goal: vantrix-cli no
# slower), a raw write of the same number of bytes (dd, 4 MiB blocks) and the Python itertools
# baseline; prints the ratios. vantrix-cli, the C writer and dd run VTX_REPEAT times (default 3),
# interleaved, and the best time of each counts:
# on a shared machine a single write timing swings with other processes' disk traffic.
# Argument: the build folder. VTX_BENCH_TMP chooses the scratch folder (default: under the build).
# VTX_SKIP_PYTHON=1 leaves the (slow: minutes) baseline out.
set -euo pipefail
BUILD="$1"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CLI="$BUILD/src/cli/vantrix-cli"
PLAIN="$BUILD/bench/vtx_closure_plain"
SCRATCH="${VTX_BENCH_TMP:-$BUILD/bench-scratch}/closure"
REPEAT="${VTX_REPEAT:-3}"
rm -rf "$SCRATCH"
mkdir -p "$SCRATCH"
trap 'rm -rf "$SCRATCH"' EXIT

GROUPS_ARG="$(seq -f '%02g' 1 60 | paste -sd ';')"
now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$2" 'BEGIN{print b - a}'; }
smaller() { awk -v a="$1" -v b="$2" 'BEGIN{print (a == "" || b < a) ? b : a}'; }

cli_best=""
plain_best=""
plain_all=""
raw_best=""
cli_all=""
raw_all=""
for rep in $(seq 1 "$REPEAT"); do
    # Each timing starts with the earlier writes on disk, so no run pays for another's write-back.
    sync
    t0=$(now)
    "$CLI" generate combos --game megasena --groups "$GROUPS_ARG" --per-card 6 \
        --split "$SCRATCH/vtx/M" --lines 1000000 --overwrite 2>/dev/null
    t1=$(now)
    s=$(elapsed "$t0" "$t1")
    cli_best=$(smaller "$cli_best" "$s")
    cli_all="$cli_all $(printf '%.2f' "$s")"
    if [ "$rep" -eq 1 ]; then
        files=$(ls "$SCRATCH/vtx" | wc -l)
        bytes=$(cat "$SCRATCH/vtx"/*.txt | wc -c)
        lines=$(($(cat "$SCRATCH/vtx"/*.txt | tr -cd '\n' | wc -c) + files))
        sum_cli=$(cat "$SCRATCH/vtx"/*.txt | md5sum | cut -d' ' -f1)
    fi
    rm -rf "$SCRATCH/vtx"

    if [ -x "$PLAIN" ]; then
        mkdir -p "$SCRATCH/c"
        sync
        t0=$(now)
        "$PLAIN" "$SCRATCH/c" M 1000000
        t1=$(now)
        s=$(elapsed "$t0" "$t1")
        plain_best=$(smaller "$plain_best" "$s")
        plain_all="$plain_all $(printf '%.2f' "$s")"
        if [ "$rep" -eq 1 ]; then
            sum_c=$(cat "$SCRATCH/c"/*.txt | md5sum | cut -d' ' -f1)
            [ "$sum_c" = "$sum_cli" ] || echo "WARNING: the C writer wrote different bytes" >&2
        fi
        rm -rf "$SCRATCH/c"
    fi

    sync
    t0=$(now)
    dd if=/dev/zero of="$SCRATCH/raw" bs=4M count="$bytes" iflag=count_bytes status=none
    t1=$(now)
    s=$(elapsed "$t0" "$t1")
    raw_best=$(smaller "$raw_best" "$s")
    raw_all="$raw_all $(printf '%.2f' "$s")"
    rm -f "$SCRATCH/raw"
done

printf 'cards: %s in %s files, %s bytes\n' "$lines" "$files" "$bytes"
printf 'vantrix-cli generate combos --split: %.2f s (best of:%s)\n' "$cli_best" "$cli_all"
if [ -n "$plain_best" ]; then
    printf 'plain one-thread C writer:           %.2f s (best of:%s)\n' "$plain_best" "$plain_all"
    printf 'vantrix-cli / plain C:               %.2fx (goal: at most 1x)\n' \
        "$(awk -v p="$plain_best" -v c="$cli_best" 'BEGIN{print c / p}')"
fi
printf 'raw write of the same bytes (dd):    %.2f s (best of:%s)\n' "$raw_best" "$raw_all"
printf 'vantrix-cli / raw write:             %.2fx (target: at most 2x)\n' \
    "$(awk -v r="$raw_best" -v c="$cli_best" 'BEGIN{print c / r}')"

if [ "${VTX_SKIP_PYTHON:-0}" != "1" ]; then
    sync
    t0=$(now)
    python3 "$HERE/combos_baseline.py" "$SCRATCH/py/M" 60 6 1000000
    t1=$(now)
    py_s=$(elapsed "$t0" "$t1")
    sum_py=$(cat "$SCRATCH/py"/*.txt | md5sum | cut -d' ' -f1)
    rm -rf "$SCRATCH/py"
    [ "$sum_py" = "$sum_cli" ] || echo "WARNING: the baseline wrote different bytes" >&2
    printf 'python itertools baseline:           %.2f s\n' "$py_s"
    printf 'baseline / vantrix-cli:              %.1fx (target: at least 30x)\n' \
        "$(awk -v p="$py_s" -v c="$cli_best" 'BEGIN{print p / c}')"
fi
