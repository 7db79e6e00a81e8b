#include "engine/checking/TSimularResultado.h"

#include "core/catalog/Games.h"
#include "core/text/TextCase.h"
#include "engine/checking/CheckingRules.h"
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

constexpr int kMaxNumeros = 128;
constexpr int kMaxPontos = 99;
// Histogram cells per group: hits 0..127, and for +Milionária x 8 trevo hits (0..7).
constexpr std::size_t kCelulas = 128;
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

} // namespace

// Bets sorted by number count, in flat arrays for the hit loop.
struct TSimularResultado::Preparo {
    struct Grupo {
        int numeros = 0;
        std::size_t inicio = 0; // range in the flat arrays
        std::size_t fim = 0;
        std::vector<std::size_t> inexatas; // bets compared as text
        const std::vector<TResultadoPremiacao>* extras = nullptr;
    };
    bool milionaria = false;
    bool lotomania = false;
    std::vector<TLinhaMascara> apostas; // in list order, blank lines left out
    std::vector<std::uint64_t> lo, hi;
    std::vector<std::uint32_t> trevos;
    std::vector<Grupo> grupos;
    std::vector<TLinhaMascara> sorteios;
    std::vector<int> especialSorteio; // id of the draw's month/team among the bets', -1 none
    std::vector<std::int64_t> premiosPorEspecial;
    std::vector<TResultadoPremiacao> extras; // by numbers x (kMaxPontos + 1) + hits
    long double custoPorSorteio = 0;
    std::size_t celulas = kCelulas;
};

struct TSimularResultado::Acumulador {
    TContagens totais {};
    TTrevoPremiados trevos;
    std::vector<std::int64_t> hist;
};

struct TSimularResultado::ResultadoSorteio {
    bool temPremio = false;
    TContagens contagens {};
    std::int64_t premiosTimeMes = 0;
};

void TSimularResultado::AdicionarPremio(int faixa, int quantidade)
{
    if (faixa >= 0 && faixa < 100)
        m_extra[static_cast<std::size_t>(faixa)] += quantidade;
}

void TSimularResultado::fechaSorteio(
    const std::array<std::int64_t, 100>& extra, int alvo, Acumulador& acc, ResultadoSorteio& r) const
{
    const bool milionaria = m_jogo == kMilionaria;
    for (std::size_t k = 0; k < 100; ++k)
        acc.totais[k] += extra[k];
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
    r.contagens[0] = extra[0];
    if (m_jogo == kLotomania && extra[0] > 0)
        r.temPremio = true;
}

