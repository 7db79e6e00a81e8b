// Soma, Pares/Ímpares, Sequenciais, Inversos, Primos, Fibonacci, Múltiplos X, Linha / Coluna
// Regional and Resultado Anterior.

#include "StatisticsTestSupport.h"
#include "core/catalog/Games.h"
#include "engine/statistics/TPadroesEstatistica.h"

#include <gtest/gtest.h>

using namespace vtx;
using stattest::numbered;

namespace {

// Per-contest values in the list's order, newest contest first in these results.
std::vector<int> valores(const ResultadoPadrao& r)
{
    std::vector<int> out;
    for (const LinhaPadrao& l : r.concursos)
        out.push_back(l.valor);
    return out;
}

// Value and total of each totals row, for short comparisons.
std::vector<std::pair<int, int>> totais(const std::vector<TotalPadrao>& t)
{
    std::vector<std::pair<int, int>> out;
    for (const TotalPadrao& l : t)
        out.emplace_back(l.valor, l.total);
    return out;
}

} // namespace

TEST(PatternStatistics, SumRowsNewestFirstTotalsDescendingWithoutZeroAndAverageOverNonZero)
{
    const JogoEstatistica j = stattest::game(0, 99, 20, "Lotomania");
    // Contest 4 sums to 0 ("00" adds nothing): it is neither listed nor part of the average.
    const auto draws = numbered({ "04 07 15 23 33 45 60", "00 10 20", "01 02 03", "00" });
    // Sums: contest 1 is 4+7+15+23+33+45+60 = 187, contest 2 is 0+10+20 = 30, contest 3 is 1+2+3 =
    // 6, contest 4 is 0; the rows run newest first and the minimum still takes the 0.
    const ResultadoPadrao r = TPadroesEstatistica::gerar(draws, j, MedidaPadrao::Soma, 1, 4);
    ASSERT_EQ(r.concursos.size(), 4u);
    EXPECT_EQ(r.concursos.front().concurso, 4);
    EXPECT_EQ(r.concursos.front().dezenas, "00");
    EXPECT_EQ(valores(r), (std::vector<int> { 0, 6, 30, 187 }));
    EXPECT_EQ(totais(r.totais), (std::vector<std::pair<int, int>> { { 187, 1 }, { 30, 1 }, { 6, 1 } }));
    EXPECT_EQ(r.minimo, 0);
    EXPECT_EQ(r.maximo, 187);
    EXPECT_EQ(r.media, 74.0); // 223 / 3 = 74.33
    EXPECT_EQ(r.resultado,
        "<font size=\"18\"><b>Resultado Lotomania entre os concursos 1 até 4</b></font><br><br>"
        "O total <i>mínimo</i> da soma das dezenas foi de <b>0</b> <br>"
        "A <i>média</i> da soma das dezenas foi de <b>74</b> <br>"
        "O total <i>máximo</i> da soma das dezenas foi <b>187</b> ");

    // A Lotomania draw of high numbers passes the 1710 the page's counters were sized for.
    std::string alto;
    // 80 + 81 + … + 99 is 20 numbers averaging 89.5, so the sum is 1790.
    for (int n = 80; n <= 99; ++n)
        alto += (alto.empty() ? "" : " ") + std::to_string(n);
    const ResultadoPadrao a = TPadroesEstatistica::gerar(numbered({ alto }), j, MedidaPadrao::Soma, 1, 1);
    EXPECT_EQ(totais(a.totais), (std::vector<std::pair<int, int>> { { 1790, 1 } }));
}

