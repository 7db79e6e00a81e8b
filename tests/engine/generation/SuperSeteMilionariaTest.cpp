// The closures of Super Sete and +Milionária: column order, card counts, the cards themselves and
// their text form, the refusals and a stop.

#include "engine/generation/TMilionaria.h"
#include "engine/generation/TSuperSete.h"

#include "core/progress/Progress.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace vtx;

namespace {

// Columns 1 to 7 with 2, 1, 1, 3, 1, 1, 2 codes.
TSuperSete mixedColumns(int n)
{
    // Each column's codes are set before setN(), so every check below starts from the same board
    // with 2, 1, 1, 3, 1, 1 and 2 codes.
    TSuperSete s;
    const char* columns[] = { "10 11", "25", "37", "40 41 42", "53", "69", "70 71" };
    for (int i = 0; i < 7; ++i)
        s.setColumn(i + 1, columns[i]);
    s.setN(n);
    return s;
}

// A progress that stops the run itself once step() reports at least m_n items done, so a test can
// see how many items a stopped generation keeps.
class StopAfter : public Progress {
public:
    explicit StopAfter(std::int64_t n)
        : m_n(n)
    {
    }
    void step(std::int64_t done) override
    {
        if (done >= m_n)
            cancel();
    }

private:
    // Threshold compared with the done count on each step; reaching it, not only passing it, calls
    // cancel().
    std::int64_t m_n;
};

} // namespace

TEST(SuperSete, ColumnOrderAndCounts)
{
    TSuperSete s = mixedColumns(3);
    // Fewest codes first, ties by column number.
    EXPECT_EQ(s.order(), (std::array<int, 7> { 2, 3, 5, 6, 1, 7, 4 }));
    // 12 is the product of the code counts, 2 x 1 x 1 x 3 x 1 x 1 x 2.
    EXPECT_EQ(s.totalCombinations(), 12);
    // N = 3 gives one card, N = 7 gives all 12 combinations and N = 2 gives none; setN() changes
    // the count without touching the columns.
    EXPECT_EQ(s.cards(), 1);
    s.setN(7);
    EXPECT_EQ(s.cards(), 12);
    s.setN(2);
    EXPECT_EQ(s.cards(), 0);

    // A full column sorts after every other.
    TSuperSete full;
    full.setColumn(1, "10 11 12 13 14 15 16 17 18 19");
    for (int i = 2; i <= 7; ++i)
        full.setColumn(i, std::to_string(i * 10) + " " + std::to_string(i * 10 + 1));
    full.setN(3);
    // Column 1 has ten codes against two in each other column, so it also comes last by count
    // alone.
    EXPECT_EQ(full.order().back(), 1);
}

TEST(SuperSete, ClosedColumnsEnumeratedOpenColumnsDrawn)
{
    NullProgress progress;
    Random rng(7);
    TSuperSete s = mixedColumns(7);
    GenResult r = s.generate(progress, rng);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.lines.size(), 12u);
    EXPECT_EQ(std::set<std::string>(r.lines.begin(), r.lines.end()).size(), 12u);
    // The card text lists the codes in column order 1 to 7, whatever order the columns were
    // enumerated in; the first card takes the first code of each column.
    EXPECT_EQ(r.lines.front(), "10 25 37 40 53 69 70");

    // N = 3: the open columns 1, 4 and 7 get one of their codes at random, each about equally often.
    s.setN(3);
    std::map<std::string, int> seen;
    for (int i = 0; i < 2000; ++i) {
        r = s.generate(progress, rng);
        ASSERT_EQ(r.lines.size(), 1u);
        const std::string& card = r.lines[0];
        // Seven two-digit codes with one blank between each pair and none at the end make 7 x 2 +
        // 6 = 20 characters, so substr(0, 2) is column 1's code.
        ASSERT_EQ(card.size(), 20u);
        ++seen[card.substr(0, 2)];
    }
    // 2000 draws over two codes expect 1000 each; the margin of 150 allows for random spread.
    EXPECT_NEAR(seen["10"], 1000, 150);
    EXPECT_NEAR(seen["11"], 1000, 150);

    TSuperSete missing = mixedColumns(3);
    missing.setColumn(4, "");
    r = missing.generate(progress, rng);
    // An empty column refuses the whole run before any card is made.
    EXPECT_EQ(r.status, GenStatus::Refused);
    EXPECT_EQ(r.messages[0].titulo, "Coluna sem Dezenas");

    StopAfter stop(5);
    s.setN(7);
    r = s.generate(stop, rng);
    // StopAfter(5) cancels as the fifth card is reported, and the five cards already made stay in
    // the result.
    EXPECT_TRUE(r.cancelled());
    EXPECT_EQ(r.lines.size(), 5u);
}

TEST(Milionaria, CardCounts)
{
    // The trevo pairs multiply the number sets: 28 sets of six from eight numbers times 3 pairs
    // from three trevos.
    EXPECT_EQ(TMilionaria::cards(8, 3, 6, false), 84); // C(8,6) x C(3,2)
    // With random trevos the trevo choice no longer multiplies; k = 5 with one number fixed leaves
    // C(7,5) = 21.
    EXPECT_EQ(TMilionaria::cards(8, 3, 5, true), 21); // C(7,5)
    EXPECT_EQ(TMilionaria::cards(8, 2, 6, false), 28);
    EXPECT_EQ(TMilionaria::cards(6, 2, 6, false), 1);
}

