#include "engine/statistics/TGruposDezenas.h"

#include "core/betline/TFormatar.h"
#include "core/progress/Progress.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <limits>
#include <memory>
#include <queue>
#include <random>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

namespace vtx {

namespace {

// No game draws more numbers than this; larger groups cannot occur.
constexpr int kMaxK = 32;
// Prefixes longer than this are not worth planning with: three fixed numbers leave buckets of a
// few million groups even for Lotomania groups of ten.
constexpr int kMaxPrefixo = 3;

using u128 = unsigned __int128;

// C(n, r) for n <= 100 and r <= kMaxK; C(100, 32) is far below 2^128.
struct Binomiais {
    u128 c[101][kMaxK + 1] {};
    Binomiais()
    {
        for (int n = 0; n <= 100; ++n) {
            c[n][0] = 1;
            for (int r = 1; r <= kMaxK; ++r)
                c[n][r] = n == 0 ? 0 : c[n - 1][r - 1] + c[n - 1][r];
        }
    }
};
const Binomiais& binomiais()
{
    static const Binomiais b;
    return b;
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

struct HashChave {
    std::size_t operator()(u128 v) const
    {
        std::uint64_t x = static_cast<std::uint64_t>(v) ^ (static_cast<std::uint64_t>(v >> 64) * 0x9E3779B97F4A7C15ull);
        x ^= x >> 31;
        x *= 0xBF58476D1CE4E5B9ull;
        x ^= x >> 29;
        return static_cast<std::size_t>(x);
    }
};

// The temporary folder of one run; removed with its files however the run ends.
class PastaTemporaria {
public:
    explicit PastaTemporaria(std::filesystem::path base)
    {
        if (base.empty())
            base = std::filesystem::temp_directory_path();
        std::random_device rd;
        for (int tentativa = 0; tentativa < 16 && m_pasta.empty(); ++tentativa) {
            const auto nome = "vtx_grupos_" + std::to_string(rd()) + std::to_string(rd());
            std::error_code ec;
            if (std::filesystem::create_directories(base / nome, ec))
                m_pasta = base / nome;
        }
        if (m_pasta.empty())
            throw std::runtime_error("Não foi possível criar a pasta temporária dos grupos em " + base.string());
    }
    ~PastaTemporaria()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_pasta, ec);
    }
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;
    const std::filesystem::path& caminho() const { return m_pasta; }

private:
    std::filesystem::path m_pasta;
};

struct Arquivo {
    std::FILE* f = nullptr;
    ~Arquivo()
    {
        if (f)
            std::fclose(f);
    }
};

// Sorts v[0..n) using tmp[0..n) as scratch; returns where the sorted keys ended up.
std::uint64_t* radixSort(std::uint64_t* v, std::size_t n, std::uint64_t* tmp)
{
    if (n < 2)
        return v;
    const auto [mn, mx] = std::minmax_element(v, v + n);
    const std::uint64_t base = *mn;
    const int bits = std::bit_width(*mx - base);
    constexpr int kDigito = 11;
    constexpr std::size_t kBaldes = std::size_t { 1 } << kDigito;
    std::vector<std::size_t> conta(kBaldes);
    for (int shift = 0; shift < bits; shift += kDigito) {
        std::fill(conta.begin(), conta.end(), 0);
        for (std::size_t i = 0; i < n; ++i)
            ++conta[((v[i] - base) >> shift) & (kBaldes - 1)];
        std::size_t soma = 0;
        for (std::size_t& c : conta) {
            const std::size_t q = c;
            c = soma;
            soma += q;
        }
        for (std::size_t i = 0; i < n; ++i)
            tmp[conta[((v[i] - base) >> shift) & (kBaldes - 1)]++] = v[i];
        std::swap(v, tmp);
    }
    return v;
}

u128* radixSort(u128* v, std::size_t n, u128*)
{
    std::sort(v, v + n);
    return v;
}

// One counting run for a key type wide enough for every group rank of the card.
//
// The rank of the group a0 < a1 < ... < a(k-1) of the numbers 0..U-1 is the sum of
// C(U-1-aj, k-j): the colex rank of the mirrored group, which orders groups exactly as their
// texts in descending order. Groups that share their first d numbers therefore have consecutive
// ranks, and the buckets are runs of such prefixes.
template <class Chave> class Contagem {
public:
    Contagem(const std::vector<std::uint8_t>& valores, const std::vector<int>& tamanhos, int universo, int k,
        int limite, const OpcoesGrupos& opcoes, Progress* progresso)
        : m_valores(valores)
        , m_tamanhos(tamanhos)
        , m_u(universo)
        , m_k(k)
        , m_limite(limite)
        , m_opcoes(opcoes)
        , m_progresso(progresso)
    {
        const auto& bin = binomiais().c;
        for (int v = 0; v < m_u; ++v)
            for (int j = 0; j <= m_k; ++j)
                m_coef[v][j] = static_cast<Chave>(bin[m_u - 1 - v][m_k - j]);
    }

    ResultadoGrupos executar()
    {
        ResultadoGrupos r;
        const std::size_t n = m_tamanhos.size();
        planejar();
        const bool disco = m_total > std::max<std::int64_t>(1, m_opcoes.memoriaChaves);
        r.gravouDisco = disco;
        std::unique_ptr<PastaTemporaria> pasta;
        if (disco) {
            pasta = std::make_unique<PastaTemporaria>(m_opcoes.pasta);
            const std::int64_t porBalde = std::max<std::int64_t>(
                4096, std::min<std::int64_t>(1 << 20, m_opcoes.memoriaChaves / 2 / std::int64_t(m_baldes.size())));
            for (std::size_t b = 0; b < m_baldes.size(); ++b) {
                m_baldes[b].caminho = pasta->caminho() / ("balde" + std::to_string(b) + ".bin");
                m_baldes[b].arquivo.f = std::fopen(m_baldes[b].caminho.string().c_str(), "wb");
                if (!m_baldes[b].arquivo.f)
                    throw std::runtime_error("Não foi possível gravar " + m_baldes[b].caminho.string());
                m_baldes[b].capacidade = static_cast<std::size_t>(porBalde);
                m_baldes[b].chaves.reserve(m_baldes[b].capacidade);
            }
        } else {
            for (Balde& b : m_baldes) {
                b.capacidade = std::numeric_limits<std::size_t>::max();
                b.chaves.reserve(static_cast<std::size_t>(b.esperado));
            }
        }

        // The groups of each draw, in contest order.
        std::size_t pos = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const int m = m_tamanhos[i];
            if (m_progresso && m_progresso->cancelled()) {
                r.cancelado = true;
                break;
            }
            m_a = m_valores.data() + pos;
            m_m = m;
            pos += static_cast<std::size_t>(m);
            if (m >= m_k)
                prefixo(0, 0, Chave { 0 });
            ++r.sorteiosLidos;
            if (m_progresso)
                m_progresso->step(static_cast<std::int64_t>(i + 1));
        }
        for (Balde& b : m_baldes) {
            if (disco) {
                despejar(b);
                if (std::fclose(b.arquivo.f) != 0) {
                    b.arquivo.f = nullptr;
                    throw std::runtime_error("Não foi possível gravar " + b.caminho.string());
                }
                b.arquivo.f = nullptr;
            }
            r.grupos += b.noArquivo + static_cast<std::int64_t>(b.chaves.size());
        }

        // Each bucket sorted on its own, its equal ranks counted into the list of the best. The
        // buffers are left uninitialised: every key is written before it is read.
        std::size_t maior = 0;
        for (const Balde& b : m_baldes)
            maior = std::max(maior, static_cast<std::size_t>(b.noArquivo) + b.chaves.size());
        std::unique_ptr<Chave[]> lidas(disco ? new Chave[std::max<std::size_t>(1, maior)] : nullptr);
        std::unique_ptr<Chave[]> tmp(new Chave[std::max<std::size_t>(1, maior)]);
        std::int64_t contados = 0;
        for (Balde& b : m_baldes) {
            Chave* chaves = b.chaves.data();
            std::size_t q = b.chaves.size();
            if (disco) {
                chaves = lidas.get();
                q = static_cast<std::size_t>(b.noArquivo);
                if (q > 0) {
                    Arquivo in;
                    in.f = std::fopen(b.caminho.string().c_str(), "rb");
                    if (!in.f || std::fread(chaves, sizeof(Chave), q, in.f) != q)
                        throw std::runtime_error("Não foi possível ler " + b.caminho.string());
                }
                std::error_code ec;
                std::filesystem::remove(b.caminho, ec);
            }
            const Chave* ordenadas = radixSort(chaves, q, tmp.get());
            for (std::size_t i = 0; i < q;) {
                std::size_t j = i + 1;
                while (j < q && ordenadas[j] == ordenadas[i])
                    ++j;
                ++r.distintos;
                oferecer(static_cast<int>(j - i), ordenadas[i]);
                i = j;
            }
            std::vector<Chave>().swap(b.chaves);
            contados += static_cast<std::int64_t>(q);
            if (m_progresso && r.grupos > 0)
                m_progresso->step(static_cast<std::int64_t>(n)
                    + static_cast<std::int64_t>(static_cast<double>(n) * double(contados) / double(r.grupos)));
        }

        std::vector<Melhor> melhores;
        melhores.reserve(m_melhores.size());
        while (!m_melhores.empty()) {
            melhores.push_back(m_melhores.top());
            m_melhores.pop();
        }
        std::reverse(melhores.begin(), melhores.end());
        for (const Melhor& e : melhores)
            r.linhas.push_back({ e.qtde, texto(e.chave) });
        return r;
    }

private:
    struct Balde {
        Chave inicio {}; // smallest prefix rank of the bucket
        std::int64_t esperado = 0; // its groups over every draw
        std::vector<Chave> chaves;
        std::size_t capacidade = 0;
        std::filesystem::path caminho;
        Arquivo arquivo;
        std::int64_t noArquivo = 0;
    };
    struct Melhor {
        int qtde;
        Chave chave;
    };
    // a before b in the list: more draws, or as many and the greater text (the smaller rank).
    struct Antes {
        bool operator()(const Melhor& a, const Melhor& b) const
        {
            return a.qtde != b.qtde ? a.qtde > b.qtde : a.chave < b.chave;
        }
    };