TEST(PatternStatistics, AverageRoundsHalfToEvenAndIsZeroWithoutPositiveMeasures)
{
    const JogoEstatistica j = stattest::game(1, 60, 6, "Mega Sena");
    // 0, 2 and 3 primes: (2 + 3) / 2 = 2.5, shown as 2.
    const ResultadoPadrao r = TPadroesEstatistica::gerar(
        numbered({ "01 04 06", "02 03 04", "05 07 11" }), j, MedidaPadrao::Primos, 10, 12);
    // (2 + 3) / 2 = 2.5 rounds to the even 2, and the 0 of the first draw is left out of the
    // average.
    EXPECT_EQ(r.media, 2.0);
    EXPECT_EQ(r.minimo, 0);
    EXPECT_EQ(r.maximo, 3);
    EXPECT_EQ(totais(r.totais), (std::vector<std::pair<int, int>> { { 0, 1 }, { 2, 1 }, { 3, 1 } }));
    EXPECT_NE(r.resultado.find("A <i>média</i> de números primos foi de <b>2</b> "), std::string::npos);
    // 3.5 goes up to the even 4.
    EXPECT_EQ(
        TPadroesEstatistica::gerar(numbered({ "02 03 05", "02 03 05 07" }), j, MedidaPadrao::Primos, 1, 2)
            .media,
        4.0);
    // No draw has a prime, so the average has nothing to divide and stays 0.
    const ResultadoPadrao zero
        = TPadroesEstatistica::gerar(numbered({ "01 04", "06 08" }), j, MedidaPadrao::Primos, 1, 2);
    EXPECT_EQ(zero.media, 0.0);
    EXPECT_EQ(zero.maximo, 0);
}

TEST(PatternStatistics, EvenOddMajoritiesAndTotalsPerValueEvenRowFirst)
{
    const JogoEstatistica j = stattest::game(1, 60, 6, "Mega Sena");
    // Contest 1 has 3 evens and 3 odds, a tie; contest 2 has evens 02 04 against 01, so Par;
    // contest 3 has evens 02 04 against four odds.
    const ResultadoPadrao r = TPadroesEstatistica::gerar(
        numbered({ "01 02 03 04 05 06", "01 02 04", "01 02 03 04 05 07" }), j, MedidaPadrao::ParImpar, 1, 3);
    ASSERT_EQ(r.concursos.size(), 3u);
    EXPECT_EQ(r.concursos[0].texto, "Ímpar"); // contest 3: 2 evens, 4 odds
    EXPECT_EQ(r.concursos[1].texto, "Par");
    EXPECT_EQ(r.concursos[2].texto, "Empate");
    EXPECT_EQ(r.concursos[2].valor, 3);
    EXPECT_EQ(r.concursos[2].impares, 3);
    // Totals count both sides of every draw: evens 3, 2, 2 and odds 3, 1, 4 give Par 2 twice and
    // one each of the rest; rows run by value, Par before Ímpar on equal values.
    EXPECT_EQ(r.totais,
        (std::vector<TotalPadrao> { { 1, "Ímpar", 0, 0, 1 }, { 2, "Par", 0, 0, 2 }, { 3, "Par", 0, 0, 1 },
            { 3, "Ímpar", 0, 0, 1 }, { 4, "Ímpar", 0, 0, 1 } }));
    EXPECT_EQ(r.resultado,
        "<font size=\"18\"><b>Resultado Mega Sena entre os concursos 1 até 3</b></font><br><br>"
        "O total da <i>maior quantidade par</i> foi de <b>1</b> <br>"
        "O total da <i>maior quantidade ímpar</i> foi de <b>1</b> <br>"
        "O total da <i>maior quantidade empate</i> foi de <b>1</b> ");

    // The totals export keeps value, side and count per row, its second field a 12-wide text named
    // "tipo".
    const TabelaExportacao t2
        = TPadroesEstatistica::exportacaoTotais(r.totais, MedidaPadrao::ParImpar, "Mega Sena", 1, 3);
    EXPECT_EQ(t2.linhas.front(), (std::vector<std::string> { "1", "Ímpar", "1" }));
    EXPECT_EQ(t2.campos[1], (CampoExportacao { "tipo", false, 12 }));
    EXPECT_EQ(t2.nomeArquivo, "estatistica_geral_dz_pares_impares");
}