void TSimularResultado::calculaSorteio(
    const Preparo& p, std::size_t i, int alvo, Acumulador& acc, ResultadoSorteio& r) const
{
    // Only reached when every bet and draw is exact (see Simular).
    const TLinhaMascara& d = p.sorteios[i];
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
                const int h = static_cast<int>(cel / 8);
                const int t = static_cast<int>(cel % 8);
                if (checking::qualificaMilionaria(h, t)) {
                    const int faixa = checking::codigoFaixa(h, t);
                    if (faixa < 100)
                        acc.totais[static_cast<std::size_t>(faixa)] += c;
                    acc.trevos.Adicionar(h, t, c);
                    if (checking::passaModo(m_modo, h, alvo)) {
                        r.temPremio = true;
                        if (faixa < 100)
                            r.contagens[static_cast<std::size_t>(faixa)] += c;
                    }
                } else if (checking::passaModo(m_modo, 0, alvo)) {
                    r.temPremio = true;
                    r.contagens[0] += c;
                }
                continue;
            }
            const int h = static_cast<int>(cel);
            if (h > 0 && h < 100)
                acc.totais[cel] += c;
            if (checking::passaModo(m_modo, h, alvo)) {
                r.temPremio = true;
                if (h < 100)
                    r.contagens[cel] += c;
            }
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
    if (m_regras)
        p.extras = m_regras->TabelaExtras(kMaxNumeros, kMaxPontos);

    for (const std::string& s : m_cartelas) {
        TLinhaMascara a = TLinhaMascara::ler(s, comEspecial);
        if (a.quantidade() > 0) // a blank line is no bet
            p.apostas.push_back(std::move(a));
    }
    p.sorteios.reserve(m_sorteios.size());
    for (const std::string& s : m_sorteios)
        p.sorteios.push_back(TLinhaMascara::ler(s, comEspecial));

    // Bets with a token that is not a two-digit number cannot use the masks; they, and draws of the
    // same kind, take the ordered path below.
    bool todasExatas = std::all_of(p.apostas.begin(), p.apostas.end(), [](const auto& a) { return a.exata; })
        && std::all_of(p.sorteios.begin(), p.sorteios.end(), [](const auto& s) { return s.exata; });

    std::vector<double> precos(kMaxNumeros + 1, 0.0);
    if (m_jogo != kPersonalizado)
        for (const auto& [k, v] : m_precos)
            if (k >= 0 && k <= kMaxNumeros)
                precos[static_cast<std::size_t>(k)] = v;
    auto precoDe = [&](int n) { return n <= kMaxNumeros ? precos[static_cast<std::size_t>(n)] : 0.0; };

    // Groups by number count, bets of a group contiguous.
    std::vector<std::size_t> ordem(p.apostas.size());
    std::iota(ordem.begin(), ordem.end(), std::size_t(0));
    std::stable_sort(ordem.begin(), ordem.end(),
        [&](std::size_t a, std::size_t b) { return p.apostas[a].quantidade() < p.apostas[b].quantidade(); });
    std::vector<std::vector<TResultadoPremiacao>> extrasPorGrupo;
    for (std::size_t idx = 0; idx < ordem.size(); ++idx) {
        const TLinhaMascara& a = p.apostas[ordem[idx]];
        if (p.grupos.empty() || p.grupos.back().numeros != a.quantidade()) {
            Preparo::Grupo g;
            g.numeros = a.quantidade();
            g.inicio = idx;
            p.grupos.push_back(g);
        }
        p.grupos.back().fim = idx + 1;
        p.lo.push_back(a.lo);
        p.hi.push_back(a.hi);
        p.trevos.push_back(a.trevos);
        p.custoPorSorteio += precoDe(a.quantidade());
    }
    extrasPorGrupo.resize(p.grupos.size());
    for (std::size_t g = 0; g < p.grupos.size(); ++g) {
        const int n = p.grupos[g].numeros;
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
        for (const TLinhaMascara& a : p.apostas) {
            if (a.especial.empty())
                continue;
            const auto [it, novo] = ids.emplace(toUpperPt(a.especial), static_cast<int>(ids.size()));
            if (novo)
                p.premiosPorEspecial.push_back(0);
            const int n = a.quantidade();
            p.premiosPorEspecial[static_cast<std::size_t>(it->second)]
                += (m_jogo == kDiaDeSorte && n >= 8) ? m_regras->PremiacoesMes(n) : 1;
        }
        p.especialSorteio.reserve(p.sorteios.size());
        for (const TLinhaMascara& s : p.sorteios) {
            const auto it = s.especial.empty() ? ids.end() : ids.find(toUpperPt(s.especial));
            p.especialSorteio.push_back(it == ids.end() ? -1 : it->second);
        }
    }

    m_totais = {};
    m_trevos = TTrevoPremiados {};
    m_premiados = 0;
    m_maiorIntervalo = 0;
    m_totalCusto = 0;
    m_premiosTimeMes = 0;
    m_porcentagem = 0;
    m_processados = 0;
    m_extra = {};
    int intervalo = 0;

    const std::size_t nSorteios = p.sorteios.size();
    const bool sequencial = static_cast<bool>(OnCartela) || !todasExatas;
    unsigned threads = m_threads > 0 ? static_cast<unsigned>(m_threads)
                                     : std::max(1u, std::thread::hardware_concurrency());
    if (sequencial)
        threads = 1;
    const std::size_t porBloco
        = std::clamp<std::size_t>(20'000'000 / std::max<std::size_t>(1, p.apostas.size()), 16, 4096);

    std::vector<Acumulador> accs(threads);
    for (auto& a : accs)
        a.hist.assign(p.grupos.size() * p.celulas, 0);
    std::vector<ResultadoSorteio> bloco;
    int ultimoPercentual = 0;

    for (std::size_t inicio = 0; inicio < nSorteios; inicio += porBloco) {
        if (m_parar.load(std::memory_order_relaxed))
            break;
        const std::size_t fim = std::min(nSorteios, inicio + porBloco);
        bloco.assign(fim - inicio, ResultadoSorteio {});
        if (sequencial) {
            for (std::size_t i = inicio; i < fim; ++i) {
                if (m_parar.load(std::memory_order_relaxed)) {
                    bloco.resize(i - inicio);
                    break;
                }
                sorteioSequencial(p, i, alvo, accs[0], bloco[i - inicio]);
            }
        } else if (threads == 1 || fim - inicio == 1) {
            for (std::size_t i = inicio; i < fim; ++i)
                calculaSorteio(p, i, alvo, accs[0], bloco[i - inicio]);
        } else {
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
            if (!sequencial)
                m_totalCusto += p.custoPorSorteio;
            m_premiosTimeMes += r.premiosTimeMes;
            if (r.temPremio) {
                ++m_premiados;
                m_maiorIntervalo = std::max(m_maiorIntervalo, intervalo);
                intervalo = 0;
            } else {
                ++intervalo;
            }
            if (OnSorteio) {
                const int numero = i < m_numeros.size() ? m_numeros[i] : primeiroNumero + static_cast<int>(i);
                OnSorteio(numero, r.temPremio, p.sorteios[i].numeros, m_premInicio, m_premFim, r.contagens,
                    r.premiosTimeMes);
            }
            if (OnProgresso) {
                const int pct
                    = static_cast<int>(static_cast<double>(i) / static_cast<double>(nSorteios) * 100) + 1;
                if (pct != ultimoPercentual) {
                    ultimoPercentual = pct;
                    OnProgresso(pct);
                }
            }
        }
    }

    for (const Acumulador& a : accs) {
        for (std::size_t k = 0; k < 100; ++k)
            m_totais[k] += a.totais[k];
        m_trevos.Juntar(a.trevos);
    }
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

