/*
 * Checks TInfoJogo, which reads one game's settings from an INI file. Load fills its fields for a
 * game number and draw, Preco gives the price for a bet size, ReadString reads other keys in the
 * game's section, and two static functions read the month and team prizes. Each test gets its own
 * fixture object, and its SetUp writes kFixture to config/config.ini under that object's TempDir
 * before the test body runs.
 */
#include "core/catalog/TInfoJogo.h"

#include "core/catalog/Games.h"
#include "core/settings/TVTXINI.h"
#include "support/TestEnv.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vtx;
using vtxtest::TempDir;
using vtxtest::writeFile;

namespace
{

// A small settings file in the installed form: Windows-1252, CR LF, mixed-case section names.
const std::string kFixture = "[Config]\r\nmedia_rateio=8\r\n"
                             "[Mega Sena]\r\ninicio=1\r\nfim=60\r\ndezena=6\r\nmax=8\r\nprem_inicio=4\r\n"
                             "prem_fim=6\r\nler_casah=6\r\nler_casav=10\r\ncor=$699820\r\ncorgrad=clWhite\r\n"
                             "P6=PREM_6\r\n6=6,00\r\n7=42,00\r\n8=abc\r\n"
                             "[Dupla Sena]\r\ndezena=6\r\nmax=7\r\n6=3,00\r\n7=21,00\r\n"
                             "[Timemania]\r\nPREMIACAO_TIME=9,00\r\n"
                             "[Dia de Sorte]\r\nPREMIACAO_MES=2,50\r\n"
                             "[Personalizado]\r\ninicio=0\r\nfim=30\r\ndezena=5\r\nmax=9\r\n5=1,00\r\n"
                             "[Lotof\xE1"
                             "cil]\r\ndezena=15\r\nmax=16\r\n15=3,50\r\n";

class TInfoJogoTest : public ::testing::Test
{
protected:
    TempDir dir;
    // Members are initialised in declaration order, so dir must stay declared before file, which
    // is built from it.
    std::filesystem::path file = dir / "config/config.ini";
    void SetUp() override { writeFile(file, kFixture); }
};

} // namespace

TEST_F(TInfoJogoTest, LoadFillsTheFieldsOfTheGame)
{
    TInfoJogo info(file);
    info.Load(kMegaSena, 0);
    EXPECT_EQ(info.jogo, kMegaSena);
    EXPECT_EQ(info.nome, "Mega Sena");
    EXPECT_EQ(info.mediaRateio, 8);
    EXPECT_EQ(info.inicio, 1);
    EXPECT_EQ(info.fim, 60);
    EXPECT_EQ(info.premInicio, 4);
    EXPECT_EQ(info.premFim, 6);
    EXPECT_EQ(info.dezena, 6);
    EXPECT_EQ(info.max, 8);
    EXPECT_EQ(info.lerCasaH, 6);
    EXPECT_EQ(info.lerCasaV, 10);
    // The setting "$699820" comes out with its byte order reversed as 0x209869, and the name
    // clWhite becomes 0xFFFFFF.
    EXPECT_EQ(info.cor, 0x209869u);
    EXPECT_EQ(info.corGrad, 0xFFFFFFu);
    EXPECT_EQ(info.tabela, "mega_sena");
    EXPECT_EQ(info.precos.size(), 3u); // one price per size from dezena to max
    EXPECT_DOUBLE_EQ(info.Preco(6), 6.0);
    EXPECT_DOUBLE_EQ(info.Preco(7), 42.0);
    EXPECT_DOUBLE_EQ(info.Preco(8), 0.0); // not a number
    EXPECT_DOUBLE_EQ(info.Preco(20), 0.0); // outside dezena..max
    // ReadString finds the key "P6" when asked for "p6", so key lookup ignores case. An absent key
    // returns the default passed in.
    EXPECT_EQ(info.ReadString("p6", ""), "PREM_6");
    EXPECT_EQ(info.ReadString("P5", "none"), "none");

    // Absent keys give 0 and white; a second Load replaces everything.
    info.Load(kQuina, 0);
    EXPECT_EQ(info.nome, "Quina");
    // mediaRateio comes from the [Config] section, so it stays 8 for every game. Fields from the
    // game's own section fall back to 0, cor to white and precos to empty when that section is
    // missing.
    EXPECT_EQ(info.mediaRateio, 8);
    EXPECT_EQ(info.fim, 0);
    EXPECT_EQ(info.cor, 0xFFFFFFu);
    EXPECT_TRUE(info.precos.empty());
    EXPECT_EQ(info.ReadString("P6", "none"), "none");

    // The section name Lotofácil is stored as a Windows-1252 byte 0xE1, yet the game's UTF-8 name
    // still finds it.
    info.Load(kLotofacil, 0);
    EXPECT_DOUBLE_EQ(info.Preco(15), 3.5);
    EXPECT_EQ(info.tabela, "lotofacil");

    // A game number outside the catalogue throws invalid_argument.
    EXPECT_THROW(info.Load(10, 0), std::invalid_argument);
}

