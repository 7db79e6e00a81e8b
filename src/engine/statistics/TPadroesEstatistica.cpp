#include "engine/statistics/TPadroesEstatistica.h"

#include "core/betline/TCartao.h"
#include "core/betline/TUtils.h"
#include "core/catalog/Games.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace vtx {

namespace {

std::string faixa(const std::string& nomeJogo, int inicio, int fim)
{
    return nomeJogo + " do concurso " + std::to_string(inicio) + " ao " + std::to_string(fim);
}

// Nearest integer, a half going to the even neighbour.
double arredondarPar(double x)
{
    const double base = std::floor(x);
    const double resto = x - base;
    if (resto > 0.5)
        return base + 1;
    if (resto < 0.5)
        return base;
    return std::fmod(base, 2.0) == 0 ? base : base + 1;
}

std::string inteiro0f(double v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.0f", v);
    return buf;
}

// The card's houses of the tab: the custom game, which has none in its settings, has one empty
// house, so its pattern is "0".
std::vector<std::string> casasDe(const JogoEstatistica& jogo, MedidaPadrao medida)
{
    std::vector<std::string> casas = medida == MedidaPadrao::LinhaRegional ? jogo.casasH : jogo.casasV;
    if (casas.empty())
        casas.emplace_back();
    return casas;
}

std::string padrao(
    const std::string& dezenas, const std::vector<std::string>& casas, std::vector<int>* contagens)
{
    std::string out;
    for (std::size_t i = 0; i < casas.size(); ++i) {
        const int n = TCartao::membershipCount(dezenas, casas[i]);
        if (contagens)
            (*contagens)[i] = n;
        if (i > 0)
            out += '-';
        out += std::to_string(n);
    }
    return out;
}

struct Textos {
    const char* minimo;
    const char* media;
    const char* maximo;
};

Textos textosResultado(MedidaPadrao m)
{
    switch (m) {
    case MedidaPadrao::Soma:
        return { "O total <i>mínimo</i> da soma das dezenas foi de <b>%d</b> ",
            "A <i>média</i> da soma das dezenas foi de <b>%s</b> ",
            "O total <i>máximo</i> da soma das dezenas foi <b>%d</b> " };
    case MedidaPadrao::Sequencia:
        return { "O total <i>mínimo</i> da sequência foi de <b>%d</b> ",
            "A <i>média</i> da sequência foi de <b>%s</b> ",
            "O total <i>máximo</i> da sequência foi de <b>%d</b> " };
    case MedidaPadrao::Inversos:
        return { "O total <i>mínimo</i> de números inversos foi de <b>%d</b> ",
            "A <i>média</i> de números inversos foi de <b>%s</b> ",
            "O total <i>máximo</i> de números inversos foi de <b>%d</b> " };
    case MedidaPadrao::Primos:
        return { "O total <i>mínimo</i> de números primos foi de <b>%d</b> ",
            "A <i>média</i> de números primos foi de <b>%s</b> ",
            "O total <i>máximo</i> de números primos foi de <b>%d</b> " };
    case MedidaPadrao::Fibonacci:
        return { "O total <i>mínimo</i> de Sequência de Fibonacci foi de <b>%d</b> ",
            "A <i>média</i> de Sequência de Fibonacci foi de <b>%s</b> ",
            "O total <i>máximo</i> de Sequência de Fibonacci foi de <b>%d</b> " };
    case MedidaPadrao::ResultadoAnterior:
        return { "O total <i>mínimo</i> de resultados anteriores foi de <b>%d</b> ",
            "A <i>média</i> de resultados anteriores foi de <b>%s</b> ",
            "O total <i>máximo</i> de resultados anteriores foi de <b>%d</b> " };
    default:
        return { "", "", "" };
    }
}

std::string formatar(const char* modelo, const std::string& valor)
{
    std::string s = modelo;
    const std::size_t p = s.find("%s") != std::string::npos ? s.find("%s") : s.find("%d");
    if (p != std::string::npos)
        s.replace(p, 2, valor);
    return s;
}

std::string cabecalhoResultado(const std::string& nomeJogo, int inicio, int fim)
{
    return "<font size=\"18\"><b>Resultado " + nomeJogo + " entre os concursos " + std::to_string(inicio)
        + " até " + std::to_string(fim) + "</b></font><br><br>";
}

std::string linhasMultiplos(int divisor, int minimo, double media, int maximo)
{
    const std::string d = std::to_string(divisor);
    return "O total <i>mínimo</i> de múltiplos de " + d + " foi de <b>" + std::to_string(minimo) + "</b> <br>"
        + "A <i>média</i> de múltiplos de " + d + " foi de <b>" + inteiro0f(media) + "</b> <br>"
        + "O total <i>máximo</i> de múltiplos de " + d + " foi <b>" + std::to_string(maximo) + "</b> ";
}

} // namespace

