/*
 * Checks every bet of a list against every draw of a list and tallies hits and prizes per tier.
 * `Simular` first builds a `Preparo`: it parses bets and draws into number masks, sorts the bets
 * into contiguous groups by number count (and trevo count for +Milionária), and precomputes
 * prices, extra-prize tables and month/team ids. It then walks the draws in blocks. When every
 * line is exact and neither per-bet events nor the per-bet summary are wanted, `calculaSorteio`
 * counts hits by popcount into per-group histograms, possibly on several threads, each with its
 * own `Acumulador`. Otherwise `sorteioSequencial` checks bets one by one on one thread. Each
 * draw's `ResultadoSorteio` is then folded in draw order into the member counters, paid values and
 * events, and the accumulators are merged at the end.
 */
#include "engine/checking/TSimularResultado.h"

#include "core/catalog/Games.h"
#include "core/text/TextCase.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/PremiosAposta.h"
#include "engine/checking/TLinhaMascara.h"
#include "engine/checking/TPremiacaoCustomizada.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <thread>
#include <unordered_map>

namespace vtx {

namespace {

// Two 64-bit masks, `lo` and `hi`, hold up to 128 numbers, so a hit count is at most 127 and fits
// the 128 histogram cells.
constexpr int kMaxNumeros = 128;
// Hit counts are capped at 99 wherever they index the 100-cell tier counts and the extra-prize
// tables.
constexpr int kMaxPontos = 99;
// Histogram cells per group: hits 0..127, and for +Milionária x 8 trevo hits (0..7).
constexpr std::size_t kCelulas = 128;
// For +Milionária each hit count has 8 trevo-hit cells, giving a cell of hits × 8 + trevo hits.
constexpr std::size_t kCelulasTrevo = 128 * 8;

// The hit loop: one histogram cell per (hits[, trevo hits]) for a run of bets.
template <bool Milionaria>
inline void contaGrupoT(const std::uint64_t* lo, const std::uint64_t* hi, const std::uint32_t* tr,
    std::size_t n, std::uint64_t dlo, std::uint64_t dhi, std::uint32_t dtr, std::int64_t* row)
{
    for (std::size_t b = 0; b < n; ++b) {
        const int h = std::popcount(lo[b] & dlo) + std::popcount(hi[b] & dhi);
        if constexpr (Milionaria)
            ++row[static_cast<std::size_t>(h * 8 + std::min(std::popcount(tr[b] & dtr), 7))];
        else
            ++row[static_cast<std::size_t>(h)];
    }
}

// The choice between the two template instances is made once per group, outside the per-bet loop.
void contaGrupoGeral(bool mil, const std::uint64_t* lo, const std::uint64_t* hi, const std::uint32_t* tr,
    std::size_t n, std::uint64_t dlo, std::uint64_t dhi, std::uint32_t dtr, std::int64_t* row)
{
    if (mil)
        contaGrupoT<true>(lo, hi, tr, n, dlo, dhi, dtr, row);
    else
        contaGrupoT<false>(lo, hi, tr, n, dlo, dhi, dtr, row);
}

#if defined(__GNUC__) && defined(__x86_64__)
// The build targets the x86-64 baseline, where popcount is a dozen instructions; nearly every
// machine has the popcnt instruction, which makes the loop several times faster.
__attribute__((target("popcnt"))) void contaGrupoPopcnt(bool mil, const std::uint64_t* lo,
    const std::uint64_t* hi, const std::uint32_t* tr, std::size_t n, std::uint64_t dlo, std::uint64_t dhi,
    std::uint32_t dtr, std::int64_t* row)
{
    if (mil)
        contaGrupoT<true>(lo, hi, tr, n, dlo, dhi, dtr, row);
    else
        contaGrupoT<false>(lo, hi, tr, n, dlo, dhi, dtr, row);
}

// This is evaluated once at static initialisation, so `contaGrupo` pays only a branch per group.
const bool kTemPopcnt = __builtin_cpu_supports("popcnt");
#endif

void contaGrupo(bool mil, const std::uint64_t* lo, const std::uint64_t* hi, const std::uint32_t* tr,
    std::size_t n, std::uint64_t dlo, std::uint64_t dhi, std::uint32_t dtr, std::int64_t* row)
{
#if defined(__GNUC__) && defined(__x86_64__)
    if (kTemPopcnt) {
        contaGrupoPopcnt(mil, lo, hi, tr, n, dlo, dhi, dtr, row);
        return;
    }
#endif
    contaGrupoGeral(mil, lo, hi, tr, n, dlo, dhi, dtr, row);
}

// A +Milionária draw as bets write it: its numbers, then its trevos as single digits.
std::string comTrevos(const TLinhaMascara& sorteio)
{
    std::string out = sorteio.numeros + " |";
    for (int t = 0; t < 32; ++t)
        if (sorteio.trevos & (std::uint32_t(1) << t))
            out += " " + std::to_string(t);
    return out;
}

} // namespace

// Bets sorted by number count, in flat arrays for the hit loop.
struct TSimularResultado::Preparo {
    struct Grupo {
        int numeros = 0;
        int trevos = 0; // +Milionária: trevos of the bets
        // +Milionária: the prized simple bets of a bet of the group, by histogram cell.
        std::vector<std::vector<checking::PremioSimples>> premiosTrevo;
        std::size_t inicio = 0; // range in the flat arrays
        std::size_t fim = 0;
        std::vector<std::size_t> inexatas; // bets compared as text
        // Points into `extrasPorGrupo`, which is local to `Simular`, so it is only valid during
        // that call.
        const std::vector<TResultadoPremiacao>* extras = nullptr;
    };
    bool milionaria = false;
    bool lotomania = false;
    std::vector<TLinhaMascara> apostas; // in list order, blank lines left out
    std::vector<int> linhaAposta; // 1-based line of each bet in the list
    std::vector<double> precoAposta;
    std::vector<int> grupoAposta; // group of each bet
    std::vector<std::int64_t> premioEspecialAposta; // month/team prizes of the bet when its part matches
    std::vector<int> especialAposta; // id of the bet's month/team, -1 none
    std::vector<std::uint64_t> lo, hi;
    std::vector<std::uint32_t> trevos;
    std::vector<Grupo> grupos;
    std::vector<TLinhaMascara> sorteios;
    std::vector<int> especialSorteio; // id of the draw's month/team among the bets', -1 none
    std::vector<std::int64_t> premiosPorEspecial;
    // For example, a 15-number bet with 11 hits reads entry 15 × 100 + 11 = 1511.
    std::vector<TResultadoPremiacao> extras; // by numbers x (kMaxPontos + 1) + hits
    // The sum of every bet's price, added once per draw on the histogram paths; the sequential
    // path adds each bet's price itself instead.
    long double custoPorSorteio = 0;
    std::size_t celulas = kCelulas;
};

// Each thread owns one accumulator, so the histogram paths count without locks; `hist` holds
// groups × cells counters.
struct TSimularResultado::Acumulador {
    TContagens totais {};
    TTrevoPremiados trevos;
    std::vector<std::int64_t> hist;
};

struct TSimularResultado::ResultadoSorteio {
    bool temPremio = false;
    TContagens contagens {};
    // `contagens` keeps only the prizes that pass the search mode, and drive the prize flag and
    // the printed block; `todas` feeds the paid-value pricing.
    TContagens todas {}; // every prize of the draw, whatever the search mode
    std::int64_t premiosTimeMes = 0;
};

// Tiers outside 0..99 are silently ignored.
void TSimularResultado::AdicionarPremio(int faixa, int quantidade)
{
    if (faixa >= 0 && faixa < 100)
        m_extra[static_cast<std::size_t>(faixa)] += quantidade;
}

// Extra prizes always join the running totals and `todas`, but they join `contagens` only for
// tiers the mode accepts: the target alone for kIgual, or the whole tier range for kMaiorIgual.
// For +Milionária, k points covers codes k×10+1 and k×10+2.
void TSimularResultado::fechaSorteio(
    const std::array<std::int64_t, 100>& extra, int alvo, Acumulador& acc, ResultadoSorteio& r) const
{
    const bool milionaria = m_jogo == kMilionaria;
    for (std::size_t k = 0; k < 100; ++k) {
        acc.totais[k] += extra[k];
        r.todas[k] += extra[k];
    }
    auto soma = [&](int k) {
        if (k >= 0 && k < 100)
            r.contagens[static_cast<std::size_t>(k)] += extra[static_cast<std::size_t>(k)];
    };
    auto somaFaixa = [&](int k) {
        if (milionaria) {
            soma(k * 10 + 1);
            soma(k * 10 + 2);
        } else {
            soma(k);
        }
    };
    if (m_modo == checking::kIgual)
        somaFaixa(alvo);
    else if (m_modo == checking::kMaiorIgual)
        for (int k = m_premInicio; k <= m_premFim; ++k)
            somaFaixa(k);
    // Cell 0 is set to the zero-hit extras rather than added to, and for Lotomania such prizes
    // alone make the draw prized.
    r.contagens[0] = extra[0];
    if (m_jogo == kLotomania && extra[0] > 0)
        r.temPremio = true;
}

// This runs in two passes. The first counts the bets of each group per cell; the second prices
// each non-empty cell once and multiplies by its count c, since all c bets share the same outcome.
void TSimularResultado::calculaSorteio(
    const Preparo& p, std::size_t i, int alvo, Acumulador& acc, ResultadoSorteio& r) const
{
    // Only reached when every bet and draw is exact (see Simular).
    const TLinhaMascara& d = p.sorteios[i];
    // The accumulator is reused across draws, so its histogram must be cleared first.
    std::fill(acc.hist.begin(), acc.hist.end(), 0);
    const std::uint64_t dlo = d.lo, dhi = d.hi;
    const std::uint32_t dtr = d.trevos;
    for (std::size_t g = 0; g < p.grupos.size(); ++g) {
        const auto& grupo = p.grupos[g];
        std::int64_t* row = acc.hist.data() + g * p.celulas;
        contaGrupo(p.milionaria, p.lo.data() + grupo.inicio, p.hi.data() + grupo.inicio,
            p.trevos.data() + grupo.inicio, grupo.fim - grupo.inicio, dlo, dhi, dtr, row);
    }
    std::array<std::int64_t, 100> extra {};
    r = ResultadoSorteio {};
    for (std::size_t g = 0; g < p.grupos.size(); ++g) {
        const auto& grupo = p.grupos[g];
        const std::int64_t* row = acc.hist.data() + g * p.celulas;
        for (std::size_t cel = 0; cel < p.celulas; ++cel) {
            const std::int64_t c = row[cel];
            if (c == 0)
                continue;
            if (p.milionaria) {
                const auto& premios = grupo.premiosTrevo[cel];
                for (const checking::PremioSimples& ps : premios) {
                    const int faixa = checking::codigoFaixa(ps.pontos, ps.trevos);
                    const std::int64_t q = c * ps.quantidade;
                    if (faixa < 100) {
                        acc.totais[static_cast<std::size_t>(faixa)] += q;
                        r.todas[static_cast<std::size_t>(faixa)] += q;
                    }
                    acc.trevos.Adicionar(ps.pontos, ps.trevos, q);
                    if (checking::passaModo(m_modo, ps.pontos, alvo)) {
                        r.temPremio = true;
                        if (faixa < 100)
                            r.contagens[static_cast<std::size_t>(faixa)] += q;
                    }
                }
                // A cell with no simple prize is counted as a zero-point result, when the mode
                // accepts zero.
                if (premios.empty() && checking::passaModo(m_modo, 0, alvo)) {
                    r.temPremio = true;
                    r.contagens[0] += c;
                }
                continue;
            }
            const int h = static_cast<int>(cel);
            // Zero hits is not a tier here, so it stays out of the totals; Lotomania's zero-hit
            // prize comes from the extras below.
            if (h > 0 && h < 100) {
                acc.totais[cel] += c;
                r.todas[cel] += c;
            }
            if (checking::passaModo(m_modo, h, alvo)) {
                r.temPremio = true;
                if (h < 100)
                    r.contagens[cel] += c;
            }
            // Extra prizes are collected only when custom rules were given, and they are applied
            // together by `fechaSorteio`.
            if (m_regras) {
                if (p.lotomania && h == 0)
                    extra[0] += c;
                if (grupo.extras && h <= kMaxPontos)
                    for (const TPremioExtra& e : (*grupo.extras)[static_cast<std::size_t>(h)])
                        if (e.faixa >= 0 && e.faixa < 100)
                            extra[static_cast<std::size_t>(e.faixa)] += c * e.quantidade;
            }
        }
    }
    fechaSorteio(extra, alvo, acc, r);
    const int esp = p.especialSorteio.empty() ? -1 : p.especialSorteio[i];
    r.premiosTimeMes = esp >= 0 ? p.premiosPorEspecial[static_cast<std::size_t>(esp)] : 0;
}

void TSimularResultado::Simular(int alvo, int primeiro)
{
    // The stop flag is cleared first, so a `Parar` from an earlier run does not end this one.
    m_parar.store(false, std::memory_order_relaxed);
    const int primeiroNumero = primeiro == 0 ? 1 : primeiro;
    if (OnInicio)
        OnInicio();

    Preparo p;
    p.milionaria = m_jogo == kMilionaria;
    p.lotomania = m_jogo == kLotomania;
    const bool comEspecial = p.milionaria || m_jogo == kDiaDeSorte || m_jogo == kTimemania;
    const bool timeMes = m_jogo == kDiaDeSorte || m_jogo == kTimemania;
    p.celulas = p.milionaria ? kCelulasTrevo : kCelulas;
    // This flat table is indexed by number count × 100 + hits and shared by both paths.
    if (m_regras)
        p.extras = m_regras->TabelaExtras(kMaxNumeros, kMaxPontos);

    for (std::size_t i = 0; i < m_cartelas.size(); ++i) {
        TLinhaMascara a = TLinhaMascara::ler(m_cartelas[i], comEspecial);
        if (a.quantidade() > 0) { // a blank line is no bet
            p.apostas.push_back(std::move(a));
            p.linhaAposta.push_back(static_cast<int>(i) + 1);
        }
    }
    p.sorteios.reserve(m_sorteios.size());
    for (const std::string& s : m_sorteios)
        p.sorteios.push_back(TLinhaMascara::ler(s, comEspecial));

    // Bets with a token that is not a two-digit number cannot use the masks; they, and draws of the
    // same kind, take the ordered path below.
    bool todasExatas = std::all_of(p.apostas.begin(), p.apostas.end(), [](const auto& a) { return a.exata; })
        && std::all_of(p.sorteios.begin(), p.sorteios.end(), [](const auto& s) { return s.exata; });

    // +Milionária bets are grouped by their trevo count too: it decides their simple bets.
    auto trevosDe = [&](const TLinhaMascara& a) { return p.milionaria ? std::popcount(a.trevos) : 0; };
    p.precoAposta.reserve(p.apostas.size());
    for (const TLinhaMascara& a : p.apostas)
        p.precoAposta.push_back(checking::precoLinha(m_jogo, m_precos, a.quantidade(), trevosDe(a)));

    // Groups by number count, bets of a group contiguous.
    std::vector<std::size_t> ordem(p.apostas.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t(0));
    // The stable sort keeps list order within a group. For example, bets of 6, 7 and 6 numbers
    // give the order 0, 2, 1, a 6-number group over [0,2) and a 7-number group over [2,3).
    std::stable_sort(ordem.begin(), ordem.end(), [&](std::size_t a, std::size_t b) {
        const int na = p.apostas[a].quantidade(), nb = p.apostas[b].quantidade();
        return na != nb ? na < nb : trevosDe(p.apostas[a]) < trevosDe(p.apostas[b]);
    });
    std::vector<std::vector<TResultadoPremiacao>> extrasPorGrupo;
    p.grupoAposta.assign(p.apostas.size(), 0);
    for (std::size_t idx = 0; idx < ordem.size(); ++idx) {
        const TLinhaMascara& a = p.apostas[ordem[idx]];
        // A group starts whenever the number count or the trevo count changes, which the sort
        // makes contiguous.
        if (p.grupos.empty() || p.grupos.back().numeros != a.quantidade() || p.grupos.back().trevos != trevosDe(a)) {
            Preparo::Grupo g;
            g.numeros = a.quantidade();
            g.trevos = trevosDe(a);
            g.inicio = idx;
            p.grupos.push_back(g);
        }
        p.grupos.back().fim = idx + 1;
        p.grupoAposta[ordem[idx]] = static_cast<int>(p.grupos.size()) - 1;
        p.lo.push_back(a.lo);
        p.hi.push_back(a.hi);
        p.trevos.push_back(a.trevos);
        p.custoPorSorteio += p.precoAposta[ordem[idx]];
    }
    // The prize list is precomputed for every cell: cel / 8 is the hit count and cel % 8 the trevo
    // hits.
    if (p.milionaria)
        for (Preparo::Grupo& g : p.grupos) {
            g.premiosTrevo.resize(p.celulas);
            for (std::size_t cel = 0; cel < p.celulas; ++cel)
                g.premiosTrevo[cel] = checking::premiosMilionaria(
                    g.numeros, g.trevos, static_cast<int>(cel / 8), static_cast<int>(cel % 8));
        }
    extrasPorGrupo.resize(p.grupos.size());
    for (std::size_t g = 0; g < p.grupos.size(); ++g) {
        const int n = p.grupos[g].numeros;
        // Groups larger than the table size get no extras, so their pointer stays null.
        if (!m_regras || n > kMaxNumeros)
            continue;
        auto& v = extrasPorGrupo[g];
        v.resize(kMaxPontos + 1);
        for (int k = 0; k <= kMaxPontos; ++k)
            v[static_cast<std::size_t>(k)] = p.extras[static_cast<std::size_t>(n * (kMaxPontos + 1) + k)];
        p.grupos[g].extras = &v;
    }

    // Month/team prizes depend on the bet's special part only, not on its hits.
    if (timeMes && m_regras) {
        std::unordered_map<std::string, int> ids;
        p.especialAposta.assign(p.apostas.size(), -1);
        p.premioEspecialAposta.assign(p.apostas.size(), 0);
        for (std::size_t ia = 0; ia < p.apostas.size(); ++ia) {
            const TLinhaMascara& a = p.apostas[ia];
            if (a.especial.empty())
                continue;
            const auto [it, novo] = ids.emplace(toUpperPt(a.especial), static_cast<int>(ids.size()));
            if (novo)
                p.premiosPorEspecial.push_back(0);
            const int n = a.quantidade();
            const std::int64_t premios = (m_jogo == kDiaDeSorte && n >= 8) ? m_regras->PremiacoesMes(n) : 1;
            p.premiosPorEspecial[static_cast<std::size_t>(it->second)] += premios;
            p.especialAposta[ia] = it->second;
            p.premioEspecialAposta[ia] = premios;
        }
        p.especialSorteio.reserve(p.sorteios.size());
        for (const TLinhaMascara& s : p.sorteios) {
            const auto it = s.especial.empty() ? ids.end() : ids.find(toUpperPt(s.especial));
            p.especialSorteio.push_back(it == ids.end() ? -1 : it->second);
        }
    }

    // Every result member is reset, so a simulator can run `Simular` again.
    m_totais = {};
    m_trevos = TTrevoPremiados {};
    m_premiados = 0;
    m_maiorIntervalo = 0;
    m_totalCusto = 0;
    m_premiosTimeMes = 0;
    m_porcentagem = 0;
    m_processados = 0;
    m_extra = {};
    m_valorPagoFaixa = {};
    m_valorPagoTimeMes = 0;
    // Hit counts below the game's tiers are counted, but are no prize to value or to list per bet.
    m_ehFaixa = {};
    if (p.milionaria) {
        for (int codigo : TTrevoPremiados::kCodigos)
            m_ehFaixa[static_cast<std::size_t>(codigo)] = true;
    } else {
        // The tier range is clamped to 0..99 before marking.
        for (int k = std::max(0, m_premInicio); k <= std::min(99, m_premFim); ++k)
            m_ehFaixa[static_cast<std::size_t>(k)] = true;
        if (p.lotomania)
            m_ehFaixa[0] = true;
    }
    m_premiosEstimados = 0;
    m_resumos.clear();
    // The summary is kept per bet in list order; `ResumoCartelas` later drops the bets that won
    // nothing.
    if (m_resumo) {
        m_resumos.resize(p.apostas.size());
        for (std::size_t ia = 0; ia < p.apostas.size(); ++ia)
            m_resumos[ia].linha = p.linhaAposta[ia];
    }
    int intervalo = 0;

    const std::size_t nSorteios = p.sorteios.size();
    // Per-bet events, inexact lines and the per-bet summary all need the bets walked one by one,
    // so they force one thread.
    const bool sequencial = static_cast<bool>(OnCartela) || !todasExatas || m_resumo;
    unsigned threads = m_threads > 0 ? static_cast<unsigned>(m_threads)
                                     : std::max(1u, std::thread::hardware_concurrency());
    if (sequencial)
        threads = 1;
    // For example, 10,000 bets give 2,000 draws per block. 100 bets would give 200,000, clamped to
    // 4,096; 2,000,000 bets give 10, raised to 16.
    const std::size_t porBloco
        = std::clamp<std::size_t>(20'000'000 / std::max<std::size_t>(1, p.apostas.size()), 16, 4096);

    std::vector<Acumulador> accs(threads);
    for (auto& a : accs)
        a.hist.assign(p.grupos.size() * p.celulas, 0);
    std::vector<ResultadoSorteio> bloco;
    int ultimoPercentual = 0;

    // A stop is checked between blocks here, and between draws on the sequential path.
    for (std::size_t inicio = 0; inicio < nSorteios; inicio += porBloco) {
        if (m_parar.load(std::memory_order_relaxed))
            break;
        const std::size_t fim = std::min(nSorteios, inicio + porBloco);
        bloco.assign(fim - inicio, ResultadoSorteio {});
        if (sequencial) {
            for (std::size_t i = inicio; i < fim; ++i) {
                if (m_parar.load(std::memory_order_relaxed)) {
                    // Truncating the block keeps only fully checked draws, so the events and
                    // counts below cover whole draws.
                    bloco.resize(i - inicio);
                    break;
                }
                sorteioSequencial(p, i, alvo, accs[0], bloco[i - inicio]);
            }
        } else if (threads == 1 || fim - inicio == 1) {
            for (std::size_t i = inicio; i < fim; ++i)
                calculaSorteio(p, i, alvo, accs[0], bloco[i - inicio]);
        } else {
            // The threads take draws from a shared atomic counter. Each one writes only its own
            // result slots and `accs[t]`, and all are joined before the results are read.
            std::atomic<std::size_t> proximo { inicio };
            std::vector<std::thread> pool;
            const unsigned usados = static_cast<unsigned>(std::min<std::size_t>(threads, fim - inicio));
            for (unsigned t = 0; t < usados; ++t)
                pool.emplace_back([&, t] {
                    for (std::size_t i; (i = proximo.fetch_add(1)) < fim;)
                        calculaSorteio(p, i, alvo, accs[t], bloco[i - inicio]);
                });
            for (auto& th : pool)
                th.join();
        }
        // Events in draw order.
        for (std::size_t j = 0; j < bloco.size(); ++j) {
            const std::size_t i = inicio + j;
            ResultadoSorteio& r = bloco[j];
            ++m_processados;
            // The sequential path has already added each bet's price as it checked it.
            if (!sequencial)
                m_totalCusto += p.custoPorSorteio;
            m_premiosTimeMes += r.premiosTimeMes;
            // Only draws with a paid-prize entry are valued; draws beyond that list are not.
            if (i < m_pagos.size())
                valorizaPagos(m_pagos[i], r);
            if (r.temPremio) {
                ++m_premiados;
                m_maiorIntervalo = std::max(m_maiorIntervalo, intervalo);
                intervalo = 0;
            } else {
                ++intervalo;
            }
            if (OnSorteio) {
                // Without a contest list, draws are numbered from `primeiroNumero`: with
                // `primeiro` 0, the draw at index 4 becomes number 5.
                const int numero = i < m_numeros.size() ? m_numeros[i] : primeiroNumero + static_cast<int>(i);
                OnSorteio(numero, r.temPremio, p.milionaria ? comTrevos(p.sorteios[i]) : p.sorteios[i].numeros,
                    m_premInicio, m_premFim, r.contagens, r.premiosTimeMes);
            }
            if (OnProgresso) {
                // For example, with 200 draws the first reports 1% and the last 100%; the handler
                // fires only when the value changes.
                const int pct
                    = static_cast<int>(static_cast<double>(i) / static_cast<double>(nSorteios) * 100) + 1;
                if (pct != ultimoPercentual) {
                    ultimoPercentual = pct;
                    OnProgresso(pct);
                }
            }
        }
    }

    // The per-thread totals are merged only after every block is done.
    for (const Acumulador& a : accs) {
        for (std::size_t k = 0; k < 100; ++k)
            m_totais[k] += a.totais[k];
        m_trevos.Juntar(a.trevos);
    }
    // A trailing run of draws without prizes also counts as a gap.
    m_maiorIntervalo = std::max(m_maiorIntervalo, intervalo);
    // A stopped run is judged over the draws it went through, not over those it never reached.
    m_porcentagem = m_processados == 0
        ? 0.0
        : std::round(static_cast<double>(m_premiados) / static_cast<double>(m_processados) * 100.0 * 100.0)
            / 100.0;
    if (OnProgresso)
        OnProgresso(100);
    if (OnFim)
        OnFim(m_premInicio, m_premFim, m_totais);
}

// `m_extra` is scratch space for one draw: it is cleared before the bets are walked and again
// after `fechaSorteio` has used it.
void TSimularResultado::sorteioSequencial(
    const Preparo& p, std::size_t i, int alvo, Acumulador& acc, ResultadoSorteio& r)
{
    const TLinhaMascara& d = p.sorteios[i];
    r = ResultadoSorteio {};
    m_extra = {};
    // A draw is always checked against every bet: a stop takes effect between draws, so the
    // draws reported are whole.
    const int espSorteio = p.especialSorteio.empty() ? -1 : p.especialSorteio[i];
    for (std::size_t ia = 0; ia < p.apostas.size(); ++ia) {
        const TLinhaMascara& a = p.apostas[ia];
        TResumoCartela* resumo = m_resumo ? &m_resumos[ia] : nullptr;
        int h = a.pontos(d);
        const int t = a.pontosTrevo(d);
        const int n = a.quantidade();
        int faixa = h;
        if (p.milionaria) {
            // Each simple bet of the line is a prize of its own tier; the line's own hits stand for
            // its best one in the events.
            const auto& grupo = p.grupos[static_cast<std::size_t>(p.grupoAposta[ia])];
            // Hits are clamped to the histogram's cell range, the same as on the histogram path.
            const std::size_t cel = static_cast<std::size_t>(std::min(h, 127) * 8 + std::min(t, 7));
            const auto& premios = grupo.premiosTrevo[cel];
            if (premios.empty()) {
                // A line with no simple prize is reported with zero hits in the events and the
                // extras.
                h = faixa = 0;
                if (checking::passaModo(m_modo, 0, alvo)) {
                    r.temPremio = true;
                    r.contagens[0] += 1;
                }
            } else {
                faixa = checking::codigoFaixa(premios.front().pontos, premios.front().trevos);
            }
            for (const checking::PremioSimples& ps : premios) {
                const int f = checking::codigoFaixa(ps.pontos, ps.trevos);
                if (f < 100) {
                    acc.totais[static_cast<std::size_t>(f)] += ps.quantidade;
                    r.todas[static_cast<std::size_t>(f)] += ps.quantidade;
                    if (resumo && m_ehFaixa[static_cast<std::size_t>(f)])
                        resumo->faixas[static_cast<std::size_t>(f)] += ps.quantidade;
                }
                acc.trevos.Adicionar(ps.pontos, ps.trevos, ps.quantidade);
                if (checking::passaModo(m_modo, ps.pontos, alvo)) {
                    r.temPremio = true;
                    if (f < 100)
                        r.contagens[static_cast<std::size_t>(f)] += ps.quantidade;
                }
            }
        } else {
            // Zero hits is counted neither as a tier nor in the per-bet summary.
            if (h > 0 && faixa < 100) {
                acc.totais[static_cast<std::size_t>(faixa)] += 1;
                r.todas[static_cast<std::size_t>(faixa)] += 1;
                if (resumo && m_ehFaixa[static_cast<std::size_t>(faixa)])
                    resumo->faixas[static_cast<std::size_t>(faixa)] += 1;
            }
            if (checking::passaModo(m_modo, h, alvo)) {
                r.temPremio = true;
                if (faixa < 100)
                    r.contagens[static_cast<std::size_t>(faixa)] += 1;
            }
        }
        // Each bet is charged once per draw checked.
        m_totalCusto += p.precoAposta[ia];
        if (OnCartela)
            OnCartela(n, h, m_jogo, a.especial, d.especial);
        if (m_regras) {
            if (p.lotomania && h == 0) {
                AdicionarPremio(0, 1);
                if (resumo)
                    resumo->faixas[0] += 1;
            }
            // The extras are looked up by the same flat index as on the histogram path, only when
            // within the table's range.
            if (n <= kMaxNumeros && h <= kMaxPontos)
                for (const TPremioExtra& e : p.extras[static_cast<std::size_t>(n * (kMaxPontos + 1) + h)]) {
                    AdicionarPremio(e.faixa, e.quantidade);
                    if (resumo && e.faixa >= 0 && e.faixa < 100 && m_ehFaixa[static_cast<std::size_t>(e.faixa)])
                        resumo->faixas[static_cast<std::size_t>(e.faixa)] += e.quantidade;
                }
            // A bet's month/team prizes go to its summary only when its own special part matches
            // this draw's.
            if (resumo && espSorteio >= 0 && !p.especialAposta.empty() && p.especialAposta[ia] == espSorteio)
                resumo->timeMes += p.premioEspecialAposta[ia];
        }
    }
    fechaSorteio(m_extra, alvo, acc, r);
    m_extra = {};
    r.premiosTimeMes = espSorteio >= 0 ? p.premiosPorEspecial[static_cast<std::size_t>(espSorteio)] : 0;
}

// Only prizes in the game's tiers are valued. A zero or negative paid value falls back to the
// current estimate and counts the prizes as estimated. For example, 3 prizes in a tier that paid 0
// with an estimate of 100 add 300, and the estimated count rises by 3.
void TSimularResultado::valorizaPagos(const TPremiosConcurso& pagos, const ResultadoSorteio& r)
{
    for (std::size_t k = 0; k < 100; ++k) {
        const std::int64_t q = r.todas[k];
        if (q <= 0 || !m_ehFaixa[k])
            continue;
        double valor = pagos.valores[k];
        if (valor <= 0) {
            valor = m_estimativa[k];
            m_premiosEstimados += q;
        }
        m_valorPagoFaixa[k] += static_cast<long double>(q) * valor;
    }
    if (r.premiosTimeMes > 0) {
        double valor = pagos.timeMes;
        if (valor <= 0) {
            valor = m_estimativaTimeMes;
            m_premiosEstimados += r.premiosTimeMes;
        }
        m_valorPagoTimeMes += static_cast<long double>(r.premiosTimeMes) * valor;
    }
}

// The sum of every tier's paid value plus the month/team value.
long double TSimularResultado::ValorPago() const
{
    long double total = m_valorPagoTimeMes;
    for (long double v : m_valorPagoFaixa)
        total += v;
    return total;
}

std::vector<TResumoCartela> TSimularResultado::ResumoCartelas() const
{
    std::vector<TResumoCartela> out;
    for (const TResumoCartela& c : m_resumos)
        if (c.timeMes > 0 || std::any_of(c.faixas.begin(), c.faixas.end(), [](std::int64_t v) { return v > 0; }))
            out.push_back(c);
    return out;
}

} // namespace vtx