TEST(Milionaria, CompleteAndPartialClosures)
{
    NullProgress progress;
    Random rng(3);
    MilionariaParams p;
    p.numbers = "01 05 12 20 33 41 47 50";
    p.trevos = "1 4 6";
    GenResult r = TMilionaria::generate(p, progress, rng);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.lines.size(), 84u);
    // Trevo pairs vary fastest: the first number set comes with 1 4, 1 6 and 4 6 before the next
    // set begins.
    EXPECT_EQ(r.lines[0], "01 05 12 20 33 41 | 1 4 ");
    EXPECT_EQ(r.lines[1], "01 05 12 20 33 41 | 1 6 ");
    EXPECT_EQ(r.lines[2], "01 05 12 20 33 41 | 4 6 ");
    EXPECT_EQ(std::set<std::string>(r.lines.begin(), r.lines.end()).size(), 84u);

    // Partial, k = 5: one fixed number on every card, 21 cards of 6 numbers and 2 trevos.
    p.k = 5;
    p.randomTrevos = true;
    r = TMilionaria::generate(p, progress, rng);
    ASSERT_EQ(r.lines.size(), 21u);
    std::map<std::string, int> numberCount;
    for (const std::string& line : r.lines) {
        const auto bar = line.find(" | ");
        // Six two-digit numbers with blanks between them take 6 x 3 - 1 = 17 characters, where the
        // bar starts; the bar takes 3 more and two trevos, each followed by a blank, take 4.
        ASSERT_EQ(bar, 17u) << line;
        ASSERT_EQ(line.size(), bar + 3 + 4) << line;
        for (std::size_t i = 0; i < bar; i += 3)
            ++numberCount[line.substr(i, 2)];
    }
    // Exactly one number may reach all 21 cards: the fixed one.
    int onEveryCard = 0;
    for (const auto& [number, count] : numberCount)
        onEveryCard += count == 21 ? 1 : 0;
    EXPECT_EQ(onEveryCard, 1);

    // Two trevos: every card ends with them.
    p.trevos = "2 5";
    // Two chosen trevos form a single pair, so even with random trevos every card gets the same
    // ending.
    r = TMilionaria::generate(p, progress, rng);
    for (const std::string& line : r.lines)
        EXPECT_TRUE(line.ends_with(" | 2 5 ")) << line;
}

TEST(Milionaria, Refusals)
{
    NullProgress progress;
    MilionariaParams p;
    p.numbers = "01 02 03 04 05 06";
    p.trevos = "1 2";
    GenResult r = TMilionaria::generate(p, progress);
    EXPECT_EQ(r.status, GenStatus::Refused);
    EXPECT_EQ(r.messages[0].titulo, "Dezenas");
    EXPECT_EQ(r.messages[0].texto, "Selecione pelos menos 7 dezenas");
    // Numbers are checked before trevos: the first call fails on six numbers while its two trevos
    // would pass, and the second has enough numbers but fails on one trevo.
    p.numbers += " 07";
    p.trevos = "1";
    r = TMilionaria::generate(p, progress);
    EXPECT_EQ(r.messages[0].titulo, "Trevos");
    EXPECT_EQ(r.messages[0].texto, "Selecione pelos menos dois trevos");
}

// Multiple-bet cards: 8 numbers and 3 trevos per card, every set of 3 of the 4 chosen trevos.
TEST(Milionaria, MultipleBetCards)
{
    EXPECT_EQ(TMilionaria::cards(9, 4, 8, false, 8, 3), 36); // C(9,8) x C(4,3)
    // Random trevos drop the factor of 4, which leaves the 9 sets of eight numbers.
    EXPECT_EQ(TMilionaria::cards(9, 4, 8, true, 8, 3), 9);
    // Twelve numbers and six trevos at full card size give one card.
    EXPECT_EQ(TMilionaria::cards(12, 6, 12, false, 12, 6), 1);

    NullProgress progress;
    Random rng(5);
    MilionariaParams p;
    p.numbers = "01 05 12 20 33 41 47 50 02";
    p.trevos = "1 3 4 6";
    p.k = 8;
    p.cardSize = 8;
    p.trevosPerCard = 3;
    GenResult r = TMilionaria::generate(p, progress, rng);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.lines.size(), 36u);
    EXPECT_EQ(r.lines[0], "01 05 12 20 33 41 47 50 | 1 3 4 ");
    // The triples of 1 3 4 6 in order are 1 3 4, 1 3 6, 1 4 6 and 3 4 6, so index 3 is the last
    // triple of the first number set.
    EXPECT_EQ(r.lines[3], "01 05 12 20 33 41 47 50 | 3 4 6 ");
    EXPECT_EQ(std::set<std::string>(r.lines.begin(), r.lines.end()).size(), 36u);

    p.randomTrevos = true;
    r = TMilionaria::generate(p, progress, rng);
    ASSERT_EQ(r.lines.size(), 9u);
    for (const std::string& line : r.lines) {
        const auto bar = line.find(" | ");
        EXPECT_EQ(bar, 8u * 3 - 1) << line; // eight numbers
        EXPECT_EQ(line.size(), bar + 3 + 6) << line; // three trevos
    }

    // The minimum number of trevos follows trevosPerCard: at 3 per card, two chosen trevos are
    // refused.
    p.trevos = "1 3";
    r = TMilionaria::generate(p, progress, rng);
    EXPECT_EQ(r.status, GenStatus::Refused);
    EXPECT_EQ(r.messages[0].texto, "Selecione pelos menos 3 trevos");
}
