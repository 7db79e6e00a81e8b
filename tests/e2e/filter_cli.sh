#!/usr/bin/env bash
# Drives `vantrix-cli filter` end to end: batch output files and their names, editor order on the
# standard input, the eliminated export, filter-list files and rejected lists.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
CLI="$1"
export VANTRIX_DATA_ROOT="$3"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

expect() {
    if [ "$2" != "$3" ]; then
        printf 'FALHOU: %s\n--- esperado\n%s\n--- obtido\n%s\n' "$1" "$2" "$3" >&2
        exit 1
    fi
}

EVENS_OUT="3;1;5;1" # "Dezenas Pares" >= 1: only lines of odd numbers are kept

# KEPT kept lines, with an eliminated line after each of them.
make_input() {
    awk -v n="$1" 'BEGIN { for (i = 0; i < n; i++) printf "01 03 05 07 09 11\r\n02 03 05 07 09 11\r\n" }'
}

# --- 12,000 kept lines at 5,000 per file: three numbered files ---------------------------------
mkdir "$WORK/a"
make_input 12000 >"$WORK/a/in.txt"
out="$("$CLI" filter --game "Mega Sena" --filters "$EVENS_OUT" --lines 5000 -o "$WORK/a/saida.txt" "$WORK/a/in.txt")"
expect "batch counters and bets removed per filter" \
    "$(printf 'Cartões: 24000\nEliminados: 12000\nRedução: 50%%\nFiltro 1 (Dezenas Pares): 12000')" "$out"
expect "three numbered files" "00000001_saida.txt 00000002_saida.txt 00000003_saida.txt in.txt" \
    "$(cd "$WORK/a" && echo *)"
expect "lines per file" "5000 5000 2000" \
    "$(for f in "$WORK"/a/0000000*_saida.txt; do printf '%s ' "$(tr -cd '\n' <"$f" | wc -c | awk '{print $1 + 1}')"; done | sed 's/ $//')"
expect "no line break after the last line" "3131" "$(tail -c 2 "$WORK/a/00000003_saida.txt" | od -An -tx1 | tr -d ' \n')"
expect "CR LF between lines" "0d0a" "$(head -c 19 "$WORK/a/00000001_saida.txt" | tail -c 2 | od -An -tx1 | tr -d ' \n')"

# --- 4,000 kept lines: the output name itself; none kept: no file ------------------------------
mkdir "$WORK/b"
make_input 4000 >"$WORK/b/in.txt"
"$CLI" filter --game 0 --filters "$EVENS_OUT" -o "$WORK/b/saida.txt" "$WORK/b/in.txt" >/dev/null
expect "single file" "in.txt saida.txt" "$(cd "$WORK/b" && echo *)"
printf '02 04\r\n06 08\r\n' >"$WORK/b/even.txt"
"$CLI" filter --game 0 --filters "$EVENS_OUT" -o "$WORK/b/nada.txt" "$WORK/b/even.txt" >/dev/null
[ ! -e "$WORK/b/nada.txt" ] || { echo "FALHOU: no kept line must write no file" >&2; exit 1; }

# --- the working file of a run killed outright is removed by the next run, which says so ---------
mkdir "$WORK/c"
make_input 10 >"$WORK/c/in.txt"
printf '01 03 05 07 09 11\r\n01 03' >"$WORK/c/saida.txt.vtxparcial"
"$CLI" filter --game 0 --filters "$EVENS_OUT" -o "$WORK/c/saida.txt" "$WORK/c/in.txt" >/dev/null 2>"$WORK/c.err"
expect "leftover removed" "in.txt saida.txt" "$(cd "$WORK/c" && echo *)"
grep -q "filtragem interrompida" "$WORK/c.err" || { echo "FALHOU: the removed leftover is not reported: $(cat "$WORK/c.err")" >&2; exit 1; }

# --- editor semantics on the standard input ------------------------------------------------------
printf '02 04 06\n01 02 03 04 05 06 | FLAMENGO/RJ\n01 03 05\n08 10 12\n' >"$WORK/editor.txt"
kept="$("$CLI" filter --game Timemania --filters "$EVENS_OUT" --stdin --eliminated "$WORK/elim.txt" \
    <"$WORK/editor.txt" 2>"$WORK/err.txt")"
expect "editor keeps" "01 03 05" "$kept"
expect "editor export in reverse order, numbers part, CR LF" \
    "$(printf '08 10 12\r\n01 02 03 04 05 06\r\n02 04 06\r\n')" "$(cat "$WORK/elim.txt")"
expect "editor counters" "$(printf 'Cartões: 4\nEliminados: 3\nRedução: 75%%')" "$(head -n 3 "$WORK/err.txt")"