TEST_F(TInfoJogoTest, DuplaSenaDrawsShareSectionButNotTable)
{
    TInfoJogo info(file);
    info.Load(kDuplaSena, 1);
    EXPECT_EQ(info.tabela, "dupla_sena_01");
    const double first = info.Preco(7);
    info.Load(kDuplaSena, 2);
    EXPECT_EQ(info.tabela, "dupla_sena_02");
    // Both draws read the same [Dupla Sena] section, so their prices match; only tabela follows
    // the draw number.
    EXPECT_DOUBLE_EQ(info.Preco(7), first);
    EXPECT_DOUBLE_EQ(first, 21.0);
    // The selector's plain "Dupla Sena" (draw 0) means the first draw.
    info.Load(kDuplaSena, 0);
    EXPECT_EQ(info.tabela, "dupla_sena_01");
}

TEST_F(TInfoJogoTest, CustomGameHasNoTableAndNoPrices)
{
    TInfoJogo info(file);
    info.Load(kPersonalizado, 0);
    EXPECT_EQ(info.tabela, "");
    EXPECT_EQ(info.fim, 30);
    EXPECT_EQ(info.max, 9);
    EXPECT_TRUE(info.precos.empty());
}

TEST_F(TInfoJogoTest, KeepsTheCopyMadeAtCreation)
{
    TInfoJogo info(file);
    // The file is changed after info was built. info still sees the old price, while an object
    // built afterwards reads the comma-decimal "7,50" as 7.5.
    TVTXINI(file).WriteString("Mega Sena", "6", "7,50");
    info.Load(kMegaSena, 0);
    EXPECT_DOUBLE_EQ(info.Preco(6), 6.0);
    TInfoJogo fresh(file);
    fresh.Load(kMegaSena, 0);
    EXPECT_DOUBLE_EQ(fresh.Preco(6), 7.5);
}

TEST_F(TInfoJogoTest, MonthAndTeamPrizes)
{
    // Prizes use a decimal comma, so 2,50 gives 2.5. A missing file gives 0 instead of throwing.
    EXPECT_DOUBLE_EQ(TInfoJogo::PremiacaoMes(file), 2.5);
    EXPECT_DOUBLE_EQ(TInfoJogo::PremiacaoTime(file), 9.0);
    EXPECT_DOUBLE_EQ(TInfoJogo::PremiacaoTime(dir / "missing.ini"), 0.0);

    // An empty path reads the installed file under the data root.
    const char* old = std::getenv("VANTRIX_DATA_ROOT");
    // The value from getenv is copied into a string before setenv runs. Afterwards the variable is
    // restored, or removed if it was unset, so later tests see the environment unchanged.
    const std::string saved = old ? old : "";
    ::setenv("VANTRIX_DATA_ROOT", dir.path().string().c_str(), 1);
    EXPECT_DOUBLE_EQ(TInfoJogo::PremiacaoMes({}), 2.5);
    // A default-constructed TInfoJogo also reads config/config.ini under the data root, which here
    // is the temp dir.
    TInfoJogo installed;
    installed.Load(kMegaSena, 0);
    EXPECT_EQ(installed.fim, 60);
    if (old)
        ::setenv("VANTRIX_DATA_ROOT", saved.c_str(), 1);
    else
        ::unsetenv("VANTRIX_DATA_ROOT");
}
