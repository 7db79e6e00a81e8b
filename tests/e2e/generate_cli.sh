#!/usr/bin/env bash
# Drives `vantrix-cli generate` end to end: combos to stdout and to split files, random games with
# seeds, pre-defined subsets, column games, tabuada, the month of Dia de Sorte and argument errors.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
CLI="$1"
DATA="${3:-}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "FALHOU: $*" >&2
    exit 1
}
expect() {
    if [ "$2" != "$3" ]; then
        printf 'FALHOU: %s\n--- esperado\n%s\n--- obtido\n%s\n' "$1" "$2" "$3" >&2
        exit 1
    fi
}

# --- combos ----------------------------------------------------------------------------------
expect "combos: 4 groups of 3, 2 per card, fixed 01 02" \
    "$(printf '01 02 03 04 05 06 07 08\n01 02 03 04 05 09 10 11\n01 02 03 04 05 12 13 14\n01 02 06 07 08 09 10 11\n01 02 06 07 08 12 13 14\n01 02 09 10 11 12 13 14')" \
    "$("$CLI" generate combos --game "Mega Sena" --groups "03 04 05;06 07 08;09 10 11;12 13 14" --per-card 2 --fixed "01 02")"

expect "combos: more groups per card than groups" "01 02 03" \
    "$("$CLI" generate combos --game lotofacil --groups "01;02;03" --per-card 5)"

"$CLI" generate combos --game megasena --groups "01;02;03;04;05" --per-card 2 --split "$WORK/X" --lines 3 2>/dev/null
expect "split: four files" "X0000.txt X0001.txt X0002.txt X0003.txt" "$(cd "$WORK" && echo X*.txt)"
expect "split: CR LF between cards, none at the end" "$(printf '01 02\r\n01 03\r\n01 04')" "$(cat "$WORK/X0000.txt")"
expect "split: last file" "04 05" "$(cat "$WORK/X0003.txt")"
[ "$(tail -c 1 "$WORK/X0003.txt" | od -An -c | tr -d ' ')" = "5" ] || fail "split: line break after the last card"

rc=0
"$CLI" generate combos --game megasena --groups "01;02;03" --per-card 1 --split "$WORK/X" --lines 3 \
    >/dev/null 2>"$WORK/err" || rc=$?
[ "$rc" -eq 2 ] || fail "existing series: exit code $rc"
grep -q "Arquivo existente" "$WORK/err" || fail "existing series: no question text"
"$CLI" generate combos --game megasena --groups "01;02;03" --per-card 1 --split "$WORK/X" --lines 3 --overwrite 2>/dev/null
expect "overwrite: shorter series replaces the first file" "$(printf '01\r\n02\r\n03')" "$(cat "$WORK/X0000.txt")"
[ -e "$WORK/X0003.txt" ] || fail "overwrite: the older, higher-numbered file was removed"

# --- random ----------------------------------------------------------------------------------
a="$("$CLI" generate random --game megasena --numbers 6 --cards 1000 --seed 5)"
b="$("$CLI" generate random --game megasena --numbers 6 --cards 1000 --seed 5)"
expect "random: same seed, same cards" "$a" "$b"
expect "random: 1000 distinct cards" "1000" "$(echo "$a" | sort -u | wc -l | tr -d ' ')"
echo "$a" | grep -qvE '^([0-9]{2} ){5}[0-9]{2}$' && fail "random: a line is not six sorted two-digit numbers"
expect "random: every card sorted" "" "$(echo "$a" | awk '{ for (i = 2; i <= NF; i++) if ($i <= $(i - 1)) print }')"

expect "random --from: exactly the 7 subsets" \
    "$(printf '01 02 03 04 05 06\n01 02 03 04 05 07\n01 02 03 04 06 07\n01 02 03 05 06 07\n01 02 04 05 06 07\n01 03 04 05 06 07\n02 03 04 05 06 07')" \
    "$("$CLI" generate random --game megasena --numbers 6 --cards 7 --from "07 06 05 04 03 02 01" | sort)"

expect "random: Dia de Sorte with a fixed month" "3" \
    "$("$CLI" generate random --game "Dia de Sorte" --numbers 7 --cards 3 --especial Maio | grep -c ' | MAIO$')"
if [ -n "$DATA" ] && [ -d "$DATA/config" ]; then
    months="$(VANTRIX_DATA_ROOT="$DATA" "$CLI" generate random --game diadesorte --numbers 7 --cards 40 \
        --especial aleatorio --seed 2 | sed 's/.* | //' | sort -u | wc -l | tr -d ' ')"
    [ "$months" -gt 1 ] || fail "random: Aleatório gave one month for every card"
fi

# --- columns and tabuada ---------------------------------------------------------------------
expect "columns: card order" \
    "$(printf '01 02 05\n01 02 06\n01 02 07\n03 04 05\n03 04 06\n03 04 07')" \
    "$("$CLI" generate columns --game megasena --column "01 02;03 04" --column "05;06;07" --per-card 3)"
expect "tabuada 60, sixth line" "60 x 6 = 50.063.860" "$("$CLI" generate tabuada --x 60 | sed -n 6p)"

# --- refusals and argument errors: non-zero exit, message on stderr, nothing on stdout -------
bad() {
    local name="$1"
    shift
    local out rc=0
    out="$("$CLI" "$@" 2>"$WORK/err")" || rc=$?
    [ "$rc" -ne 0 ] || fail "$name: exit code 0"
    [ -s "$WORK/err" ] || fail "$name: no message on stderr"
    [ -z "$out" ] || fail "$name: unexpected output: $out"
    echo "ok ($name): $(head -n 1 "$WORK/err")"
}
bad "limit" generate random --game megasena --numbers 6 --cards 8 --from "01 02 03 04 05 06 07"
bad "numbers outside the game" generate random --game megasena --numbers 21 --cards 1
bad "unknown game" generate random --game bingo --numbers 6 --cards 1
bad "blank group" generate combos --game megasena --groups "01;;03" --per-card 2
bad "one line per file" generate combos --game megasena --groups "01;02" --per-card 1 --split "$WORK/Y" --lines 1
bad "number outside the board" generate combos --game lotofacil --groups "01;26" --per-card 1
bad "column incomplete" generate columns --game megasena --column "01 02;03" --column "05"
bad "tabuada zero" generate tabuada --x 0
bad "no generator" generate

echo "generate_cli: ok"