int TPadroesEstatistica::medir(const std::string& dezenas, const JogoEstatistica& jogo, MedidaPadrao medida,
    int divisor, const std::string& anterior)
{
    switch (medida) {
    case MedidaPadrao::Soma:
        return TUtils::sum(dezenas);
    case MedidaPadrao::ParImpar:
        return TUtils::evenOdd(dezenas).first;
    case MedidaPadrao::Sequencia:
        return TUtils::longestRun(dezenas, jogo.jogo == kSuperSete ? 10 : 1);
    case MedidaPadrao::Inversos:
        return TUtils::inverted(dezenas);
    case MedidaPadrao::Primos:
        return TUtils::primes(dezenas);
    case MedidaPadrao::Fibonacci:
        return TUtils::fibonacci(dezenas);
    case MedidaPadrao::Multiplos:
        return TUtils::multiples(dezenas, divisor);
    case MedidaPadrao::ResultadoAnterior:
        return anterior.empty() ? 0 : TCartao::membershipCount(dezenas, anterior);
    case MedidaPadrao::LinhaRegional:
    case MedidaPadrao::ColunaRegional:
        return 0;
    }
    return 0;
}

ResultadoPadrao TPadroesEstatistica::gerar(const std::vector<SorteioEstatistica>& sorteios,
    const JogoEstatistica& jogo, MedidaPadrao medida, int inicio, int fim, int divisor)
{
    std::vector<const SorteioEstatistica*> ordem;
    ordem.reserve(sorteios.size());
    for (const SorteioEstatistica& s : sorteios)
        ordem.push_back(&s);
    std::stable_sort(ordem.begin(), ordem.end(),
        [](const SorteioEstatistica* a, const SorteioEstatistica* b) { return a->concurso > b->concurso; });

    ResultadoPadrao r;
    r.concursos.reserve(ordem.size());
    const bool regional = medida == MedidaPadrao::LinhaRegional || medida == MedidaPadrao::ColunaRegional;

    if (regional) {
        const std::vector<std::string> casas = casasDe(jogo, medida);
        std::vector<int> minimo(casas.size(), 10);
        std::vector<int> maximo(casas.size(), 0);
        std::vector<int> comNumeros(casas.size(), 0);
        std::vector<int> contagens(casas.size(), 0);
        for (const SorteioEstatistica* s : ordem) {
            LinhaPadrao l;
            l.concurso = s->concurso;
            l.data = s->data;
            l.dezenas = s->dezenas;
            try {
                TCartao::parse(s->dezenas);
                l.texto = padrao(s->dezenas, casas, &contagens);
            } catch (const std::invalid_argument&) {
                std::fill(contagens.begin(), contagens.end(), 0);
                l.texto = padrao({}, casas, nullptr);
            }
            for (std::size_t h = 0; h < casas.size(); ++h) {
                minimo[h] = std::min(minimo[h], contagens[h]);
                maximo[h] = std::max(maximo[h], contagens[h]);
                if (contagens[h] > 0)
                    ++comNumeros[h];
            }
            r.concursos.push_back(std::move(l));
        }
        for (std::size_t h = 0; h < casas.size(); ++h)
            r.totais.push_back({ static_cast<int>(h + 1), {}, minimo[h], maximo[h], comNumeros[h] });
        return r;
    }

    // Values are counted in a map: a Lotomania sum can pass the 1710 the page's counters were
    // sized for, and it must still be counted.
    std::map<int, int> contagem;
    std::map<int, int> contagemImpar;
    bool temMinimo = false;
    long long soma = 0;
    int acimaDeZero = 0;
    for (std::size_t i = 0; i < ordem.size(); ++i) {
        const SorteioEstatistica& s = *ordem[i];
        LinhaPadrao l;
        l.concurso = s.concurso;
        l.data = s.data;
        l.dezenas = s.dezenas;
        try {
            if (medida == MedidaPadrao::ParImpar) {
                const auto [pares, impares] = TUtils::evenOdd(s.dezenas);
                l.valor = pares;
                l.impares = impares;
                l.texto = pares > impares ? "Par" : impares > pares ? "Ímpar" : "Empate";
            } else {
                // The oldest draw of the range has no draw before it and measures 0.
                const std::string anterior = medida == MedidaPadrao::ResultadoAnterior && i + 1 < ordem.size()
                    ? ordem[i + 1]->dezenas
                    : "";
                l.valor = medir(s.dezenas, jogo, medida, divisor, anterior);
            }
        } catch (const std::invalid_argument&) {
            l.valor = 0;
            l.impares = 0;
            if (medida == MedidaPadrao::ParImpar)
                l.texto = "Empate";
        }

        if (medida == MedidaPadrao::ParImpar) {
            if (l.texto == "Par")
                ++r.maioriaPar;
            else if (l.texto == "Ímpar")
                ++r.maioriaImpar;
            else
                ++r.empates;
            ++contagem[l.valor];
            ++contagemImpar[l.impares];
        } else {
            if (!temMinimo || l.valor < r.minimo) {
                r.minimo = l.valor;
                temMinimo = true;
            }
            r.maximo = std::max(r.maximo, l.valor);
            soma += l.valor;
            if (l.valor > 0)
                ++acimaDeZero;
            ++contagem[l.valor];
        }
        r.concursos.push_back(std::move(l));
    }
    r.media = acimaDeZero > 0 ? arredondarPar(static_cast<double>(soma) / acimaDeZero) : 0.0;

    switch (medida) {
    case MedidaPadrao::Soma:
        for (auto it = contagem.rbegin(); it != contagem.rend(); ++it)
            if (it->first != 0)
                r.totais.push_back({ it->first, {}, 0, 0, it->second });
        break;
    case MedidaPadrao::ParImpar: {
        const int ultimo = std::max(contagem.empty() ? 0 : contagem.rbegin()->first,
            contagemImpar.empty() ? 0 : contagemImpar.rbegin()->first);
        for (int v = 0; v <= ultimo; ++v) {
            if (const auto p = contagem.find(v); p != contagem.end())
                r.totais.push_back({ v, "Par", 0, 0, p->second });
            if (const auto p = contagemImpar.find(v); p != contagemImpar.end())
                r.totais.push_back({ v, "Ímpar", 0, 0, p->second });
        }
        break;
    }
    default:
        for (const auto& [valor, total] : contagem)
            if (!(medida == MedidaPadrao::Sequencia && valor == 1))
                r.totais.push_back({ valor, {}, 0, 0, total });
        break;
    }

    r.resultado = cabecalhoResultado(jogo.nome, inicio, fim);
    if (medida == MedidaPadrao::ParImpar) {
        r.resultado += "O total da <i>maior quantidade par</i> foi de <b>" + std::to_string(r.maioriaPar)
            + "</b> <br>" + "O total da <i>maior quantidade ímpar</i> foi de <b>"
            + std::to_string(r.maioriaImpar) + "</b> <br>"
            + "O total da <i>maior quantidade empate</i> foi de <b>" + std::to_string(r.empates) + "</b> ";
    } else if (medida == MedidaPadrao::Multiplos) {
        r.resultado += linhasMultiplos(divisor, r.minimo, r.media, r.maximo);
    } else {
        const Textos t = textosResultado(medida);
        r.resultado += formatar(t.minimo, std::to_string(r.minimo)) + "<br>"
            + formatar(t.media, inteiro0f(r.media)) + "<br>" + formatar(t.maximo, std::to_string(r.maximo));
    }
    return r;
}

