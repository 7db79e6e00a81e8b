// The checking report, line by line: one small case per game, and the edge cases of counting and
// listing.

#include "CheckingTestSupport.h"
#include "core/catalog/Games.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/TConferenciaResultado.h"
#include "engine/checking/TRelatorioConferencia.h"

#include <gtest/gtest.h>

using namespace vtx;

namespace {

struct GoldenCase {
    const char* nome;
    int jogo;
    const char* texto;
    std::vector<std::string> cartelas;
    const char* resultado;
    int modo;
    int alvo;
    std::string timeMes;
    bool dezenas;
    int bilhetes; // 0: no ticket locations
    int premInicio, premFim;
    std::map<int, double> precos;
    std::map<int, double> tabela;
    const char* corpo; // everything after the header
};

std::string header(const char* texto)
{
    return std::string("\n   CONFERÊNCIA VANTRIX\n   Site: www.vantrix.com.br\n   Data: 01/02/2026\n   Jogo "
                       "Selecionado: ")
        + texto + "\n\n\n";
}

std::vector<std::string> run(const GoldenCase& c)
{
    TDadosPremio d;
    d.premInicio = c.premInicio;
    d.premFim = c.premFim;
    d.precos = c.precos;
    for (const auto& [k, v] : c.tabela)
        d.tabela[static_cast<std::size_t>(k)] = v;
    d.premiacaoMes = 2.5;
    d.premiacaoTime = 8.5;
    TOpcoesConferencia o;
    o.jogo = c.jogo;
    o.textoJogo = c.texto;
    o.data = "01/02/2026";
    o.modo = c.modo;
    o.alvo = c.alvo;
    o.resultado = c.resultado;
    o.timeMes = c.timeMes;
    o.incluirDezenas = c.dezenas;
    o.incluirBilhetes = c.bilhetes > 0;
    o.jogosBilhete = c.bilhetes > 0 ? c.bilhetes : 1;
    TPremiacaoCustomizada p = vtxtest::installedPrizes();
    return TRelatorioConferencia::gerar(c.cartelas, o, d, p);
}

const char* const kLotomaniaZero = "21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 "
                                   "45 46 47 48 49 50 51 52 53 54 55 56 "
                                   "57 58 59 60 61 62 63 64 65 66 67 68 69 70";
const char* const kLotomania15 = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 51 52 53 54 55 56 57 58 59 60 "
                                 "61 62 63 64 65 66 67 68 69 70 71 "
                                 "72 73 74 75 76 77 78 79 80 81 82 83 84 85";
const char* const kLotomaniaResult = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20";

const std::vector<GoldenCase>& goldenCases()
{
    static const std::vector<GoldenCase> cases {
        { "MegaSena", kMegaSena, "Mega Sena",
            { "01 02 03 04 05 07 08", "10 11 12 13 14 15", "", "01 02 03 04 50 51" }, "01 02 03 04 05 06", 5,
            4, "", true, 2, 4, 6, { { 6, 6.0 }, { 7, 42.0 } }, { { 4, 1000.5 }, { 5, 50000 }, { 6, 1e7 } },
            // The 7-number line's extra prizes (5-1,4-5) come first, then its own 5 hits.
            "   CARTELAS PREMIADAS\n   ==================\n\n"
            "   05 Pontos Na Cartela 00000001\n   Cartela: 01 02 03 04 05 07 08\n   Bilhete 1 - Jogo A\n\n"
            "   04 Pontos Na Cartela 00000001\n   Cartela: 01 02 03 04 05 07 08\n   Bilhete 1 - Jogo A\n\n"
            "   04 Pontos Na Cartela 00000001\n   Cartela: 01 02 03 04 05 07 08\n   Bilhete 1 - Jogo A\n\n"
            "   04 Pontos Na Cartela 00000001\n   Cartela: 01 02 03 04 05 07 08\n   Bilhete 1 - Jogo A\n\n"
            "   04 Pontos Na Cartela 00000001\n   Cartela: 01 02 03 04 05 07 08\n   Bilhete 1 - Jogo A\n\n"
            "   04 Pontos Na Cartela 00000001\n   Cartela: 01 02 03 04 05 07 08\n   Bilhete 1 - Jogo A\n\n"
            "   05 Pontos Na Cartela 00000001\n   Cartela: 01 02 03 04 05 07 08\n   Bilhete 1 - Jogo A\n\n"
            "   04 Pontos Na Cartela 00000004\n   Cartela: 01 02 03 04 50 51\n   Bilhete 2 - Jogo B\n"
            "\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000006 Cartelas com 04 Pontos => R$ 6.003,00\n"
            "   00000002 Cartelas com 05 Pontos => R$ 100.000,00\n"
            "   00000000 Cartelas com 06 Pontos => R$ 0,00\n"
            "\n   TOTAL DA PREMIAÇÃO: R$ 106.003,00\n     VALOR TOTAL JOGO: R$ 54,00\n"
            "   ------------------------------------------------------------\n                SALDO: R$ "
            "105.949,00\n\n\n" },
        { "Quina", kQuina, "Quina", { "01 02 03 04 05", "06 07 08 09 10 11" }, "01 02 03 70 80", 5, 2, "",
            false, 0, 2, 5, { { 5, 3.0 }, { 6, 18.0 } }, { { 2, 4 }, { 3, 60 }, { 4, 7000 }, { 5, 1e6 } },
            "   CARTELAS PREMIADAS\n   ==================\n\n   03 Pontos Na Cartela 00000001\n\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000000 Cartelas com 02 Pontos => R$ 0,00\n   00000001 Cartelas com 03 Pontos => R$ 60,00\n"
            "   00000000 Cartelas com 04 Pontos => R$ 0,00\n   00000000 Cartelas com 05 Pontos => R$ 0,00\n"
            "\n   TOTAL DA PREMIAÇÃO: R$ 60,00\n     VALOR TOTAL JOGO: R$ 21,00\n"
            "   ------------------------------------------------------------\n                SALDO: R$ "
            "39,00\n\n\n" },
        { "DuplaSena", kDuplaSena, "Dupla Sena", { "01 02 03 04 05 06" }, "01 02 03 10 20 30", 1, 3, "",
            false, 0, 3, 6, { { 6, 2.5 } }, { { 3, 2.5 } },
            "   CARTELAS PREMIADAS\n   ==================\n\n   03 Pontos Na Cartela 00000001\n\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000001 Cartelas com 03 Pontos => R$ 2,50\n   00000000 Cartelas com 04 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 05 Pontos => R$ 0,00\n   00000000 Cartelas com 06 Pontos => R$ 0,00\n"
            "\n   TOTAL DA PREMIAÇÃO: R$ 2,50\n     VALOR TOTAL JOGO: R$ 2,50\n"
            "   ------------------------------------------------------------\n                SALDO: R$ "
            "0,00\n\n\n" },
        { "Lotomania", kLotomania, "Lotomania", { kLotomaniaZero, kLotomania15 }, kLotomaniaResult, 5, 15, "",
            false, 0, 15, 20, { { 50, 3.0 } }, { { 0, 100 }, { 15, 5 } },
            "   CARTELAS PREMIADAS\n   ==================\n\n"
            "   00 Pontos Na Cartela 00000001\n   15 Pontos Na Cartela 00000002\n\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000001 Cartelas com 00 Pontos => R$ 100,00\n"
            "   00000001 Cartelas com 15 Pontos => R$ 5,00\n   00000000 Cartelas com 16 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 17 Pontos => R$ 0,00\n   00000000 Cartelas com 18 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 19 Pontos => R$ 0,00\n   00000000 Cartelas com 20 Pontos => R$ 0,00\n"
            "\n   TOTAL DA PREMIAÇÃO: R$ 105,00\n     VALOR TOTAL JOGO: R$ 6,00\n"
            "   ------------------------------------------------------------\n                SALDO: R$ "
            "99,00\n\n\n" },
        { "Lotofacil", kLotofacil, "Lotofácil", { "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15" },
            "01 02 03 04 05 06 07 08 09 10 11 16 17 18 19", 5, 11, "", false, 0, 11, 15, { { 15, 3.5 } },
            { { 11, 7 } },
            "   CARTELAS PREMIADAS\n   ==================\n\n   11 Pontos Na Cartela 00000001\n\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000001 Cartelas com 11 Pontos => R$ 7,00\n   00000000 Cartelas com 12 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 13 Pontos => R$ 0,00\n   00000000 Cartelas com 14 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 15 Pontos => R$ 0,00\n"
            "\n   TOTAL DA PREMIAÇÃO: R$ 7,00\n     VALOR TOTAL JOGO: R$ 3,50\n"
            "   ------------------------------------------------------------\n                SALDO: R$ "
            "3,50\n\n\n" },
        { "Timemania", kTimemania, "TimeMania", { "01 02 03 04 05 06 07 08 09 10 | FLAMENGO/RJ" },
            "01 02 03 20 30 40 50", 5, 3, "FLAMENGO/RJ", true, 0, 3, 7, { { 10, 3.5 } }, { { 3, 3.5 } },
            "   CARTELAS PREMIADAS\n   ==================\n\n"
            "   03 Pontos Na Cartela 00000001\n   Cartela: 01 02 03 04 05 06 07 08 09 10\n\n\n"
            "   CARTELAS PREMIADAS C/ TIME DO CORAÇÃO\n   =====================================\n\n"
            "   Cartela: 00000001 com 00000001 premiação\n\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000001 Cartelas com 03 Pontos => R$ 3,50\n   00000000 Cartelas com 04 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 05 Pontos => R$ 0,00\n   00000000 Cartelas com 06 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 07 Pontos => R$ 0,00\n"
            "   00000001 Premiações Time Coração=> R$ 8,50\n"
            "\n   TOTAL DA PREMIAÇÃO: R$ 12,00\n     VALOR TOTAL JOGO: R$ 3,50\n"
            "   ------------------------------------------------------------\n                SALDO: R$ "
            "8,50\n\n\n" },
        // Without "Incluir dezenas" the month section is left out; its prizes still count.
        { "DiaDeSorte", kDiaDeSorte, "Dia de Sorte", { "01 02 03 04 05 06 07 08 | MARÇO" },
            "01 02 03 04 10 11 12", 5, 4, "MARÇO", false, 0, 4, 7, { { 8, 20.0 } }, { { 4, 5 } },
            "   CARTELAS PREMIADAS\n   ==================\n\n"
            "   04 Pontos Na Cartela 00000001\n   04 Pontos Na Cartela 00000001\n"
            "   04 Pontos Na Cartela 00000001\n   04 Pontos Na Cartela 00000001\n\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000004 Cartelas com 04 Pontos => R$ 20,00\n   00000000 Cartelas com 05 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 06 Pontos => R$ 0,00\n   00000000 Cartelas com 07 Pontos => R$ 0,00\n"
            "   00000008 Premiações Mes Sorte   => R$ 20,00\n"
            "\n   TOTAL DA PREMIAÇÃO: R$ 40,00\n     VALOR TOTAL JOGO: R$ 20,00\n"
            "   ------------------------------------------------------------\n                SALDO: R$ "
            "20,00\n\n\n" },
        { "SuperSete", kSuperSete, "Super Sete", { "13 25 31 40 52 69 77" }, "13 25 31 41 53 60 70", 5, 3, "",
            true, 1, 3, 7, { { 7, 2.5 } }, { { 3, 5 } },
            "   CARTELAS PREMIADAS\n   ==================\n\n"
            "   03 Pontos Na Cartela 00000001\n   Cartela: 13 25 31 40 52 69 77\n   Bilhete: Jogo A1\n\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000001 Cartelas com 03 Pontos => R$ 5,00\n   00000000 Cartelas com 04 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 05 Pontos => R$ 0,00\n   00000000 Cartelas com 06 Pontos => R$ 0,00\n"
            "   00000000 Cartelas com 07 Pontos => R$ 0,00\n"
            "\n   TOTAL DA PREMIAÇÃO: R$ 5,00\n     VALOR TOTAL JOGO: R$ 2,50\n"
            "   ------------------------------------------------------------\n                SALDO: R$ "
            "2,50\n\n\n" },
        // 3 numbers without a trevo are no prize; 4 numbers without a trevo are tier 41.
        { "Milionaria", kMilionaria, "Milionária",
            { "01 02 03 04 05 06 | 1 2", "01 02 03 30 31 32 | 4 5", "01 02 03 04 40 41 | 4 5" },
            "01 02 03 04 10 20 | 1 3", 5, 2, "", false, 0, 2, 6, { { 6, 6.0 } }, { { 41, 100 }, { 62, 1e8 } },
            "   CARTELAS PREMIADAS\n   ==================\n\n"
            "   04 Pontos + 1 Trevo Na Cartela 00000001\n   04 Pontos + 0 Trevos Na Cartela 00000003\n\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000000 Cartelas com 06 Pontos com trevo com 2 pontos        => R$ 0,00\n"
            "   00000000 Cartelas com 06 Pontos com trevo com 1 ponto ou zero => R$ 0,00\n"
            "   00000000 Cartelas com 05 Pontos com trevo com 2 pontos        => R$ 0,00\n"
            "   00000000 Cartelas com 05 Pontos com trevo com 1 ponto ou zero => R$ 0,00\n"
            "   00000000 Cartelas com 04 Pontos com trevo com 2 pontos        => R$ 0,00\n"
            "   00000002 Cartelas com 04 Pontos com trevo com 1 ponto ou zero => R$ 200,00\n"
            "   00000000 Cartelas com 03 Pontos com trevo com 2 pontos        => R$ 0,00\n"
            "   00000000 Cartelas com 03 Pontos com trevo com 1 ponto         => R$ 0,00\n"
            "   00000000 Cartelas com 02 Pontos com trevo com 2 pontos        => R$ 0,00\n"
            "   00000000 Cartelas com 02 Pontos com trevo com 1 ponto         => R$ 0,00\n"
            "\n   TOTAL DA PREMIAÇÃO: R$ 200,00\n     VALOR TOTAL JOGO: R$ 18,00\n"
            "   ------------------------------------------------------------\n                SALDO: R$ "
            "182,00\n\n\n" },
        // No money lines, no totals, no balance.
        { "Personalizado", kPersonalizado, "Personalizado", { "01 02 03 04 05 06" }, "01 02 03 04 50 60", 5,
            4, "", false, 0, 4, 6, { { 6, 6.0 } }, { { 4, 1000 } },
            "   CARTELAS PREMIADAS\n   ==================\n\n   04 Pontos Na Cartela 00000001\n\n\n"
            "   RESUMO GERAL DAS PREMIAÇÕES\n   ===========================\n\n"
            "   00000001 Cartelas com 04 Pontos\n   00000000 Cartelas com 05 Pontos\n"
            "   00000000 Cartelas com 06 Pontos\n" },
    };
    return cases;
}

} // namespace

