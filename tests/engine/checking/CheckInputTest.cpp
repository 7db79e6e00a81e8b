// Bets and results are read against their game before hits are counted: unpadded numbers become
// the two-digit tokens (so "1" never matches inside "10"), and what cannot be a bet or a draw of
// the game is refused with the line and the reason instead of being priced at nothing.

#include "CheckingTestSupport.h"
#include "core/catalog/Games.h"
#include "engine/checking/CheckInput.h"
#include "engine/checking/TDadosPremio.h"
#include "engine/checking/TPremiacaoCustomizada.h"
#include "engine/checking/TRelatorioConferencia.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vtx;

namespace {

CheckGame mega()
{
    return CheckGame { kMegaSena, "Mega Sena", 1, 60, 6, 20, 6 };
}

CheckGame game(int jogo)
{
    switch (jogo) {
    case kLotomania:
        return CheckGame { kLotomania, "Lotomania", 0, 99, 50, 50, 20 };
    case kDiaDeSorte:
        return CheckGame { kDiaDeSorte, "Dia de Sorte", 1, 31, 7, 15, 7 };
    case kSuperSete:
        return CheckGame { kSuperSete, "Super Sete", 10, 79, 7, 21, 7 };
    case kMilionaria:
        return CheckGame { kMilionaria, "+Milionária", 1, 50, 6, 6, 6 };
    default:
        return mega();
    }
}

} // namespace

TEST(CheckInput, UnpaddedNumbersAreNormalisedBeforeCounting)
{
    std::string erro;
    EXPECT_EQ(CheckInput::resultado(mega(), "52 41 33 30 5 4", erro), "04 05 30 33 41 52");
    EXPECT_EQ(CheckInput::resultado(mega(), "4;5;30;33;41;52", erro), "04 05 30 33 41 52");

    // The report of "1 2 3 4 5 6" against "10 20 30 40 50 60": no hit, and the bet costs its price.
    std::vector<std::string> bets { "1 2 3 4 5 6" };
    CheckInputError e;
    ASSERT_TRUE(CheckInput::apostas(mega(), bets, e));
    EXPECT_EQ(bets[0], "01 02 03 04 05 06");
    TOpcoesConferencia op;
    op.jogo = kMegaSena;
    op.alvo = 4;
    op.resultado = *CheckInput::resultado(mega(), "10 20 30 40 50 60", erro);
    TDadosPremio dados;
    dados.premInicio = 4;
    dados.premFim = 6;
    dados.tabela[6] = 83986529.29;
    dados.precos[6] = 6.0;
    TPremiacaoCustomizada premiacao = vtxtest::installedPrizes();
    const std::vector<std::string> report = TRelatorioConferencia::gerar(bets, op, dados, premiacao);
    const auto has = [&](const std::string& s) { return std::find(report.begin(), report.end(), s) != report.end(); };
    EXPECT_TRUE(has("   00000000 Cartelas com 06 Pontos => R$ 0,00"));
    EXPECT_TRUE(has("     VALOR TOTAL JOGO: R$ 6,00"));
}

TEST(CheckInput, ResultsThatCannotBeADrawAreRefused)
{
    struct Case {
        int jogo;
        const char* texto;
        const char* parteDoErro;
    };
    const Case cases[] = {
        { kMegaSena, "01 02 03 04 05 06 07 08", "tem 6 números; foram informados 8" },
        { kMegaSena, "01 02 03", "foram informados 3" },
        { kMegaSena, "01 02 03 04 05 61", "61 não existe" },
        { kMegaSena, "01 02 03 04 05 05", "05 se repete" },
        { kMegaSena, "01 02 03 04 05 x6", "\"x6\" não é um número" },
        { kMilionaria, "01 02 03 04 05 06", "separados por \"|\"" },
        { kMilionaria, "01 02 03 04 05 06 | 1 7", "trevo \"7\" não existe" },
        { kSuperSete, "10 21 32 43 54 65 66", "7 colunas" },
    };
    for (const Case& c : cases) {
        std::string erro;
        EXPECT_FALSE(CheckInput::resultado(game(c.jogo), c.texto, erro)) << c.texto;
        EXPECT_NE(erro.find(c.parteDoErro), std::string::npos) << c.texto << " -> " << erro;
    }
    std::string erro;
    EXPECT_EQ(CheckInput::resultado(game(kLotomania), "100 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19", erro),
        "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19");
    EXPECT_EQ(CheckInput::resultado(game(kMilionaria), "6 5 4 3 2 1 | 02 1", erro), "01 02 03 04 05 06 | 1 2");
    EXPECT_EQ(CheckInput::resultado(game(kDiaDeSorte), "1 2 3 4 5 6 7 | MARÇO", erro), "01 02 03 04 05 06 07");
    EXPECT_EQ(CheckInput::resultado(game(kDiaDeSorte), "1 2 3 4 5 6 7 | MARÇO", erro, true),
        "01 02 03 04 05 06 07 | MARÇO");
}

TEST(CheckInput, BetFilesOfAnotherGameAreRefusedWithTheLine)
{
    // A Mega Sena file checked as Dia de Sorte: six numbers, some above 31.
    std::vector<std::string> lines { "01 02 03 04 05 06 07 | MAIO", "", "05 12 33 41 52 60" };
    CheckInputError e;
    EXPECT_FALSE(CheckInput::apostas(game(kDiaDeSorte), lines, e));
    EXPECT_EQ(e.linha, 3);
    EXPECT_NE(e.mensagem.find("A linha 3 (\"05 12 33 41 52 60\") não é uma aposta de Dia de Sorte"), std::string::npos)
        << e.mensagem;

    std::vector<std::string> ok { " 7 6 5 4 3 2 1 | MAIO ", "  " };
    ASSERT_TRUE(CheckInput::apostas(game(kDiaDeSorte), ok, e)) << e.mensagem;
    EXPECT_EQ(ok[0], "01 02 03 04 05 06 07 | MAIO");
    EXPECT_EQ(ok[1], "");

    std::string erro;
    EXPECT_FALSE(CheckInput::aposta(mega(), "01 02 03 04 05", erro));
    EXPECT_NE(erro.find("aceita apostas de 6 a 20 números"), std::string::npos) << erro;
    EXPECT_FALSE(CheckInput::aposta(game(kMilionaria), "01 02 03 04 05 06 | 1", erro));
    EXPECT_EQ(CheckInput::aposta(game(kMilionaria), "1 2 3 4 5 6 | 3 1", erro), "01 02 03 04 05 06 | 1 3");
    EXPECT_FALSE(CheckInput::aposta(game(kSuperSete), "10 11 20 30 40 50 60", erro)); // column 7 empty
}
