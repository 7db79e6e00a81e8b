// The simulation engine and its report: runs without a prize, hit percentage, the per-draw block,
// the special prizes, and the same counts from the threaded path and the ordered per-pair path.

#include "CheckingTestSupport.h"
#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/random/Random.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/SorteiosSimulados.h"
#include "engine/checking/TRelatorioSimulacao.h"
#include "engine/checking/TSimularResultado.h"

#include <gtest/gtest.h>

using namespace vtx;

namespace {

// kPrize shares 01 02 03 04 with the single bet set in megaSena, which is 4 hits, the low end of
// the 4..6 range, so such a draw is prized; kBlank shares no number, so a draw built from it never
// is.
constexpr const char* kPrize = "01 02 03 04 05 06";
constexpr const char* kBlank = "30 31 32 33 34 35";

// Takes the draws by value and moves them in, so callers can pass a temporary list; threads stays
// 0 unless a test asks otherwise.
void megaSena(TSimularResultado& s, std::vector<std::string> sorteios, int threads = 0)
{
    s.SelecionarJogo(kMegaSena);
    s.DefinirBusca(checking::kMaiorIgual);
    s.DefinirFaixa(4, 6);
    s.DefinirThreads(threads);
    // Cartelas() and Sorteios() are assigned to directly, replacing whatever lines the simulator
    // held before.
    s.Cartelas() = { "01 02 03 04 10 11" };
    s.Sorteios() = std::move(sorteios);
}

// Prices are keyed by line size and prizes by hit count; in the golden report the cost R$ 144,00
// is three draws of (42 for the 7-number line + 6 for the 6-number line), the empty line adding
// nothing.
TDadosPremio megaData()
{
    TDadosPremio d;
    d.premInicio = 4;
    d.premFim = 6;
    d.precos = { { 6, 6.0 }, { 7, 42.0 } };
    d.tabela[4] = 1000;
    d.tabela[5] = 50000;
    d.tabela[6] = 1e7;
    return d;
}

// The date is fixed so the output can be compared with header(); modo and alvo go to the report
// unchanged.
TOpcoesSimulacao opcoes(int jogo, const char* texto, int modo, int alvo)
{
    TOpcoesSimulacao o;
    o.jogo = jogo;
    o.textoJogo = texto;
    o.data = "01/02/2026";
    o.modo = modo;
    o.alvo = alvo;
    return o;
}

// The date here must match the one opcoes writes, or every golden comparison fails on the first
// lines.
std::string header(const char* texto)
{
    return std::string("\n   SIMULAÇÕES VANTRIX\n   Site: www.vantrix.com.br\n   Data: 01/02/2026\n   Jogo "
                       "Selecionado: ")
        + texto + "\n";
}

} // namespace

TEST(Simulacao, LongestRunWithoutAPrizeAndHitPercentage)
{
    // total is the number of draws, maior the longest run of draws without a prize and pct the
    // expected hit percentage.
    struct Case {
        std::vector<int> premiados; // 1-based draws with a prize
        int total;
        int maior;
        double pct;
    };
    // Worked: prizes at draws 2, 4 and 6 of 7 leave draws 1, 3, 5 and 7 as single-draw gaps, so
    // maior is 1, and 3/7 = 42.857 appears as 42.86, rounded to two decimals; with a prize only at
    // draw 1 of 5 the run is draws 2 to 5, so 4.
    for (const Case& c : { Case { { 2, 4, 6 }, 7, 1, 42.86 }, Case { { 1 }, 5, 4, 20 }, Case { {}, 5, 5, 0 },
             Case { { 2 }, 3, 1, 33.33 }, Case { { 1, 2, 3 }, 3, 0, 100 } }) {
        // Every draw starts blank and only the listed 1-based positions become prized.
        std::vector<std::string> sorteios(static_cast<std::size_t>(c.total), kBlank);
        for (int i : c.premiados)
            sorteios[static_cast<std::size_t>(i - 1)] = kPrize;
        TSimularResultado s;
        megaSena(s, sorteios);
        s.Simular(4, 0);
        EXPECT_EQ(s.MaiorIntervalo(), c.maior) << c.total;
        EXPECT_EQ(s.SorteiosPremiados(), static_cast<int>(c.premiados.size()));
        EXPECT_DOUBLE_EQ(s.PorcentagemAcerto(), c.pct);
    }
    auto d = megaData();
    auto p = vtxtest::installedPrizes();
    // Draws blank, prize, blank give 1 of 3, printed with a decimal comma as 33,33%.
    const auto out = vtxtest::joined(TRelatorioSimulacao::gerar(
        { "01 02 03 04 10 11" }, { kBlank, kPrize, kBlank }, {}, opcoes(kMegaSena, "Mega Sena", 5, 4), d, p));
    EXPECT_NE(out.find("   Porcentagem de Acerto: 33,33%\n"), std::string::npos) << out;
}

