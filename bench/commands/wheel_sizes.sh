#!/usr/bin/env bash
# Wheel library quality: every shipped covering design of data/wheels/ that has a published
# best-known size (bench/wheels_published.tsv) against that size, and `vantrix-cli wheel make` with
# its default budget (size and CPU seconds) on the usual sizes. Prints a table and how many shipped
# designs are within 5 % of the best known.
# Argument: the build folder. VTX_WHEEL_MAKE lists the designs to run `wheel make` on (stems);
# VTX_WHEEL_MAKE=all runs it on every design of the table (minutes).
set -euo pipefail
BUILD="$1"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
CLI="$BUILD/src/cli/vantrix-cli"
SHIPPED="$HERE/data/wheels"
MAKE="${VTX_WHEEL_MAKE:-10-06-04-04 11-06-05-05 13-06-05-05 14-06-04-04 15-06-04-04 18-06-04-04 20-06-05-05 12-05-04-04 17-05-03-03 20-05-04-04 13-07-05-05 16-07-05-05}"

printf '| design | published best | shipped | over | wheel make (default) | CPU s |\n|---|---|---|---|---|---|\n'
total=0
within=0
while IFS=$'\t' read -r design best; do
    case "$design" in '#'*|'') continue ;; esac
    file="$SHIPPED/$design.txt"
    [ -f "$file" ] || continue
    shipped=$(grep -c . "$file")
    total=$((total + 1))
    over=$(awk -v s="$shipped" -v b="$best" 'BEGIN{printf "%.1f %%", 100 * (s - b) / b}')
    if awk -v s="$shipped" -v b="$best" 'BEGIN{exit !(s <= 1.05 * b)}'; then
        within=$((within + 1))
    fi
    made="" secs=""
    if [ "$MAKE" = all ] || [[ " $MAKE " == *" $design "* ]]; then
        IFS=- read -r v k t _ <<<"$design"
        start=$(date +%s.%N)
        out=$( { /usr/bin/time -f '%U %S' "$CLI" wheel make --v "$((10#$v))" --k "$((10#$k))" --t "$((10#$t))" >/dev/null; } 2>&1 )
        made=$(sed -n 's/.*: \([0-9]*\) cartões.*/\1/p' <<<"$out")
        secs=$(tail -1 <<<"$out" | awk '{printf "%.1f", $1 + $2}')
    fi
    [ -n "$made" ] || [ "$over" != "0.0 %" ] || [ "${VTX_WHEEL_ALL_ROWS:-0}" = 1 ] || continue
    printf '| %s | %s | %s | %s | %s | %s |\n' "$design" "$best" "$shipped" "$over" "$made" "$secs"
done <"$HERE/bench/wheels_published.tsv"
printf '\n%d shipped designs with a published size, %d within 5 %% of it, %d above\n' "$total" "$within" "$((total - within))"