void TPadroesEstatistica::ordenarConcursos(std::vector<LinhaPadrao>& linhas, MedidaPadrao medida, int item)
{
    const bool regional = medida == MedidaPadrao::LinhaRegional || medida == MedidaPadrao::ColunaRegional;
    std::stable_sort(linhas.begin(), linhas.end(), [&](const LinhaPadrao& a, const LinhaPadrao& b) {
        if (item <= 0)
            return a.concurso > b.concurso;
        if (regional)
            return a.texto > b.texto;
        if (medida == MedidaPadrao::ParImpar && item == 2)
            return a.impares > b.impares;
        return a.valor > b.valor;
    });
}

void TPadroesEstatistica::ordenarTotais(std::vector<TotalPadrao>& linhas, MedidaPadrao medida, int item)
{
    std::stable_sort(linhas.begin(), linhas.end(), [&](const TotalPadrao& a, const TotalPadrao& b) {
        if (item >= 1)
            return a.total > b.total;
        return medida == MedidaPadrao::Soma ? a.valor > b.valor : a.valor < b.valor;
    });
}

std::string TPadroesEstatistica::cabecalhoMultiplos(int divisor)
{
    return "Qtde Mult. " + std::to_string(divisor);
}

std::string TPadroesEstatistica::cabecalhoGrupoMultiplos(int divisor)
{
    return "GP Mult. " + std::to_string(divisor);
}