TEST(Simulacao, GoldenReportWithExtraPrizesAndContestNumbers)
{
    auto d = megaData();
    auto p = vtxtest::installedPrizes();
    // "Igual (=)" on 4: the 7-number line's own 5 hits are no prize for the per-draw block, but
    // they count in the summary; its extra prizes of 4 hits (5-1,4-5 and 4-2) join both.
    const auto out
        = vtxtest::joined(TRelatorioSimulacao::gerar({ "01 02 03 04 05 07 08", "01 02 03 04 50 51", "" },
            { "01 02 03 04 05 06", "20 21 22 23 24 25", "01 02 03 04 40 41" }, { 2700, 2701, 2702 },
            opcoes(kMegaSena, "Mega Sena", checking::kIgual, 4), d, p));
    // Draw 2701 hits nothing, so it gets no block; the 4-point total is 6 + 4 = 10 at 1000 each, 5
    // points gives 2 at 50000, so the prize is 110.000 and the balance 110.000 − 144 = 109.856; 2
    // prized draws of 3 give 66,67% and the single gap 2701 gives an interval of 1.
    EXPECT_EQ(out,
        header("Mega Sena")
            + "\n\n   -------------------\n   SIMULACAO: 00002700\n   -------------------\n"
              "   -> Dezenas Sorteadas: 01 02 03 04 05 06\n\n"
              "   00000006 Cartelas com 04 Pontos\n"
              "\n\n   -------------------\n   SIMULACAO: 00002702\n   -------------------\n"
              "   -> Dezenas Sorteadas: 01 02 03 04 40 41\n\n"
              "   00000004 Cartelas com 04 Pontos\n"
              "\n\n   RESUMO GERAL DAS PREMIAÇÕES: \n   ----------------------------\n\n"
              "   00000010 Cartelas com 04 Pontos => R$ 10.000,00\n"
              "   00000002 Cartelas com 05 Pontos => R$ 100.000,00\n"
              "   00000000 Cartelas com 06 Pontos => R$ 0,00\n"
              "\n   TOTAL DA PREMIAÇÃO: R$ 110.000,00\n     VALOR TOTAL JOGO: R$ 144,00\n"
              "   ------------------------------------------------------------\n                SALDO: R$ "
              "109.856,00\n"
              "\n   Total de Simulações: 3\n   Acerto nas Simulações: 2\n   Maior Intervalo Sem Premiações: "
              "1\n"
              "   Porcentagem de Acerto: 66,67%\n\n\n");
}