void TSimularResultado::sorteioSequencial(
    const Preparo& p, std::size_t i, int alvo, Acumulador& acc, ResultadoSorteio& r)
{
    const TLinhaMascara& d = p.sorteios[i];
    r = ResultadoSorteio {};
    m_extra = {};
    // A draw is always checked against every bet: a stop takes effect between draws, so the
    // draws reported are whole.
    for (const TLinhaMascara& a : p.apostas) {
        int h = a.pontos(d);
        const int t = a.pontosTrevo(d);
        int faixa = h;
        if (p.milionaria) {
            if (checking::qualificaMilionaria(h, t))
                faixa = checking::codigoFaixa(h, t);
            else
                h = faixa = 0;
        }
        if (h > 0 && faixa < 100) {
            acc.totais[static_cast<std::size_t>(faixa)] += 1;
            if (p.milionaria)
                acc.trevos.Adicionar(h, t);
        }
        const int n = a.quantidade();
        if (m_jogo != kPersonalizado) {
            const auto it = m_precos.find(n);
            if (it != m_precos.end())
                m_totalCusto += it->second;
        }
        if (OnCartela)
            OnCartela(n, h, m_jogo, a.especial, d.especial);
        if (m_regras) {
            if (p.lotomania && h == 0)
                AdicionarPremio(0, 1);
            if (n <= kMaxNumeros && h <= kMaxPontos)
                for (const TPremioExtra& e : p.extras[static_cast<std::size_t>(n * (kMaxPontos + 1) + h)])
                    AdicionarPremio(e.faixa, e.quantidade);
        }
        if (checking::passaModo(m_modo, h, alvo)) {
            r.temPremio = true;
            if (faixa < 100)
                r.contagens[static_cast<std::size_t>(faixa)] += 1;
        }
    }
    fechaSorteio(m_extra, alvo, acc, r);
    m_extra = {};
    const int esp = p.especialSorteio.empty() ? -1 : p.especialSorteio[i];
    r.premiosTimeMes = esp >= 0 ? p.premiosPorEspecial[static_cast<std::size_t>(esp)] : 0;
}

} // namespace vtx
