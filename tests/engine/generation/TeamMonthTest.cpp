/*
 * Checks that a chosen month replaces the text after " | " or is appended to every card that is
 * not blank, leaving blank lines as they are; choice 3 gives MARÇO and choice 1 gives JANEIRO.
 */
#include "engine/generation/TeamMonth.h"

#include "GenTestSupport.h"

#include <gtest/gtest.h>

using namespace vtx;

TEST(TeamMonth, RegenerateReplacesOrAddsTheSpecialPart)
{
    Random rng(1);
    const TeamMonthChoice choice { gentest::kMonths, 3 };
    EXPECT_EQ(TeamMonth::regenerate({ "01 02 03 | JANEIRO", "04 05 06", "", "07 08 |" }, choice, rng),
        (std::vector<std::string> { "01 02 03 | MARÇO", "04 05 06 | MARÇO", "", "07 08 | MARÇO" }));
}

TEST(TeamMonth, AppendOnlyForTimemaniaAndDiaDeSorte)
{
    Random rng(1);
    const TeamMonthChoice choice { gentest::kMonths, 1 };
    std::vector<std::string> cards { "01 02 ", "03 04" };
    // With 0 appendTo leaves the cards unchanged; with 6 it appends the month and drops the
    // trailing blank of "01 02 ".
    TeamMonth::appendTo(cards, 0, choice, rng);
    EXPECT_EQ(cards, (std::vector<std::string> { "01 02 ", "03 04" }));
    TeamMonth::appendTo(cards, 6, choice, rng);
    EXPECT_EQ(cards, (std::vector<std::string> { "01 02 | JANEIRO", "03 04 | JANEIRO" }));
}