    // How many groups start with each prefix of d numbers, for the shortest d whose largest
    // prefix fits a bucket; then runs of prefixes, in rank order, make the buckets.
    void planejar()
    {
        const auto& bin = binomiais().c;
        const int maxD = std::min(m_k, kMaxPrefixo);
        std::unordered_map<u128, std::int64_t, HashChave> porPrefixo;
        for (int d = 1; d <= maxD; ++d) {
            m_d = d;
            porPrefixo.clear();
            m_total = 0;
            std::size_t pos = 0;
            for (int m : m_tamanhos) {
                const std::uint8_t* a = m_valores.data() + pos;
                pos += static_cast<std::size_t>(m);
                if (m < m_k)
                    continue;
                // Positions i0 < ... < i(d-1) of the prefix; the rest of the group lies after them.
                contarPrefixos(a, m, d, 0, 0, Chave { 0 }, porPrefixo, bin);
            }
            std::int64_t maior = 0;
            for (const auto& [p, c] : porPrefixo) {
                maior = std::max(maior, c);
                m_total += c;
            }
            if (maior <= m_opcoes.chavesPorBalde || d == maxD)
                break;
        }
        std::vector<std::pair<Chave, std::int64_t>> prefixos;
        prefixos.reserve(porPrefixo.size());
        for (const auto& [p, c] : porPrefixo)
            prefixos.emplace_back(static_cast<Chave>(p), c);
        std::sort(prefixos.begin(), prefixos.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        const std::int64_t cap = std::max<std::int64_t>(1, m_opcoes.chavesPorBalde);
        for (const auto& [p, c] : prefixos) {
            if (m_baldes.empty() || m_baldes.back().esperado + c > cap) {
                m_baldes.emplace_back();
                m_baldes.back().inicio = p;
            }
            m_baldes.back().esperado += c;
        }
        if (m_baldes.empty()) {
            m_baldes.emplace_back();
            m_baldes.back().inicio = Chave { 0 };
        }
        m_inicios.reserve(m_baldes.size());
        for (const Balde& b : m_baldes)
            m_inicios.push_back(b.inicio);
    }

    void contarPrefixos(const std::uint8_t* a, int m, int d, int nivel, int inicio, Chave parcial,
        std::unordered_map<u128, std::int64_t, HashChave>& porPrefixo, const u128 (&bin)[101][kMaxK + 1])
    {
        if (nivel == d) {
            porPrefixo[static_cast<u128>(parcial)] += static_cast<std::int64_t>(bin[m - inicio][m_k - d]);
            return;
        }
        for (int i = inicio; i <= m - (m_k - nivel); ++i)
            contarPrefixos(a, m, d, nivel + 1, i + 1, parcial + m_coef[a[i]][nivel], porPrefixo, bin);
    }

    void prefixo(int nivel, int inicio, Chave parcial)
    {
        if (nivel == m_d) {
            const auto it = std::upper_bound(m_inicios.begin(), m_inicios.end(), parcial);
            Balde& b = m_baldes[static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - m_inicios.begin() - 1))];
            resto(nivel, inicio, parcial, b);
            return;
        }
        for (int i = inicio; i <= m_m - (m_k - nivel); ++i)
            prefixo(nivel + 1, i + 1, parcial + m_coef[m_a[i]][nivel]);
    }

    void resto(int nivel, int inicio, Chave parcial, Balde& b)
    {
        if (nivel == m_k - 1) {
            const Chave(&coef)[101][kMaxK + 1] = m_coef;
            for (int i = inicio; i < m_m; ++i) {
                b.chaves.push_back(parcial + coef[m_a[i]][nivel]);
                if (b.chaves.size() >= b.capacidade)
                    despejar(b);
            }
            return;
        }
        if (nivel == m_k) {
            b.chaves.push_back(parcial);
            if (b.chaves.size() >= b.capacidade)
                despejar(b);
            return;
        }
        for (int i = inicio; i <= m_m - (m_k - nivel); ++i)
            resto(nivel + 1, i + 1, parcial + m_coef[m_a[i]][nivel], b);
    }

    void despejar(Balde& b)
    {
        if (!b.arquivo.f || b.chaves.empty())
            return;
        if (std::fwrite(b.chaves.data(), sizeof(Chave), b.chaves.size(), b.arquivo.f) != b.chaves.size())
            throw std::runtime_error("Não foi possível gravar " + b.caminho.string());
        b.noArquivo += static_cast<std::int64_t>(b.chaves.size());
        b.chaves.clear();
    }

    void oferecer(int qtde, Chave chave)
    {
        if (static_cast<int>(m_melhores.size()) < m_limite) {
            m_melhores.push({ qtde, chave });
            return;
        }
        const Melhor& pior = m_melhores.top();
        if (qtde < pior.qtde || (qtde == pior.qtde && chave > pior.chave))
            return;
        m_melhores.pop();
        m_melhores.push({ qtde, chave });
    }

    std::string texto(Chave chave) const
    {
        const auto& bin = binomiais().c;
        std::array<std::uint8_t, kMaxK> v {};
        u128 resto = static_cast<u128>(chave);
        int c = m_u - 1;
        for (int j = 0; j < m_k; ++j) {
            const int r = m_k - j;
            while (c > 0 && bin[c][r] > resto)
                --c;
            v[static_cast<std::size_t>(j)] = static_cast<std::uint8_t>(m_u - 1 - c);
            resto -= bin[c][r];
            --c;
        }
        return textoGrupo(v.data(), m_k);
    }

    const std::vector<std::uint8_t>& m_valores;
    const std::vector<int>& m_tamanhos;
    int m_u;
    int m_k;
    int m_limite;
    OpcoesGrupos m_opcoes;
    Progress* m_progresso;
    Chave m_coef[101][kMaxK + 1] {};
    int m_d = 1; // prefix length that picks a group's bucket
    std::int64_t m_total = 0;
    std::vector<Balde> m_baldes;
    std::vector<Chave> m_inicios;
    std::priority_queue<Melhor, std::vector<Melhor>, Antes> m_melhores;
    const std::uint8_t* m_a = nullptr;
    int m_m = 0;
};

} // namespace

