// The custom prize file, ticket locations, +Milionária tiers and month/team prize values.

#include "CheckingTestSupport.h"
#include "core/catalog/Games.h"
#include "engine/checking/CheckingRules.h"
#include "engine/checking/TBilhete.h"
#include "engine/checking/TCartelasPremTimeMes.h"
#include "engine/checking/TTrevoPremiados.h"

#include <gtest/gtest.h>

#include <functional>

using namespace vtx;

// Each comma-separated "a-b" becomes one pair, in the order written, and an empty string gives no
// pairs. A pair missing its second number, or one with a non-numeric part, throws
// std::runtime_error.
TEST(PremiacaoCustomizada, PairsOfAnEntryAndWhenTheRuleApplies)
{
    EXPECT_EQ(TPremiacaoCustomizada::parsePares("5-1,4-5"), (TResultadoPremiacao { { 5, 1 }, { 4, 5 } }));
    EXPECT_TRUE(TPremiacaoCustomizada::parsePares("").empty());
    EXPECT_THROW(TPremiacaoCustomizada::parsePares("5-1,4"), std::runtime_error);
    EXPECT_THROW(TPremiacaoCustomizada::parsePares("5-x"), std::runtime_error);

    // With the installed file, 7 numbers with 5 hits gives the same pairs as the string parsed
    // above.
    TPremiacaoCustomizada p = vtxtest::installedPrizes();
    p.SelecionarJogo(kMegaSena);
    EXPECT_EQ(p.Default(), 6);
    EXPECT_EQ(p.DezMax(), 20);
    EXPECT_EQ(p.PremiosExtras(7, 5), (TResultadoPremiacao { { 5, 1 }, { 4, 5 } }));
    struct Case {
        int n, k;
    };
    // Plain bet, beyond DEZ_MAX, hits outside PREM_MIN..PREM_MAX: nothing, whatever the file holds.
    for (const Case c : { Case { 6, 6 }, Case { 6, 5 }, Case { 21, 6 }, Case { 7, 3 }, Case { 7, 7 } })
        EXPECT_TRUE(p.PremiosExtras(c.n, c.k).empty()) << c.n << "/" << c.k;

    // Games without custom prizes keep the five values but never win extras.
    p.SelecionarJogo(kLotomania);
    // Lotomania has no custom prizes, yet Default still reports 6.
    EXPECT_FALSE(p.TemPremiacao());
    EXPECT_EQ(p.Default(), 6);
    EXPECT_TRUE(p.PremiosExtras(7, 5).empty());

    // 10 gives 120 from the installed values, and 7 gives 0.
    EXPECT_EQ(p.PremiacoesMes(10), 120);
    EXPECT_EQ(p.PremiacoesMes(7), 0);
}

TEST(PremiacaoCustomizada, NamesIgnoreCaseFirstLineCountsBadEntriesStopTheRun)
{
    // The lowercase first line wins over the later MS_DEFAULT=9, so names match regardless of case
    // and the first occurrence counts. CRLF and LF line ends are both read.
    auto p = TPremiacaoCustomizada::fromText("ms_default=6\r\nMS_DEFAULT=9\r\nMS_PREM_MIN=4\nMS_PREM_MAX=6\n"
                                             "MS_DEZ_MIN=7\nMS_DEZ_MAX=8\nms_7_5=5-2\nMS_8_4=4-x\n");
    p.SelecionarJogo(kMegaSena);
    EXPECT_EQ(p.Default(), 6);
    // A good entry can still be looked up even though MS_8_4 is malformed. Only building the whole
    // table reaches the bad pair and throws.
    EXPECT_EQ(p.Premiacoes(7, 5), (TResultadoPremiacao { { 5, 2 } }));
    // A malformed pair anywhere in the game's range stops the run before any line.
    EXPECT_THROW(p.TabelaExtras(20, 20), std::runtime_error);

    // An unreadable PREM_MAX fails only when its own game is selected. Timemania has no entries
    // here, so selecting it does not throw.
    auto missing = TPremiacaoCustomizada::fromText("QN_DEFAULT=5\nQN_PREM_MIN=2\nQN_PREM_MAX=x\n");
    EXPECT_THROW(missing.SelecionarJogo(kQuina), std::runtime_error);
    EXPECT_NO_THROW(missing.SelecionarJogo(kTimemania));

    // An unreadable file is an empty table.
    TPremiacaoCustomizada none(vtxtest::sourceDir() / "no-such-file.dat");
    // An empty table does not fall back to defaults. Selecting a game on it throws.
    EXPECT_THROW(none.SelecionarJogo(kMegaSena), std::runtime_error);
}

