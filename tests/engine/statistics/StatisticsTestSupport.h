#pragma once

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/SorteioEstatistica.h"
#include "engine/statistics/TSorteiosEstatistica.h"

#include <string>
#include <vector>

namespace stattest {

// Draws numbered 1, 2, ... in the order given.
inline std::vector<vtx::SorteioEstatistica> numbered(const std::vector<std::string>& dezenas)
{
    std::vector<vtx::SorteioEstatistica> out;
    for (std::size_t i = 0; i < dezenas.size(); ++i)
        out.push_back({ static_cast<int>(i + 1), "01/01/2020", dezenas[i], "" });
    return out;
}

inline vtx::JogoEstatistica game(int inicio, int fim, int premFim, std::string nome = "Teste")
{
    vtx::JogoEstatistica j;
    j.nome = std::move(nome);
    j.inicio = inicio;
    j.fim = fim;
    j.premFim = premFim;
    return j;
}

} // namespace stattest
