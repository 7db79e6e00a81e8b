// Zona Premiada Mega Sena: positions, intervals and the positioned file.

#include "core/combo/Binomial.h"
#include "core/combo/TComboSet.h"
#include "core/progress/Progress.h"
#include "engine/statistics/TZonaPremiada.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <random>

using namespace vtx;

namespace {

CombinacaoMega ler(const char* t)
{
    return *TZonaPremiada::lerTexto(t);
}

// Stops as soon as the walk starts: the first combination is the one at which the stop is seen.
class ParaNoInicio final : public Progress {
public:
    void begin(std::int64_t) override { cancel(); }
};

} // namespace

TEST(PrizeZones, PositionsOfKnownCombinationsAndBack)
{
    EXPECT_EQ(TZonaPremiada::kTotal, *binomialExact(60, 6));
    const std::pair<const char*, std::int64_t> casos[] = {
        { "01 02 03 04 05 06", 1 },
        { "01 02 03 04 05 07", 2 },
        { "01 02 03 04 06 07", 56 },
        { "01 56 57 58 59 60", 5006386 }, // the last that begins with 01
        { "02 03 04 05 06 07", 5006387 },
        { "55 56 57 58 59 60", 50063860 },
    };
    for (const auto& [texto, pos] : casos) {
        EXPECT_EQ(TZonaPremiada::posicao(ler(texto)), pos) << texto;
        EXPECT_EQ(TZonaPremiada::texto(TZonaPremiada::combinacao(pos)), texto);
    }
    EXPECT_THROW(TZonaPremiada::combinacao(0), std::out_of_range);
    EXPECT_THROW(TZonaPremiada::combinacao(TZonaPremiada::kTotal + 1), std::out_of_range);
}

TEST(PrizeZones, PositionIsTheRankInTheEnumeratorsOrder)
{
    TComboSet combos;
    combos.Setup(6, 60, 0);
    std::int64_t p = 0;
    CombinacaoMega c {};
    while (p < 300000 && combos.Next()) {
        ++p;
        std::copy(combos.Selection(), combos.Selection() + 6, c.begin());
        ASSERT_EQ(TZonaPremiada::posicao(c), p);
    }
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::int64_t> any(1, TZonaPremiada::kTotal);
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t pos = any(rng);
        const CombinacaoMega x = TZonaPremiada::combinacao(pos);
        ASSERT_TRUE(std::is_sorted(x.begin(), x.end()));
        ASSERT_EQ(TZonaPremiada::posicao(x), pos);
    }
}

TEST(PrizeZones, OnlyCombinationTextsAreRead)
{
    EXPECT_TRUE(TZonaPremiada::lerTexto("04 07 15 23 33 45  "));
    for (const char* t : { "04 07 15 23 33", "04 07 15 23 33 45 60", "07 04 15 23 33 45", "04 04 15 23 33 45",
             "00 07 15 23 33 45", "04 07 15 23 33 61", "04  07 15 23 33 45", " 04 07 15 23 33 45",
             "4 07 15 23 33 45 " })
        EXPECT_FALSE(TZonaPremiada::lerTexto(t)) << t;
}

