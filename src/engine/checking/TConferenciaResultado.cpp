/*
 * Runs one check. Conferir resets its state and reads the result once, then takes each bet line
 * from the source or the stored list. For each line it counts hits and cost, records prized
 * entries through AdicionarPremiada and fires the events. The report, the tier counts, the total
 * cost and the last trevo hits stay in members after the call.
 */
#include "engine/checking/TConferenciaResultado.h"

#include "core/catalog/Games.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/PremiosAposta.h"
#include "engine/checking/TLinhaMascara.h"

#include <algorithm>
#include <bit>
#include <string_view>

namespace vtx {

TRelatorioPremiacoes& TConferenciaResultado::Conferir(int alvo)
{
    // The stop flag is cleared first so that a Parar from an earlier run does not stop this one. n
    // is read after OnInicio, which may fill Cartelas().
    m_parar.store(false, std::memory_order_relaxed);
    if (OnInicio)
        OnInicio();
    const bool porFonte = static_cast<bool>(m_fonte.proxima);
    // With a source, n only drives the progress percentage; the loop runs until proxima returns
    // false or Parar is called.
    const std::size_t n = porFonte ? static_cast<std::size_t>(std::max<std::int64_t>(0, m_fonte.total)) : m_cartelas.size();
    m_relatorio = TRelatorioPremiacoes {};
    m_trevos = TTrevoPremiados {};
    m_totalCusto = 0;
    m_pontosTrevo = -1;

    const bool milionaria = m_jogo == kMilionaria;
    const bool comEspecial = milionaria || m_jogo == kDiaDeSorte || m_jogo == kTimemania;
    const TLinhaMascara resultado = TLinhaMascara::ler(m_resultado, milionaria);
    // Prices by count (and, for +Milionária, by trevo count), looked up once: a list of a million
    // lines would otherwise search the map a million times.
    constexpr int kTrevosPreco = 8;
    std::vector<double> precos(256 * kTrevosPreco, 0.0);
    // The index is numbers × 8 + trevos, so 7 numbers and 3 trevos sit at 59.
    for (int k = 0; k < 256; ++k)
        for (int t = 0; t < kTrevosPreco; ++t)
            precos[static_cast<std::size_t>(k * kTrevosPreco + t)] = checking::precoLinha(m_jogo, m_precos, k, t);

    int ultimoPercentual = 0;
    std::string lida;
    for (std::size_t j = 0; porFonte || j < n; ++j) {
        if (m_parar.load(std::memory_order_relaxed))
            break;
        if (porFonte && !m_fonte.proxima(lida))
            break;
        // This is a reference, so writing the numbers part below replaces the stored line in
        // Cartelas().
        std::string& linha = porFonte ? lida : m_cartelas[j];
        const TLinhaMascara aposta = TLinhaMascara::ler(linha, comEspecial);
        std::string especial;
        if (comEspecial) {
            if (!milionaria)
                especial = aposta.especial;
            linha = aposta.numeros;
        }
        int pontos = 0;
        const int numeros = aposta.quantidade();
        // Trevos are counted as the set bits of the mask; other games have none.
        const int trevos = milionaria ? std::popcount(aposta.trevos) : 0;
        // A blank line is no bet: it costs nothing and wins nothing.
        if (numeros > 0) {
            pontos = aposta.pontos(resultado);
            if (milionaria)
                m_pontosTrevo = aposta.pontosTrevo(resultado);
        }
        // This counts the line's own hits once, even for a +Milionária multiple bet; zero hits are
        // not counted.
        if (pontos >= 1 && pontos < 100)
            m_relatorio.contagens[static_cast<std::size_t>(pontos)] += 1;

        if (OnCartela)
            OnCartela(static_cast<int>(j) + 1, numeros, pontos, m_jogo, linha, especial);

        // The table covers 0 to 255 numbers, and more than 7 trevos are priced as 7.
        if (numeros < 256)
            m_totalCusto += precos[static_cast<std::size_t>(numeros * kTrevosPreco + std::min(trevos, kTrevosPreco - 1))];

        // The mode is tested on each simple bet's number hits, not on the line's own, and each
        // passing tier adds p.quantidade entries.
        if (milionaria && numeros > 0) {
            // The prized entry names the bet's trevos too: they decide its tier.
            const std::string comTrevos = aposta.especial.empty() ? linha : linha + " | " + aposta.especial;
            // A multiple bet wins what each of its simple bets wins; a simple bet is its own one.
            for (const checking::PremioSimples& p : checking::premiosMilionaria(numeros, trevos, pontos, m_pontosTrevo))
                if (checking::passaModo(m_modo, p.pontos, alvo))
                    AdicionarPremiada(static_cast<int>(j) + 1, p.pontos, p.quantidade, comTrevos, p.trevos);
        } else if (numeros > 0 && checking::passaModo(m_modo, pontos, alvo)) {
            AdicionarPremiada(static_cast<int>(j) + 1, pontos, 1, linha);
        }

        if (OnProgresso) {
            // With n = 200, j = 0 gives 1 and j = 199 gives 99 + 1 = 100; the event fires only
            // when the value changes.
            const int pct = n == 0
                ? 1
                : std::min(100, static_cast<int>(static_cast<double>(j) / static_cast<double>(n) * 100) + 1);
            if (pct != ultimoPercentual) {
                ultimoPercentual = pct;
                OnProgresso(pct);
            }
        }
    }
    if (OnProgresso)
        OnProgresso(100);
    if (OnFim)
        OnFim(m_relatorio);
    return m_relatorio;
}

void TConferenciaResultado::AdicionarPremiada(int linha, int pontos, int copias, const std::string& cartela)
{
    // This takes m_pontosTrevo, the trevo hits of the last non-blank +Milionária line, or -1 in
    // other games.
    AdicionarPremiada(linha, pontos, copias, cartela, m_pontosTrevo);
}

void TConferenciaResultado::AdicionarPremiada(
    int linha, int pontos, std::int64_t copias, const std::string& cartela, int trevos)
{
    // Each copy adds one entry and one tier count, so a simple bet held 21 times adds 21 entries.
    for (std::int64_t i = 0; i < copias; ++i) {
        m_relatorio.premiadas.Adicionar(linha, pontos, cartela, trevos);
        m_trevos.Adicionar(pontos, trevos);
    }
}

} // namespace vtx