// What stops a check names the file and the entry, not a token of the wrong field.
TEST(PremiacaoCustomizada, FailuresNameTheFileAndTheEntry)
{
    // Returns the message of a std::runtime_error, or "(nada)" when f returns normally. A missing
    // throw then shows up as a failed find instead of ending the test.
    const auto message = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const std::runtime_error& e) {
            return std::string(e.what());
        }
        return std::string("(nada)");
    };
    TPremiacaoCustomizada none(vtxtest::sourceDir() / "no-such-file.dat");
    EXPECT_NE(message([&] { none.SelecionarJogo(kMegaSena); }).find("param_premiacao.dat não foi encontrado"),
        std::string::npos);

    auto p = TPremiacaoCustomizada::fromText("MS_DEFAULT=6\nMS_PREM_MIN=4\nMS_PREM_MAX=6\nMS_DEZ_MIN=7\n"
                                             "MS_DEZ_MAX=8\nMS_8_4=4-x,3-20\n");
    p.SelecionarJogo(kMegaSena);
    // The message quotes the whole entry as written and puts the bad pair "4-x" in quotes. It does
    // not quote the good pair 3-20.
    const std::string bad = message([&] { p.TabelaExtras(20, 20); });
    EXPECT_NE(bad.find("A entrada MS_8_4=4-x,3-20 do arquivo param_premiacao.dat"), std::string::npos) << bad;
    EXPECT_NE(bad.find("\"4-x\""), std::string::npos) << bad;

    // Without QN_PREM_MAX, the message names the entry that is absent.
    auto missing = TPremiacaoCustomizada::fromText("QN_DEFAULT=5\nQN_PREM_MIN=2\n");
    EXPECT_NE(message([&] { missing.SelecionarJogo(kQuina); }).find("não tem a entrada QN_PREM_MAX"),
        std::string::npos);
}

TEST(Bilhete, LocationOfALineOnTheTickets)
{
    struct Case {
        int jogos, linha;
        const char* texto;
    };
    for (const Case c : { Case { 4, 5, "Bilhete 2 - Jogo A" }, Case { 4, 8, "Bilhete 2 - Jogo D" },
             Case { 1, 12, "Bilhete: Jogo A12" }, Case { 2, 1, "Bilhete 1 - Jogo A" },
             Case { 2, 4, "Bilhete 2 - Jogo B" }, Case { 3, 7, "Bilhete 3 - Jogo A" } })
        EXPECT_EQ(TBilhete(c.jogos - 1).Localizacao(c.linha), c.texto) << c.jogos << "/" << c.linha;
}

TEST(TrevoPremiados, TiersAndTheirCounters)
{
    // Zero and one trevo share a tier code. 4 hits qualify without a trevo, 3 hits do not, 1 hit
    // needs a trevo, and two trevos alone do not qualify.
    EXPECT_EQ(checking::codigoFaixa(5, 0), checking::codigoFaixa(5, 1));
    EXPECT_FALSE(checking::qualificaMilionaria(3, 0));
    EXPECT_TRUE(checking::qualificaMilionaria(4, 0));
    EXPECT_TRUE(checking::qualificaMilionaria(1, 1));
    EXPECT_FALSE(checking::qualificaMilionaria(0, 2));

    TTrevoPremiados t;
    t.Adicionar(6, 2);
    t.Adicionar(5, 0);
    t.Adicionar(5, 1);
    t.Adicionar(1, 2); // below 2 hits: no tier
    t.Adicionar(7, 1); // above 6 hits: no tier
    t.Adicionar(2, 1, 3);
    t.Apurar();
    // (6,2) counts once and the two 5-hit entries share a slot. The third argument of Adicionar(2,
    // 1, 3) adds 3 at once.
    EXPECT_EQ(t.Contagens(), (std::array<std::int64_t, 10> { 1, 0, 0, 2, 0, 0, 0, 0, 0, 3 }));
    for (int c : TTrevoPremiados::kCodigos)
        EXPECT_EQ(TTrevoPremiados::TextoTrevo(c).size(), 25u) << c;
    t.AdicionarValor(1.5L);
    t.AdicionarValor(2.25L);
    EXPECT_EQ(t.SomaValores(), 3.75L);
}

TEST(CartelasPremTimeMes, ValueOfTheMonthAndTeamPrizes)
{
    TCartelasPremTimeMes l;
    // Adicionar takes a line and a count, so the total is 1 + 8 = 9 and Item is zero-based. The
    // month value is 9 × 2.5 = 22.5 and the team value is 9 × 8.5 = 76.5. Any other kind values to
    // 0.
    l.Adicionar(3, 1);
    l.Adicionar(9, 8);
    EXPECT_EQ(l.Quantidade(), 2);
    EXPECT_EQ(l.TotalPremios(), 9);
    EXPECT_EQ(l.Item(1).linha, 9);
    EXPECT_DOUBLE_EQ(static_cast<double>(l.ValorPremiacao(TCartelasPremTimeMes::kMes, 8.5, 2.5)), 22.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(l.ValorPremiacao(TCartelasPremTimeMes::kTime, 8.5, 2.5)), 76.5);
    EXPECT_EQ(l.ValorPremiacao(2, 8.5, 2.5), 0);
    const auto settings = vtxtest::sourceDir() / "data" / "config" / "config.ini";
    // The overload reading config.ini gives the same totals as the explicit 8.5 and 2.5.
    EXPECT_DOUBLE_EQ(static_cast<double>(l.ValorPremiacao(TCartelasPremTimeMes::kMes, settings)), 22.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(l.ValorPremiacao(TCartelasPremTimeMes::kTime, settings)), 76.5);
}