TEST(PrizeZones, StatisticCountsDrawsPerIntervalAndSkipsRepeatsAndBadTexts)
{
    const std::vector<SorteioEstatistica> draws {
        { 5, "", "01 02 03 04 05 06", "" },
        { 2, "", "55 56 57 58 59 60  ", "" },
        { 3, "", "02 03 04 05 06 07", "" },
        { 9, "", "01 02 03 04 05 06", "" }, // repeats contest 5
        { 4, "", "01 02 03 04 05", "" },
        { 7, "", "01 56 57 58 59 60", "" },
    };
    const ResultadoZona r = TZonaPremiada::gerar(draws, 10);
    EXPECT_EQ(r.posicoes,
        (std::vector<PosicaoSorteio> { { 2, "55 56 57 58 59 60", 50063860 },
            { 3, "02 03 04 05 06 07", 5006387 }, { 5, "01 02 03 04 05 06", 1 },
            { 7, "01 56 57 58 59 60", 5006386 } }));
    EXPECT_EQ(r.ignorados, (std::vector<int> { 4, 9 }));
    ASSERT_EQ(r.intervalos.size(), 10u);
    EXPECT_EQ(r.intervalos[0], (IntervaloZona { 1, 5006386, 2 }));
    EXPECT_EQ(r.intervalos[1], (IntervaloZona { 5006387, 10012772, 1 }));
    EXPECT_EQ(r.intervalos[5].qtde, 0);
    EXPECT_EQ(r.intervalos[9], (IntervaloZona { 45057475, 50063860, 1 }));
    EXPECT_EQ(r.intervalos[0].texto(), "1 até 5006386");
    EXPECT_EQ(r.intervalos[0].rotulo(), "1-5006386");
    for (int a : { 5, 20 })
        EXPECT_EQ(TZonaPremiada::gerar(draws, a).intervalos.back().fim, TZonaPremiada::kTotal);
    EXPECT_EQ(TZonaPremiada::gerar(draws, 5).intervalos[0].fim, 10012772);

    const TabelaExportacao t = TZonaPremiada::exportacao(r);
    EXPECT_EQ(t.cabecalho, "Estatística de Zona Premiada Mega Sena Mega Sena");
    ASSERT_EQ(t.linhas.size(), 4u + 2u + 10u);
    EXPECT_EQ(t.linhas[0], (std::vector<std::string> { "2", "55 56 57 58 59 60", "50063860" }));
    EXPECT_EQ(t.linhas[4], (std::vector<std::string> { "", "", "" }));
    EXPECT_EQ(t.linhas[5], (std::vector<std::string> { "Posição de Intervalo", "Qtde", "" }));
    EXPECT_EQ(t.linhas[6], (std::vector<std::string> { "1 até 5006386", "2", "" }));
}

TEST(PrizeZones, IntervalListRefusesOverlapsAndReversedRanges)
{
    const std::vector<IntervaloPosicao> lista { { 1, 3 } };
    EXPECT_EQ(TZonaPremiada::verificarIntervalo(lista, 3, 5)->titulo, "Valor Menor");
    EXPECT_FALSE(TZonaPremiada::verificarIntervalo(lista, 4, 5));
    EXPECT_FALSE(TZonaPremiada::verificarIntervalo(lista, 4, 4));
    EXPECT_EQ(TZonaPremiada::verificarIntervalo(lista, 6, 5)->titulo, "Valor Maior");
    EXPECT_EQ(TZonaPremiada::verificarIntervalo({}, 6, 5)->titulo, "Valor Maior");
    EXPECT_FALSE(TZonaPremiada::verificarIntervalo({}, 1, 1));
    EXPECT_EQ(TZonaPremiada::verificarArquivo("", lista)->titulo, "Arquivo Não Mencionado");
    EXPECT_EQ(TZonaPremiada::verificarArquivo("x.txt", {})->titulo, "Campos Não Preeenchidos");
    EXPECT_FALSE(TZonaPremiada::verificarArquivo("x.txt", lista));
}

