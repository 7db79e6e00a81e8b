#!/usr/bin/env bash
# The results update with no service of one's own: `vantrix-cli results update` without an address
# runs the embedded service, which copies the installed results base, asks a stand-in for the
# operator's public API (recorded answers, on a loopback port) for the contests drawn since, and the
# client then fills an empty user base from it. Also: nothing new asks only for the newest answers,
# and an unreachable operator fails the run naming what could not be asked.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
CLI="$1"
SERVICE="$2"
STAGED="$3"
CAIXA="${4:-}"

[ -n "$CAIXA" ] && [ -f "$CAIXA/megasena.jsonl.gz" ] || { echo "FALHOU: recorded results folder not found ($CAIXA)" >&2; exit 1; }
command -v python3 >/dev/null || { echo "SKIP: python3 is needed for the stand-in operator"; exit 0; }

WORK="$(mktemp -d)"
FAKE_PID=""
cleanup() {
    if [ -n "$FAKE_PID" ]; then
        kill "$FAKE_PID" 2>/dev/null || true
        wait "$FAKE_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "FALHOU: $*" >&2
    exit 1
}

# The installed base lacks the newest contests of every game; Timemania and Dia de Sorte stop
# before their quirks (1307's eight numbers, months as numbers up to 207), so those come through
# the embedded service.
mkdir -p "$WORK/seed"
python3 - "$CAIXA" "$WORK/seed" <<'PY'
import gzip, os, sys
caixa, out = sys.argv[1], sys.argv[2]
keep = {"timemania": 1300, "diadesorte": 200}
for f in sorted(os.listdir(caixa)):
    if not f.endswith(".jsonl.gz"):
        continue
    game = f[: -len(".jsonl.gz")]
    lines = [l for l in gzip.open(os.path.join(caixa, f), "rt", encoding="utf-8") if l.strip()]
    n = keep.get(game, len(lines) - 3)
    with open(os.path.join(out, game + ".jsonl"), "w", encoding="utf-8") as o:
        o.writelines(lines[:n])
PY
"$SERVICE" import "$WORK/seed" --db "$WORK/installed/resultados/base_dados_universal.vbd" \
    >"$WORK/import.out" 2>"$WORK/import.err" || fail "seed import: $(tail -5 "$WORK/import.err")"

# The stand-in operator: "/api/<game>" is the newest answer, "/api/<game>/<n>" contest n; answers
# as recorded (members in any order, NUL-padded texts, quirks and all). It counts its requests.
cat >"$WORK/operator.py" <<'PY'
import gzip, os, socket, sys, threading
from http.server import ThreadingHTTPServer, BaseHTTPRequestHandler
caixa, log = sys.argv[1], sys.argv[2]
answers = {}
for f in os.listdir(caixa):
    if f.endswith(".jsonl.gz"):
        answers[f[: -len(".jsonl.gz")]] = [l.strip().encode() for l in gzip.open(os.path.join(caixa, f), "rt", encoding="utf-8") if l.strip()]
