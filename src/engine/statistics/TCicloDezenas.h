#pragma once
// Ciclo das dezenas: the draw history cut into cycles. A cycle begins with a draw and closes with
// the first draw after which every number of the game has come out at least once since the cycle
// began; the next draw begins the next cycle. The last cycle is usually still open: its missing
// numbers are the ones players watch.

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/TExportacaoEstatisticas.h"
#include "engine/statistics/TSorteiosEstatistica.h"

#include <string>
#include <vector>

namespace vtx {

struct CicloDezenas {
    int numero = 0; // 1 for the first cycle of the range
    int primeiroConcurso = 0;
    int ultimoConcurso = 0; // the closing draw, or the newest draw of an open cycle
    int sorteios = 0; // draws in the cycle
    bool fechado = false;
    // Closed: the numbers that were still missing before the closing draw and came out in it.
    // Open: the numbers not drawn yet.
    std::vector<int> dezenas;
    bool operator==(const CicloDezenas&) const = default;
};

struct ResultadoCiclos {
    std::vector<CicloDezenas> ciclos; // oldest first; only the last one may be open
    int fechados = 0;
    int menor = 0; // draws of the shortest closed cycle (0 when none closed)
    int maior = 0;
    double media = 0; // average draws of the closed cycles
    // The open cycle, when there is one.
    const CicloDezenas* atual() const
    {
        return !ciclos.empty() && !ciclos.back().fechado ? &ciclos.back() : nullptr;
    }
};

class TCicloDezenas {
public:
    TCicloDezenas() = delete;

    // The numbers of the game are jogo.inicio..jogo.fim; each draw counts with its first
    // "prem_fim" numbers (as Frequência). Draws come oldest first.
    static ResultadoCiclos gerar(const TSorteiosEstatistica& sorteios, const JogoEstatistica& jogo);

    // "Ciclos fechados: 650 — menor 2, média 4,61, maior 11 sorteios".
    static std::string resumo(const ResultadoCiclos& r);
    // "Ciclo atual (aberto) desde o concurso 3299, 2 sorteios: faltam 5 dezenas: 01 02 ..." or,
    // when the newest cycle is closed, that the next draw begins a new one.
    static std::string textoAtual(const ResultadoCiclos& r);
    // "Ciclo das Dezenas da %s do concurso %d ao %d".
    static std::string titulo(const std::string& nomeJogo, int inicio, int fim);
    // Numbers as two-digit texts joined by blanks.
    static std::string dezenasTexto(const std::vector<int>& dezenas);

    // One row per cycle: ciclo, inicio, fim, sorteios, situacao ("Fechado" / "Aberto"), dezenas.
    static TabelaExportacao exportacao(const ResultadoCiclos& r, const std::string& nomeJogo, int inicio, int fim);
};

} // namespace vtx
