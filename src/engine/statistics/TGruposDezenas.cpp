#include "engine/statistics/TGruposDezenas.h"

#include "core/betline/TFormatar.h"
#include "core/combo/Binomial.h"
#include "core/progress/Progress.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <unordered_map>

namespace vtx {

namespace {

// No game draws more numbers than this; larger groups cannot occur.
constexpr int kMaxK = 32;
// Rank table bound: 80 million 16-bit counters.
constexpr std::int64_t kMaxDenso = 80'000'000;

using Valores = std::array<std::uint8_t, kMaxK>;

struct Candidato {
    int qtde;
    std::string grupo;
};

std::string textoGrupo(const std::uint8_t* v, int k)
{
    std::string s;
    s.reserve(static_cast<std::size_t>(k) * 3);
    for (int i = 0; i < k; ++i) {
        s += static_cast<char>('0' + v[i] / 10);
        s += static_cast<char>('0' + v[i] % 10);
        s += ' ';
    }
    return s;
}

// The numbers of a draw, ascending; at most kMaxK of them.
int valoresDe(const Mask128& m, std::uint8_t* out)
{
    int n = 0;
    for (std::uint64_t w = m.lo; w && n < kMaxK; w &= w - 1)
        out[n++] = static_cast<std::uint8_t>(std::countr_zero(w));
    for (std::uint64_t w = m.hi; w && n < kMaxK; w &= w - 1) {
        const int v = 64 + std::countr_zero(w);
        if (v < 100)
            out[n++] = static_cast<std::uint8_t>(v);
    }
    return n;
}

// Walks the k-groups of a[0..m) in the enumerator's order (positions ascending), carrying a
// value built one member at a time; `visitar` returns false to stop the walk.
template <class T, class Somar, class Visitar>
bool percorrer(const std::uint8_t* a, int m, int k, int nivel, int inicio, T parcial, const Somar& somar,
    const Visitar& visitar)
{
    if (nivel == k)
        return visitar(parcial);
    for (int i = inicio; i <= m - (k - nivel); ++i)
        if (!percorrer(a, m, k, nivel + 1, i + 1, somar(parcial, a[i], nivel), somar, visitar))
            return false;
    return true;
}

// C(n, r) for n < 100 and r <= kMaxK, saturated; the entries a rank uses never saturate.
struct Binomiais {
    std::uint64_t c[100][kMaxK + 1];
    Binomiais()
    {
        for (int n = 0; n < 100; ++n)
            for (int r = 0; r <= kMaxK; ++r) {
                const auto v = binomialExact(n, r);
                c[n][r] = v ? static_cast<std::uint64_t>(*v) : std::numeric_limits<std::uint64_t>::max();
            }
    }
};
const Binomiais& binomiais()
{
    static const Binomiais b;
    return b;
}

struct HashMascara {
    std::size_t operator()(const Mask128& m) const
    {
        std::uint64_t x = m.lo ^ (m.hi * 0x9E3779B97F4A7C15ull);
        x ^= x >> 31;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 29;
        return static_cast<std::size_t>(x);
    }
};

// For groups of one size: a is after b in text order exactly when the smallest number that
// only one of them holds belongs to b.
bool textoMaior(const Mask128& a, const Mask128& b)
{
    if (const std::uint64_t x = a.lo ^ b.lo)
        return (b.lo & (x & (~x + 1))) != 0;
    if (const std::uint64_t x = a.hi ^ b.hi)
        return (b.hi & (x & (~x + 1))) != 0;
    return false;
}

// The smallest count that reaches the list, given how many groups have each count: every
// group above it is listed, and as many of those at it as the rows left allow.
int corte(const std::vector<std::int64_t>& hist, int limite, std::int64_t& acima)
{
    acima = 0;
    for (int c = static_cast<int>(hist.size()) - 1; c >= 1; --c) {
        if (acima + hist[static_cast<std::size_t>(c)] >= limite)
            return c;
        acima += hist[static_cast<std::size_t>(c)];
    }
    // Fewer groups than rows: all of them, the ones counted once being "at" the cut.
    if (hist.size() > 1)
        acima -= hist[1];
    return 1;
}

} // namespace

std::string LinhaGrupo::texto() const
{
    return TFormatar::zeroPadded(qtde, 4) + ';' + grupo;
}

ResultadoGrupos TGruposDezenas::gerar(
    const TSorteiosEstatistica& sorteios, int k, int limite, Progress* progresso)
{
    ResultadoGrupos r;
    const std::size_t n = sorteios.size();
    if (progresso) {
        progresso->reset();
        progresso->begin(static_cast<std::int64_t>(n));
    }
    if (k <= 0 || k > kMaxK || limite <= 0) {
        r.sorteiosLidos = static_cast<int>(n);
        return r;
    }

    // How big the rank table would be against how many groups there are to count.
    int maiorValor = -1;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Valores v;
        const int m = valoresDe(sorteios.primeiras(i), v.data());
        if (m > 0)
            maiorValor = std::max<int>(maiorValor, v[static_cast<std::size_t>(m - 1)]);
        const auto c = binomialExact(m, k);
        total = std::min<std::int64_t>(total + c.value_or(0), std::numeric_limits<std::int64_t>::max() / 16);
    }
    const int universo = maiorValor + 1;
    const auto tamanhoTabela = binomialExact(universo, k);
    const bool tabela = tamanhoTabela && *tamanhoTabela > 0 && *tamanhoTabela <= kMaxDenso
        && *tamanhoTabela <= 8 * total && n < 65535;