TEST(PatternStatistics, MeasuresOfTheSmallTabs)
{
    JogoEstatistica mega = stattest::game(1, 60, 6, "Mega Sena");
    JogoEstatistica superSete = stattest::game(0, 79, 7, "Super Sete");
    superSete.jogo = kSuperSete;
    struct Caso {
        const JogoEstatistica* jogo;
        MedidaPadrao medida;
        const char* dezenas;
        int divisor;
        int esperado;
    };
    // Traced: 01 02 03 is the run that gives 3 (10 11 is shorter); no two numbers of 01 05 09 …
    // are adjacent; 13 23 33 is taken as a run in Super Sete while the same numbers give 0 in Mega
    // Sena; 12/21 and 40/04 are pairs and 33 is its own reverse, 5 in all; 01 02 03 34 55 are
    // Fibonacci, 04 is not; 05 10 15 are multiples of 5 and 11 22 33 of 11.
    const Caso casos[] = {
        { &mega, MedidaPadrao::Sequencia, "01 02 03 10 11 40", 2, 3 },
        { &mega, MedidaPadrao::Sequencia, "01 05 09 13 17 21", 2, 0 },
        { &superSete, MedidaPadrao::Sequencia, "13 23 33 45 51 69 73", 2, 3 }, // step 10 between columns
        { &mega, MedidaPadrao::Sequencia, "13 23 33 45 51 59", 2, 0 },
        { &mega, MedidaPadrao::Inversos, "12 21 33 40 04 50", 2, 5 },
        { &mega, MedidaPadrao::Fibonacci, "01 02 03 04 34 55", 2, 5 },
        { &mega, MedidaPadrao::Multiplos, "05 10 11 15 22 33", 5, 3 },
        { &mega, MedidaPadrao::Multiplos, "05 10 11 15 22 33", 11, 3 },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TPadroesEstatistica::medir(c.dezenas, *c.jogo, c.medida, c.divisor), c.esperado)
            << c.dezenas;
    // A stored text with a piece that is not a number measures 0 instead of failing the whole tab.
    const ResultadoPadrao ruim
        = TPadroesEstatistica::gerar(numbered({ "02 xx 03", "02 03 05" }), mega, MedidaPadrao::Primos, 1, 2);
    // Newest first: contest 2 has three primes, and contest 1 with its "xx" gives 0.
    EXPECT_EQ(valores(ruim), (std::vector<int> { 3, 0 }));
    // "00" is the hundredth number: a multiple of 5 and of 2.
    EXPECT_EQ(TPadroesEstatistica::medir("00 03", stattest::game(0, 99, 20), MedidaPadrao::Multiplos, 5), 1);
}

TEST(PatternStatistics, SequenceTotalsNeverListOneAndPreviousResultReadsTheOlderDraw)
{
    const JogoEstatistica j = stattest::game(1, 60, 6, "Mega Sena");
    // Contest 1 runs 01 02 03 (3), contest 2 steps by four (0) and contest 3 runs 07 08 (2), so
    // one contest at each of 0, 2 and 3.
    const ResultadoPadrao s = TPadroesEstatistica::gerar(
        numbered({ "01 02 03 10 20 30", "05 09 13 17 21 25", "07 08 20 22 24 26" }), j,
        MedidaPadrao::Sequencia, 1, 3);
    EXPECT_EQ(totais(s.totais), (std::vector<std::pair<int, int>> { { 0, 1 }, { 2, 1 }, { 3, 1 } }));

    // Given out of order: the newest-first list decides which draw is "the one before".
    std::vector<SorteioEstatistica> draws
        = numbered({ "01 02 03 04 05 06", "01 02 10 11 12 13", "10 11 12 40 41 42" });
    // Swapping puts contest 3 first, yet the values follow contest order: 3 shares 10 11 12 with
    // 2, 2 shares 01 02 with 1, and 1 has no earlier draw, so 0.
    std::swap(draws[0], draws[2]);
    const ResultadoPadrao r = TPadroesEstatistica::gerar(draws, j, MedidaPadrao::ResultadoAnterior, 1, 3);
    EXPECT_EQ(valores(r), (std::vector<int> { 3, 2, 0 }));
    EXPECT_EQ(r.concursos.back().concurso, 1);
    EXPECT_EQ(r.media, 2.0); // (3 + 2) / 2 = 2.5
}