# --- a filter-list file, and the card houses of the installed settings ------------------------
printf '[Filtros]\r\nSelecao=5;1;5;3;clWhite;0\r\n' >"$WORK/lista.fvtx"
expect "horizontal houses from config.ini" "01 02 11 12 21 22" \
    "$(printf '01 02 03 11 12 21\n01 02 11 12 21 22\n' | "$CLI" filter --game "Mega Sena" --filters-file "$WORK/lista.fvtx" --stdin 2>/dev/null)"

# --- "Base de Resultados" reads the results base of the data root --------------------------------
if command -v sqlite3 >/dev/null 2>&1; then
    cp -r "$3" "$WORK/root"
    sqlite3 "$WORK/root/resultados/base_dados_universal.vbd" \
        "INSERT INTO mega_sena (CONCURSO, DATA, DEZENAS) VALUES (1, '11/03/1996', '04 05 30 33 41 52');" \
        "INSERT INTO mega_sena (CONCURSO, DATA, DEZENAS) VALUES (3, '25/03/1996', '10 20 30 40 50 60');" \
        "INSERT INTO dupla_sena_01 (CONCURSO, DATA, DEZENAS) VALUES (1, '06/11/2001', '01 02 03 04 05 06');" \
        "INSERT INTO dupla_sena_02 (CONCURSO, DATA, DEZENAS) VALUES (1, '06/11/2001', '41 42 43 44 45 46');"
    bets="$(printf '10 20 30 40 50 01\n10 20 30 40 01 02\n04 10 21 22 23 24\n')"
    expect "results base >= 5" "$(printf '10 20 30 40 01 02\n04 10 21 22 23 24')" \
        "$(VANTRIX_DATA_ROOT="$WORK/root" "$CLI" filter --game "Mega Sena" --filters "7;1;5;5" --stdin <<<"$bets" 2>/dev/null)"
    # Contest 2 is not stored: it is no draw without numbers, so "< 1" keeps a bet hitting both draws.
    expect "results base skips missing contests" "04 10 21 22 23 24" \
        "$(VANTRIX_DATA_ROOT="$WORK/root" "$CLI" filter --game 0 --filters "7;1;2;1" --stdin <<<"04 10 21 22 23 24" 2>/dev/null)"
    expect "Dupla Sena second draws count" "01 02 03 41 50" \
        "$(printf '41 42 43 44 45 50\n01 02 03 41 50\n' | VANTRIX_DATA_ROOT="$WORK/root" "$CLI" filter --game "Dupla Sena" --filters "7;1;5;4" --stdin 2>/dev/null)"
    # A contest range: from contest 2 on, contest 1's five hits no longer count.
    expect "results base over a contest range" "04 05 30 33 41 10" \
        "$(printf '10 20 30 40 50 01\n04 05 30 33 41 10\n' | VANTRIX_DATA_ROOT="$WORK/root" "$CLI" filter --game "Mega Sena" --filters "7;1;5;5;clWhite;0;2;0" --stdin 2>/dev/null)"
    # Repeated numbers of the previous contest: the newest stored one (3), not the count of contests.
    expect "repeated from the newest contest" "04 05 30 33 41 52" \
        "$(printf '10 20 30 40 01 02\n04 05 30 33 41 52\n' | VANTRIX_DATA_ROOT="$WORK/root" "$CLI" filter --game "Mega Sena" --filters "17;1;5;3" --stdin 2>/dev/null)"
    # The custom game locks card-dependent kinds, so only the sum filter runs.
    expect "custom game locks the results base" "41 42 43 44 45 46" \
        "$(VANTRIX_DATA_ROOT="$WORK/root" "$CLI" filter --game Personalizado --filters "7;1;5;0|1;1;2;10" --stdin <<<"41 42 43 44 45 46" 2>/dev/null)"
fi

# --- rejected lists and runs --------------------------------------------------------------------
set +e
msg="$("$CLI" filter --game 0 --filters "1;1;2;150|99;1;1;2" --stdin </dev/null 2>&1)"
rc=$?
set -e
expect "malformed list exit code" "2" "$rc"
case "$msg" in *'"99;1;1;2"'*) ;; *) echo "FALHOU: message must name the entry: $msg" >&2; exit 1 ;; esac
set +e
msg="$("$CLI" filter --game 0 --filters "3;0;5;1" -o "$WORK/x.txt" "$WORK/b/in.txt" 2>&1)"
rc=$?
set -e
expect "no active filter" "2" "$rc"
expect "no active filter message" "filter: Seleção filtro: Não há nenhuma opção de filtro adicionado ou ativo" "$msg"
echo "filter_cli: ok"
