#include "core/betline/BetLine.h"
#include "core/text/TextCodec.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

namespace {

enum class Variant { General, Special };

struct NormCase {
    Variant variant;
    bool sort;
    std::string input;
    std::string expected;
};

std::string run(const NormCase& c)
{
    return c.variant == Variant::General ? vtx::normalizeLine(c.input, c.sort)
                                         : vtx::normalizeLineSpecial(c.input, c.sort);
}

void PrintTo(const NormCase& c, std::ostream* os)
{
    *os << (c.variant == Variant::General ? "general" : "special") << (c.sort ? " sorted" : "") << " ["
        << c.input << "]";
}

class NormalizerTable : public ::testing::TestWithParam<NormCase> { };

TEST_P(NormalizerTable, GivesTheNormalForm)
{
    EXPECT_EQ(run(GetParam()), GetParam().expected) << "input: [" << GetParam().input << "]";
}

constexpr auto G = Variant::General;
constexpr auto S = Variant::Special;

INSTANTIATE_TEST_SUITE_P(Cases, NormalizerTable,
    ::testing::Values(
        // separators, padding and blank runs
        NormCase { G, false, "1;2;3", "01 02 03" }, NormCase { G, false, "1-2,3|4", "01 02 03 04" },
        NormCase { G, false, "   7    8   ", "07 08" }, NormCase { S, false, "1;2;3", "01 02 03" },
        NormCase { G, false, "5 123 abc", "05 123 abc" }, NormCase { G, false, "", "" },
        NormCase { G, false, " ;-, ", "" },
        // sorting keeps duplicates, sorts as text ("00" first) and ignores case
        NormCase { G, true, "12 05 12", "05 12 12" }, NormCase { G, true, "99 00 01", "00 01 99" },
        NormCase { G, false, "00 01 99", "00 01 99" }, NormCase { G, true, "b A c", "0A 0b 0c" },
        NormCase { G, false, "30 5 12", "30 05 12" },
        // a tab separates only in the special-part variant
        NormCase { G, false, "07\t08", "07\t08" }, NormCase { S, false, "07\t08", "07 08" },
        NormCase { S, true, "9\t3 | X", "03 09 | X" },
        // the special part: kept, trimmed, non-ASCII intact
        NormCase { S, true, "30;05;12 | MARÇO", "05 12 30 | MARÇO" },
        NormCase { G, true, "30;05;12 | MARÇO", "05 12 30 MARÇO" },
        NormCase { S, false, "1 2 | SÃO PAULO/SP  ", "01 02 | SÃO PAULO/SP" },
        NormCase { S, false, "1 2 |", "01 02" }, NormCase { S, false, "1 2 |   ", "01 02" },
        NormCase { S, true, "4 1 | 6,2", "01 04 | 6 2" },
        NormCase { S, false, "1 2 | A | B", "01 02 | A | B" },
        // control characters at the ends go; a CR from a CR LF file never reaches the result
        NormCase { G, false, "01 02\r", "01 02" }, NormCase { S, false, "01 02 | JUNHO\r", "01 02 | JUNHO" },
        NormCase { S, false, ";\x02 05", "05" }));

std::string repeated(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

TEST(Normalizer, CutsTheNumbersPartTo255Characters)
{
    const std::string input = repeated("7 ", 100); // 100 tokens, 300 characters once padded
    const std::string out = vtx::normalizeLine(input, false);
    EXPECT_EQ(out, repeated("07 ", 84) + "07"); // 85 tokens: 254 characters, no blank at the end
    EXPECT_EQ(out.size(), 254u);

    // The special part is appended after the cut and is not counted in it.
    const std::string special = vtx::normalizeLineSpecial(input + "| MARÇO", true);
    EXPECT_EQ(special, repeated("07 ", 84) + "07 | MARÇO");
}

TEST(Normalizer, CountsTheLimitInCharactersNotBytes)
{
    // 11 characters but 21 bytes in front: the cut at 255 characters keeps 81 further tokens, where
    // a cut at 255 bytes would keep fewer and could split a letter.
    const std::string accented = "A" + repeated("É", 10);
    const std::string out = vtx::normalizeLine(accented + " " + repeated("ab ", 90), false);
    EXPECT_TRUE(vtx::isValidUtf8(out));
    EXPECT_EQ(out, accented + " " + repeated("ab ", 80) + "ab");
}

TEST(Normalizer, RepeatedCallsDoNotLeakStateBetweenLines)
{
    EXPECT_EQ(vtx::normalizeLine("9 8 7 6 5 4 3 2 1", true), "01 02 03 04 05 06 07 08 09");
    EXPECT_EQ(vtx::normalizeLine("2 1", true), "01 02");
    EXPECT_EQ(vtx::normalizeLineSpecial("3 | A", true), "03 | A");
    EXPECT_EQ(vtx::normalizeLineSpecial("4", true), "04");
}

// Numbers typed into a form: every blank, comma, semicolon and hyphen separates; lone digits are
// zero-filled; anything else stays as typed, in place, so the check that follows can name it.
TEST(Normalizer, TypedNumbersKeepWhatIsNotANumber)
{
    const std::pair<std::string, std::string> cases[] = {
        { "1, 2 3-4", "01 02 03 04" },
        { "  5;6\t7\n8\r\n9  ", "05 06 07 08 09" },
        { "05 17 33 48 71", "05 17 33 48 71" },
        { "30 5 12", "30 05 12" },                                // typed order is kept
        { "7a 123 0", "7a 123 00" },                              // not numbers: kept for the check
        { "a 1", "a 01" },                                        // a lone letter is not zero-filled
        { "1 é", "01 é" },                                        // nothing dropped at the end
        { "1 | 2", "01 | 02" },                                   // a bar is a token of its own
        { "", "" },
        { " ,;- ", "" },
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(vtx::normalizeTypedNumbers(typed), stored) << "typed: [" << typed << "]";
    // Longer than a bet line may be: nothing is cut.
    const std::string many = repeated("1 ", 200);
    EXPECT_EQ(vtx::normalizeTypedNumbers(many), repeated("01 ", 199) + "01");
}

} // namespace