TEST(PatternStatistics, RegionalPatternsAndPerHouseMinMaxTotal)
{
    JogoEstatistica j = stattest::game(1, 6, 3, "Teste");
    // Three row houses and two column houses cover the six numbers of the card.
    j.casasH = { "01 02", "03 04", "05 06" };
    j.casasV = { "01 03 05", "02 04 06" };
    const auto draws = numbered({ "01 03 04", "02 05 06" });
    const ResultadoPadrao h = TPadroesEstatistica::gerar(draws, j, MedidaPadrao::LinhaRegional, 1, 2);
    ASSERT_EQ(h.concursos.size(), 2u);
    // Contest 2, 02 05 06, puts 1, 0 and 2 numbers in the houses 01 02, 03 04 and 05 06; contest
    // 1, 01 03 04, gives 1-2-0.
    EXPECT_EQ(h.concursos[0].texto, "1-0-2");
    EXPECT_EQ(h.concursos[1].texto, "1-2-0");
    // Each row holds the house, its least and most numbers in one contest, and a last field that
    // here equals the contests in which the house got a number: house 1 took one number both
    // times, so 1, 1 and 2.
    EXPECT_EQ(
        h.totais, (std::vector<TotalPadrao> { { 1, "", 1, 1, 2 }, { 2, "", 0, 2, 1 }, { 3, "", 0, 2, 1 } }));
    EXPECT_TRUE(h.resultado.empty());
    const ResultadoPadrao v = TPadroesEstatistica::gerar(draws, j, MedidaPadrao::ColunaRegional, 1, 2);
    // Contest 2 has 05 in the column 01 03 05 and 02 06 in the column 02 04 06.
    EXPECT_EQ(v.concursos[0].texto, "1-2");

    // The custom game's single empty house; with no draws the house keeps its starting 10 and 0.
    const JogoEstatistica vazio = stattest::game(1, 6, 3, "Personalizado");
    const ResultadoPadrao p = TPadroesEstatistica::gerar(draws, vazio, MedidaPadrao::LinhaRegional, 1, 2);
    EXPECT_EQ(p.concursos[0].texto, "0");
    EXPECT_EQ(p.totais, (std::vector<TotalPadrao> { { 1, "", 0, 0, 0 } }));
    EXPECT_EQ(TPadroesEstatistica::gerar({}, j, MedidaPadrao::ColunaRegional, 0, 0).totais.front(),
        (TotalPadrao { 1, "", 10, 0, 0 }));

    const TabelaExportacao t1
        = TPadroesEstatistica::exportacaoConcursos(h.concursos, MedidaPadrao::LinhaRegional, "Teste", 1, 2);
    EXPECT_EQ(t1.campos.back(), (CampoExportacao { "linha_regiao", false, 150 }));
    // The first export row is the newest contest, 2, with its numbers and house pattern.
    EXPECT_EQ(t1.linhas.front(), (std::vector<std::string> { "2", "01/01/2020", "02 05 06", "1-0-2" }));
    const TabelaExportacao t2
        = TPadroesEstatistica::exportacaoTotais(v.totais, MedidaPadrao::ColunaRegional, "Teste", 1, 2);
    EXPECT_EQ(t2.legendas.front(), "coluna=Coluna");
    EXPECT_EQ(t2.cabecalho, "Estatística Geral Coluna Regional da Teste do concurso 1 ao 2");
}

TEST(PatternStatistics, MultiplesTextsFollowTheDivisor)
{
    const JogoEstatistica j = stattest::game(1, 60, 6, "Quina");
    // The trailing 5 is the divisor: contest 1 has 05 and 10, contest 2 none, and the average over
    // the one non-zero contest is 2.
    const ResultadoPadrao r = TPadroesEstatistica::gerar(
        numbered({ "05 10 11 12 13", "01 02 03 04 06" }), j, MedidaPadrao::Multiplos, 1, 2, 5);
    EXPECT_EQ(r.resultado,
        "<font size=\"18\"><b>Resultado Quina entre os concursos 1 até 2</b></font><br><br>"
        "O total <i>mínimo</i> de múltiplos de 5 foi de <b>0</b> <br>"
        "A <i>média</i> de múltiplos de 5 foi de <b>2</b> <br>"
        "O total <i>máximo</i> de múltiplos de 5 foi <b>2</b> ");
    // Without a divisor the column name keeps an X and a leading space.
    EXPECT_EQ(TPadroesEstatistica::colunasConcursos(MedidaPadrao::Multiplos).back(), " Qtde Mult. X");
    EXPECT_EQ(TPadroesEstatistica::colunasConcursos(MedidaPadrao::Multiplos, 5).back(), "Qtde Mult. 5");
    // With a divisor every heading names it: columns, order boxes and export headers all read 5.
    EXPECT_EQ(TPadroesEstatistica::colunasTotais(MedidaPadrao::Multiplos, 5),
        (std::vector<std::string> { "GP Mult. 5", "Total " }));
    EXPECT_EQ(TPadroesEstatistica::itensOrdem1(MedidaPadrao::Multiplos, 5),
        (std::vector<std::string> { "Concurso", "Qtde Mult. 5" }));
    EXPECT_EQ(TPadroesEstatistica::itensOrdem2(MedidaPadrao::Multiplos, 5),
        (std::vector<std::string> { "GP Mult. 5", "Total" }));
    const TabelaExportacao t1
        = TPadroesEstatistica::exportacaoConcursos(r.concursos, MedidaPadrao::Multiplos, "Quina", 1, 2, 5);
    EXPECT_EQ(t1.cabecalho, "Estatística de Múltiplos de 5 da Quina do concurso 1 ao 2");
    EXPECT_EQ(t1.larguras, (std::vector<std::string> { "dezenas=14", "multiplos=22" }));
    EXPECT_EQ(t1.legendas.back(), "multiplos=Qtde Múltiplos ");
    const TabelaExportacao t2
        = TPadroesEstatistica::exportacaoTotais(r.totais, MedidaPadrao::Multiplos, "Quina", 1, 2, 5);
    EXPECT_EQ(t2.cabecalho, "Estatística Geral dos Múltiplos de 5 da Quina do concurso 1 ao 2");
    EXPECT_EQ(t2.larguras, (std::vector<std::string> { "grupo_multiplo=22" }));
}

