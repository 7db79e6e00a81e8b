/*
 * Checks the small text and number helpers used with bet lines: padding, token counting, trimming,
 * field extraction and splitting, accent stripping, factorials and combinations, and counting a
 * file's lines. It also checks how TDezenasEspeciais splits a line with a special part into its
 * per-game records. Most tests are tables that pair an input with its expected output. The
 * line-count test writes its files into a TempDir.
 */
#include "core/betline/BetLine.h"
#include "core/betline/TDezenasEspeciais.h"
#include "support/TestEnv.h"

#include <cmath>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(TextHelpers, PaddingAndTokens)
{
    EXPECT_EQ(vtx::zeroPad("5", 2), "05");
    // zeroPad only fills up to the width, so a longer text such as "123" comes back whole.
    EXPECT_EQ(vtx::zeroPad("123", 2), "123");
    EXPECT_EQ(vtx::blankPad("01 02", 8), "01 02   ");
    // "01 | MARÇO" is 10 characters but 11 UTF-8 bytes, so padding to 12 adds two blanks; counting
    // bytes would add only one.
    EXPECT_EQ(vtx::blankPad("01 | MARÇO", 12), "01 | MARÇO  "); // counts characters, not bytes
    EXPECT_EQ(vtx::removeBlanks(" 01 02  03 "), "010203");
    EXPECT_EQ(vtx::tokenCount("  01  02 03 "), 3);
    EXPECT_EQ(vtx::tokenCount(""), 0);
    EXPECT_EQ(vtx::trimPrintable("\t 01 02 \r\n"), "01 02");
    // Besides trimming, trimPrintable caps its result at 255 characters.
    EXPECT_EQ(vtx::trimPrintable(std::string(300, 'x')).size(), 255u);
    EXPECT_EQ(vtx::twoFlagCode(true, true), "11");
    EXPECT_EQ(vtx::twoFlagCode(false, true), "01");
    EXPECT_EQ(vtx::twoFlagCode(true, false), "10");
    EXPECT_EQ(vtx::twoFlagCode(false, false), "00");
    // A single quote inside the text is doubled, the whole text is wrapped in quotes, and a
    // semicolon follows it.
    EXPECT_EQ(vtx::quotedItem("O'Neil"), "'O''Neil';");
    EXPECT_EQ(vtx::quotedItem(""), "'';");
    EXPECT_EQ(vtx::formatDuration(3725), "01:02:05");
    EXPECT_EQ(vtx::formatDuration(0), "00:00:00");
    // Hours are neither wrapped at 24 nor limited to two digits: 360000 seconds gives 100 hours.
    EXPECT_EQ(vtx::formatDuration(360000), "100:00:00");
}

TEST(TextHelpers, FieldNAndSplit)
{
    struct Case {
        int n;
        const char* sep;
        const char* text;
        const char* expected;
    };
    // fieldN counts fields from 1. A number past the last field, a zero, or an empty field gives
    // an empty string. The separator is matched with case, so "x" does not split at "X", and it
    // may be several characters long, as " | " is.
    for (const Case& c : { Case { 1, ";", "a;b;c", "a" }, Case { 3, ";", "a;b;c", "c" },
             Case { 4, ";", "a;b;c", "" }, Case { 2, ";", "a;;c", "" }, Case { 2, "X", "1x2X3", "2" },
             Case { 2, " | ", "01 02 | MARÇO", "MARÇO" }, Case { 0, ";", "a;b", "" },
             Case { 1, ";", "", "" } })
        EXPECT_EQ(vtx::fieldN(c.n, c.sep, c.text), c.expected) << c.n << " of " << c.text;

    std::vector<std::string> pieces { "kept" };
    // splitText appends to the vector without clearing it first. A separator at the very end
    // yields a final empty piece.
    vtx::splitText("a|b|", "|", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string> { "kept", "a", "b", "" }));
    pieces.clear();
    vtx::splitText("abc", "|", pieces);
    EXPECT_EQ(pieces, (std::vector<std::string> { "abc" }));
}

TEST(TextHelpers, StripAccentsMapsExactlyTheListedLetters)
{
    EXPECT_EQ(vtx::stripAccents("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ"), "aaeouaoaeioucunyAAEOUAOAEIOUCUNY");
    EXPECT_EQ(vtx::stripAccents("São Paulo, GRÊMIO, Março"), "Sao Paulo, GREMIO, Marco");
    // Only the accented letters in the list above are mapped. Other accented letters and symbols
    // pass through unchanged.
    EXPECT_EQ(vtx::stripAccents("è ì ö ß €"), "è ì ö ß €"); // not in the list: untouched
}