TEST(Simulacao, DiaDeSorteMonthOnlyDrawAndNoPrizeSummary)
{
    TDadosPremio d;
    d.premInicio = 4;
    d.premFim = 7;
    d.precos = { { 7, 2.5 } };
    d.tabela[4] = 5;
    d.premiacaoMes = 2.5;
    auto p = vtxtest::installedPrizes();
    // The bet's month is written MARÇO and the first draw's Março, and it still counts as one
    // month prize, while 20..26 against 01..07 gives no number hits.
    const auto out = vtxtest::joined(TRelatorioSimulacao::gerar({ "01 02 03 04 05 06 07 | MARÇO" },
        { "20 21 22 23 24 25 26 | Março", "20 21 22 23 24 25 26 | Abril" }, {},
        opcoes(kDiaDeSorte, "Dia de Sorte", 5, 4), d, p));
    // The month prize gets a block for draw 1 with no drawn-numbers line, yet it is not counted as
    // a prized draw: hits 0, interval 2, 0%; cost 2 draws × 2,50 = 5,00 against 2,50 won gives a
    // negative balance printed as -R$ 2,50.
    EXPECT_EQ(out,
        header("Dia de Sorte")
            + "\n\n   -------------------\n   SIMULACAO: 00000001\n   -------------------\n\n"
              "   00000001 Premiações com o Mes de Sorte\n"
              "\n\n   RESUMO GERAL DAS PREMIAÇÕES: \n   ----------------------------\n\n"
              "   00000001 Premiações Mes Sorte   => R$ 2,50\n"
              "\n   TOTAL DA PREMIAÇÃO: R$ 2,50\n     VALOR TOTAL JOGO: R$ 5,00\n"
              "   ------------------------------------------------------------\n                SALDO: -R$ "
              "2,50\n"
              "\n   Total de Simulações: 2\n   Acerto nas Simulações: 0\n   Maior Intervalo Sem Premiações: "
              "2\n"
              "   Porcentagem de Acerto: 0%\n\n\n");

    // A run with no hit at all prints the no-prize sentence in place of the tier lines.
    const auto nada = vtxtest::joined(TRelatorioSimulacao::gerar(
        { "01 02 03 04 05 06" }, { kBlank }, {}, opcoes(kMegaSena, "Mega Sena", 5, 4), megaData(), p));
    EXPECT_NE(
        nada.find("----------------------------\n\n   Não há cartelas premiadas nas simulações\n\n   TOTAL"),
        std::string::npos)
        << nada;
}

TEST(Simulacao, LotomaniaZeroHitsMakeAPrizedDrawAndMilionariaTiers)
{
    // Fifty numbers, none among 01..20 of the draw, so the line has zero hits.
    const std::string zero = "21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 "
                             "47 48 49 50 51 52 53 54 55 "
                             "56 57 58 59 60 61 62 63 64 65 66 67 68 69 70";
    TSimularResultado l;
    auto p = vtxtest::installedPrizes();
    p.SelecionarJogo(kLotomania);
    l.SelecionarJogo(kLotomania);
    l.DefinirFaixa(15, 20);
    // Takes the address of p, which stays alive for the rest of the test; p is set to the same
    // game as the simulator.
    l.DefinirRegras(&p);
    l.Cartelas() = { zero };
    l.Sorteios() = { "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20" };
    l.Simular(15, 0);
    EXPECT_EQ(l.SorteiosPremiados(), 1);
    // Zero hits lands in Totais()[0] and makes the draw prized although the range set is 15..20.
    EXPECT_EQ(l.Totais()[0], 1);

    // The same rules object is reselected for the second game before m takes its address.
    p.SelecionarJogo(kMilionaria);
    TSimularResultado m;
    m.SelecionarJogo(kMilionaria);
    m.DefinirFaixa(2, 6);
    m.DefinirRegras(&p);
    m.Cartelas() = { "01 02 03 30 31 32 | 4 5", "01 02 03 04 40 41 | 4 5", "01 02 40 41 42 43 | 1 2" };
    m.Sorteios() = { "01 02 03 04 10 20 | 01 03" };
    m.Simular(2, 0);
    // Apurar is called before Contagens is read, here and in the threaded comparison below.
    m.Trevos().Apurar();
    // Tiers 62 61 52 51 42 41 32 31 22 21: only 41 (4 numbers, no trevo) and 21 (2 numbers, 1 trevo).
    EXPECT_EQ(m.Trevos().Contagens(), (std::array<std::int64_t, 10> { 0, 0, 0, 0, 0, 1, 0, 0, 0, 1 }));
    // Totais is indexed by the two-digit tier: the first bet, 3 numbers and no trevo, lands in no
    // tier, so 31 stays 0.
    EXPECT_EQ(m.Totais()[31], 0);
    EXPECT_EQ(m.Totais()[41], 1);
    EXPECT_EQ(m.SorteiosPremiados(), 1);
}