    std::vector<Candidato> escolhidos;
    std::int64_t acima = 0;
    int c0 = 1;
    auto passo = [&](std::size_t i) {
        if (progresso)
            progresso->step(static_cast<std::int64_t>(i + 1));
    };

    if (tabela) {
        const auto& bin = binomiais().c;
        std::vector<std::uint16_t> cont(static_cast<std::size_t>(*tamanhoTabela), 0);
        const auto somar = [&](std::uint64_t p, std::uint8_t v, int nivel) { return p + bin[v][nivel + 1]; };
        for (std::size_t i = 0; i < n; ++i) {
            if (progresso && progresso->cancelled()) {
                r.cancelado = true;
                break;
            }
            Valores v;
            const int m = valoresDe(sorteios.primeiras(i), v.data());
            percorrer(v.data(), m, k, 0, 0, std::uint64_t { 0 }, somar, [&](std::uint64_t rank) {
                if (cont[rank]++ == 0)
                    ++r.distintos;
                ++r.grupos;
                return true;
            });
            ++r.sorteiosLidos;
            passo(i);
        }
        std::vector<std::int64_t> hist(n + 2, 0);
        for (std::uint16_t c : cont)
            ++hist[c];
        c0 = corte(hist, limite, acima);
        const std::int64_t empates = limite - acima;

        // All groups of the card in text order, descending: the ones above the cut are taken
        // wherever they are, the ones at the cut as long as rows are left.
        std::int64_t acimaVistos = 0, empatesVistos = 0;
        Valores atual {};
        const auto visitar = [&](auto&& self, int nivel, int minimo, std::uint64_t rank) -> bool {
            if (nivel == k) {
                const int c = cont[rank];
                if (c > c0) {
                    escolhidos.push_back({ c, textoGrupo(atual.data(), k) });
                    ++acimaVistos;
                } else if (c == c0 && empatesVistos < empates) {
                    escolhidos.push_back({ c, textoGrupo(atual.data(), k) });
                    ++empatesVistos;
                }
                return acimaVistos < acima || empatesVistos < empates;
            }
            for (int val = universo - (k - nivel); val >= minimo; --val) {
                atual[static_cast<std::size_t>(nivel)] = static_cast<std::uint8_t>(val);
                if (!self(self, nivel + 1, val + 1, rank + bin[val][nivel + 1]))
                    return false;
            }
            return true;
        };
        if (r.distintos > 0)
            visitar(visitar, 0, 0, 0);
    } else {
        std::unordered_map<Mask128, std::uint32_t, HashMascara> mapa;
        mapa.reserve(static_cast<std::size_t>(std::min<std::int64_t>(total, kMaxDistintos)));
        const auto somar = [](Mask128 p, std::uint8_t v, int) {
            p.set(v);
            return p;
        };
        for (std::size_t i = 0; i < n && !r.incompleto; ++i) {
            if (progresso && progresso->cancelled()) {
                r.cancelado = true;
                break;
            }
            Valores v;
            const int m = valoresDe(sorteios.primeiras(i), v.data());
            const bool inteiro = percorrer(v.data(), m, k, 0, 0, Mask128 {}, somar, [&](const Mask128& g) {
                auto [it, novo] = mapa.try_emplace(g, 0u);
                if (novo && static_cast<std::int64_t>(mapa.size()) > kMaxDistintos) {
                    mapa.erase(it);
                    r.incompleto = true;
                    return false;
                }
                ++it->second;
                ++r.grupos;
                return true;
            });
            if (inteiro)
                ++r.sorteiosLidos;
            passo(i);
        }
        r.distintos = static_cast<std::int64_t>(mapa.size());
        std::vector<std::int64_t> hist(n + 2, 0);
        for (const auto& [g, c] : mapa)
            ++hist[c];
        c0 = corte(hist, limite, acima);
        std::vector<std::pair<Mask128, int>> cand;
        for (const auto& [g, c] : mapa)
            if (static_cast<int>(c) >= c0)
                cand.emplace_back(g, static_cast<int>(c));
        const auto antes = [](const std::pair<Mask128, int>& a, const std::pair<Mask128, int>& b) {
            return a.second != b.second ? a.second > b.second : textoMaior(a.first, b.first);
        };
        const std::size_t l = std::min(cand.size(), static_cast<std::size_t>(limite));
        std::partial_sort(cand.begin(), cand.begin() + static_cast<std::ptrdiff_t>(l), cand.end(), antes);
        cand.resize(l);
        for (const auto& [g, c] : cand) {
            Valores v;
            const int m = valoresDe(g, v.data());
            escolhidos.push_back({ c, textoGrupo(v.data(), m) });
        }
    }

    // The table walk met the rows in text order, descending; the count decides first.
    std::stable_sort(escolhidos.begin(), escolhidos.end(),
        [](const Candidato& a, const Candidato& b) { return a.qtde > b.qtde; });
    if (escolhidos.size() > static_cast<std::size_t>(limite))
        escolhidos.resize(static_cast<std::size_t>(limite));
    r.linhas.reserve(escolhidos.size());
    for (auto& e : escolhidos)
        r.linhas.push_back({ e.qtde, std::move(e.grupo) });
    return r;
}

std::vector<LinhaGrupo> TGruposDezenas::fatias(const ResultadoGrupos& resultado)
{
    const std::size_t q = std::min<std::size_t>(resultado.linhas.size(), kCoresFatias.size());
    return { resultado.linhas.begin(), resultado.linhas.begin() + static_cast<std::ptrdiff_t>(q) };
}

} // namespace vtx
