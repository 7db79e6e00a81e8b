// The Fechamentos closure: counts, full and partial closures, the refusal, the club of Timemania.

#include "engine/generation/Fechamento.h"

#include "core/progress/Progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace vtx;

namespace {

FechamentoParams megaSena(int chosen, int k)
{
    FechamentoParams p;
    for (int i = 0; i < chosen; ++i)
        p.chosen.push_back((i < 9 ? "0" : "") + std::to_string(i + 1));
    std::reverse(p.chosen.begin(), p.chosen.end()); // order of choice does not order the cards
    p.k = k;
    return p;
}

} // namespace

TEST(Fechamento, CountsAndRefusal)
{
    EXPECT_EQ(Fechamento::counts(8, 6, 6).combinacoes, 28);
    EXPECT_EQ(Fechamento::counts(8, 6, 6).cartoes, 28);
    EXPECT_EQ(Fechamento::counts(8, 4, 6).cartoes, 15);
    EXPECT_EQ(Fechamento::counts(6, 6, 6).combinacoes, 0);
    NullProgress progress;
    const GenResult r = Fechamento::generate(megaSena(6, 6), progress);
    EXPECT_EQ(r.status, GenStatus::Refused);
    EXPECT_EQ(r.messages[0].texto, "Não há dezenas suficiente para fechar este fechamento");
}

TEST(Fechamento, FullAndPartialClosures)
{
    NullProgress progress;
    Random rng(11);
    GenResult r = Fechamento::generate(megaSena(8, 6), progress, rng);
    ASSERT_EQ(r.lines.size(), 28u);
    EXPECT_EQ(r.lines.front(), "03 04 05 06 07 08");
    EXPECT_EQ(std::set<std::string>(r.lines.begin(), r.lines.end()).size(), 28u);

    // k = 4: two numbers fixed on every card, every 4 of the other six.
    r = Fechamento::generate(megaSena(8, 4), progress, rng);
    ASSERT_EQ(r.lines.size(), 15u);
    std::map<std::string, int> seen;
    for (const std::string& line : r.lines) {
        ASSERT_EQ(line.size(), 17u);
        for (std::size_t i = 0; i < line.size(); i += 3)
            ++seen[line.substr(i, 2)];
    }
    int everywhere = 0;
    for (const auto& [n, count] : seen)
        everywhere += count == 15 ? 1 : 0;
    EXPECT_EQ(everywhere, 2);
}

TEST(Fechamento, TimemaniaCardsCarryTheChosenClub)
{
    NullProgress progress;
    FechamentoParams p = megaSena(8, 7);
    p.game = 5;
    p.cardSize = 7;
    p.teamMonth = { { "Aleatório", "FLAMENGO/RJ", "SANTOS/SP" }, 2 };
    const GenResult r = Fechamento::generate(p, progress);
    ASSERT_EQ(r.lines.size(), 8u);
    for (const std::string& line : r.lines)
        EXPECT_TRUE(line.ends_with(" | SANTOS/SP")) << line;
}

TEST(Fechamento, PlayersFixedNumbersAreOnEveryCard)
{
    NullProgress progress;
    // 10 chosen, Fechamento 4 of a 6-number card: 2 fixed per card, both chosen by the player.
    FechamentoParams p = megaSena(10, 4);
    p.cardSize = 6;
    p.fixed = { "03", "07" };
    GenResult r = Fechamento::generate(p, progress);
    ASSERT_EQ(r.status, GenStatus::Done);
    EXPECT_EQ(r.lines.size(), 70u); // C(8, 4)
    for (const auto& card : r.lines)
        EXPECT_TRUE(card.find("03") != std::string::npos && card.find("07") != std::string::npos) << card;

    // One fixed by the player, the other drawn: the player's is always there.
    p.fixed = { "10" };
    r = Fechamento::generate(p, progress);
    ASSERT_EQ(r.lines.size(), 70u);
    for (const auto& card : r.lines)
        EXPECT_NE(card.find("10"), std::string::npos) << card;

    // More fixed numbers than a card fixes is refused.
    p.fixed = { "01", "02", "03" };
    r = Fechamento::generate(p, progress);
    EXPECT_EQ(r.status, GenStatus::Refused);
    EXPECT_EQ(r.messages.at(0).titulo, "Dezenas fixas");
}
