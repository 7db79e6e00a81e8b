/*
 * Tests ColumnGames, which makes one card from each choice of one row per column, with column 1
 * varying slowest. The parameters hold the columns as column, row and cell texts, plus the count
 * of numbers per card. generate reports its status, lines and messages in a GenResult, while
 * cardCount and numbersPerCard are read from the columns alone. The cases cover card order,
 * refusals for incomplete grids or for row widths that miss the card size, stopping through
 * Progress, and the club suffix for game 5.
 */
#include "engine/generation/ColumnGames.h"

#include "GenTestSupport.h"

#include <gtest/gtest.h>

using namespace vtx;

namespace {

// Column 1 has two rows two cells wide and column 2 has three rows one cell wide, so each card has
// 2 + 1 = 3 numbers and there are 2 × 3 = 6 cards.
ColumnGamesParams twoColumns()
{
    ColumnGamesParams p;
    p.columns = { { { "01", "02" }, { "03", "04" } }, { { "05" }, { "06" }, { "07" } } };
    p.numbersPerCard = 3;
    return p;
}

} // namespace

TEST(ColumnGames, CardOrderColumnOneOutermost)
{
    NullProgress progress;
    const GenResult r = ColumnGames::generate(twoColumns(), progress);
    ASSERT_EQ(r.status, GenStatus::Done);
    EXPECT_EQ(r.lines,
        (std::vector<std::string> {
            "01 02 05", "01 02 06", "01 02 07", "03 04 05", "03 04 06", "03 04 07" }));
    EXPECT_EQ(ColumnGames::cardCount(twoColumns().columns), 6.0L);
    EXPECT_EQ(ColumnGames::numbersPerCard(twoColumns().columns), 3);

    // Three columns, cells kept in column order (not sorted).
    ColumnGamesParams p;
    p.columns = { { { "09" }, { "01" } }, { { "05" } }, { { "03" }, { "02" } } };
    p.numbersPerCard = 3;
    EXPECT_EQ(ColumnGames::generate(p, progress).lines,
        (std::vector<std::string> { "09 05 03", "09 05 02", "01 05 03", "01 05 02" }));
}

TEST(ColumnGames, CompletenessAndSumMessages)
{
    ColumnGamesParams p = twoColumns();
    // With a blank cell in each column, the first message names column 1 and has kind 1.
    p.columns[0][1][1] = "";
    p.columns[1][2][0] = "";
    NullProgress progress;
    GenResult r = ColumnGames::generate(p, progress);
    ASSERT_EQ(r.status, GenStatus::Refused);
    EXPECT_EQ(r.messages.at(0),
        (GenMessage { "Coluna Não Preenchida", "A Coluna 1 não está preenchida totalmente", 1 }));

    p = twoColumns();
    p.columns[1][1].clear(); // a short row is an incomplete grid
    r = ColumnGames::generate(p, progress);
    EXPECT_EQ(r.messages.at(0).texto, "A Coluna 2 não está preenchida totalmente");

    p = twoColumns();
    // The row widths are 2 and 3, which sum to 5 rather than the 6 asked per card, so the sum
    // check refuses the grid.
    p.columns[0] = { { "01", "02" }, { "03", "04" } };
    p.columns[1] = { { "05", "06", "07" } };
    p.numbersPerCard = 6;
    r = ColumnGames::generate(p, progress);
    EXPECT_EQ(r.messages.at(0).titulo, "Total Não Equivalente");
    EXPECT_EQ(r.messages.at(0).texto,
        "A soma total de subcolunas de cada coluna deve ser o total nas dezenas por cartão, que nesse jogo é "
        "6");
}

TEST(ColumnGames, StopIsSeenPerCardAndKeepsCards)
{
    ColumnGamesParams p = twoColumns();
    gentest::StopAt progress(3); // asks to stop after the third card, the last of column 1's first row
    const GenResult r = ColumnGames::generate(p, progress);
    EXPECT_EQ(r.status, GenStatus::Cancelled);
    EXPECT_EQ(r.lines, (std::vector<std::string> { "01 02 05", "01 02 06", "01 02 07" }));
}

TEST(ColumnGames, TimemaniaClubsAndColumnTexts)
{
    ColumnGamesParams p = twoColumns();
    p.game = 5;
    // Index 2 of the list selects Bahia/BA, which every card then carries upper-cased after " | ".
    p.teamMonth = { { "Aleatório", "Flamengo/RJ", "Bahia/BA" }, 2 };
    NullProgress progress;
    const GenResult r = ColumnGames::generate(p, progress);
    for (const auto& card : r.lines)
        EXPECT_TRUE(card.ends_with(" | BAHIA/BA")) << card;

    // numbersText sorts every cell and writes "3" as "03"; sublinesText keeps the rows in order,
    // pads the cells the same way and joins the rows with CRLF.
    const ColumnGrid grid { { "09", "3" }, { "01", "05" } };
    EXPECT_EQ(ColumnGames::numbersText(grid), "01 03 05 09");
    EXPECT_EQ(ColumnGames::sublinesText(grid), "Sublinha 01: 09 03\r\nSublinha 02: 01 05");
}
