#!/usr/bin/env bash
# Memory of the commands that read a bets file of any size: `filter --stdin` and `check` over a
# file of about 1 GB (59.6 million Mega Sena lines: every bet, then the first 9.6 million again),
# with the peak memory and time from /usr/bin/time -v. Both must stay flat whatever the input size.
# Argument: the build folder. STREAM_BENCH_LINES changes the line count.
set -euo pipefail
BUILD="$1"
CLI="$BUILD/src/cli/vantrix-cli"
LINES="${STREAM_BENCH_LINES:-59600000}"
FILTERS="1;1;2;120|1;1;4;240|3;1;5;5|2;1;5;3|8;1;5;4|5;1;5;4"

WORK="$(mktemp -d "$BUILD/stream-bench.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
export VANTRIX_DATA_ROOT="$BUILD/data"

# (head ends the writers early: their broken pipe is expected)
{ { "$CLI" combos --n 60 --k 6 || true; { "$CLI" combos --n 60 --k 6 || true; } | head -n 9600000; } \
    | head -n "$LINES" >"$WORK/apostas.txt"; } || true
[ "$(wc -l <"$WORK/apostas.txt")" -eq "$LINES" ] || { echo "stream_memory: could not make the bets file"; exit 1; }
SIZE="$(stat -c %s "$WORK/apostas.txt")"
cat "$WORK/apostas.txt" >/dev/null # page cache, as a second run would find it

measure() { # label, command...
    local label="$1"; shift
    /usr/bin/time -v -o "$WORK/time" "$@" >"$WORK/out" 2>"$WORK/err" || { echo "$label: falhou: $(tail -3 "$WORK/err")"; return 1; }
    local rss secs
    rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$WORK/time")"
    secs="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$WORK/time")"
    echo "stream_memory: $label: $LINES lines ($((SIZE / 1048576)) MiB) in $secs, peak memory $((rss / 1024)) MiB"
}
measure "filter --stdin" sh -c "exec \"$CLI\" filter --game 'Mega Sena' --filters '$FILTERS' --stdin <'$WORK/apostas.txt'"
echo "stream_memory: filter --stdin counters: $(tr '\n' ' ' <"$WORK/err")"
measure "check" "$CLI" check --game "Mega Sena" --result "04 05 30 33 41 52" "$WORK/apostas.txt"
echo "stream_memory: check summary: $(grep -c 'Pontos Na Cartela' "$WORK/out") prized lines listed"
echo "stream_memory: load average after the runs (other work shares the cores): $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