lock = threading.Lock()
class H(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    def setup(self):
        super().setup()
        # Headers and body go out in two writes: without this each answer waits for a delayed ACK.
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    def log_message(self, *a):
        with lock, open(log, "a") as o:
            o.write(self.path + "\n")
    def do_GET(self):
        parts = self.path.strip("/").split("/")
        body, status = b'{"message":"not found"}', 404
        if len(parts) in (2, 3) and parts[0] == "api" and parts[1] in answers:
            lines = answers[parts[1]]
            n = int(parts[2]) if len(parts) == 3 and parts[2].isdigit() else len(lines)
            if 1 <= n <= len(lines):
                body, status = lines[n - 1], 200
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
s = ThreadingHTTPServer(("127.0.0.1", 0), H)
print(s.server_address[1], flush=True)
s.serve_forever()
PY
python3 "$WORK/operator.py" "$CAIXA" "$WORK/operator.log" >"$WORK/operator.port" 2>"$WORK/operator.err" &
FAKE_PID=$!
PORT=""
for _ in $(seq 1 100); do
    PORT="$(head -n 1 "$WORK/operator.port" 2>/dev/null || true)"
    [ -n "$PORT" ] && break
    sleep 0.1
done
[ -n "$PORT" ] || fail "the stand-in operator printed no port: $(cat "$WORK/operator.err")"

cp -r "$STAGED" "$WORK/root"
export VANTRIX_DATA_ROOT="$WORK/root"
export VANTRIX_INSTALLED_DATA="$WORK/installed"
python3 - "$WORK/root/config/config.ini" "$PORT" <<'PY'
import sys
path, port = sys.argv[1], sys.argv[2]
data = open(path, "rb").read()
keys = f"[config]\r\nfonte_resultados=http://127.0.0.1:{port}/api\r\nintervalo_fonte_ms=0\r\n".encode()
assert b"[config]\r\n" in data and b"servidor_resultados" not in data
open(path, "wb").write(data.replace(b"[config]\r\n", keys, 1))
PY
"$CLI" results count | grep -q "^mega_sena 0$" || fail "the staged results base is not empty"

"$CLI" results update >"$WORK/update1.out" 2>"$WORK/update1.err" \
    || fail "first update: $(cat "$WORK/update1.out" "$WORK/update1.err")"
grep -q "Consultando os resultados da CAIXA" "$WORK/update1.out" || fail "no word of the operator: $(head -3 "$WORK/update1.out")"
grep -q "TimeMania: 1130 concursos novos (até 2430)" "$WORK/update1.out" || fail "sync summary: $(cat "$WORK/update1.out")"
grep -q "A atualização ocorreu com sucesso!" "$WORK/update1.out" || fail "first update: no success text"
[ -f "$WORK/root/resultados/servico_resultados.vbd" ] || fail "the embedded service keeps no store in the data root"
"$CLI" results count >"$WORK/count1.out"
for row in "mega_sena 3046" "quina 7096" "dupla_sena_01 2997" "dupla_sena_02 2997" "lotomania 2964" \
    "lotofacil 3766" "timemania 2430" "dia_sorte 1276" "super_sete 887" "milionaria 381"; do
    grep -qx "$row" "$WORK/count1.out" || fail "expected $row: $(cat "$WORK/count1.out")"
done
BASE="$WORK/root/resultados/base_dados_universal.vbd"
[ "$(sqlite3 "$BASE" "SELECT DEZENAS FROM timemania WHERE CONCURSO = 1307")" = "11 17 26 29 32 40 54 70" ] \
    || fail "Timemania 1307 not stored as drawn"
[ "$(sqlite3 "$BASE" "SELECT MES FROM dia_sorte WHERE CONCURSO = 207")" != "" ] || fail "Dia de Sorte 207 has no month"
sqlite3 "$BASE" "SELECT MES FROM dia_sorte WHERE CONCURSO BETWEEN 201 AND 210" | grep -q '^[0-9]' \
    && fail "month numbers stored as numbers"
# Only the newest answers and the contests the installed base lacked were asked for.
[ "$(wc -l <"$WORK/operator.log")" -eq $((9 + 7 * 2 + 1129 + 1075)) ] \
    || fail "requests to the operator: $(wc -l <"$WORK/operator.log")"

: >"$WORK/operator.log"
"$CLI" results update >"$WORK/update2.out" 2>"$WORK/update2.err" \
    || fail "second update: $(cat "$WORK/update2.out" "$WORK/update2.err")"
grep -q "Seu banco de resultados já esta atualizado." "$WORK/update2.out" || fail "second update: $(cat "$WORK/update2.out")"
[ "$(wc -l <"$WORK/operator.log")" -eq 9 ] || fail "a current store asked more than the newest answers"

# The operator out of reach: the base stays as it is and the run fails, naming the games.
kill "$FAKE_PID"
wait "$FAKE_PID" 2>/dev/null || true
FAKE_PID=""
sqlite3 "$BASE" "DELETE FROM quina WHERE CONCURSO > 7000;"
if "$CLI" results update >"$WORK/update3.out" 2>"$WORK/update3.err"; then
    fail "an update without the operator reported success"
fi
grep -q "Não foi possível obter da CAIXA: Mega Sena" "$WORK/update3.err" || fail "unreached operator not named: $(cat "$WORK/update3.err")"
grep -q "sucesso" "$WORK/update3.out" && fail "success text without the operator"
# What the embedded store already had still reaches the user's base.
grep -qx "quina 7096" <("$CLI" results count) || fail "the stored contests were not given to the base"
echo "results_embedded: ok"