std::vector<std::string> TPadroesEstatistica::colunasConcursos(MedidaPadrao medida, int divisor)
{
    std::vector<std::string> c { "Concurso", "Data", " Dezenas" };
    switch (medida) {
    case MedidaPadrao::Soma:
        c.push_back(" Soma");
        break;
    case MedidaPadrao::ParImpar:
        c.insert(c.end(), { " Qtde Par", " Qtde Ímpar", " Maioria" });
        break;
    case MedidaPadrao::Sequencia:
        c.push_back(" Max. Sequência");
        break;
    case MedidaPadrao::Inversos:
        c.push_back(" Qtde Núm. Inversos");
        break;
    case MedidaPadrao::Primos:
        c.push_back(" Qtde Núm. Primos");
        break;
    case MedidaPadrao::Fibonacci:
        c.push_back(" Qtde Seq. Fib");
        break;
    case MedidaPadrao::Multiplos:
        c.push_back(divisor == 0 ? " Qtde Mult. X" : cabecalhoMultiplos(divisor));
        break;
    case MedidaPadrao::LinhaRegional:
        c.push_back(" Linha Região");
        break;
    case MedidaPadrao::ColunaRegional:
        c.push_back(" Coluna Região");
        break;
    case MedidaPadrao::ResultadoAnterior:
        c.push_back(" Qtde Pontos");
        break;
    }
    return c;
}

std::vector<std::string> TPadroesEstatistica::colunasTotais(MedidaPadrao medida, int divisor)
{
    switch (medida) {
    case MedidaPadrao::Soma:
        return { " Soma", "Total " };
    case MedidaPadrao::ParImpar:
        return { " Grupo", " Tipo", "Total " };
    case MedidaPadrao::Sequencia:
        return { " Sequência", "Total " };
    case MedidaPadrao::Inversos:
        return { " GP Num. Inv.", "Total " };
    case MedidaPadrao::Primos:
        return { " GP Num. Prim.", "Total " };
    case MedidaPadrao::Fibonacci:
        return { " GP Seq. Fib.", "Total " };
    case MedidaPadrao::Multiplos:
        return { divisor == 0 ? " GP Mult. X" : cabecalhoGrupoMultiplos(divisor), "Total " };
    case MedidaPadrao::LinhaRegional:
        return { " Linha", " Mín", " Máx", "Total " };
    case MedidaPadrao::ColunaRegional:
        return { " Coluna", " Mín", " Máx", "Total " };
    case MedidaPadrao::ResultadoAnterior:
        return { " GP Pontos", "Total " };
    }
    return {};
}

