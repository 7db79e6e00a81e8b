#!/usr/bin/env bash
# vantrix-cli print end to end on a copy of the installed data: Mega Sena slips and a listing as
# PDF files, and a refused run (the end line past the file) with the program's message.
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
echo ok
