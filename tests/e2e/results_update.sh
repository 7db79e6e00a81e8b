#!/usr/bin/env bash
# The results update end to end with the real operator data: the operator's recorded answers are
# imported into a service store, the service answers on a free loopback port, and vantrix-cli
# brings an empty results base up to date. Row counts per game and a sample of contests (every
# field) are checked against the operator's answers; a second run must find nothing behind.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
CLI="$1"
SERVICE="$2"
STAGED="$3"
CAIXA="${4:-}"

# The recorded answers are part of the repository (data/caixa): their absence is a broken checkout.
if [ -z "$CAIXA" ] || [ ! -f "$CAIXA/megasena.jsonl.gz" ]; then
    echo "FALHOU: recorded results folder not found ($CAIXA)" >&2
    exit 1
fi
if ! "$SERVICE" --help 2>/dev/null | grep -q "serve" || ! "$SERVICE" --help 2>/dev/null | grep -q "import"; then
    echo "SKIP: $SERVICE has no serve/import commands yet"
    exit 0
fi

if ! command -v python3 >/dev/null; then
    echo "SKIP: python3 is needed to compare the stored rows with the operator's answers"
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

fail() {
    echo "FALHOU: $*" >&2
    exit 1
}

"$SERVICE" import "$CAIXA" --db "$WORK/service.db" >"$WORK/import.out" 2>"$WORK/import.err" \
    || fail "import: $(tail -5 "$WORK/import.err")"

"$SERVICE" serve --db "$WORK/service.db" --host 127.0.0.1 --port 0 --quiet >"$WORK/serve.out" 2>"$WORK/serve.err" &
SERVER_PID=$!
PORT=""
for _ in $(seq 1 100); do
    PORT="$(head -n 1 "$WORK/serve.out" 2>/dev/null | grep -o '[0-9]\+' | head -n 1 || true)"
    [ -n "$PORT" ] && break
    kill -0 "$SERVER_PID" 2>/dev/null || fail "service ended: $(cat "$WORK/serve.err")"
    sleep 0.1
done
[ -n "$PORT" ] || fail "service printed no port"
URL="http://127.0.0.1:$PORT"

cp -r "$STAGED" "$WORK/root"
export VANTRIX_DATA_ROOT="$WORK/root"

"$CLI" results count >"$WORK/count0.out"
grep -q "^mega_sena 0$" "$WORK/count0.out" || fail "the staged results base is not empty: $(cat "$WORK/count0.out")"

"$CLI" results update --url "$URL" >"$WORK/update1.out" 2>"$WORK/update1.err" \
    || fail "first update: $(cat "$WORK/update1.out" "$WORK/update1.err")"
grep -q "A atualização ocorreu com sucesso!" "$WORK/update1.out" || fail "first update: no success text"
grep -q "Mega Sena (3046 atrasados)" "$WORK/update1.out" || fail "first update: $(head -12 "$WORK/update1.out")"

"$CLI" results count >"$WORK/count1.out"

python3 - "$CAIXA" "$WORK/root/resultados/base_dados_universal.vbd" "$WORK/count1.out" <<'PY'
import gzip, json, re, sqlite3, sys, unicodedata

caixa, dbfile, countfile = sys.argv[1], sys.argv[2], sys.argv[3]
counts = dict(line.split() for line in open(countfile, encoding="utf-8") if line.strip())
db = sqlite3.connect(dbfile)
errors = []

MONTHS = ["Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro",
          "Outubro", "Novembro", "Dezembro"]

def hits_slot(mapping):
    def slot(desc):
        m = re.match(r"\s*(\d+) acertos?\s*$", desc)
        return mapping.get(int(m.group(1))) if m else None
    return slot

MILI = {(6, 2): 9, (6, 1): 8, (5, 2): 7, (5, 1): 6, (4, 2): 5, (4, 1): 4, (3, 2): 3, (3, 1): 2, (2, 2): 1, (2, 1): 0}
def mili_slot(desc):
    m = re.match(r"\s*(\d+) acertos? \+ (\d+)", desc)
    return MILI.get((int(m.group(1)), int(m.group(2)))) if m else None