// The threaded histogram path and the ordered per-pair path (taken when OnCartela is set) must
// agree on every count, for every game with special rules.
TEST(Simulacao, ThreadedAndOrderedPathsAgree)
{
    struct Case {
        int jogo, first, last, drawn, minBet, maxBet, premInicio, premFim;
    };
    for (const Case c :
        { Case { kMegaSena, 1, 60, 6, 6, 9, 4, 6 }, Case { kLotomania, 1, 100, 20, 50, 50, 15, 20 },
            Case { kDiaDeSorte, 1, 31, 7, 7, 9, 4, 7 }, Case { kMilionaria, 1, 50, 6, 6, 8, 2, 6 } }) {
        // Seeding with the game keeps each game's lines different and each run repeatable.
        Random rng(42 + c.jogo);
        const char* months[] = { "JANEIRO", "MARÇO" };
        // k numbers from first..last, then the per-game suffix: a month for Dia de Sorte, and
        // trevos from 1..6 for Milionaria, always 2 on a draw and 2 or 3 on a bet.
        auto line = [&](int k, bool bet) {
            std::string s = std::string(trimBlanks(randomDraw(c.first, c.last, k, true, rng)));
            if (c.last == 100) // Lotomania writes 100 as "00"
                s = std::string(trimBlanks(normalizeLine(s, false)));
            if (c.jogo == kDiaDeSorte)
                s += std::string(" | ") + months[rng.below(2)];
            if (c.jogo == kMilionaria)
                s += " | "
                    + std::string(trimBlanks(
                        randomDraw(1, 6, bet ? 2 + static_cast<int>(rng.below(2)) : 2, true, rng)));
            return s;
        };
        std::vector<std::string> bets, draws;
        // 300 bets, each sized between minBet and maxBet inclusive.
        for (int i = 0; i < 300; ++i)
            bets.push_back(line(
                c.minBet + static_cast<int>(rng.below(static_cast<std::uint64_t>(c.maxBet - c.minBet + 1))),
                true));
        for (int i = 0; i < 200; ++i)
            draws.push_back(line(c.drawn, false));

        auto p = vtxtest::installedPrizes();
        p.SelecionarJogo(c.jogo);
        auto setup = [&](TSimularResultado& s) {
            s.SelecionarJogo(c.jogo);
            s.DefinirFaixa(c.premInicio, c.premFim);
            s.DefinirPrecos({ { c.minBet, 1.0 }, { c.minBet + 1, 2.0 } });
            s.DefinirRegras(&p);
            s.Cartelas() = bets;
            s.Sorteios() = draws;
        };
        std::vector<std::string> blocosA, blocosB;
        // Builds a callback that writes each per-draw block as one string (draw number, prized
        // sign, last count, then every count) so the two runs compare as plain vectors; into is
        // captured by reference and outlives both runs.
        auto record = [](std::vector<std::string>& into) {
            return
                [&into](int n, bool tem, const std::string&, int, int, const TContagens& k, std::int64_t tm) {
                    std::string s = std::to_string(n) + (tem ? "+" : "-") + std::to_string(tm);
                    for (auto v : k)
                        s += "," + std::to_string(v);
                    into.push_back(s);
                };
        };
        TSimularResultado a, b;
        setup(a);
        setup(b);
        // Only a gets threads and only b gets OnCartela, so the two take different paths over the
        // same input.
        a.DefinirThreads(4);
        a.OnSorteio = record(blocosA);
        b.OnSorteio = record(blocosB);
        std::int64_t pares = 0;
        b.OnCartela = [&](int, int, int, const std::string&, const std::string&) { ++pares; };
        a.Simular(c.premInicio, 0);
        b.Simular(c.premInicio, 0);
        // OnCartela fires once per bet-draw pair: 300 × 200 = 60000.
        EXPECT_EQ(pares, 300 * 200) << c.jogo;
        EXPECT_EQ(blocosA, blocosB) << c.jogo;
        EXPECT_EQ(a.Totais(), b.Totais()) << c.jogo;
        EXPECT_EQ(a.TotalCusto(), b.TotalCusto()) << c.jogo;
        EXPECT_EQ(a.PremiosTimeMes(), b.PremiosTimeMes()) << c.jogo;
        EXPECT_EQ(a.MaiorIntervalo(), b.MaiorIntervalo()) << c.jogo;
        a.Trevos().Apurar();
        b.Trevos().Apurar();
        EXPECT_EQ(a.Trevos().Contagens(), b.Trevos().Contagens()) << c.jogo;
        // Keeps the comparison from passing on two runs that found nothing.
        EXPECT_GT(a.SorteiosPremiados(), 0) << c.jogo;
    }
}