std::vector<std::string> TPadroesEstatistica::itensOrdem1(MedidaPadrao medida, int divisor)
{
    switch (medida) {
    case MedidaPadrao::Soma:
        return { "Concurso", "Soma" };
    case MedidaPadrao::ParImpar:
        return { "Concurso", "Qtde Par", "Qtde Ímpar" };
    case MedidaPadrao::Sequencia:
        return { "Concurso", "Sequência" };
    case MedidaPadrao::Inversos:
        return { "Concurso", "Qtde Núm. Inversos" };
    case MedidaPadrao::Primos:
        return { "Concurso", "Qtde Núm. Primos" };
    case MedidaPadrao::Fibonacci:
        return { "Concurso", "Qtde Seq. Fib." };
    case MedidaPadrao::Multiplos:
        return { "Concurso", cabecalhoMultiplos(divisor) };
    case MedidaPadrao::LinhaRegional:
        return { "Concurso", "Linha Região" };
    case MedidaPadrao::ColunaRegional:
        return { "Concurso", "Coluna Região" };
    case MedidaPadrao::ResultadoAnterior:
        return { "Concurso", "Qtde Pontos" };
    }
    return {};
}

std::vector<std::string> TPadroesEstatistica::itensOrdem2(MedidaPadrao medida, int divisor)
{
    switch (medida) {
    case MedidaPadrao::Soma:
        return { "Soma", "Total" };
    case MedidaPadrao::ParImpar:
        return { "Grupo", "Total" };
    case MedidaPadrao::Sequencia:
        return { "Sequência", "Qtde" };
    case MedidaPadrao::Inversos:
        return { "Grupo Num. Inv." };
    case MedidaPadrao::Primos:
        return { "GP Núm. Primos", "Total" };
    case MedidaPadrao::Fibonacci:
        return { "GP Seq. Fib.", "Total" };
    case MedidaPadrao::Multiplos:
        return { cabecalhoGrupoMultiplos(divisor), "Total" };
    case MedidaPadrao::LinhaRegional:
        return { "Linha", "Total" };
    case MedidaPadrao::ColunaRegional:
        return { "Coluna", "Total" };
    case MedidaPadrao::ResultadoAnterior:
        return { "GP Pontos", "Total" };
    }
    return {};
}

