// +Milionária multiple bets (6 to 12 numbers, 2 to 6 trevos): their prices, and their prizes in a
// check and a simulation, which must be exactly those of the simple bets they hold.

#include "CheckingTestSupport.h"
#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/catalog/MilionariaAposta.h"
#include "core/random/Random.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/PremiosAposta.h"
#include "engine/checking/TRelatorioConferencia.h"
#include "engine/checking/TRelatorioSimulacao.h"
#include "engine/checking/TSimularResultado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>

using namespace vtx;

namespace {

std::vector<std::string> tokens(const std::string& s)
{
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

std::string join(const std::vector<std::string>& v)
{
    std::string out;
    for (const auto& t : v)
        out += (out.empty() ? "" : " ") + t;
    return out;
}

// Every k-subset of v, in order.
void subsets(const std::vector<std::string>& v, std::size_t k, std::size_t from, std::vector<std::string>& cur,
    std::vector<std::string>& out)
{
    if (cur.size() == k) {
        out.push_back(join(cur));
        return;
    }
    for (std::size_t i = from; i < v.size(); ++i) {
        cur.push_back(v[i]);
        subsets(v, k, i + 1, cur, out);
        cur.pop_back();
    }
}

// The simple bets (6 numbers, 2 trevos) a multiple bet "numbers | trevos" holds.
std::vector<std::string> simples(const std::string& aposta)
{
    const auto bar = aposta.find('|');
    std::vector<std::string> nums, trevos, cur;
    subsets(tokens(aposta.substr(0, bar)), 6, 0, cur, nums);
    subsets(tokens(aposta.substr(bar + 1)), 2, 0, cur, trevos);
    std::vector<std::string> out;
    for (const auto& n : nums)
        for (const auto& t : trevos)
            out.push_back(n + " | " + t);
    return out;
}

std::string aleatoria(Random& rng, int n, int t)
{
    return std::string(trimBlanks(randomDraw(1, 50, n, true, rng))) + " | "
        + std::string(trimBlanks(normalizeLine(randomDraw(1, 6, t, true, rng), false)));
}

// Trevos written as single digits, as bets write them.
std::string trevosSimples(std::string s)
{
    const auto bar = s.find('|');
    std::string out = s.substr(0, bar + 1);
    for (const auto& t : tokens(s.substr(bar + 1)))
        out += " " + std::to_string(std::stoi(t));
    return out;
}

TDadosPremio dadosMilionaria()
{
    TDadosPremio d;
    d.premInicio = 2;
    d.premFim = 6;
    d.precos = { { 6, 6.0 } };
    const int codigos[] = { 62, 61, 52, 51, 42, 41, 32, 31, 22, 21 };
    const double valores[] = { 1e8, 1e6, 5e4, 4e3, 1e3, 200, 50, 24, 12, 6 };
    for (int i = 0; i < 10; ++i)
        d.tabela[static_cast<std::size_t>(codigos[i])] = valores[i];
    return d;
}

// The report from its summary on (what the bets won and cost, not which line won it).
std::string resumo(const std::vector<std::string>& linhas)
{
    const std::string all = vtxtest::joined(linhas);
    return all.substr(all.find("   RESUMO GERAL"));
}

} // namespace

TEST(MilionariaMultipla, PriceIsTheSimpleBetsItHolds)
{
    struct Case {
        int n, t;
        double preco;
    };
    // The operator's table: C(n,6) x C(t,2) x R$ 6,00; shapes it does not offer cost nothing.
    for (const Case c : { Case { 6, 2, 6 }, Case { 6, 3, 18 }, Case { 7, 2, 42 }, Case { 8, 4, 1008 },
             Case { 9, 5, 5040 }, Case { 10, 6, 18900 }, Case { 11, 3, 8316 }, Case { 12, 6, 83160 },
             Case { 5, 2, 0 }, Case { 13, 2, 0 }, Case { 6, 1, 0 }, Case { 6, 7, 0 } }) {
        EXPECT_DOUBLE_EQ(milionaria::preco(6.0, c.n, c.t), c.preco) << c.n << "/" << c.t;
        if (c.preco > 0) {
            EXPECT_DOUBLE_EQ(checking::precoLinha(kMilionaria, { { 6, 6.0 } }, c.n, c.t), c.preco)
                << c.n << "/" << c.t;
        }
    }
    int pares = 0;
    for (int n = 6; n <= 12; ++n)
        for (int t = 2; t <= 6; ++t)
            pares += milionaria::apostasSimples(n, t) > 0 ? 1 : 0;
    EXPECT_EQ(pares, 35);
    // Other games keep the price of their settings by number count.
    EXPECT_DOUBLE_EQ(checking::precoLinha(kMegaSena, { { 6, 6.0 }, { 7, 42.0 } }, 7, 0), 42.0);
    // Lines as written: numbers before the "|", trevos after it (two when none are written).
    for (const auto& [linha, preco] : std::vector<std::pair<std::string, double>> { { "01 02 03 04 05 06 | 1 2", 6 },
             { "01 02 03 04 05 06 07 | 1 2 3", 126 }, { "1 2 3 4 5 6", 6 }, { "  ", 0 } })
        EXPECT_DOUBLE_EQ(checking::precoTexto(kMilionaria, { { 6, 6.0 } }, linha), preco) << linha;

    // The check report charges it so.
    TOpcoesConferencia o;
    o.jogo = kMilionaria;
    o.textoJogo = "+Milionária";
    o.data = "01/02/2026";
    o.modo = checking::kMaiorIgual;
    o.alvo = 2;
    o.resultado = "40 41 42 43 44 45 | 5 6";
    auto p = vtxtest::installedPrizes();
    const auto out = vtxtest::joined(TRelatorioConferencia::gerar(
        { "01 02 03 04 05 06 07 08 | 1 2 3 4", "01 02 03 04 05 06 | 1 2" }, o, dadosMilionaria(), p));
    EXPECT_NE(out.find("     VALOR TOTAL JOGO: R$ 1.014,00\n"), std::string::npos) << out;
}

TEST(MilionariaMultipla, SimpleBetsOfAHandCheckedCase)
{
    // 7 numbers, 3 trevos, all 6 drawn numbers and both drawn trevos: 1 x (6+2), 2 x (6+1), 6 x
    // (5+2), 12 x (5+1): the 21 simple bets.
    const auto p = checking::premiosMilionaria(7, 3, 6, 2);
    EXPECT_EQ(p, (std::vector<checking::PremioSimples> { { 6, 2, 1 }, { 6, 1, 2 }, { 5, 2, 6 }, { 5, 1, 12 } }));
    // The simple bet is its own one; 3 numbers without a trevo win nothing.
    EXPECT_EQ(checking::premiosMilionaria(6, 2, 4, 0), (std::vector<checking::PremioSimples> { { 4, 0, 1 } }));
    EXPECT_TRUE(checking::premiosMilionaria(6, 2, 3, 0).empty());
    // 8 numbers with 3 hits, 4 trevos with none drawn: no simple bet holds a trevo, so none wins.
    EXPECT_TRUE(checking::premiosMilionaria(8, 4, 3, 0).empty());
}

// A multiple bet checked whole wins what its simple bets win checked one by one, for many shapes
// and draws; the cost matches too (the price is the count of simple bets).
TEST(MilionariaMultipla, CheckEqualsTheSumOverItsSimpleBets)
{
    Random rng(2026);
    auto premiacao = vtxtest::installedPrizes();
    const TDadosPremio d = dadosMilionaria();
    for (int caso = 0; caso < 24; ++caso) {
        const int n = 6 + static_cast<int>(rng.below(4)); // 6..9: the expansion stays small
        const int t = 2 + static_cast<int>(rng.below(5));
        // Draws close to the bet, so that the high tiers happen too.
        std::string aposta = aleatoria(rng, n, t);
        const auto nums = tokens(aposta.substr(0, aposta.find('|')));
        std::vector<std::string> sorteados(nums.begin(), nums.begin() + static_cast<std::ptrdiff_t>(rng.below(7)));
        while (sorteados.size() < 6) {
            const std::string x = std::string(trimBlanks(randomDraw(1, 50, 1, true, rng)));
            if (std::find(sorteados.begin(), sorteados.end(), x) == sorteados.end())
                sorteados.push_back(x);
        }
        const std::string resultado = normalizeLine(join(sorteados), true) + " | "
            + std::string(trimBlanks(randomDraw(1, 6, 2, true, rng)));
        aposta = trevosSimples(aposta);

        TOpcoesConferencia o;
        o.jogo = kMilionaria;
        o.textoJogo = "+Milionária";
        o.data = "01/02/2026";
        o.modo = checking::kMaiorIgual;
        o.alvo = 2;
        o.resultado = trevosSimples(resultado);
        const auto inteira = TRelatorioConferencia::gerar({ aposta }, o, d, premiacao);
        const auto partes = TRelatorioConferencia::gerar(simples(aposta), o, d, premiacao);
        EXPECT_EQ(resumo(inteira), resumo(partes)) << aposta << " x " << resultado;
    }
}

// The same in a simulation, on the threaded path and on the ordered path.
TEST(MilionariaMultipla, SimulationEqualsTheSumOverItsSimpleBets)
{
    Random rng(7);
    std::vector<std::string> apostas, expandidas, sorteios;
    for (int i = 0; i < 12; ++i) {
        const std::string a = trevosSimples(aleatoria(rng, 6 + static_cast<int>(rng.below(3)), 2 + static_cast<int>(rng.below(3))));
        apostas.push_back(a);
        for (const auto& s : simples(a))
            expandidas.push_back(s);
    }
    // Draws from the bets' own numbers, so that every tier is reached.
    for (int i = 0; i < 150; ++i) {
        const std::string& de = apostas[rng.below(apostas.size())];
        const auto nums = tokens(de.substr(0, de.find('|')));
        std::vector<std::string> d(nums.begin(), nums.begin() + static_cast<std::ptrdiff_t>(rng.below(7)));
        while (d.size() < 6) {
            const std::string x = std::string(trimBlanks(randomDraw(1, 50, 1, true, rng)));
            if (std::find(d.begin(), d.end(), x) == d.end())
                d.push_back(x);
        }
        sorteios.push_back(normalizeLine(join(d), true) + " | " + std::string(trimBlanks(randomDraw(1, 6, 2, true, rng))));
    }
    auto premiacao = vtxtest::installedPrizes();
    premiacao.SelecionarJogo(kMilionaria);
    auto rodar = [&](const std::vector<std::string>& cartelas, bool ordenado) {
        auto s = std::make_unique<TSimularResultado>();
        s->SelecionarJogo(kMilionaria);
        s->DefinirFaixa(2, 6);
        s->DefinirBusca(checking::kMaiorIgual);
        s->DefinirPrecos({ { 6, 6.0 } });
        s->DefinirRegras(&premiacao);
        s->DefinirThreads(2);
        s->DefinirResumoPorCartela(ordenado);
        s->Cartelas() = cartelas;
        s->Sorteios() = sorteios;
        s->Simular(2, 0);
        s->Trevos().Apurar();
        return s;
    };
    for (bool ordenado : { false, true }) {
        const auto inteira = rodar(apostas, ordenado);
        const auto partes = rodar(expandidas, ordenado);
        EXPECT_EQ(inteira->Totais(), partes->Totais()) << ordenado;
        EXPECT_EQ(inteira->Trevos().Contagens(), partes->Trevos().Contagens()) << ordenado;
        EXPECT_DOUBLE_EQ(static_cast<double>(inteira->TotalCusto()), static_cast<double>(partes->TotalCusto()));
        EXPECT_EQ(inteira->SorteiosPremiados(), partes->SorteiosPremiados()) << ordenado;
        EXPECT_GT(inteira->Totais()[62] + inteira->Totais()[61], 0) << "no top tier reached";
    }
}

// A simulation valued with what each contest paid: a small fixture of two contests, one of which
// had no quina winner (its quinas are valued with today's estimate, and the report says so).
TEST(SimulacaoPremiosPagos, EachContestPaysItsOwnPrizes)
{
    TDadosPremio d;
    d.premInicio = 4;
    d.premFim = 6;
    d.precos = { { 6, 6.0 }, { 7, 42.0 } };
    d.tabela[4] = 1;
    d.tabela[5] = 50000;
    d.tabela[6] = 3;
    TOpcoesSimulacao o;
    o.jogo = kMegaSena;
    o.textoJogo = "Mega Sena";
    o.data = "01/02/2026";
    o.modo = checking::kMaiorIgual;
    o.alvo = 4;
    o.resumoPorCartela = true;
    TPremiosConcurso a, b, c;
    a.valores[5] = 30000;
    a.valores[4] = 800;
    b.valores[4] = 1000; // nobody won the quina of contest 2701
    c.valores[4] = 900;
    o.premiosPagos = { a, b, c, TPremiosConcurso {} };
    auto p = vtxtest::installedPrizes();
    // The 7-number bet: 5 hits in 2700 (2 quinas, 5 quadras), 5 in 2701 (the same), 4 in 2702 (3
    // quadras); the simple bet: 4 hits in each. 2703 gives both 2 hits: no tier, so nothing to value.
    const auto out = vtxtest::joined(TRelatorioSimulacao::gerar({ "01 02 03 04 05 06 07", "", "01 02 03 04 50 51" },
        { "01 02 03 04 05 10", "01 02 03 04 05 20", "01 02 03 04 30 31", "01 02 40 41 42 43" }, { 2700, 2701, 2702, 2703 },
        o, d, p));
    // 2700: 2 x 30.000 + 6 x 800; 2701: 2 x 50.000 (estimate) + 6 x 1.000; 2702: 4 x 900.
    EXPECT_NE(out.find("   Valores: prêmios pagos em cada concurso\n"), std::string::npos) << out;
    EXPECT_NE(out.find("   00000016 Cartelas com 04 Pontos => R$ 14.400,00\n"), std::string::npos) << out;
    EXPECT_NE(out.find("   00000004 Cartelas com 05 Pontos => R$ 160.000,00\n"), std::string::npos) << out;
    EXPECT_NE(out.find("   00000002 Premiações em faixas sem ganhador no concurso"), std::string::npos) << out;
    EXPECT_NE(out.find("   TOTAL DA PREMIAÇÃO: R$ 174.400,00\n"), std::string::npos) << out;
    EXPECT_NE(out.find("     VALOR TOTAL JOGO: R$ 192,00\n"), std::string::npos) << out;
    // The per-bet summary names the tiers as players do; blank lines keep the line numbers.
    EXPECT_NE(out.find("   RESUMO POR CARTELA: \n   -------------------\n\n"
                       "   Cartela 1: 4 quinas, 13 quadras\n   Cartela 3: 3 quadras\n"),
        std::string::npos)
        << out;

    // Without the paid prizes the same run uses the estimate for every prize.
    o.premiosPagos.clear();
    const auto est = vtxtest::joined(TRelatorioSimulacao::gerar({ "01 02 03 04 05 06 07", "", "01 02 03 04 50 51" },
        { "01 02 03 04 05 10", "01 02 03 04 05 20", "01 02 03 04 30 31", "01 02 40 41 42 43" }, { 2700, 2701, 2702, 2703 },
        o, d, p));
    EXPECT_NE(est.find("   TOTAL DA PREMIAÇÃO: R$ 200.016,00\n"), std::string::npos) << est;
    EXPECT_EQ(est.find("Valores: prêmios pagos"), std::string::npos) << est;
}

TEST(SimulacaoPremiosPagos, PerBetSummaryShowsTheTrevos)
{
    TResumoCartela r;
    r.faixas[52] = 1;
    r.faixas[41] = 3;
    r.faixas[21] = 2;
    EXPECT_EQ(TRelatorioSimulacao::resumoCartela(kMilionaria, r),
        "1 de 5 pontos + 2 trevos, 3 de 4 pontos + 1 ou nenhum trevo, 2 de 2 pontos + 1 trevo");
    TResumoCartela q;
    q.faixas[4] = 1;
    q.faixas[3] = 2;
    q.faixas[2] = 1;
    EXPECT_EQ(TRelatorioSimulacao::resumoCartela(kQuina, q), "1 quadra, 2 ternos, 1 duque");
    TResumoCartela l;
    l.faixas[14] = 2;
    l.timeMes = 1;
    EXPECT_EQ(TRelatorioSimulacao::resumoCartela(kDiaDeSorte, l), "2 de 14 pontos, 1 Mês de Sorte");
}

// Both Dupla Sena draws of each contest in one simulation: prizes of both draws, each with its own
// prize table, and the bets paid once per contest.
TEST(SimulacaoDuplaSena, BothDrawsCostOncePerContest)
{
    TDadosPremio d1, d2;
    for (TDadosPremio* d : { &d1, &d2 }) {
        d->premInicio = 3;
        d->premFim = 6;
        d->precos = { { 6, 3.0 } };
    }
    d1.tabela[4] = 100;
    d2.tabela[4] = 200;
    d2.tabela[3] = 5;
    TOpcoesSimulacao o;
    o.jogo = kDuplaSena;
    o.textoJogo = "Dupla Sena";
    o.data = "01/02/2026";
    o.modo = checking::kMaiorIgual;
    o.alvo = 3;
    auto p = vtxtest::installedPrizes();
    // Contest 10: a quadra in the 1st draw, a terno in the 2nd; contest 11: a quadra in the 2nd only.
    const auto out = vtxtest::joined(TRelatorioSimulacao::gerarDuplaSena({ "01 02 03 04 05 06" },
        { "01 02 03 04 40 41", "20 21 22 23 24 25" }, { "01 02 03 30 31 32", "01 02 03 04 44 45" }, { 10, 11 }, o,
        d1, d2, p));
    EXPECT_NE(out.find("   SIMULACAO: 00000010 - 1º SORTEIO\n"), std::string::npos) << out;
    EXPECT_NE(out.find("   SIMULACAO: 00000010 - 2º SORTEIO\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("   SIMULACAO: 00000011 - 1º SORTEIO\n"), std::string::npos) << out;
    EXPECT_NE(out.find("   00000001 Cartelas com 03 Pontos => R$ 5,00\n"), std::string::npos) << out;
    EXPECT_NE(out.find("   00000002 Cartelas com 04 Pontos => R$ 300,00\n"), std::string::npos) << out;
    EXPECT_NE(out.find("     VALOR TOTAL JOGO: R$ 6,00\n"), std::string::npos) << out; // 2 contests x R$ 3,00
    EXPECT_NE(out.find("   Total de Simulações: 2\n   Acerto nas Simulações: 2\n"), std::string::npos) << out;
    EXPECT_EQ(out.find("VALOR TOTAL JOGO"), out.rfind("VALOR TOTAL JOGO"));
}

// The simulation report of a multiple bet: the draw with its trevos, every tier its simple bets
// won, its price, and its line of the per-bet summary.
TEST(MilionariaMultipla, SimulationReportShowsTheTrevos)
{
    TOpcoesSimulacao o;
    o.jogo = kMilionaria;
    o.textoJogo = "+Milionária";
    o.data = "01/02/2026";
    o.modo = checking::kMaiorIgual;
    o.alvo = 2;
    o.resumoPorCartela = true;
    auto p = vtxtest::installedPrizes();
    const auto out = vtxtest::joined(TRelatorioSimulacao::gerar(
        { "01 02 03 04 05 06 07 | 1 2 3" }, { "01 02 03 04 05 06 | 01 02" }, { 300 }, o, dadosMilionaria(), p));
    EXPECT_NE(out.find("   -> Dezenas Sorteadas: 01 02 03 04 05 06 | 1 2\n\n"
                       "   00000001 Cartelas com 06 Pontos com trevo com 2 pontos       \n"
                       "   00000002 Cartelas com 06 Pontos com trevo com 1 ponto ou zero\n"
                       "   00000006 Cartelas com 05 Pontos com trevo com 2 pontos       \n"
                       "   00000012 Cartelas com 05 Pontos com trevo com 1 ponto ou zero\n"),
        std::string::npos)
        << out;
    // 1e8 + 2 x 1e6 + 6 x 5e4 + 12 x 4e3.
    EXPECT_NE(out.find("   TOTAL DA PREMIAÇÃO: R$ 102.348.000,00\n     VALOR TOTAL JOGO: R$ 126,00\n"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("   Cartela 1: 1 de 6 pontos + 2 trevos, 2 de 6 pontos + 1 ou nenhum trevo, 6 de 5 pontos + "
                       "2 trevos, 12 de 5 pontos + 1 ou nenhum trevo\n"),
        std::string::npos)
        << out;
}
