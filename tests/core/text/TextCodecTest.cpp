/*
 * Tests conversion between Windows-1252 bytes and UTF-8, strict UTF-8 validation, and
 * decodeTextFile, which chooses between the two encodings. Each character Windows-1252 cannot hold
 * becomes one question mark, and so does each malformed UTF-8 sequence.
 */
#include "core/text/TextCodec.h"

#include <gtest/gtest.h>

using namespace vtx;

TEST(TextCodec, Cp1252RoundTripOfPortugueseAndPunctuation)
{
    // "Lotofácil ção € – “x”" in Windows-1252 bytes.
    const std::string cp = "Lotof\xE1"
                           "cil \xE7\xE3o \x80 \x96 \x93x\x94";
    const std::string utf8 = cp1252ToUtf8(cp);
    EXPECT_EQ(utf8, "Lotofácil ção € – “x”");
    EXPECT_EQ(utf8ToCp1252(utf8), cp);
}

TEST(TextCodec, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    // All 256 byte values are used, so bytes with no Windows-1252 character must still map to
    // valid UTF-8 and back to themselves.
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::string utf8 = cp1252ToUtf8(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    EXPECT_EQ(utf8ToCp1252(utf8), all);
}

TEST(TextCodec, UnmappableAndMalformedBecomeQuestionMarks)
{
    // A multibyte character outside Windows-1252 becomes a single ?, not one per byte.
    EXPECT_EQ(utf8ToCp1252("a\xE2\x82\xBF"
                           "b"),
        "a?b"); // U+20BF bitcoin sign
    EXPECT_EQ(utf8ToCp1252("日"), "?");
    EXPECT_EQ(utf8ToCp1252("x\xC3"), "x?"); // truncated sequence
    EXPECT_EQ(utf8ToCp1252("\xF0\x9F\x98\x80"), "?"); // emoji
}

TEST(TextCodec, StrictUtf8Validation)
{
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case cases[] = {
        { "plain ascii", true }, { "ção", true }, { "\xF0\x9F\x98\x80", true },
        { "\xE7\xE3o", false }, // Windows-1252 "ção"
        { "\xC0\xAF", false }, // overlong '/'
        { "\xED\xA0\x80", false }, // surrogate
        { "\xF4\x90\x80\x80", false }, // above U+10FFFF
        { "\xE2\x82", false }, // truncated
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(TextCodec, DecodeTextFileDetectsTheEncoding)
{
    // A byte-order mark is dropped, valid UTF-8 is kept as it is, other text is read as
    // Windows-1252, and empty input stays empty.
    EXPECT_EQ(decodeTextFile("\xEF\xBB\xBFLotofácil"), "Lotofácil");
    EXPECT_EQ(decodeTextFile("Lotofácil"), "Lotofácil");
    EXPECT_EQ(decodeTextFile("Lotof\xE1"
                             "cil"),
        "Lotofácil");
    EXPECT_EQ(decodeTextFile(""), "");
}