TabelaExportacao TPadroesEstatistica::exportacaoConcursos(const std::vector<LinhaPadrao>& linhas,
    MedidaPadrao medida, const std::string& nomeJogo, int inicio, int fim, int divisor)
{
    TabelaExportacao t;
    std::size_t maior = 0;
    for (const LinhaPadrao& l : linhas)
        maior = std::max(maior, l.dezenas.size());
    t.campos = { { "concurso", true, 0 }, { "data", false, 12 }, { "dezenas", false, 255 } };
    t.legendas = { "concurso=Concurso", "data=Data", "dezenas=Dezenas" };
    t.larguras = { "dezenas=" + std::to_string(std::clamp<std::size_t>(maior, 8, 60)) };
    const std::string f = faixa(nomeJogo, inicio, fim);

    auto umCampo = [&](const std::string& nome, const std::string& legenda, const char* largura,
                       std::string cabecalho, std::string arquivo) {
        t.campos.push_back({ nome, true, 0 });
        t.legendas.push_back(nome + "=" + legenda);
        if (largura)
            t.larguras.push_back(largura);
        t.cabecalho = std::move(cabecalho);
        t.nomeArquivo = std::move(arquivo);
    };
    switch (medida) {
    case MedidaPadrao::Soma:
        umCampo("soma", "Soma", "soma=5", "Estatística de Soma da " + f, "estatistica_soma_dezenas");
        t.larguras.insert(t.larguras.end() - 1, "data=10");
        break;
    case MedidaPadrao::ParImpar:
        t.campos.push_back({ "qtde_par", true, 0 });
        t.campos.push_back({ "qtde_impar", true, 0 });
        t.campos.push_back({ "maioria", false, 15 });
        t.legendas.insert(
            t.legendas.end(), { "qtde_par=Qtde Par", "qtde_impar=Qtde Ímpar", "maioria=Maioria" });
        t.larguras.push_back("data=10");
        t.cabecalho = "Estatística de Dezenas Pares/Ímpares da " + f;
        t.nomeArquivo = "estatistica_dz_pares_impares";
        break;
    case MedidaPadrao::Sequencia:
        umCampo("max_seq", "Máx. Sequência", "max_seq=15", "Estatística de Dezenas Sequênciais da " + f,
            "estatistica_sequencia");
        break;
    case MedidaPadrao::Inversos:
        umCampo("qtde_numinv", "Qtde Núm. Inversos", "qtde_numinv=18",
            "Estatística de Números Inversos da " + f, "estatistica_num_inversos");
        break;
    case MedidaPadrao::Primos:
        umCampo("qtde_numprimos", "Qtde Núm. Primos", "qtde_numprimos=18",
            "Estatística de Números Primos da " + f, "estatistica_num_primos");
        break;
    case MedidaPadrao::Fibonacci:
        umCampo("qtde_fib", "Qtde Seq. Fib", "qtde_fib=18", "Estatística de Sequência de Fibonacci da " + f,
            "estatistica_fibonacci");
        break;
    case MedidaPadrao::Multiplos:
        umCampo("multiplos", "Qtde Múltiplos ", "multiplos=22",
            "Estatística de Múltiplos de " + std::to_string(divisor) + " da " + f, "estatistica_multiplos");
        break;
    case MedidaPadrao::LinhaRegional:
        umCampo("linha_regiao", "Linha Região", "linha_regiao=25", "Estatística de Linha Regional da " + f,
            "estatistica_linha_regional");
        t.campos.back() = { "linha_regiao", false, 150 };
        break;
    case MedidaPadrao::ColunaRegional:
        umCampo("coluna_regiao", "Coluna Região", "coluna_regiao=25",
            "Estatística de Coluna Regional da " + f, "estatistica_coluna_regional");
        t.campos.back() = { "coluna_regiao", false, 150 };
        break;
    case MedidaPadrao::ResultadoAnterior:
        umCampo("qtde_pontos", "Qtde Pontos", "qtde_pontos=18",
            "Estatística de Pontos em Resultados Anteriores da " + f, "estatistica_resultados_anteriores");
        break;
    }

    const bool regional = medida == MedidaPadrao::LinhaRegional || medida == MedidaPadrao::ColunaRegional;
    for (const LinhaPadrao& l : linhas) {
        std::vector<std::string> row { std::to_string(l.concurso), l.data, l.dezenas };
        if (medida == MedidaPadrao::ParImpar)
            row.insert(row.end(), { std::to_string(l.valor), std::to_string(l.impares), l.texto });
        else
            row.push_back(regional ? l.texto : std::to_string(l.valor));
        t.linhas.push_back(std::move(row));
    }
    return t;
}

