#pragma once
// The checking report: runs TConferenciaResultado with the handlers of the checking page (special
// prizes per line, header, summary) and returns the report's text lines.

#include "engine/checking/TConferenciaResultado.h"
#include "engine/checking/TDadosPremio.h"

#include <string>
#include <vector>

namespace vtx {

class Progress;
class TPremiacaoCustomizada;

struct TOpcoesConferencia {
    int jogo = 0;
    std::string textoJogo; // "Jogo Selecionado" line, as the selector shows the game
    std::string data; // "dd/mm/yyyy"
    int modo = 5;
    int alvo = 0;
    std::string resultado; // drawn numbers; +Milionária: numbers " | " trevos
    std::string timeMes; // the month (Dia de Sorte) or team (Timemania) chosen; empty: none
    bool incluirDezenas = false; // "Incluir dezenas cartelas premiadas"
    bool incluirBilhetes = false; // "Incluir Localização dos Bilhetes" (needs incluirDezenas)
    int jogosBilhete = 1; // games per ticket, 1..4
};

class TRelatorioConferencia {
public:
    TRelatorioConferencia() = delete;

    // `premiacao` is selected for the game here. `progresso`, when given, hears the percentage
    // (1..100) and stops the check when cancelled; the report then covers the lines checked.
    static std::vector<std::string> gerar(std::vector<std::string> cartelas, const TOpcoesConferencia& opcoes,
        const TDadosPremio& dados, TPremiacaoCustomizada& premiacao, Progress* progresso = nullptr);

    // Dupla Sena, both draws of a contest at once: `opcoes.resultado` is the first draw and
    // `resultado2` the second, each with its prize table; prizes of both draws add up and each bet
    // costs once.
    static std::vector<std::string> gerarDuplaSena(std::vector<std::string> cartelas,
        const TOpcoesConferencia& opcoes, const std::string& resultado2, const TDadosPremio& dados1,
        const TDadosPremio& dados2, TPremiacaoCustomizada& premiacao, Progress* progresso = nullptr);

    // The same over lines read as the check goes (a file too large to hold): memory then follows
    // the prized lines the report lists, not the bets.
    static std::vector<std::string> gerar(const FonteCartelas& fonte, const TOpcoesConferencia& opcoes,
        const TDadosPremio& dados, TPremiacaoCustomizada& premiacao, Progress* progresso = nullptr);
    static std::vector<std::string> gerarDuplaSena(const FonteCartelas& fonte, const TOpcoesConferencia& opcoes,
        const std::string& resultado2, const TDadosPremio& dados1, const TDadosPremio& dados2,
        TPremiacaoCustomizada& premiacao, Progress* progresso = nullptr);
};

} // namespace vtx
