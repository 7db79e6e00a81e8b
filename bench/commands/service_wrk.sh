#!/usr/bin/env bash
# Throughput of the results service on the newest-contests path: every recorded game imported
# into a new store, the service on a free loopback port, wrk for a few seconds. Argument: build dir.
set -euo pipefail
BUILD="$1"
SERVICE="$BUILD/src/service/vantrix-results-service"
CAIXA="${VTX_CAIXA_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/data/caixa}"
DURATION="${VTX_WRK_SECONDS:-5}"

command -v wrk >/dev/null || { echo "service_wrk: wrk not installed (apt-get install wrk); skipped"; exit 0; }
[ -f "$CAIXA/megasena.jsonl.gz" ] || { echo "service_wrk: recorded results not found in $CAIXA; skipped"; exit 0; }

WORK="$(mktemp -d)"
PID=""
cleanup() {
    [ -n "$PID" ] && kill "$PID" 2>/dev/null && wait "$PID" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

start=$(date +%s%N)
"$SERVICE" import --db "$WORK/servico.db" "$CAIXA" >/dev/null 2>&1
end=$(date +%s%N)
echo "import of all nine games: $(((end - start) / 1000000)) ms"

"$SERVICE" serve --db "$WORK/servico.db" --port 0 --quiet >"$WORK/serve.out" 2>"$WORK/serve.log" &
PID=$!
for _ in $(seq 1 100); do
    grep -q "^porta: " "$WORK/serve.out" 2>/dev/null && break
    sleep 0.1
done
PORT="$(sed -n 's/^porta: //p' "$WORK/serve.out")"
TOKEN="Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np"

run() {
    local label="$1" path="$2" conns="$3"
    local out
    out="$(wrk -t2 -c"$conns" -d"${DURATION}s" "http://127.0.0.1:$PORT$path")"
    printf '%-44s %s requests/s (%s)\n' "$label" "$(awk '/Requests\/sec/ {print $2}' <<<"$out")" \
        "$(awk '/Latency/ {print "latency avg " $2 ", max " $4}' <<<"$out")"
}
run "newest contests, 8 connections:" "/v1/json/$TOKEN/info/ultimosconcursos" 8
run "Mega Sena, 10 contests, 8 connections:" "/v1/json/$TOKEN/megasena/listar/3037/3046" 8
