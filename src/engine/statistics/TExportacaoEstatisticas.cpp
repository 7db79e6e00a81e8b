#include "engine/statistics/TExportacaoEstatisticas.h"

#include <algorithm>

namespace vtx {

namespace {

std::string faixa(const std::string& nomeJogo, int inicio, int fim)
{
    return nomeJogo + " do concurso " + std::to_string(inicio) + " ao " + std::to_string(fim);
}

TabelaExportacao listaDezenas(const std::vector<LinhaDezena>& linhas, const std::string& campo,
    const std::string& legenda, std::string cabecalho, std::string arquivo)
{
    TabelaExportacao t;
    t.cabecalho = std::move(cabecalho);
    t.campos = { { "dezena", false, 8 }, { campo, true, 0 } };
    t.legendas = { "dezena=Dezena", campo + "=" + legenda };
    t.nomeArquivo = std::move(arquivo);
    for (const LinhaDezena& l : linhas)
        t.linhas.push_back({ ListaDezenas::dezena(l.dezena), std::to_string(l.valor) });
    return t;
}

} // namespace

TabelaExportacao TExportacaoEstatisticas::frequencia(
    const std::vector<LinhaDezena>& linhas, const std::string& nomeJogo, int inicio, int fim)
{
    return listaDezenas(linhas, "qtde", "Qtde",
        "Estatística de Frequência da " + faixa(nomeJogo, inicio, fim), "estatistica_frequencia");
}

TabelaExportacao TExportacaoEstatisticas::atraso(
    const std::vector<LinhaDezena>& linhas, const std::string& nomeJogo, int inicio, int fim)
{
    return listaDezenas(linhas, "atraso", "Atraso",
        "Estatística de Atraso da " + faixa(nomeJogo, inicio, fim), "estatistica_atraso");
}

TabelaExportacao TExportacaoEstatisticas::grupos(
    const std::vector<LinhaGrupo>& linhas, const std::string& nomeJogo, int inicio, int fim)
{
    TabelaExportacao t;
    t.cabecalho = "Estatística de Grupo de dezenas da " + faixa(nomeJogo, inicio, fim);
    t.campos = { { "qtde", true, 0 }, { "grupo_dezenas", false, 150 } };
    t.legendas = { "qtde=Qtde", "grupo_dezenas=Grupo de Dezenas" };
    std::size_t maior = 0;
    for (const LinhaGrupo& l : linhas) {
        maior = std::max(maior, l.grupo.size());
        t.linhas.push_back({ std::to_string(l.qtde), l.grupo });
    }
    t.larguras = { "grupo_dezenas=" + std::to_string(std::clamp<std::size_t>(maior, 20, 70)) };
    t.nomeArquivo = "estatistica_grupo_dezenas";
    return t;
}

TabelaExportacao TExportacaoEstatisticas::ocorrencia(
    const std::vector<LinhaOcorrencia>& linhas, const std::string& arquivo)
{
    TabelaExportacao t;
    const std::size_t barra = arquivo.find_last_of("/\\");
    const std::string nome = barra == std::string::npos ? arquivo : arquivo.substr(barra + 1);
    t.cabecalho = "Estatística de Ocorrência Dezenas do jogo [" + nome + "]";
    t.campos = { { "dezena", true, 0 }, { "qtde_ocorrencia", true, 0 } };
    t.legendas = { "dezena=Dezena", "qtde_ocorrencia=Qtde de Ocorrência" };
    t.larguras = { "qtde_ocorrencia=10" };
    t.nomeArquivo = "estatistica_ocorrencia";
    for (const LinhaOcorrencia& l : linhas)
        t.linhas.push_back({ std::to_string(l.dezena), std::to_string(l.qtde) });
    return t;
}

TabelaExportacao TExportacaoEstatisticas::colunas(
    const ResultadoColunas& r, const std::string& nomeJogo, int inicio, int fim)
{
    TabelaExportacao t;
    const int n = r.colunas + 2; // the header column, the inner columns, the extra column
    for (int c = 0; c < n; ++c)
        t.campos.push_back({ "C" + std::to_string(c), false, 4 });
    t.cabecalho = "Estatística de Colunas Horizontal x Vertical " + faixa(nomeJogo, inicio, fim);
    t.legendas = { "C0= ", "C" + std::to_string(n - 1) + "=Qtde" };
    t.nomeArquivo = "estatistica_colunas_horizontais_verticais";
    for (std::size_t i = 0; i < r.celulas.size(); ++i) {
        std::vector<std::string> linha { "L" + std::to_string(i + 1) };
        linha.insert(linha.end(), r.celulas[i].begin(), r.celulas[i].end());
        linha.push_back(i < r.maximoH.size() ? std::to_string(r.maximoH[i]) : std::string());
        t.linhas.push_back(std::move(linha));
    }
    std::vector<std::string> qtde { "Qtde" };
    for (int j = 0; j < r.colunas; ++j)
        qtde.push_back(
            static_cast<std::size_t>(j) < r.maximoV.size() ? std::to_string(r.maximoV[j]) : std::string());
    qtde.emplace_back();
    t.linhas.push_back(std::move(qtde));
    return t;
}

} // namespace vtx
