#include "engine/statistics/TCicloDezenas.h"

#include "engine/statistics/ListaDezenas.h"

#include <algorithm>
#include <cstdio>

namespace vtx {

namespace {

Mask128 universoDe(const JogoEstatistica& jogo)
{
    Mask128 u;
    for (int n = std::max(0, jogo.inicio); n <= std::min(99, jogo.fim); ++n)
        u.set(n);
    return u;
}

std::vector<int> numerosDe(const Mask128& m)
{
    std::vector<int> out;
    for (int n = 0; n < 100; ++n)
        if (m.test(n))
            out.push_back(n);
    return out;
}

std::string decimal(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

} // namespace

ResultadoCiclos TCicloDezenas::gerar(const TSorteiosEstatistica& sorteios, const JogoEstatistica& jogo)
{
    ResultadoCiclos r;
    const Mask128 universo = universoDe(jogo);
    if (universo.count() == 0)
        return r;
    Mask128 vistas;
    for (std::size_t i = 0; i < sorteios.size(); ++i) {
        if (r.ciclos.empty() || r.ciclos.back().fechado) {
            CicloDezenas c;
            c.numero = static_cast<int>(r.ciclos.size()) + 1;
            c.primeiroConcurso = sorteios.concurso(i);
            r.ciclos.push_back(c);
            vistas = {};
        }
        CicloDezenas& c = r.ciclos.back();
        const Mask128 sorteio = sorteios.primeiras(i) & universo;
        const Mask128 antes = vistas;
        vistas = vistas | sorteio;
        c.ultimoConcurso = sorteios.concurso(i);
        ++c.sorteios;
        if (vistas == universo) {
            c.fechado = true;
            // What was still missing before this draw, all of it drawn now.
            c.dezenas = numerosDe(Mask128 { universo.lo & ~antes.lo, universo.hi & ~antes.hi });
        }
    }
    if (!r.ciclos.empty() && !r.ciclos.back().fechado)
        r.ciclos.back().dezenas = numerosDe(Mask128 { universo.lo & ~vistas.lo, universo.hi & ~vistas.hi });

    long long soma = 0;
    for (const CicloDezenas& c : r.ciclos) {
        if (!c.fechado)
            continue;
        r.menor = r.fechados == 0 ? c.sorteios : std::min(r.menor, c.sorteios);
        r.maior = std::max(r.maior, c.sorteios);
        soma += c.sorteios;
        ++r.fechados;
    }
    r.media = r.fechados > 0 ? static_cast<double>(soma) / r.fechados : 0.0;
    return r;
}

std::string TCicloDezenas::dezenasTexto(const std::vector<int>& dezenas)
{
    std::string s;
    for (int n : dezenas) {
        if (!s.empty())
            s += ' ';
        s += ListaDezenas::dezena(n);
    }
    return s;
}

std::string TCicloDezenas::resumo(const ResultadoCiclos& r)
{
    if (r.fechados == 0)
        return "Nenhum ciclo fechado no período";
    return "Ciclos fechados: " + std::to_string(r.fechados) + " — menor " + std::to_string(r.menor) + ", média "
        + decimal(r.media) + ", maior " + std::to_string(r.maior) + " sorteios";
}

std::string TCicloDezenas::textoAtual(const ResultadoCiclos& r)
{
    if (r.ciclos.empty())
        return "Nenhum sorteio no período";
    const CicloDezenas* c = r.atual();
    if (!c)
        return "O último ciclo fechou no concurso " + std::to_string(r.ciclos.back().ultimoConcurso)
            + "; o próximo sorteio começa um novo ciclo";
    const std::size_t faltam = c->dezenas.size();
    return "Ciclo atual (aberto) desde o concurso " + std::to_string(c->primeiroConcurso) + ", "
        + std::to_string(c->sorteios) + (c->sorteios == 1 ? " sorteio" : " sorteios") + ": "
        + (faltam == 1 ? "falta 1 dezena: " : "faltam " + std::to_string(faltam) + " dezenas: ")
        + dezenasTexto(c->dezenas);
}

std::string TCicloDezenas::titulo(const std::string& nomeJogo, int inicio, int fim)
{
    return "Ciclo das Dezenas da " + nomeJogo + " do concurso " + std::to_string(inicio) + " ao " + std::to_string(fim);
}

TabelaExportacao TCicloDezenas::exportacao(
    const ResultadoCiclos& r, const std::string& nomeJogo, int inicio, int fim)
{
    TabelaExportacao t;
    t.cabecalho = titulo(nomeJogo, inicio, fim);
    t.campos = { { "ciclo", true, 0 }, { "inicio", true, 0 }, { "fim", true, 0 }, { "sorteios", true, 0 },
        { "situacao", false, 8 }, { "dezenas", false, 255 } };
    t.legendas = { "ciclo=Ciclo", "inicio=Início", "fim=Fim", "sorteios=Sorteios", "situacao=Situação",
        "dezenas=Dezenas que fecharam / que faltam" };
    std::size_t maior = 0;
    for (const CicloDezenas& c : r.ciclos) {
        const std::string dz = dezenasTexto(c.dezenas);
        maior = std::max(maior, dz.size());
        t.linhas.push_back({ std::to_string(c.numero), std::to_string(c.primeiroConcurso),
            std::to_string(c.ultimoConcurso), std::to_string(c.sorteios), c.fechado ? "Fechado" : "Aberto", dz });
    }
    t.larguras = { "dezenas=" + std::to_string(std::clamp<std::size_t>(maior, 20, 70)) };
    t.nomeArquivo = "estatistica_ciclo_dezenas";
    return t;
}

} // namespace vtx
