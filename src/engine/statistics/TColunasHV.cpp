#include "engine/statistics/TColunasHV.h"

#include "core/progress/Progress.h"

#include <algorithm>

namespace vtx {

namespace {

std::vector<std::string> pecas(const std::string& texto)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && texto[i] == ' ')
            ++i;
        const std::size_t ini = i;
        while (i < texto.size() && texto[i] != ' ')
            ++i;
        if (i > ini)
            out.push_back(texto.substr(ini, i - ini));
    }
    return out;
}

int maximo(const TSorteiosEstatistica& sorteios, const std::string& casa)
{
    const Mask128 m = TSorteiosEstatistica::mascara(casa);
    int maior = 0;
    for (std::size_t i = 0; i < sorteios.size(); ++i)
        maior = std::max(maior, sorteios.todas(i).countAnd(m));
    return maior;
}

} // namespace

ResultadoColunas TColunasHV::grade(const JogoEstatistica& jogo)
{
    ResultadoColunas r;
    r.colunas = jogo.casasH.empty() ? 0 : static_cast<int>(pecas(jogo.casasH.front()).size());
    for (const std::string& casa : jogo.casasH) {
        std::vector<std::string> linha = pecas(casa);
        linha.resize(static_cast<std::size_t>(r.colunas));
        r.celulas.push_back(std::move(linha));
    }
    return r;
}

ResultadoColunas TColunasHV::gerar(
    const TSorteiosEstatistica& sorteios, const JogoEstatistica& jogo, Progress* progresso)
{
    ResultadoColunas r = grade(jogo);
    std::int64_t feitos = 0;
    if (progresso)
        progresso->begin(static_cast<std::int64_t>(jogo.casasH.size() + jogo.casasV.size()));
    for (const std::string& casa : jogo.casasH) {
        r.maximoH.push_back(maximo(sorteios, casa));
        if (progresso)
            progresso->step(++feitos);
    }
    for (const std::string& casa : jogo.casasV) {
        r.maximoV.push_back(maximo(sorteios, casa));
        if (progresso)
            progresso->step(++feitos);
    }
    return r;
}

} // namespace vtx