TEST(Combinatorics, FactorialAndCombinations)
{
    EXPECT_EQ(vtx::factorial(0), 1.0L);
    EXPECT_EQ(vtx::factorial(1), 1.0L);
    // A negative argument gives 1, the same as zero.
    EXPECT_EQ(vtx::factorial(-3), 1.0L);
    EXPECT_EQ(vtx::factorial(10), 3628800.0L);
    struct Case {
        int n, k;
        long double expected;
    };
    // The tolerance is relative, 1e-15 of the expected value, because C(100, 50) is about 1.0e29
    // and too large to hold exactly. A k above n or below zero gives 0.
    for (const Case& c : { Case { 60, 6, 50063860 }, Case { 25, 15, 3268760 }, Case { 80, 5, 24040016 },
             Case { 50, 50, 1 }, Case { 5, 0, 1 }, Case { 5, 7, 0 }, Case { 5, -1, 0 },
             Case { 100, 50, 1.00891344545564193e29L } })
        EXPECT_LE(std::fabs(vtx::combinations(c.n, c.k) - c.expected), c.expected * 1e-15L)
            << c.n << "," << c.k;
    EXPECT_EQ(vtx::combinations(60, 6), 50063860.0L); // exact, so it prints without decimals
}

TEST(TextHelpers, FileLineCount)
{
    vtxtest::TempDir dir;
    const struct {
        const char* name;
        const char* bytes;
        std::int64_t lines;
    } cases[] = { { "crlf.txt", "01 02\r\n03 04\r\n", 2 }, { "lf.txt", "01\n02\n03", 3 },
        { "cr.txt", "01\r02\r", 2 }, { "empty.txt", "", 0 }, { "blank.txt", "\r\n\r\n", 2 } };
    // Each line ending counts once, whether CR LF or a lone CR, and a last line with no ending
    // counts too. An empty file has 0 lines, and two blank CR LF lines count as 2.
    for (const auto& c : cases) {
        vtxtest::writeFile(dir / c.name, c.bytes);
        EXPECT_EQ(vtx::fileLineCount(dir / c.name), c.lines) << c.name;
    }
    // A missing file throws runtime_error instead of returning a count of 0.
    EXPECT_THROW(vtx::fileLineCount(dir / "missing.txt"), std::runtime_error);
}

TEST(TDezenasEspeciais, SplitsAtTheFirstSeparator)
{
    vtx::TDezenasDiaSorte dia { "old", "old" };
    // split cuts at the first separator. The numbers go before it and the trimmed rest goes after
    // it, and both fields of the given record are overwritten.
    vtx::TDezenasEspeciais::split("01 05 10 15 20 25 31 | MARÇO ", "|", dia);
    EXPECT_EQ(dia.dezenas, "01 05 10 15 20 25 31");
    EXPECT_EQ(dia.mes, "MARÇO");

    // With no separator, the whole text becomes the numbers, and the special field is set to empty
    // instead of keeping "MARÇO".
    vtx::TDezenasEspeciais::split("01 05 10 15 20 25 31", "|", dia);
    EXPECT_EQ(dia.dezenas, "01 05 10 15 20 25 31");
    EXPECT_EQ(dia.mes, "");

    vtx::TDezenasMilionaria mil;
    // Only the first bar splits. The leading tab is trimmed from the rest, and the second bar
    // stays inside trevos.
    vtx::TDezenasEspeciais::split("01 02 03 04 05 06 |\t1 6 | x", "|", mil);
    EXPECT_EQ(mil.dezenas, "01 02 03 04 05 06");
    EXPECT_EQ(mil.trevos, "1 6 | x");

    vtx::TDezenasTimeMania time;
    vtx::TDezenasEspeciais::split("02 04 | GRÊMIO/RS", "|", time);
    EXPECT_EQ(time.time, "GRÊMIO/RS");
}

TEST(TDezenasEspeciais, NameIndexIgnoresCaseAndAccentCase)
{
    const std::vector<std::string> months { "JANEIRO", "FEVEREIRO", "MARÇO" };
    // nameIndex returns a zero-based position and ignores case, including on accented letters, so
    // "ç" matches "Ç". It returns -1 when nothing matches or the list is empty.
    EXPECT_EQ(vtx::TDezenasEspeciais::nameIndex(months, "março"), 2);
    EXPECT_EQ(vtx::TDezenasEspeciais::nameIndex(months, "Janeiro"), 0);
    EXPECT_EQ(vtx::TDezenasEspeciais::nameIndex(months, "ABRIL"), -1);
    EXPECT_EQ(vtx::TDezenasEspeciais::nameIndex({}, "ABRIL"), -1);
}

} // namespace