TEST(Simulacao, RandomDrawsFromAPool)
{
    Random rng(7);
    // Six numbers drawn from an 8-number pool, 50 times, each written in ascending order.
    const auto ms = sorteiosSimulados(kMegaSena, "01 02 03 04 05 06 07 08", 6, 50, rng);
    ASSERT_EQ(ms.size(), 50u);
    for (const auto& s : ms) {
        EXPECT_EQ(tokenCount(s), 6) << s;
        EXPECT_EQ(normalizeLine(s, true), s) << s; // ascending
    }
    // Asked for size 0, the draws still come out with 6 numbers and 2 trevos after " | ".
    const auto mi = sorteiosSimulados(kMilionaria, "01 02 03 04 05 06 07 | 1 2 3", 0, 5, rng);
    for (const auto& s : mi) {
        const auto bar = s.find(" | ");
        ASSERT_NE(bar, std::string::npos) << s;
        EXPECT_EQ(tokenCount(s.substr(0, bar)), 6) << s;
        EXPECT_EQ(tokenCount(s.substr(bar + 3)), 2) << s;
    }
    const auto dds = sorteiosSimulados(
        kDiaDeSorte, "01 02 03 04 05 06 07 08", 7, 20, rng, { "Aleatório", "Março", "Abril" });
    for (const auto& s : dds)
        EXPECT_TRUE(s.ends_with(" | MARÇO") || s.ends_with(" | ABRIL")) << s;
    // A 3-number pool cannot give 6 numbers, which throws std::out_of_range.
    EXPECT_THROW(sorteiosSimulados(kMegaSena, "01 02 03", 6, 1, rng), std::out_of_range);
}

// A stopped run is reported over the draws it went through: 1 prized of 2, not of 4.
TEST(Simulacao, AStoppedRunIsMarkedAndCountsOnlyTheDrawsDone)
{
    TSimularResultado s;
    megaSena(s, { kPrize, kBlank, kPrize, kBlank });
    s.DefinirPrecos({ { 6, 6.0 } });
    int checked = 0;
    // With one bet each pair is one draw, so stopping on the second call ends the run after draw
    // 2.
    s.OnCartela = [&](int, int, int, const std::string&, const std::string&) {
        if (++checked == 2)
            s.Parar();
    };
    s.Simular(4, 0);
    EXPECT_TRUE(s.Interrompido());
    EXPECT_EQ(s.SorteiosProcessados(), 2);
    EXPECT_EQ(s.SorteiosPremiados(), 1);
    EXPECT_DOUBLE_EQ(s.PorcentagemAcerto(), 50.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(s.TotalCusto()), 12.0); // two draws of one 6-number bet

    TSimularResultado whole;
    megaSena(whole, { kPrize, kBlank, kPrize, kBlank });
    // No prices are set here; the full run gives 2 of 4 prized, the same 50% as the stopped 1 of
    // 2.
    whole.Simular(4, 0);
    EXPECT_FALSE(whole.Interrompido());
    EXPECT_DOUBLE_EQ(whole.PorcentagemAcerto(), 50.0);
    EXPECT_EQ(whole.SorteiosProcessados(), 4);
}
