#!/usr/bin/env bash
# vantrix-cli check and simulate end to end on a copy of the installed data (empty results base,
# so every estimated prize is 0): the whole report, the date line masked.
# Arguments: vantrix-cli, results service, staged data folder, recorded results folder.
set -euo pipefail
CLI="$1"
STAGED="$3"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cp -r "$STAGED" "$WORK/root"
export VANTRIX_DATA_ROOT="$WORK/root"
export VANTRIX_DOCUMENTS="$WORK/docs"

# Command substitution drops trailing line ends, so the report's closing blank lines are compared
# through the line count check below the whole-text comparison.
expect() {
    local want
    want="$(printf '%s' "$2")"
    if [ "$want" != "$3" ]; then
        printf 'FALHOU: %s\n--- esperado\n%s\n--- obtido\n%s\n' "$1" "$2" "$3" >&2
        diff <(printf '%s\n' "$want") <(printf '%s\n' "$3") >&2 || true
        exit 1
    fi
}
mask() { sed 's|^   Data: [0-9][0-9]/[0-9][0-9]/[0-9][0-9][0-9][0-9]$|   Data: XX/XX/XXXX|'; }

printf '01 02 03 04 05 07 08\r\n10 11 12 13 14 15\r\n\r\n01 02 03 04 50 51\r\n' >"$WORK/bets.txt"

expect "check Mega Sena, 7-number line with 5 hits, tickets of 2" "
   CONFERÊNCIA VANTRIX
   Site: www.vantrix.com.br
   Data: XX/XX/XXXX
   Jogo Selecionado: Mega Sena


   CARTELAS PREMIADAS
   ==================

   05 Pontos Na Cartela 00000001
   Cartela: 01 02 03 04 05 07 08
   Bilhete 1 - Jogo A

   04 Pontos Na Cartela 00000001
   Cartela: 01 02 03 04 05 07 08
   Bilhete 1 - Jogo A

   04 Pontos Na Cartela 00000001
   Cartela: 01 02 03 04 05 07 08
   Bilhete 1 - Jogo A

   04 Pontos Na Cartela 00000001
   Cartela: 01 02 03 04 05 07 08
   Bilhete 1 - Jogo A

   04 Pontos Na Cartela 00000001
   Cartela: 01 02 03 04 05 07 08
   Bilhete 1 - Jogo A

   04 Pontos Na Cartela 00000001
   Cartela: 01 02 03 04 05 07 08
   Bilhete 1 - Jogo A

   05 Pontos Na Cartela 00000001
   Cartela: 01 02 03 04 05 07 08
   Bilhete 1 - Jogo A

   04 Pontos Na Cartela 00000004
   Cartela: 01 02 03 04 50 51
   Bilhete 2 - Jogo B


   RESUMO GERAL DAS PREMIAÇÕES
   ===========================

   00000006 Cartelas com 04 Pontos => R\$ 0,00
   00000002 Cartelas com 05 Pontos => R\$ 0,00
   00000000 Cartelas com 06 Pontos => R\$ 0,00

   TOTAL DA PREMIAÇÃO: R\$ 0,00
     VALOR TOTAL JOGO: R\$ 54,00
   ------------------------------------------------------------
                SALDO: -R\$ 54,00

" "$("$CLI" check --game "Mega Sena" --result "06 05 04 03 02 01" --tickets 2 "$WORK/bets.txt" | mask)"

# The report closes with two empty lines.
expect "check: closing blank lines" "2" \
    "$("$CLI" check --game "Mega Sena" --result "01 02 03 04 05 06" "$WORK/bets.txt" | tail -n 2 | grep -c '^$')"

printf '01 02 03 04 05 06\n20 21 22 23 24 25\n01 02 03 04 40 41\n' >"$WORK/draws.txt"
expect "simulate Mega Sena over a draws file, mode =" "
   SIMULAÇÕES VANTRIX
   Site: www.vantrix.com.br
   Data: XX/XX/XXXX
   Jogo Selecionado: Mega Sena


   -------------------
   SIMULACAO: 00000001
   -------------------
   -> Dezenas Sorteadas: 01 02 03 04 05 06

   00000006 Cartelas com 04 Pontos


   -------------------
   SIMULACAO: 00000003
   -------------------
   -> Dezenas Sorteadas: 01 02 03 04 40 41

   00000004 Cartelas com 04 Pontos


   RESUMO GERAL DAS PREMIAÇÕES: 
   ----------------------------

   00000010 Cartelas com 04 Pontos => R\$ 0,00
   00000002 Cartelas com 05 Pontos => R\$ 0,00
   00000000 Cartelas com 06 Pontos => R\$ 0,00

   TOTAL DA PREMIAÇÃO: R\$ 0,00
     VALOR TOTAL JOGO: R\$ 162,00
   ------------------------------------------------------------
                SALDO: -R\$ 162,00

   Total de Simulações: 3
   Acerto nas Simulações: 2
   Maior Intervalo Sem Premiações: 1
   Porcentagem de Acerto: 66,67%

" "$("$CLI" simulate --game "Mega Sena" --draws "$WORK/draws.txt" --mode = --target 4 "$WORK/bets.txt" | mask)"

# Errors: non-zero exit, message on stderr, nothing on stdout.
if out="$("$CLI" check --game "Dia de Sorte" --result "01 02 03 04 05 06 07" "$WORK/bets.txt" 2>"$WORK/err")"; then
    echo "FALHOU: Dia de Sorte sem --month deveria falhar" >&2
    exit 1
fi
[ -z "$out" ] || { echo "FALHOU: saída inesperada: $out" >&2; exit 1; }
grep -q "Mês de Sorte" "$WORK/err" || { echo "FALHOU: mensagem: $(cat "$WORK/err")" >&2; exit 1; }
echo OK
