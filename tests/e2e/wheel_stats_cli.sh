#!/usr/bin/env bash
# vantrix-cli wheel and stats end to end on a copy of the installed data: the installed matrices
# listed by count and applied (and the wrong count refused), a matrix made and saved, the empty
# results base refused and the occurrence count of a bets file.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
CLI="$1"
STAGED="$3"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cp -r "$STAGED" "$WORK/root"
export VANTRIX_DATA_ROOT="$WORK/root"
export VANTRIX_DOCUMENTS="$WORK/docs"

fail() { printf 'FALHOU: %s\n' "$1" >&2; exit 1; }

LIST="$("$CLI" wheel list --game megasena --count 10)"
grep -q '^10-06-05-05;10 Dezenas Garante 05 Pontos Acertando 05$' <<<"$LIST" || fail "lista de matrizes: $LIST"
grep -qv '^10-' <<<"$LIST" && fail "lista traz matriz de outra quantidade"

CARDS="$("$CLI" wheel apply --game megasena --matrix 10-06-05-05 --numbers "03 07 12 19 25 31 40 44 52 60")"
[ "$(wc -l <<<"$CARDS")" -ge 50 ] || fail "cartões da matriz: $(wc -l <<<"$CARDS")"
while read -r line; do
    for n in $line; do
        case " 03 07 12 19 25 31 40 44 52 60 " in *" $n "*) ;; *) fail "dezena fora das escolhidas: $line" ;; esac
    done
done <<<"$CARDS"

set +e
"$CLI" wheel apply --game megasena --matrix 10-06-05-05 --numbers "03 07 12 19 25 31 40 44 52" >/dev/null 2>"$WORK/err"
rc=$?
set -e
[ "$rc" = 2 ] || fail "contagem errada devia recusar (rc=$rc)"
grep -q "Quantidade de dezenas erradas" "$WORK/err" || fail "mensagem da recusa: $(cat "$WORK/err")"

"$CLI" wheel make --v 21 --k 6 --t 3 --game megasena --save >/dev/null 2>&1 || fail "wheel make --save"
"$CLI" wheel list --game megasena --count 21 | grep -q "^21-06-03-03;" || fail "matriz salva não listada"

# Restarts keep the smallest design of the seeds tried: never larger than the first seed's.
one="$("$CLI" wheel make --v 14 --k 6 --t 4 --iterations 20000 2>/dev/null | wc -l)"
four="$("$CLI" wheel make --v 14 --k 6 --t 4 --iterations 20000 --restarts 4 2>/dev/null | wc -l)"
[ "$four" -le "$one" ] || fail "--restarts deu matriz maior ($four > $one)"

# The installed Lotomania designs: 52-50-20-20 gives the 20 points with 26 cards.
"$CLI" wheel list --game lotomania --count 52 | grep -q "^52-50-20-20;" || fail "matriz da Lotomania não instalada"

# The copy's results base is empty: the statistics of the stored draws are refused with the text of
# the update question, while the occurrence count of a bets file needs no draws.
set +e
"$CLI" stats --game "Mega Sena" -k frequencia >/dev/null 2>"$WORK/err"
rc=$?
set -e
[ "$rc" != 0 ] || fail "stats sobre base vazia devia falhar"
grep -q "Banco de resultados vazio\|está vazio" "$WORK/err" || fail "mensagem de base vazia: $(cat "$WORK/err")"

OCC="$(printf '01 02 03\r\n01 05 | 1 2\r\n' >"$WORK/jogos.txt"; "$CLI" stats --game "Mega Sena" -k ocorrencia --file "$WORK/jogos.txt")"
grep -q "01" <<<"$OCC" || fail "ocorrência: $OCC"
echo ok