def extra_slot(base, word):
    def slot(desc):
        return 0 if word in desc else base(desc)
    return slot

GAMES = {
    "megasena.jsonl.gz": (["mega_sena"], hits_slot({6: 6, 5: 5, 4: 4})),
    "quina.jsonl.gz": (["quina"], hits_slot({5: 6, 4: 5, 3: 4, 2: 3})),
    "duplasena.jsonl.gz": (["dupla_sena_01", "dupla_sena_02"], hits_slot({6: 6, 5: 5, 4: 4, 3: 3})),
    "lotofacil.jsonl.gz": (["lotofacil"], hits_slot({15: 6, 14: 5, 13: 4, 12: 3, 11: 2})),
    "lotomania.jsonl.gz": (["lotomania"], hits_slot({20: 6, 19: 5, 18: 4, 17: 3, 16: 2, 15: 1, 0: 0})),
    "timemania.jsonl.gz": (["timemania"], extra_slot(hits_slot({7: 6, 6: 5, 5: 4, 4: 3, 3: 2}), "Time")),
    "diadesorte.jsonl.gz": (["dia_sorte"], extra_slot(hits_slot({7: 6, 6: 5, 5: 4, 4: 3}), "Mês")),
    "supersete.jsonl.gz": (["super_sete"], hits_slot({7: 6, 6: 5, 5: 4, 4: 3, 3: 2})),
    "maismilionaria.jsonl.gz": (["milionaria"], mili_slot),
}
SPECIAL = {"lotomania.jsonl.gz": [1652, 1653], "duplasena.jsonl.gz": [865, 866, 1507, 1508, 828],
           "timemania.jsonl.gz": [1307, 1529, 1534], "diadesorte.jsonl.gz": [207, 208],
           "quina.jsonl.gz": [380, 3676, 3677]}

def two(tokens):
    return " ".join(t.zfill(2) for t in tokens)

def team_key(text):
    # The service keeps teams in the installed club list's spelling (blanks, no accents).
    text = (text or "").replace("\x00", "")
    text = "".join(ch for ch in unicodedata.normalize("NFKD", text) if not unicodedata.combining(ch))
    text = re.sub(r"\s+", " ", text).strip()
    return re.sub(r"\s*/\s*", "/", text)

def check(label, sent, stored):
    if isinstance(sent, float) or isinstance(stored, float):
        ok = abs(float(sent or 0) - float(stored or 0)) < 0.005
    else:
        ok = sent == stored
    if not ok:
        errors.append(f"{label}: operador {sent!r}, base {stored!r}")

