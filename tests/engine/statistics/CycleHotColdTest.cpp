// Ciclo das Dezenas and Dezenas Quentes e Frias on small hand-made cards where every cycle and
// count can be read off the draws. The real results are compared with an independent count in
// tests/python/test_vtx.py.

#include "StatisticsTestSupport.h"
#include "engine/statistics/TCicloDezenas.h"
#include "engine/statistics/TQuentesFrias.h"
#include "engine/statistics/TTextosEstatisticas.h"

#include <gtest/gtest.h>

using namespace vtx;
using stattest::game;
using stattest::numbered;

TEST(Cycles, CloseWhenEveryNumberCameOutAndTheLastOneStaysOpen)
{
    // Card 1..6, two numbers a draw.
    const TSorteiosEstatistica s(
        numbered({ "01 02", "02 03", "04 05", "06 01", "01 02", "03 04", "05 06", "01 02" }), 2);
    const ResultadoCiclos r = TCicloDezenas::gerar(s, game(1, 6, 2, "Seis"));
    ASSERT_EQ(r.ciclos.size(), 3u);
    EXPECT_EQ(r.ciclos[0], (CicloDezenas { 1, 1, 4, 4, true, { 6 } })); // 01 came again with 06
    EXPECT_EQ(r.ciclos[1], (CicloDezenas { 2, 5, 7, 3, true, { 5, 6 } }));
    EXPECT_EQ(r.ciclos[2], (CicloDezenas { 3, 8, 8, 1, false, { 3, 4, 5, 6 } }));
    ASSERT_NE(r.atual(), nullptr);
    EXPECT_EQ(r.fechados, 2);
    EXPECT_EQ(r.menor, 3);
    EXPECT_EQ(r.maior, 4);
    EXPECT_DOUBLE_EQ(r.media, 3.5);
    EXPECT_EQ(TCicloDezenas::resumo(r), "Ciclos fechados: 2 — menor 3, média 3,50, maior 4 sorteios");
    EXPECT_EQ(TCicloDezenas::textoAtual(r),
        "Ciclo atual (aberto) desde o concurso 8, 1 sorteio: faltam 4 dezenas: 03 04 05 06");

    const TabelaExportacao t = TCicloDezenas::exportacao(r, "Seis", 1, 8);
    ASSERT_EQ(t.linhas.size(), 3u);
    EXPECT_EQ(t.linhas[2], (std::vector<std::string> { "3", "8", "8", "1", "Aberto", "03 04 05 06" }));
}

TEST(Cycles, LastDrawClosingLeavesNoOpenCycleAndOnlyPremFimCounts)
{
    // The third number of each draw is not read (prem_fim 2): 05 and 06 only come as the third.
    const TSorteiosEstatistica s(numbered({ "01 02 05", "03 04 06", "05 06 01" }), 2);
    const ResultadoCiclos r = TCicloDezenas::gerar(s, game(1, 6, 2));
    ASSERT_EQ(r.ciclos.size(), 1u);
    EXPECT_TRUE(r.ciclos[0].fechado);
    EXPECT_EQ(r.ciclos[0].sorteios, 3);
    EXPECT_EQ(r.atual(), nullptr);
    EXPECT_EQ(TCicloDezenas::textoAtual(r), "O último ciclo fechou no concurso 3; o próximo sorteio começa um novo ciclo");

    // Lotomania's "00" is a number of the card like any other.
    const TSorteiosEstatistica loto(numbered({ "01 02", "00 03" }), 2);
    const ResultadoCiclos l = TCicloDezenas::gerar(loto, game(0, 3, 2));
    ASSERT_EQ(l.ciclos.size(), 1u);
    EXPECT_EQ(l.ciclos[0].dezenas, (std::vector<int> { 0, 3 }));
    EXPECT_TRUE(TCicloDezenas::gerar(TSorteiosEstatistica(), game(1, 60, 6)).ciclos.empty());
}

TEST(HotCold, WindowsCountTheNewestDrawsAgainstTheExpectedCount)
{
    // Card 1..10, two numbers a draw; 12 draws: 01 02 twice (oldest), then 03 04 five times and
    // 05 06 five times alternating.
    std::vector<std::string> draws { "01 02", "01 02" };
    for (int i = 0; i < 5; ++i) {
        draws.push_back("03 04");
        draws.push_back("05 06");
    }
    const TSorteiosEstatistica s(numbered(draws), 2);
    const ResultadoQuentesFrias r = TQuentesFrias::gerar(s, game(1, 10, 2));
    EXPECT_EQ(r.sorteios, (std::array<int, 4> { 10, 12, 12, 12 }));
    EXPECT_DOUBLE_EQ(r.esperado[0], 2.0); // 10 draws x 2 numbers / 10 numbers
    EXPECT_DOUBLE_EQ(r.esperado[1], 2.4);
    ASSERT_EQ(r.dezenas.size(), 10u);
    EXPECT_EQ(r.dezenas[0], (QuenteFria { 1, { 0, 2, 2, 2 } })); // only in the two oldest draws
    EXPECT_EQ(r.dezenas[2], (QuenteFria { 3, { 5, 5, 5, 5 } }));
    EXPECT_EQ(r.dezenas[9], (QuenteFria { 10, { 0, 0, 0, 0 } }));

    EXPECT_EQ(TQuentesFrias::destaques(r, 0, true, 4), (std::vector<int> { 3, 4, 5, 6 }));
    // Equal counts: the lower numbers first.
    EXPECT_EQ(TQuentesFrias::destaques(r, 0, false, 3), (std::vector<int> { 1, 2, 7 }));
    EXPECT_EQ(TQuentesFrias::cabecalho(r, 1), "Últimos 12\n(esperado 2,40)");
    const TabelaExportacao t = TQuentesFrias::exportacao(r, "Dez", 1, 12);
    EXPECT_EQ(t.linhas[2], (std::vector<std::string> { "03", "5", "5", "5", "5" }));
}

TEST(StatisticsTexts, ReversedRangeAndGroupsLargerThanADraw)
{
    EXPECT_FALSE(TTextosEstatisticas::verificarFaixa(10, 10));
    const auto reversed = TTextosEstatisticas::verificarFaixa(20, 10);
    ASSERT_TRUE(reversed);
    EXPECT_EQ(reversed->texto.rfind("Início maior que Fim", 0), 0u);

    const JogoEstatistica mega = game(1, 60, 6, "Mega Sena");
    EXPECT_FALSE(TTextosEstatisticas::verificarGrupo(mega, 6));
    for (int k : { 0, 7, 100 }) {
        const auto m = TTextosEstatisticas::verificarGrupo(mega, k);
        ASSERT_TRUE(m) << k;
        EXPECT_EQ(m->texto, "Cada sorteio da Mega Sena tem 6 dezenas: escolha grupos de 1 a 6 dezenas.");
    }
}
