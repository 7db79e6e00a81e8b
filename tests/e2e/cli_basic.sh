#!/usr/bin/env bash
# Drives vantrix-cli end to end: the normalize and combos commands and their argument errors.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
CLI="$1"

fail() {
    echo "FALHOU: $*" >&2
    exit 1
}

# expect NAME EXPECTED ACTUAL
expect() {
    if [ "$2" != "$3" ]; then
        printf 'FALHOU: %s\n--- esperado\n%s\n--- obtido\n%s\n' "$1" "$2" "$3" >&2
        exit 1
    fi
}

# --- normalize -------------------------------------------------------------------------------
expect "normalize: separators, blanks, CR LF, blank lines skipped" \
    "$(printf '01 02 03\n01 02 03 04\n07 08\n12 05 12')" \
    "$(printf '1;2;3\r\n\r\n   \r\n1-2,3|4\n   7   8  \n12 05 12\n' | "$CLI" normalize)"

expect "normalize --sort keeps duplicates" \
    "$(printf '05 12 12\n01 02 03')" \
    "$(printf '12 05 12\n3,2,1' | "$CLI" normalize --sort)"

# The same month in Windows-1252 (0xC7 is Ç) and in UTF-8 comes out as UTF-8.
expect "normalize --special --sort, Windows-1252 and UTF-8 input" \
    "$(printf '05 12 30 | MARÇO\n05 12 30 | MARÇO\n01 02 | 07 09')" \
    "$(printf '30;05;12 | MAR\xc7O\r\n30;05;12 | MARÇO\r\n2\t1|  07 09 \r\n' | "$CLI" normalize --special --sort)"

expect "normalize general variant drops the bar" \
    "05 12 30 MARÇO" \
    "$(printf '30;05;12 | MARÇO\n' | "$CLI" normalize --sort)"

expect "normalize on empty input" "" "$(printf '' | "$CLI" normalize)"

# --- combos ----------------------------------------------------------------------------------
expect "combos 5/3" \
    "$(printf '01 02 03\n01 02 04\n01 02 05\n01 03 04\n01 03 05\n01 04 05\n02 03 04\n02 03 05\n02 04 05\n03 04 05')" \
    "$("$CLI" combos --n 5 --k 3)"

expect "combos 5/3 co-lexicographic" \
    "01 02 03,01 02 04,01 03 04,02 03 04,01 02 05,01 03 05,02 03 05,01 04 05,02 04 05,03 04 05," \
    "$("$CLI" combos --n 5 --k 3 --mode 4 | tr '\n' ',')"

expect "combos 5/3 arrangements, fourth" "01 03 02" "$("$CLI" combos -n 5 -k 3 -m 1 | sed -n 4p)"
expect "combos items above 99" "101 102" "$("$CLI" combos --n 102 --k 2 | tail -n 1)"
expect "combos k above n is cut" "01 02 03 04 05" "$("$CLI" combos --n 5 --k 7)"
expect "combos --count 60/6" "50063860" "$("$CLI" combos --n 60 --k 6 --count)"
expect "combos --count multisets" "35" "$("$CLI" combos --n 5 --k 3 --mode 9 --count)"
expect "combos 60/6 line count" "50063860" "$("$CLI" combos --n 60 --k 6 | wc -l | tr -d ' ')"
expect "combos 60/6 last line" "55 56 57 58 59 60" "$("$CLI" combos --n 60 --k 6 | tail -n 1)"

# --- argument errors: non-zero exit and a message on stderr, nothing on stdout ----------------
bad() {
    local name="$1"
    shift
    local out errfile rc=0
    errfile="$(mktemp)"
    out="$("$CLI" "$@" 2>"$errfile")" || rc=$?
    local msg
    msg="$(cat "$errfile")"
    rm -f "$errfile"
    [ "$rc" -ne 0 ] || fail "$name: exit code 0"
    [ -n "$msg" ] || fail "$name: no message on stderr"
    [ -z "$out" ] || fail "$name: unexpected output: $out"
    echo "ok ($name): $msg" | head -n 1
}
bad "missing --k" combos --n 60
bad "not a number" combos --n abc --k 6
bad "mode out of range" combos --n 5 --k 3 --mode 256
bad "negative n" combos --n -5 --k 3
bad "count beyond 64 bits" combos --n 100 --k 50 --count
bad "k above 100" combos --n 200 --k 101
bad "unknown option" combos --n 5 --k 3 --bogus
bad "unknown command" frobnicate
bad "no command"

echo "cli_basic: ok"