for fname, (tables, slot_of) in GAMES.items():
    answers = [json.loads(l) for l in gzip.open(f"{caixa}/{fname}", "rt", encoding="utf-8") if l.strip()]
    for t in tables:
        check(f"{t} linhas", str(len(answers)), counts.get(t))
    n = len(answers)
    sample = set(range(1, 4)) | set(range(n - 2, n + 1)) | set(range(1, n + 1, 97)) | set(SPECIAL.get(fname, []))
    for a in answers:
        c = a["numero"]
        if c not in sample:
            continue
        for draw, table in enumerate(tables, start=1):
            cur = db.execute(f"SELECT * FROM {table} WHERE CONCURSO = ?", (c,))
            names = [d[0] for d in cur.description]
            row = cur.fetchone()
            if row is None:
                errors.append(f"{table} {c}: ausente")
                continue
            r = dict(zip(names, row))
            lab = f"{table} {c}"
            check(lab + " DATA", a["dataApuracao"], r["DATA"])
            if fname == "supersete.jsonl.gz":
                nums = " ".join(f"{(i + 1) * 10 + int(d)}" for i, d in enumerate(a["listaDezenas"]))
            elif draw == 2:
                nums = two(a["listaDezenasSegundoSorteio"])
            else:
                nums = two(a["listaDezenas"])
            check(lab + " DEZENAS", nums, r["DEZENAS"])
            check(lab + " ACUMULADO", float(a["valorAcumuladoProximoConcurso"] or 0), r["ACUMULADO"])
            expected = {}
            for tier in a["listaRateioPremio"] or []:
                if len(tables) == 2 and (tier["faixa"] >= 5) != (draw == 2):
                    continue
                s = slot_of(tier["descricaoFaixa"])
                if s is None:
                    errors.append(f"{lab}: faixa desconhecida {tier['descricaoFaixa']!r}")
                    continue
                expected[s] = (tier["numeroDeGanhadores"], float(tier["valorPremio"] or 0))
            for col in names:
                m = re.match(r"QTDE_(\d+)$", col)
                if not m:
                    continue
                s = int(m.group(1))
                w, p = expected.get(s, (0, 0.0))
                check(f"{lab} QTDE_{s}", w, r[col])
                check(f"{lab} PREM_{s}", p, r[f"PREM_{s}"])
            if table == "timemania":
                sent, got = team_key(a["nomeTimeCoracaoMesSorte"]), team_key(r["TIME_CORACAO"])
                # A name with garbage glued to it is repaired to a known club of the same state.
                sname, _, suf = sent.partition("/")
                gname, _, guf = got.partition("/")
                if not (sent == got or (suf == guf and gname and sname.startswith(gname))):
                    errors.append(f"{lab} TIME_CORACAO: operador {sent!r}, base {got!r}")
            elif table == "dia_sorte":
                sent = (a["nomeTimeCoracaoMesSorte"] or "").strip()
                if sent.isdigit():
                    sent = MONTHS[int(sent) - 1]
                check(lab + " MES", sent, r["MES"])
            elif table == "milionaria":
                check(lab + " TREVO", two(a["trevosSorteados"]), r["TREVO"])

if errors:
    print("\n".join(errors[:40]), file=sys.stderr)
    print(f"{len(errors)} diferenças", file=sys.stderr)
    sys.exit(1)
print("conferência com os dados do operador: ok")
PY

"$CLI" results update --url "$URL" >"$WORK/update2.out" 2>"$WORK/update2.err" \
    || fail "second update: $(cat "$WORK/update2.out" "$WORK/update2.err")"
grep -q "Seu banco de resultados já esta atualizado." "$WORK/update2.out" \
    || fail "second update found contests behind: $(cat "$WORK/update2.out")"
cmp -s "$WORK/count1.out" <("$CLI" results count) || fail "the second update changed the counts"

# Holes below the newest stored contest are seen and fetched.
BASE="$WORK/root/resultados/base_dados_universal.vbd"
sqlite3 "$BASE" "DELETE FROM mega_sena WHERE CONCURSO IN (100, 2000, 2001); DELETE FROM dupla_sena_02 WHERE CONCURSO = 50;"
"$CLI" results update --url "$URL" >"$WORK/update3.out" 2>"$WORK/update3.err" \
    || fail "hole update: $(cat "$WORK/update3.out" "$WORK/update3.err")"
grep -q "Mega Sena (3 atrasados)" "$WORK/update3.out" || fail "holes not seen: $(head -12 "$WORK/update3.out")"
grep -q "Dupla Sena (1 atrasados)" "$WORK/update3.out" || fail "a missing second draw not seen: $(head -12 "$WORK/update3.out")"
cmp -s "$WORK/count1.out" <("$CLI" results count) || fail "the holes were not filled"

# A service that lacks a contest makes the update fail, naming it; it never says "sucesso".
sqlite3 "$WORK/service.db" "DELETE FROM quina WHERE CONCURSO = 7000;"
sqlite3 "$BASE" "DELETE FROM quina WHERE CONCURSO >= 6990;"
if "$CLI" results update --url "$URL" >"$WORK/update4.out" 2>"$WORK/update4.err"; then
    fail "an update with a contest missing reported success"
fi
grep -q "concursos não obtidos: 7000" "$WORK/update4.err" || fail "the missing contest is not named: $(cat "$WORK/update4.err")"
grep -q "sucesso" "$WORK/update4.out" && fail "success text with a contest missing"
[ "$(sqlite3 "$BASE" "SELECT COUNT(*) FROM quina WHERE CONCURSO >= 6990")" = "106" ] \
    || fail "the other contests of the range were not kept"
echo "results_update: ok"
