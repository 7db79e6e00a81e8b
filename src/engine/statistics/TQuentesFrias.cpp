#include "engine/statistics/TQuentesFrias.h"

#include "engine/statistics/ListaDezenas.h"

#include <algorithm>
#include <cstdio>

namespace vtx {

ResultadoQuentesFrias TQuentesFrias::gerar(const TSorteiosEstatistica& sorteios, const JogoEstatistica& jogo)
{
    ResultadoQuentesFrias r;
    const int primeiro = std::max(0, jogo.inicio);
    const int ultimo = std::min(99, jogo.fim);
    const int numeros = std::max(0, ultimo - primeiro + 1);
    for (int n = primeiro; n <= ultimo; ++n)
        r.dezenas.push_back({ n, {} });
    const std::size_t total = sorteios.size();
    for (std::size_t j = 0; j < kJanelas.size(); ++j) {
        const std::size_t w = std::min<std::size_t>(total, static_cast<std::size_t>(kJanelas[j]));
        r.sorteios[j] = static_cast<int>(w);
        long long sorteadas = 0;
        for (std::size_t i = total - w; i < total; ++i) {
            const Mask128& m = sorteios.primeiras(i);
            for (QuenteFria& d : r.dezenas)
                if (m.test(d.dezena)) {
                    ++d.qtde[j];
                    ++sorteadas;
                }
        }
        // Numbers per draw as the draws hold them (every game draws a fixed count).
        const double porSorteio = w > 0 ? static_cast<double>(sorteadas) / static_cast<double>(w) : jogo.premFim;
        r.esperado[j] = numeros > 0 ? static_cast<double>(w) * porSorteio / numeros : 0.0;
    }
    return r;
}

std::vector<int> TQuentesFrias::destaques(const ResultadoQuentesFrias& r, int janela, bool quentes, int quantos)
{
    std::vector<QuenteFria> ordem = r.dezenas;
    const std::size_t j = static_cast<std::size_t>(std::clamp(janela, 0, 3));
    std::stable_sort(ordem.begin(), ordem.end(), [&](const QuenteFria& a, const QuenteFria& b) {
        return quentes ? a.qtde[j] > b.qtde[j] : a.qtde[j] < b.qtde[j];
    });
    std::vector<int> out;
    for (std::size_t i = 0; i < ordem.size() && static_cast<int>(i) < quantos; ++i)
        out.push_back(ordem[i].dezena);
    std::sort(out.begin(), out.end());
    return out;
}

std::string TQuentesFrias::decimal(double v, int casas)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.*f", casas, v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string TQuentesFrias::cabecalho(const ResultadoQuentesFrias& r, int janela)
{
    const std::size_t j = static_cast<std::size_t>(std::clamp(janela, 0, 3));
    return "Últimos " + std::to_string(r.sorteios[j]) + "\n(esperado " + decimal(r.esperado[j]) + ")";
}

TabelaExportacao TQuentesFrias::exportacao(
    const ResultadoQuentesFrias& r, const std::string& nomeJogo, int inicio, int fim)
{
    TabelaExportacao t;
    t.cabecalho = "Dezenas Quentes e Frias da " + nomeJogo + " do concurso " + std::to_string(inicio) + " ao "
        + std::to_string(fim);
    t.campos = { { "dezena", false, 8 } };
    t.legendas = { "dezena=Dezena" };
    for (std::size_t j = 0; j < kJanelas.size(); ++j) {
        const std::string campo = "qtde_" + std::to_string(kJanelas[j]);
        t.campos.push_back({ campo, true, 0 });
        t.legendas.push_back(campo + "=Últimos " + std::to_string(r.sorteios[j]) + " (esperado "
            + decimal(r.esperado[j]) + ")");
    }
    for (const QuenteFria& d : r.dezenas) {
        std::vector<std::string> row { ListaDezenas::dezena(d.dezena) };
        for (int q : d.qtde)
            row.push_back(std::to_string(q));
        t.linhas.push_back(std::move(row));
    }
    t.nomeArquivo = "estatistica_quentes_frias";
    return t;
}

} // namespace vtx