class ConferenciaGolden : public ::testing::TestWithParam<GoldenCase> { };

TEST_P(ConferenciaGolden, ReportLineByLine)
{
    const GoldenCase& c = GetParam();
    EXPECT_EQ(vtxtest::joined(run(c)), header(c.texto) + c.corpo);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ConferenciaGolden, ::testing::ValuesIn(goldenCases()),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(Conferencia, ZeroHitLinesAreListedUnderLessThanOneButNeverCounted)
{
    TConferenciaResultado c;
    c.SelecionarJogo(kMegaSena);
    c.DefinirBusca(checking::kMenor);
    c.DefinirResultado("01 02 03 04 05 06");
    c.Cartelas() = { "10 11 12 13 14 15", "01 11 12 13 14 15" };
    const TRelatorioPremiacoes& r = c.Conferir(1);
    ASSERT_EQ(r.premiadas.Quantidade(), 1);
    EXPECT_EQ(r.premiadas.Pontos(0), 0);
    EXPECT_EQ(r.premiadas.NumeroCartela(0), 1);
    EXPECT_EQ(r.contagens[0], 0);
    EXPECT_EQ(r.contagens[1], 1);
}

TEST(Conferencia, LotomaniaZeroHitsListedTwiceWhenTheModeAlsoPasses)
{
    GoldenCase c = goldenCases()[3];
    c.modo = checking::kMenor;
    c.alvo = 1;
    c.cartelas = { kLotomaniaZero };
    const std::string out = vtxtest::joined(run(c));
    EXPECT_NE(
        out.find("   00 Pontos Na Cartela 00000001\n   00 Pontos Na Cartela 00000001\n"), std::string::npos)
        << out;
    // Counted once, by the 0-hit prize.
    EXPECT_NE(out.find("   00000001 Cartelas com 00 Pontos => R$ 100,00\n"), std::string::npos) << out;
}

TEST(Conferencia, NoPrizedEntriesGoesStraightToTheSummary)
{
    GoldenCase c = goldenCases()[1];
    c.cartelas = { "06 07 08 09 10", "" };
    const std::string out = vtxtest::joined(run(c));
    EXPECT_EQ(out.find("CARTELAS PREMIADAS"), std::string::npos);
    EXPECT_NE(out.find(header("Quina") + "   RESUMO GERAL DAS PREMIAÇÕES\n"), std::string::npos) << out;
    // The blank line costs nothing.
    EXPECT_NE(out.find("     VALOR TOTAL JOGO: R$ 3,00\n"), std::string::npos) << out;
}

TEST(Conferencia, MonthSectionWithPrizesButNoPrizedEntries)
{
    GoldenCase c = goldenCases()[6];
    c.dezenas = true;
    c.cartelas = { "20 21 22 23 24 25 26 | MARÇO", "20 21 22 23 24 25 26 | ABRIL" };
    c.timeMes = "Março"; // the chosen item is compared in upper case
    const std::string out = vtxtest::joined(run(c));
    EXPECT_NE(
        out.find(header("Dia de Sorte")
            + "   CARTELAS PREMIADAS C/ MES DO DIA DE SORTE\n   =========================================\n\n"
              "   Cartela: 00000001 com 00000001 premiação\n\n\n   RESUMO GERAL"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("   00000001 Premiações Mes Sorte   => R$ 2,50\n"), std::string::npos) << out;
}

TEST(Conferencia, StopKeepsTheLinesCheckedSoFar)
{
    TConferenciaResultado c;
    c.SelecionarJogo(kMegaSena);
    c.DefinirResultado("01 02 03 04 05 06");
    c.DefinirPrecos({ { 6, 6.0 } });
    c.Cartelas() = std::vector<std::string>(1000, "01 02 03 04 10 11");
    int vistas = 0;
    c.OnCartela = [&](int, int, int, int, const std::string&, const std::string&) {
        if (++vistas == 10)
            c.Parar();
    };
    const TRelatorioPremiacoes& r = c.Conferir(4);
    EXPECT_EQ(r.contagens[4], 10);
    EXPECT_EQ(r.premiadas.Quantidade(), 10);
    EXPECT_EQ(c.TotalCusto(), 60.0L);
}