std::string LinhaGrupo::texto() const
{
    return TFormatar::zeroPadded(qtde, 4) + ';' + grupo;
}

std::int64_t TGruposDezenas::gruposPorSorteio(const TSorteiosEstatistica& sorteios, int k)
{
    if (k <= 0 || k > kMaxK)
        return 0;
    int maior = 0;
    for (std::size_t i = 0; i < sorteios.size(); ++i)
        maior = std::max(maior, std::min(kMaxK, sorteios.primeiras(i).count()));
    const u128 c = binomiais().c[maior][k];
    return c > u128(std::numeric_limits<std::int64_t>::max()) ? std::numeric_limits<std::int64_t>::max()
                                                               : static_cast<std::int64_t>(c);
}

ResultadoGrupos TGruposDezenas::gerar(
    const TSorteiosEstatistica& sorteios, int k, int limite, Progress* progresso, const OpcoesGrupos& opcoes)
{
    const std::size_t n = sorteios.size();
    if (progresso) {
        progresso->reset();
        progresso->begin(static_cast<std::int64_t>(2 * n));
    }
    std::vector<std::uint8_t> valores;
    std::vector<int> tamanhos;
    tamanhos.reserve(n);
    int maiorValor = -1;
    int maiorSorteio = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::array<std::uint8_t, kMaxK> v;
        const int m = valoresDe(sorteios.primeiras(i), v.data());
        valores.insert(valores.end(), v.begin(), v.begin() + m);
        tamanhos.push_back(m);
        if (m > 0)
            maiorValor = std::max<int>(maiorValor, v[static_cast<std::size_t>(m - 1)]);
        maiorSorteio = std::max(maiorSorteio, m);
    }
    if (k <= 0 || k > maiorSorteio || limite <= 0) {
        ResultadoGrupos r;
        r.sorteiosLidos = static_cast<int>(n);
        if (progresso)
            progresso->step(static_cast<std::int64_t>(2 * n));
        return r;
    }
    const int universo = maiorValor + 1;
    const u128 tamanho = binomiais().c[universo][k];
    ResultadoGrupos r = tamanho <= u128(std::numeric_limits<std::uint64_t>::max())
        ? Contagem<std::uint64_t>(valores, tamanhos, universo, k, limite, opcoes, progresso).executar()
        : Contagem<u128>(valores, tamanhos, universo, k, limite, opcoes, progresso).executar();
    if (progresso)
        progresso->step(static_cast<std::int64_t>(2 * n));
    return r;
}

std::vector<LinhaGrupo> TGruposDezenas::fatias(const ResultadoGrupos& resultado)
{
    const std::size_t q = std::min<std::size_t>(resultado.linhas.size(), kCoresFatias.size());
    return { resultado.linhas.begin(), resultado.linhas.begin() + static_cast<std::ptrdiff_t>(q) };
}

} // namespace vtx
