#include "engine/statistics/TZonaPremiada.h"

#include "core/combo/Binomial.h"
#include "core/progress/Progress.h"
#include "core/text/TextCodec.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

namespace vtx {

namespace {

constexpr int kN = 60;
constexpr int kK = 6;

// C(n, r) for n 0..60 and r 0..6.
struct Binomiais {
    std::int64_t c[kN + 1][kK + 1] {};
    Binomiais()
    {
        for (int n = 0; n <= kN; ++n)
            for (int r = 0; r <= kK; ++r)
                c[n][r] = *binomialExact(n, r);
    }
};

const Binomiais& binomiais()
{
    static const Binomiais b;
    return b;
}

void escreverDezena(char* p, int n)
{
    p[0] = static_cast<char>('0' + n / 10);
    p[1] = static_cast<char>('0' + n % 10);
}

struct FecharArquivo {
    void operator()(std::FILE* f) const
    {
        if (f)
            std::fclose(f);
    }
};

} // namespace

std::string IntervaloZona::texto() const
{
    return std::to_string(inicio) + " até " + std::to_string(fim);
}

std::string IntervaloZona::rotulo() const
{
    return std::to_string(inicio) + "-" + std::to_string(fim);
}

// With d_i = 60 − c_i the combinations after c in lexicographic order are counted by
// Σ C(d_i, 6 − i + 1); the position is what remains of the total.
std::int64_t TZonaPremiada::posicao(const CombinacaoMega& c)
{
    const Binomiais& b = binomiais();
    std::int64_t depois = 0;
    for (int i = 0; i < kK; ++i)
        depois += b.c[kN - c[static_cast<std::size_t>(i)]][kK - i];
    return kTotal - depois;
}

CombinacaoMega TZonaPremiada::combinacao(std::int64_t pos)
{
    if (pos < 1 || pos > kTotal)
        throw std::out_of_range("posição fora de 1.." + std::to_string(kTotal));
    const Binomiais& b = binomiais();
    std::int64_t depois = kTotal - pos;
    CombinacaoMega c {};
    int d = kN - 1;
    for (int i = 0; i < kK; ++i) {
        const int r = kK - i;
        while (b.c[d][r] > depois)
            --d;
        depois -= b.c[d][r];
        c[static_cast<std::size_t>(i)] = kN - d;
        --d;
    }
    return c;
}

std::string TZonaPremiada::texto(const CombinacaoMega& c)
{
    std::string s(17, ' ');
    for (int i = 0; i < kK; ++i)
        escreverDezena(s.data() + 3 * i, c[static_cast<std::size_t>(i)]);
    return s;
}

std::optional<CombinacaoMega> TZonaPremiada::lerTexto(std::string_view t)
{
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    if (t.size() != 17)
        return std::nullopt;
    CombinacaoMega c {};
    for (int i = 0; i < kK; ++i) {
        const char a = t[static_cast<std::size_t>(3 * i)];
        const char b = t[static_cast<std::size_t>(3 * i + 1)];
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return std::nullopt;
        if (i < kK - 1 && t[static_cast<std::size_t>(3 * i + 2)] != ' ')
            return std::nullopt;
        const int n = (a - '0') * 10 + (b - '0');
        if (n < 1 || n > kN || (i > 0 && n <= c[static_cast<std::size_t>(i - 1)]))
            return std::nullopt;
        c[static_cast<std::size_t>(i)] = n;
    }
    return c;
}

ResultadoZona TZonaPremiada::gerar(const std::vector<SorteioEstatistica>& sorteios, int conjuntos)
{
    ResultadoZona r;
    std::vector<const SorteioEstatistica*> ordem;
    for (const SorteioEstatistica& s : sorteios)
        ordem.push_back(&s);
    std::stable_sort(ordem.begin(), ordem.end(),
        [](const SorteioEstatistica* a, const SorteioEstatistica* b) { return a->concurso < b->concurso; });

    // A repeated combination is kept for its first contest only: the walk over the combinations
    // meets each text once.
    std::map<std::int64_t, int> vistas;
    for (const SorteioEstatistica* s : ordem) {
        const std::optional<CombinacaoMega> c = lerTexto(s->dezenas);
        if (!c || !vistas.emplace(posicao(*c), s->concurso).second) {
            r.ignorados.push_back(s->concurso);
            continue;
        }
        r.posicoes.push_back({ s->concurso, texto(*c), posicao(*c) });
    }

    if (conjuntos < 1)
        return r;
    const std::int64_t largura = kTotal / conjuntos;
    for (int k = 1; k <= conjuntos; ++k) {
        IntervaloZona z { (k - 1) * largura + 1, k * largura, 0 };
        for (auto it = vistas.lower_bound(z.inicio); it != vistas.end() && it->first <= z.fim; ++it)
            ++z.qtde;
        r.intervalos.push_back(z);
    }
    return r;
}

std::optional<CombinacaoMega> TZonaPremiada::lerAposta(std::string_view t)
{
    std::vector<int> numeros;
    int atual = -1;
    auto fechar = [&] {
        if (atual >= 0)
            numeros.push_back(atual);
        atual = -1;
    };
    for (const char ch : t) {
        if (ch >= '0' && ch <= '9') {
            atual = (atual < 0 ? 0 : atual) * 10 + (ch - '0');
            if (atual > 999)
                return std::nullopt;
        } else if (ch == ' ' || ch == ',' || ch == '-' || ch == ';' || ch == '\t') {
            fechar();
        } else {
            return std::nullopt;
        }
    }
    fechar();
    if (numeros.size() != static_cast<std::size_t>(kK))
        return std::nullopt;
    std::sort(numeros.begin(), numeros.end());
    CombinacaoMega c {};
    for (int i = 0; i < kK; ++i) {
        const int n = numeros[static_cast<std::size_t>(i)];
        if (n < 1 || n > kN || (i > 0 && n == c[static_cast<std::size_t>(i - 1)]))
            return std::nullopt;
        c[static_cast<std::size_t>(i)] = n;
    }
    return c;
}

PosicaoAposta TZonaPremiada::posicaoAposta(const CombinacaoMega& aposta, int conjuntos, const ResultadoZona* resultado)
{
    PosicaoAposta p;
    p.combinacao = aposta;
    p.posicao = posicao(aposta);
    conjuntos = std::max(1, conjuntos);
    const std::int64_t largura = kTotal / conjuntos;
    // Positions past the last whole interval (kTotal is not a multiple of every count) belong to
    // the last one.
    p.intervalo = static_cast<int>(std::min<std::int64_t>((p.posicao - 1) / largura + 1, conjuntos));
    p.inicio = (p.intervalo - 1) * largura + 1;
    p.fim = p.intervalo == conjuntos ? std::max(kTotal, p.intervalo * largura) : p.intervalo * largura;
    if (resultado) {
        p.sorteios = static_cast<int>(resultado->posicoes.size());
        p.sorteiosNoIntervalo = 0;
        std::int64_t melhor = -1;
        for (const PosicaoSorteio& s : resultado->posicoes) {
            if (s.posicao >= p.inicio && s.posicao <= p.fim)
                ++p.sorteiosNoIntervalo;
            const std::int64_t distancia = s.posicao > p.posicao ? s.posicao - p.posicao : p.posicao - s.posicao;
            if (melhor < 0 || distancia < melhor) {
                melhor = distancia;
                p.maisProximo = s;
            }
        }
    }
    return p;
}

namespace {

std::string milhares(std::int64_t n)
{
    std::string s = std::to_string(n);
    for (int i = static_cast<int>(s.size()) - 3; i > 0; i -= 3)
        s.insert(static_cast<std::size_t>(i), 1, '.');
    return s;
}

} // namespace

std::string TZonaPremiada::textoAposta(const PosicaoAposta& p)
{
    std::string t = "A aposta " + texto(p.combinacao) + " está na posição " + milhares(p.posicao) + " de "
        + milhares(kTotal) + ", no intervalo " + std::to_string(p.intervalo) + " (" + milhares(p.inicio) + " até "
        + milhares(p.fim) + ").";
    if (p.sorteiosNoIntervalo >= 0) {
        t += " Nesse intervalo caíram " + std::to_string(p.sorteiosNoIntervalo) + " dos " + std::to_string(p.sorteios)
            + " sorteios processados.";
        if (p.maisProximo) {
            const std::int64_t d = p.maisProximo->posicao > p.posicao ? p.maisProximo->posicao - p.posicao
                                                                      : p.posicao - p.maisProximo->posicao;
            t += " O sorteio mais próximo é o concurso " + std::to_string(p.maisProximo->concurso) + " ("
                + p.maisProximo->dezenas + "), a " + milhares(d) + (d == 1 ? " posição." : " posições.");
        }
    } else {
        t += " Processe a estatística para comparar com os sorteios.";
    }
    return t;
}

MensagemEstatistica TZonaPremiada::apostaInvalida()
{
    return { 1, "Aposta inválida", "Informe seis dezenas diferentes de 01 a 60, por exemplo 04 15 23 38 41 57." };
}

const std::array<const char*, 20>& TZonaPremiada::cores()
{
    static const std::array<const char*, 20> lista { "FF9933", "99FF33", "CC99FF", "336699", "6633CC",
        "00FF33", "66CCFF", "FFFF99", "FF9966", "CCFF66", "99CCCC", "CC33CC", "CC00CC", "993300", "CC6633",
        "FF3300", "FF6699", "009966", "999999", "CCFF00" };
    return lista;
}

std::vector<std::string> TZonaPremiada::coresEmbaralhadas(std::mt19937& gerador)
{
    std::vector<std::string> out(cores().begin(), cores().end());
    std::shuffle(out.begin(), out.end(), gerador);
    return out;
}

TabelaExportacao TZonaPremiada::exportacao(const ResultadoZona& resultado)
{
    TabelaExportacao t;
    t.cabecalho = "Estatística de Zona Premiada Mega Sena Mega Sena";
    t.campos = { { "concurso", false, 25 }, { "dezenas", false, 25 }, { "posicao", false, 25 } };
    t.legendas = { "concurso=Concurso", "dezenas=Dezenas", "posicao=Posição" };
    t.nomeArquivo = "posicao_premiada_megasena";
    for (const PosicaoSorteio& p : resultado.posicoes)
        t.linhas.push_back({ std::to_string(p.concurso), p.dezenas, std::to_string(p.posicao) });
    t.linhas.push_back({ "", "", "" });
    t.linhas.push_back({ "Posição de Intervalo", "Qtde", "" });
    for (const IntervaloZona& z : resultado.intervalos)
        t.linhas.push_back({ z.texto(), std::to_string(z.qtde), "" });
    return t;
}

std::optional<MensagemEstatistica> TZonaPremiada::verificarIntervalo(
    const std::vector<IntervaloPosicao>& lista, std::int64_t inicio, std::int64_t fim)
{
    if (!lista.empty() && inicio <= lista.back().fim)
        return MensagemEstatistica { 1, "Valor Menor",
            "O valor deve ser maior que o mencionado na última linha da coluna de posição fim" };
    if (inicio > fim)
        return MensagemEstatistica { 1, "Valor Maior",
            "O valor deve ser menor ou igual que o mencionado no campo de posição fim" };
    return std::nullopt;
}

MensagemEstatistica TZonaPremiada::semSelecao()
{
    return { 1, "Impossível Deletar", "Não há itens selecionados" };
}

std::optional<MensagemEstatistica> TZonaPremiada::verificarArquivo(
    const std::string& nomeArquivo, const std::vector<IntervaloPosicao>& lista)
{
    if (nomeArquivo.empty())
        return MensagemEstatistica { 1, "Arquivo Não Mencionado",
            "Defina um nome de arquivo para salvar as posições combinadas" };
    if (lista.empty())
        return MensagemEstatistica { 1, "Campos Não Preeenchidos",
            "Preencha os campos relacionados as posições de inicio e fim" };
    return std::nullopt;
}

ArquivoPosicionado TZonaPremiada::gravarArquivo(
    const std::filesystem::path& arquivo, const std::vector<IntervaloPosicao>& lista, Progress& progresso)
{
    progresso.reset();
    std::int64_t ultimo = 0;
    for (const IntervaloPosicao& i : lista)
        ultimo = std::max(ultimo, std::min(i.fim, kTotal));
    progresso.begin(ultimo);

#ifdef _WIN32
    std::unique_ptr<std::FILE, FecharArquivo> f(_wfopen(arquivo.c_str(), L"wb"));
#else
    std::unique_ptr<std::FILE, FecharArquivo> f(std::fopen(arquivo.c_str(), "wb"));
#endif
    if (!f)
        throw std::runtime_error("Não foi possível gravar o arquivo " + arquivo.string());

    std::string buf = utf8ToCp1252(kTitulo1) + "\r\n" + kTitulo2;
    constexpr std::size_t kBloco = 1 << 20;
    buf.reserve(kBloco + 64);
    auto descarregar = [&] {
        if (!buf.empty() && std::fwrite(buf.data(), 1, buf.size(), f.get()) != buf.size())
            throw std::runtime_error("Não foi possível gravar o arquivo " + arquivo.string());
        buf.clear();
    };

    ArquivoPosicionado r;
    std::int64_t escrito = 0; // the highest position written
    for (const IntervaloPosicao& intervalo : lista) {
        const std::int64_t de = std::max({ intervalo.inicio, escrito + 1, std::int64_t { 1 } });
        const std::int64_t ate = std::min(intervalo.fim, kTotal);
        if (de > ate)
            continue;
        CombinacaoMega c = combinacao(de);
        char linha[20] = "\r\n00 00 00 00 00 00";
        for (int i = 0; i < kK; ++i)
            escreverDezena(linha + 2 + 3 * i, c[static_cast<std::size_t>(i)]);
        for (std::int64_t p = de; p <= ate; ++p) {
            if (p > de) {
                // Next combination in lexicographic order: raise the last number that can rise and
                // put its successors right after it.
                int i = kK - 1;
                while (c[static_cast<std::size_t>(i)] == kN - (kK - 1 - i))
                    --i;
                ++c[static_cast<std::size_t>(i)];
                for (int j = i + 1; j < kK; ++j)
                    c[static_cast<std::size_t>(j)] = c[static_cast<std::size_t>(j - 1)] + 1;
                for (int j = i; j < kK; ++j)
                    escreverDezena(linha + 2 + 3 * j, c[static_cast<std::size_t>(j)]);
            }
            buf.append(linha, 19);
            ++r.linhas;
            escrito = p;
            if (buf.size() >= kBloco) {
                descarregar();
                progresso.step(p);
            }
            if (progresso.cancelled()) {
                r.cancelado = true;
                break;
            }
        }
        if (r.cancelado)
            break;
    }
    descarregar();
    progresso.step(escrito);
    if (std::fflush(f.get()) != 0)
        throw std::runtime_error("Não foi possível gravar o arquivo " + arquivo.string());
    return r;
}

} // namespace vtx
