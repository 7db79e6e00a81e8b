/*
 * Checks how typed numbers are read and refused. TypedNumbers::read sorts the numbers and writes
 * them as two-digit codes, or names the first faulty token. checkLines does the same line by line
 * and ignores the part after " | ". The RandomGames generators refuse such input before making any
 * card. RunSize is checked for when a run asks for confirmation and when it is too big for the
 * editor.
 */
#include "engine/generation/TypedNumbers.h"

#include "core/progress/Progress.h"
#include "engine/generation/RandomGames.h"
#include "engine/generation/RunSize.h"

#include <gtest/gtest.h>

using namespace vtx;

TEST(TypedNumbers, ReadsTheGamesNumbersAndNamesTheFaultyToken)
{
    struct Case {
        const char* text;
        int first, last;
        const char* normal; // nullptr: refused
        const char* named; // the refusal names this token
    };
    // Blanks, tabs and commas separate tokens; numbers out of range are named bare and other
    // tokens in quotes, and the first fault found is the one named, so 61 is named ahead of abc.
    const Case cases[] = {
        { "5 1  3\t12,40", 1, 60, "01 03 05 12 40", nullptr },
        { "", 1, 60, "", nullptr },
        { "00 99 50", 0, 99, "00 50 99", nullptr }, // Lotomania's board
        { "61 62 63 64 65 66 99 abc", 1, 60, nullptr, "61" },
        { "01 02 abc", 1, 60, nullptr, "\"abc\"" },
        { "01 02 3.5", 1, 60, nullptr, "\"3.5\"" },
        { "01 -2", 1, 60, nullptr, "\"-2\"" },
        { "01 01 02 03 04 05 06", 1, 60, nullptr, "01 foi digitada mais de uma vez" },
        { "1 01", 1, 60, nullptr, "01 foi digitada" }, // the same number written two ways
        { "00", 1, 60, nullptr, "00" },
        { "100", 0, 99, nullptr, "100" },
        { "0001", 1, 60, nullptr, "\"0001\"" },
    };
    for (const Case& c : cases) {
        GenMessage fault;
        const auto read = TypedNumbers::read(c.text, c.first, c.last, fault);
        if (c.normal) {
            ASSERT_TRUE(read.has_value()) << c.text << ": " << fault.texto;
            EXPECT_EQ(*read, c.normal) << c.text;
        } else {
            ASSERT_FALSE(read.has_value()) << c.text;
            EXPECT_EQ(fault.titulo, "Dezenas inválidas");
            EXPECT_NE(fault.texto.find(c.named), std::string::npos) << c.text << " -> " << fault.texto;
        }
    }
}

TEST(TypedNumbers, LinesAreCheckedBeforeTheSpecialPartAndNamedByNumber)
{
    // MARÇO after the bar is not read as a number, and blank lines pass.
    EXPECT_FALSE(TypedNumbers::checkLines({ "01 02 03 | MARÇO", "", "04 05" }, 1, 31).has_value());
    const auto fault = TypedNumbers::checkLines({ "01 02 03", "", "04 32" }, 1, 31);
    ASSERT_TRUE(fault.has_value());
    EXPECT_EQ(fault->texto.rfind("Linha 3: ", 0), 0u) << fault->texto;
}

TEST(TypedNumbers, GeneratorsRefuseWhatNoSlipCanHold)
{
    NullProgress progress;
    PreDefinidosParams p;
    p.first = 1;
    p.last = 60;
    p.numbersPerCard = 5;
    p.cards = 3;
    for (const char* typed : { "61 62 63 64 65 66 99 abc", "01 01 02 03 04 05 06" }) {
        p.numbers = typed;
        const GenResult r = RandomGames::preDefinidos(p, progress);
        EXPECT_EQ(r.status, GenStatus::Refused) << typed;
        EXPECT_TRUE(r.lines.empty());
        EXPECT_EQ(r.messages.at(0).titulo, "Dezenas inválidas");
    }
    // Typed loosely but valid: one-digit numbers and extra blanks are read as the bet line's tokens.
    p.numbers = " 1 2  3 4 5 6 ";
    const GenResult ok = RandomGames::preDefinidos(p, progress);
    ASSERT_EQ(ok.status, GenStatus::Done);
    ASSERT_EQ(ok.lines.size(), 3u);
    for (const auto& card : ok.lines) {
        EXPECT_EQ(card.size(), 15u) << card; // "01 02 03 04 05 "
        // Only codes 01 to 06 and blanks may appear: five codes of three characters each make 15.
        EXPECT_EQ(card.find_first_not_of("0123456 "), std::string::npos) << card;
    }

    const GenResult completed = RandomGames::autoCompletar({ "01 02 61 62" }, 1, 60, 6);
    EXPECT_EQ(completed.status, GenStatus::Refused);
    // autoCompletar puts the faulty line and number at the start of its message.
    EXPECT_EQ(completed.messages.at(0).texto.rfind("Linha 1: A dezena 61", 0), 0u) << completed.messages.at(0).texto;

    PorLinhaParams line;
    line.first = 1;
    line.last = 25;
    line.baseLines = { "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16", "01 02 26" };
    line.numbersPerCard = 15;
    // The second base line holds 26, beyond last = 25, so the whole run is refused.
    EXPECT_EQ(RandomGames::porLinha(line, progress).status, GenStatus::Refused);
}

TEST(RunSize, AsksFromAMillionCardsAndRefusesWhatNoEditorHolds)
{
    // 999999 cards is under a million, so no question is asked.
    EXPECT_FALSE(RunSize::question(999999, 5).has_value());
    const auto q = RunSize::question(1073741824.0L, 5);
    ASSERT_TRUE(q.has_value());
    EXPECT_EQ(q->kind, 2);
    EXPECT_NE(q->texto.find("1.073.741.824 cartões"), std::string::npos) << q->texto;
    EXPECT_NE(q->texto.find("R$ 5.368.709.120,00"), std::string::npos) << q->texto;

    // Exactly kEditorLimit lines still fit in the editor.
    EXPECT_FALSE(RunSize::editorRefusal(RunSize::kEditorLimit, false).has_value());
    const auto split = RunSize::editorRefusal(50063860, true);
    ASSERT_TRUE(split.has_value());
    EXPECT_NE(split->texto.find("Dividir Arquivo"), std::string::npos);
    // The split-file hint appears only when the second argument is true.
    EXPECT_EQ(RunSize::editorRefusal(50063860, false)->texto.find("Dividir Arquivo"), std::string::npos);
}
