#!/usr/bin/env bash
# vantrix-cli print end to end on a copy of the installed data: Mega Sena slips and a listing as
# PDF files, and a refused run (the end line past the file) with the program's message; clubs and
# months of the installed lists, Quina bets up to 15 numbers, and bad lines refused by number.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
CLI="$1"
STAGED="$3"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cp -r "$STAGED" "$WORK/root"
export VANTRIX_DATA_ROOT="$WORK/root"
export VANTRIX_DOCUMENTS="$WORK/docs"
export QT_QPA_PLATFORM=offscreen

fail() { printf 'FALHOU: %s\n' "$1" >&2; exit 1; }

printf '01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n13 14 15 16 17 18\r\n19 20 21 22 23 24\r\n' >"$WORK/apostas.txt"

OUT="$("$CLI" print slips --game megasena --paper a4 -o "$WORK/volantes.pdf" "$WORK/apostas.txt")"
head -c 4 "$WORK/volantes.pdf" | grep -q '%PDF' || fail "volantes.pdf não é um PDF"
grep -q "cartões" <<<"$OUT" || fail "contagem de cartões: $OUT"

"$CLI" print listing --title "Meus jogos" -o "$WORK/lista.pdf" "$WORK/apostas.txt" >/dev/null
head -c 4 "$WORK/lista.pdf" | grep -q '%PDF' || fail "lista.pdf não é um PDF"

set +e
"$CLI" print slips --game megasena --from 1 --to 9 -o "$WORK/x.pdf" "$WORK/apostas.txt" >/dev/null 2>"$WORK/err"
rc=$?
set -e
[ "$rc" != 0 ] || fail "fim além do arquivo devia recusar"
grep -q "Cartão Fim Maior" "$WORK/err" || fail "mensagem: $(cat "$WORK/err")"
[ ! -e "$WORK/x.pdf" ] || fail "um PDF recusado não deve existir"

# Timemania on A4: the club list beside the boxes starts with the first club, the last club prints.
printf '01 02 03 04 05 06 07 08 09 10 | FLAMENGO         /RJ\r\n11 12 13 14 15 16 17 18 19 20 | YPIRANGA/RS\r\n' >"$WORK/time.txt"
"$CLI" print slips --game timemania --paper a4 -o "$WORK/time.pdf" "$WORK/time.txt" >/dev/null
if command -v pdftotext >/dev/null; then
  pdftotext "$WORK/time.pdf" "$WORK/time.txt.out"
  grep -q "ABC" "$WORK/time.txt.out" || fail "lista de times sem ABC"
  ! grep -q "Aleatório" "$WORK/time.txt.out" || fail "a lista de times mostra Aleatório"
fi

# Every month of the installed list prints on Dia de Sorte, December included.
: >"$WORK/meses.txt"
for m in JANEIRO FEVEREIRO MARÇO ABRIL MAIO JUNHO JULHO AGOSTO SETEMBRO OUTUBRO NOVEMBRO DEZEMBRO; do
  printf '01 02 03 04 05 06 07 | %s\r\n' "$m" >>"$WORK/meses.txt"
done
OUT="$("$CLI" print slips --game "Dia de Sorte" -o "$WORK/meses.pdf" "$WORK/meses.txt")"
grep -q "^4 cartões" <<<"$OUT" || fail "meses: $OUT"

# Quina takes up to 15 numbers on its installed layout.
printf '01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n' >"$WORK/quina.txt"
"$CLI" print slips --game quina -o "$WORK/quina.pdf" "$WORK/quina.txt" >/dev/null || fail "Quina de 15 números recusada"

# A bad line stops the run before any file is written, naming the line.
printf '01 02 03 04 05 06\r\n01 02 03 04 05 99\r\n' >"$WORK/ruim.txt"
set +e
"$CLI" print slips --game megasena -o "$WORK/ruim.pdf" "$WORK/ruim.txt" >/dev/null 2>"$WORK/err"
rc=$?
set -e
[ "$rc" != 0 ] || fail "linha inválida devia recusar"
grep -q "Linha Inválida: A linha 2" "$WORK/err" || fail "mensagem: $(cat "$WORK/err")"
[ ! -e "$WORK/ruim.pdf" ] || fail "um PDF recusado não deve existir"
echo ok
