/*
 * Counts what a +Milionária line wins tier by tier, and prices bet lines from their text or from
 * their number and trevo counts using the settings' price map, with 0 for any count the map lacks.
 */
#include "engine/checking/PremiosAposta.h"

#include "core/catalog/Games.h"
#include "core/catalog/MilionariaAposta.h"
#include "engine/checking/CheckingRules.h"

#include <algorithm>

namespace vtx::checking {

std::vector<PremioSimples> premiosMilionaria(int dezenas, int trevos, int pontos, int pontosTrevo)
{
    std::vector<PremioSimples> out;
    // A shape counts as multiple only if milionaria::formatoValido accepts it and it holds more
    // numbers or trevos than the minimum; anything else is one simple bet judged on the line's own
    // hits.
    const bool multipla = milionaria::formatoValido(dezenas, trevos)
        && (dezenas > milionaria::kDezenasMin || trevos > milionaria::kTrevosMin);
    if (!multipla) {
        if (qualificaMilionaria(pontos, pontosTrevo))
            out.push_back({ pontos, pontosTrevo, 1 });
        return out;
    }
    using milionaria::combinacoes;
    const int h = pontos;
    const int r = pontosTrevo;
    for (int a = std::min(h, milionaria::kDezenasMin); a >= 0; --a) {
        // The number of ways to choose a simple bet's numbers with exactly a hits: a of the h
        // drawn numbers times the rest from the dezenas − h numbers not drawn. It is zero when too
        // few undrawn numbers remain, and then no trevo count is tried.
        const std::int64_t porDezenas = combinacoes(h, a) * combinacoes(dezenas - h, milionaria::kDezenasMin - a);
        if (porDezenas == 0)
            continue;
        for (int b = std::min(r, milionaria::kTrevosSorteados); b >= 0; --b) {
            if (!qualificaMilionaria(a, b))
                continue;
            const std::int64_t porTrevos = combinacoes(r, b) * combinacoes(trevos - r, milionaria::kTrevosSorteados - b);
            if (porTrevos > 0)
                out.push_back({ a, b, porDezenas * porTrevos });
        }
    }
    return out;
}

double precoLinha(int jogo, const std::map<int, double>& precos, int numeros, int trevos)
{
    if (jogo == kPersonalizado)
        return 0.0;
    // An invalid +Milionária shape falls through to the plain lookup by number count.
    if (jogo == kMilionaria && milionaria::formatoValido(numeros, trevos)) {
        const auto simples = precos.find(milionaria::kDezenasMin);
        return simples == precos.end() ? 0.0 : milionaria::preco(simples->second, numeros, trevos);
    }
    const auto it = precos.find(numeros);
    return it == precos.end() ? 0.0 : it->second;
}

double precoTexto(int jogo, const std::map<int, double>& precos, std::string_view linha)
{
    const auto contar = [](std::string_view texto) {
        int tokens = 0;
        bool dentro = false;
        for (char c : texto) {
            const bool branco = c == ' ' || c == '\t' || c == '\r';
            // A token starts at each non-blank that follows a blank or the start, so "01  02\t03"
            // counts 3.
            tokens += !branco && !dentro ? 1 : 0;
            dentro = !branco;
        }
        return tokens;
    };
    const std::size_t barra = linha.find('|');
    const int numeros = contar(linha.substr(0, barra));
    if (numeros == 0)
        return 0.0;
    const int trevos = barra == std::string_view::npos ? milionaria::kTrevosSorteados : contar(linha.substr(barra + 1));
    return precoLinha(jogo, precos, numeros, trevos);
}

} // namespace vtx::checking
