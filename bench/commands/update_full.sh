#!/usr/bin/env bash
# Full update of all nine games (about 26,000 contests) from a local results service into an empty
# results base, timed around `vantrix-cli results update` alone (import and start-up excluded).
# Argument: the build folder.
set -euo pipefail
BUILD="$1"
CLI="$BUILD/src/cli/vantrix-cli"
SERVICE="$BUILD/src/service/vantrix-results-service"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
CAIXA="${VTX_CAIXA_DIR:-$HERE/../../data/caixa}"

if [ ! -f "$CAIXA/megasena.jsonl.gz" ]; then
    echo "update_full: skipped (recorded results not found in $CAIXA)"
    exit 0
fi

WORK="$(mktemp -d)"
SERVER_PID=""
cleanup() {
    if [ -n "$SERVER_PID" ]; then
        kill "$SERVER_PID" 2>/dev/null || true
        wait "$SERVER_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

"$SERVICE" import "$CAIXA" --db "$WORK/service.db" >/dev/null 2>&1
"$SERVICE" serve --db "$WORK/service.db" --host 127.0.0.1 --port 0 --quiet >"$WORK/serve.out" 2>/dev/null &
SERVER_PID=$!
PORT=""
for _ in $(seq 1 100); do
    PORT="$(head -n 1 "$WORK/serve.out" 2>/dev/null | grep -o '[0-9]\+' | head -n 1 || true)"
    [ -n "$PORT" ] && break
    sleep 0.1
done
[ -n "$PORT" ] || { echo "update_full: the service printed no port" >&2; exit 1; }

runs="${UPDATE_FULL_RUNS:-3}"
best=""
for i in $(seq 1 "$runs"); do
    rm -rf "$WORK/root"
    cp -r "$BUILD/data" "$WORK/root"
    start=$(date +%s.%N)
    VANTRIX_DATA_ROOT="$WORK/root" "$CLI" results update --url "http://127.0.0.1:$PORT" >"$WORK/update.out"
    end=$(date +%s.%N)
    secs=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
    printf 'update_full run %d: %.2f s\n' "$i" "$secs"
    if [ -z "$best" ] || awk -v a="$secs" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$secs; fi
done
contests=$(grep -o '[0-9]\+ concursos gravados' "$WORK/update.out" | awk '{ s += $1 } END { print s }')
printf 'update_full: %s contests, best %.2f s (aim: under 10 s)\n' "$contests" "$best"