TEST(PrizeZones, PositionedFileHoldsTheIntervalsCombinationsWithoutFinalLineBreak)
{
    vtxtest::TempDir dir;
    const auto file = dir / "pos.txt";
    const std::string titulo = "COMBINA\xC7\xD5"
                               "ES POSICIONADAS MEGA SENA\r\n----------------------------------";
    NullProgress progresso;
    progresso.cancel(); // an earlier stop does not cut this run short
    vtxtest::writeFile(file, "older and longer content that is replaced");
    ArquivoPosicionado r = TZonaPremiada::gravarArquivo(file, { { 1, 3 }, { 4, 5 } }, progresso);
    EXPECT_EQ(r.linhas, 5);
    EXPECT_FALSE(r.cancelado);
    EXPECT_EQ(vtxtest::readFile(file),
        titulo
            + "\r\n01 02 03 04 05 06\r\n01 02 03 04 05 07\r\n01 02 03 04 05 08\r\n01 02 03 04 05 09"
              "\r\n01 02 03 04 05 10");

    // Crossing from the last combination with 01 to the first with 02; and a one-position interval.
    r = TZonaPremiada::gravarArquivo(file, { { 5006385, 5006387 }, { 50063860, 50063860 } }, progresso);
    EXPECT_EQ(r.linhas, 4);
    EXPECT_EQ(vtxtest::readFile(file),
        titulo + "\r\n01 55 57 58 59 60\r\n01 56 57 58 59 60\r\n02 03 04 05 06 07\r\n55 56 57 58 59 60");

    // A stop ends after the combination at which it is seen and keeps what was written.
    ParaNoInicio para;
    r = TZonaPremiada::gravarArquivo(file, { { 10, 20 } }, para);
    EXPECT_TRUE(r.cancelado);
    EXPECT_EQ(r.linhas, 1);
    EXPECT_EQ(vtxtest::readFile(file), titulo + "\r\n01 02 03 04 05 15");

    // A list out of order still writes each position once, ascending.
    r = TZonaPremiada::gravarArquivo(file, { { 2, 3 }, { 1, 4 } }, progresso);
    EXPECT_EQ(r.linhas, 3);
    EXPECT_EQ(
        vtxtest::readFile(file), titulo + "\r\n01 02 03 04 05 07\r\n01 02 03 04 05 08\r\n01 02 03 04 05 09");
}

TEST(PrizeZones, OwnBetIsReadInAnyOrderAndPlacedAmongTheDraws)
{
    const struct {
        const char* texto;
        bool valida;
    } casos[] = { { "60 59 58 57 56 55", true }, { "4,15;23-38 41 57", true }, { "01 02 03 04 05", false },
        { "01 02 03 04 05 06 07", false }, { "01 01 02 03 04 05", false }, { "00 01 02 03 04 05", false },
        { "01 02 03 04 05 61", false }, { "01 02 03 04 05 x6", false }, { "", false } };
    for (const auto& c : casos)
        EXPECT_EQ(TZonaPremiada::lerAposta(c.texto).has_value(), c.valida) << c.texto;

    const CombinacaoMega ultima = *TZonaPremiada::lerAposta("60 59 58 57 56 55");
    PosicaoAposta p = TZonaPremiada::posicaoAposta(ultima, 20, nullptr);
    EXPECT_EQ(p.posicao, TZonaPremiada::kTotal);
    EXPECT_EQ(p.intervalo, 20);
    EXPECT_EQ(p.fim, TZonaPremiada::kTotal);
    EXPECT_EQ(p.sorteiosNoIntervalo, -1);

    // Interval and nearest draw agree with the statistic's own counting.
    const std::vector<SorteioEstatistica> draws = { { 1, "", "01 02 03 04 05 06", "" },
        { 2, "", "10 20 30 40 50 60", "" }, { 3, "", "02 03 04 05 06 07", "" } };
    const ResultadoZona r = TZonaPremiada::gerar(draws, 5);
    const CombinacaoMega aposta = *TZonaPremiada::lerAposta("07 05 04 03 02 01");
    p = TZonaPremiada::posicaoAposta(aposta, 5, &r);
    EXPECT_EQ(p.posicao, 2);
    EXPECT_EQ(p.intervalo, 1);
    EXPECT_EQ(p.sorteiosNoIntervalo, r.intervalos[0].qtde);
    ASSERT_TRUE(p.maisProximo.has_value());
    EXPECT_EQ(p.maisProximo->concurso, 1);
    const std::string t = TZonaPremiada::textoAposta(p);
    EXPECT_NE(t.find("posição 2 de 50.063.860"), std::string::npos) << t;
    EXPECT_NE(t.find("concurso 1 (01 02 03 04 05 06), a 1 posição."), std::string::npos) << t;
}