TEST(PatternStatistics, OrderBoxesAndSumExport)
{
    const JogoEstatistica j = stattest::game(1, 60, 6, "Mega Sena");
    // Sums are 3, 61, 3 and 33 for contests 1 to 4.
    ResultadoPadrao r = TPadroesEstatistica::gerar(
        numbered({ "01 02", "30 31", "01 02", "10 11 12" }), j, MedidaPadrao::Soma, 1, 4);
    // Option 1 orders by value, highest first; option 0 goes back to contest order, newest first.
    TPadroesEstatistica::ordenarConcursos(r.concursos, MedidaPadrao::Soma, 1);
    EXPECT_EQ(valores(r), (std::vector<int> { 61, 33, 3, 3 }));
    TPadroesEstatistica::ordenarConcursos(r.concursos, MedidaPadrao::Soma, 0);
    EXPECT_EQ(r.concursos.front().concurso, 4);

    // Option 1 puts the largest total first: sum 3 came twice.
    TPadroesEstatistica::ordenarTotais(r.totais, MedidaPadrao::Soma, 1);
    EXPECT_EQ(r.totais.front(), (TotalPadrao { 3, "", 0, 0, 2 }));
    TPadroesEstatistica::ordenarTotais(r.totais, MedidaPadrao::Soma, 0); // Soma: descending too
    EXPECT_EQ(totais(r.totais), (std::vector<std::pair<int, int>> { { 61, 1 }, { 33, 1 }, { 3, 2 } }));
    std::vector<TotalPadrao> p { { 3, "", 0, 0, 1 }, { 0, "", 0, 0, 5 } };
    // For Primos option 0 orders values ascending, unlike Soma, so 0 comes before 3.
    TPadroesEstatistica::ordenarTotais(p, MedidaPadrao::Primos, 0);
    EXPECT_EQ(p.front().valor, 0);

    const TabelaExportacao t1
        = TPadroesEstatistica::exportacaoConcursos(r.concursos, MedidaPadrao::Soma, "Mega Sena", 1, 4);
    EXPECT_EQ(t1.cabecalho, "Estatística de Soma da Mega Sena do concurso 1 ao 4");
    EXPECT_EQ(t1.campos.size(), 4u);
    EXPECT_EQ(t1.campos[2], (CampoExportacao { "dezenas", false, 255 }));
    // The numbers column is never narrower than 8.
    EXPECT_EQ(t1.larguras, (std::vector<std::string> { "dezenas=8", "data=10", "soma=5" }));
    // Row cells are contest, date, numbers and sum, with contest 4 first after the sort back to
    // newest first.
    EXPECT_EQ(t1.linhas.front(), (std::vector<std::string> { "4", "01/01/2020", "10 11 12", "33" }));
    const TabelaExportacao t2
        = TPadroesEstatistica::exportacaoTotais(r.totais, MedidaPadrao::Soma, "Mega Sena", 1, 4);
    EXPECT_EQ(t2.legendas, (std::vector<std::string> { "total=Total", "soma=Soma" }));
    EXPECT_EQ(t2.nomeArquivo, "estatistica_geral_soma_dezenas");
}
