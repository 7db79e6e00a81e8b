#!/usr/bin/env bash
# Drives vantrix-results-service end to end: imports recorded operator answers into a new store,
# serves it on a free loopback port and checks both paths, the token and the error answers.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
SERVICE="$2"
DATA="$3"
CAIXA="$4"

fail() {
    echo "FALHOU: $*" >&2
    exit 1
}

# The recorded answers are part of the repository (data/caixa): their absence is a broken checkout.
[ -f "$CAIXA/megasena.jsonl.gz" ] || fail "recorded results not found in $CAIXA"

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

# --- import: counts per game, idempotent, repairs and anomalies on stderr -----------------------
DB="$WORK/servico.db"
"$SERVICE" import --db "$DB" --clubs "$DATA/config/times.cps" \
    "$CAIXA/megasena.jsonl.gz" "$CAIXA/duplasena.jsonl.gz" "$CAIXA/timemania.jsonl.gz" \
    >"$WORK/import.out" 2>"$WORK/import.err" || fail "import: $(cat "$WORK/import.err")"
grep -qx "Mega Sena: 3046 concursos lidos, 3046 novos" "$WORK/import.out" || fail "import counts: $(cat "$WORK/import.out")"
grep -qx "Dupla Sena: 2997 concursos lidos, 2997 novos" "$WORK/import.out" || fail "import counts: $(cat "$WORK/import.out")"
# Every recorded answer obeys its game's rules (Timemania 1307, drawn with eight numbers, included).
grep -q "^anomalia" "$WORK/import.err" && fail "real answers refused: $(grep '^anomalia' "$WORK/import.err")"
grep -q '^correção: timemania 1489: time "BAHIACANOEABA/BA" corrigido para "BAHIA            /BA"' "$WORK/import.err" \
    || fail "team repair not reported"

"$SERVICE" import --db "$DB" "$CAIXA/megasena.jsonl.gz" >"$WORK/again.out" 2>/dev/null || fail "second import"
grep -qx "Mega Sena: 3046 concursos lidos, 0 novos" "$WORK/again.out" || fail "import not idempotent: $(cat "$WORK/again.out")"

# A file that is not an answer list fails the run with a message, and no crash.
printf 'isto não é JSON\n' >"$WORK/ruim.json"
rc=0
"$SERVICE" import --db "$DB" "$WORK/ruim.json" >/dev/null 2>"$WORK/bad.err" || rc=$?
[ "$rc" -eq 1 ] || fail "bad input: exit code $rc"
grep -q "^erro: .*ruim.json linha 1" "$WORK/bad.err" || fail "bad input not reported: $(cat "$WORK/bad.err")"

# --- serve on a free port -----------------------------------------------------------------------
TOKEN="tokenDeTeste0123456789abcdefABCD"
VANTRIX_SERVICE_TOKEN="$TOKEN" "$SERVICE" serve --db "$DB" --port 0 >"$WORK/serve.out" 2>"$WORK/serve.log" &
SERVER_PID=$!
for _ in $(seq 1 100); do
    grep -q "^porta: " "$WORK/serve.out" 2>/dev/null && break
    sleep 0.1
done
PORT="$(sed -n 's/^porta: //p' "$WORK/serve.out")"
[ -n "$PORT" ] || fail "no port printed: $(cat "$WORK/serve.log")"

python3 - "$PORT" "$TOKEN" <<'PY' || fail "HTTP checks"
import json, sys, urllib.request, urllib.error

port, token = sys.argv[1], sys.argv[2]
base = f"http://127.0.0.1:{port}/v1/json"

def get(path):
    try:
        with urllib.request.urlopen(base + path, timeout=10) as r:
            return r.status, json.loads(r.read().decode("utf-8"))
    except urllib.error.HTTPError as e:
        return e.code, json.loads(e.read().decode("utf-8"))

def check(cond, what):
    if not cond:
        print("FALHOU:", what, file=sys.stderr)
        sys.exit(1)

status, newest = get(f"/{token}/info/ultimosconcursos")
check(status == 200, f"newest status {status}")
check(set(newest) == {"megasena", "quina", "duplasena", "lotofacil", "lotomania", "timemania", "diasorte",
                      "supersete", "milionaria"}, f"newest keys {sorted(newest)}")
check(newest["megasena"] == {"concurso": 3046, "data": "2026-08-18"}, f"megasena newest {newest['megasena']}")
check(newest["quina"]["concurso"] == 0, "quina not imported")

status, mega = get(f"/{token}/megasena/listar/3044/3046")
check(status == 200 and [c["concurso"] for c in mega] == [3044, 3045, 3046], "megasena range")
c = mega[-1]
check(set(c) == {"concurso", "data", "acumulado", "dezenas", "ganhadores", "premiacoes"}, f"members {sorted(c)}")
check(set(c["ganhadores"]) == {"6", "5", "4"} and set(c["premiacoes"]) == {"6", "5", "4"}, "megasena tiers")
check(c["data"] == "2026-08-18" and len(c["dezenas"].split()) == 6, f"megasena 3046 {c}")

status, dupla = get(f"/{token}/duplasena/listar/1/2997")
check(status == 200 and len(dupla) == 2997, "duplasena full range")
d = dupla[-1]
for m in ("dezenas", "ganhadores", "premiacoes"):
    check(f"{m}_1_sorteio" in d and f"{m}_2_sorteio" in d, f"duplasena {m}")
check(set(d["ganhadores_2_sorteio"]) == {"6", "5", "4", "3"}, "duplasena tiers")

status, time_ = get(f"/{token}/timemania/listar/2430/2430")
check(time_[0]["time_coracao"] == "BARRA FC         /SC", f"team {time_[0]['time_coracao']!r}")
check({"ganhadores_time", "premiacao_time"} <= set(time_[0]), "timemania extras")

for path, code in [(f"/{token}x/info/ultimosconcursos", 401), ("/Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np/info/ultimosconcursos", 401),
                   (f"/{token}/megasena/listar/10/1", 400), (f"/{token}/megasena/listar/1/999999", 400),
                   (f"/{token}/megasena/listar/a/b", 400), (f"/{token}/mega_sena/listar/1/2", 404),
                   (f"/{token}/nada", 404)]:
    status, body = get(path)
    check(status == code and set(body) == {"erro", "status"} and body["status"] == code, f"{path}: {status} {body}")
PY

# The log names every request but never the token.
grep -q "GET /v1/json/\*\*\*/megasena/listar/3044/3046 200" "$WORK/serve.log" || fail "request log: $(cat "$WORK/serve.log")"
if grep -q "$TOKEN" "$WORK/serve.log"; then fail "token in the log"; fi

kill "$SERVER_PID"
wait "$SERVER_PID" || fail "server exit code $?"
SERVER_PID=""
echo "service_basic: ok"