TabelaExportacao TPadroesEstatistica::exportacaoTotais(const std::vector<TotalPadrao>& linhas,
    MedidaPadrao medida, const std::string& nomeJogo, int inicio, int fim, int divisor)
{
    TabelaExportacao t;
    const std::string f = faixa(nomeJogo, inicio, fim);
    auto doisCampos = [&](const std::string& campo, const std::string& legenda, bool larguraDezoito,
                          std::string cabecalho, std::string arquivo, int larguraCampo = 18) {
        t.campos = { { campo, true, 0 }, { "total", true, 0 } };
        t.legendas = { campo + "=" + legenda, "total=Total" };
        if (larguraDezoito)
            t.larguras = { campo + "=" + std::to_string(larguraCampo) };
        t.cabecalho = std::move(cabecalho);
        t.nomeArquivo = std::move(arquivo);
    };
    switch (medida) {
    case MedidaPadrao::Soma:
        doisCampos(
            "soma", "Soma", false, "Estatística Geral de Soma da " + f, "estatistica_geral_soma_dezenas");
        t.legendas = { "total=Total", "soma=Soma" };
        break;
    case MedidaPadrao::ParImpar:
        t.campos = { { "grupo", true, 0 }, { "tipo", false, 12 }, { "total", true, 0 } };
        t.legendas = { "grupo=Grupo", "tipo=Tipo", "total=Total" };
        t.larguras = { "grupo=10", "tipo=10", "total=10" };
        t.cabecalho = "Estatística Geral de Dezenas Pares/Ímpares da " + f;
        t.nomeArquivo = "estatistica_geral_dz_pares_impares";
        break;
    case MedidaPadrao::Sequencia:
        doisCampos("sequencia", "Sequência", false, "Estatística Geral de Dezenas Sequênciais da " + f,
            "estatistica_geral_sequencia");
        break;
    case MedidaPadrao::Inversos:
        doisCampos("grupo_numinv", "Grupo Núm. Inv", true, "Estatística Geral de Números Inversos da " + f,
            "estatistica_geral_num_inversos");
        break;
    case MedidaPadrao::Primos:
        doisCampos("grupo_numprimos", "Grupo Núm. Primos", true,
            "Estatística Geral de Números Primos da " + f, "estatistica_geral_num_primos");
        break;
    case MedidaPadrao::Fibonacci:
        doisCampos("grupo_fib", "Grupo Seq. Fib", true, "Estatística Geral da Sequência de Fibonacci da " + f,
            "estatistica_geral_fibonacci");
        break;
    case MedidaPadrao::Multiplos:
        doisCampos("grupo_multiplo", "Grupo Multiplo ", true,
            "Estatística Geral dos Múltiplos de " + std::to_string(divisor) + " da " + f,
            "estatistica_geral_multiplos", 22);
        break;
    case MedidaPadrao::LinhaRegional:
    case MedidaPadrao::ColunaRegional: {
        const bool linha = medida == MedidaPadrao::LinhaRegional;
        const std::string casa = linha ? "linha" : "coluna";
        t.campos = { { casa, true, 0 }, { "min", true, 0 }, { "max", true, 0 }, { "total", true, 0 } };
        t.legendas = { casa + (linha ? "=Linha" : "=Coluna"), "min=Min", "max=Max", "total=Total" };
        t.cabecalho = std::string(linha ? "Estatística Geral Linha Regional da "
                                        : "Estatística Geral Coluna Regional da ")
            + f;
        t.nomeArquivo = linha ? "estatistica_geral_linha_regional" : "estatistica_geral_coluna_regional";
        for (const TotalPadrao& l : linhas)
            t.linhas.push_back({ std::to_string(l.valor), std::to_string(l.minimo), std::to_string(l.maximo),
                std::to_string(l.total) });
        return t;
    }
    case MedidaPadrao::ResultadoAnterior:
        doisCampos("grupo_qtdepontos", "Grupo Qtde Pontos", true,
            "Estatística Geral de Resultados Anteriores da " + f, "estatistica_geral_resultados_anteriores");
        break;
    }
    for (const TotalPadrao& l : linhas) {
        if (medida == MedidaPadrao::ParImpar)
            t.linhas.push_back({ std::to_string(l.valor), l.tipo, std::to_string(l.total) });
        else
            t.linhas.push_back({ std::to_string(l.valor), std::to_string(l.total) });
    }
    return t;
}

} // namespace vtx
