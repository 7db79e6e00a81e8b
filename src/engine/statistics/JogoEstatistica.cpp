#include "engine/statistics/JogoEstatistica.h"

#include "core/catalog/TInfoJogo.h"

namespace vtx {

JogoEstatistica JogoEstatistica::deInfo(const TInfoJogo& info, std::string nome)
{
    JogoEstatistica j;
    j.jogo = info.jogo;
    j.nome = nome.empty() ? info.nome : std::move(nome);
    j.inicio = info.inicio;
    j.fim = info.fim;
    j.premFim = info.premFim;
    j.cor = info.cor;
    j.corGrad = info.corGrad;
    for (int i = 1; i <= info.lerCasaH; ++i)
        j.casasH.push_back(info.ReadString("ch" + std::to_string(i), ""));
    for (int i = 1; i <= info.lerCasaV; ++i)
        j.casasV.push_back(info.ReadString("cv" + std::to_string(i), ""));
    return j;
}

} // namespace vtx
