/*
 * Tests RandomGames and CardSet. aleatorios draws distinct sorted cards from first..last, each
 * ending in a blank; preDefinidos draws from a given list of numbers; baseLines and porLinha make
 * cards from base lines; and autoCompletar fills partial cards up to size. Each call returns a
 * GenResult that is checked for status, lines and message titles, and a seeded Random makes the
 * draws repeatable. CardSet stores canonical cards as masks and other cards as text.
 */
#include "engine/generation/RandomGames.h"

#include "GenTestSupport.h"
#include "core/betline/BetLine.h"
#include "engine/generation/CardSet.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace vtx;
using gentest::tokens;

namespace {

// A 1..60 board with six numbers per card; only the card count varies.
AleatoriosParams mega(std::int64_t cards)
{
    AleatoriosParams p;
    p.first = 1;
    p.last = 60;
    p.numbersPerCard = 6;
    p.cards = cards;
    return p;
}

// The trailing-blank check runs on the raw card. Two-character tokens compare as text in numeric
// order, so is_sorted checks for ascending values, and the set size rules out repeats.
void expectSortedInRange(const std::string& card, std::size_t k, int first, int last)
{
    ASSERT_EQ(card.back(), ' ') << card;
    const auto t = tokens(card);
    ASSERT_EQ(t.size(), k) << card;
    EXPECT_TRUE(std::is_sorted(t.begin(), t.end())) << card;
    EXPECT_EQ(std::set<std::string>(t.begin(), t.end()).size(), k) << card;
    for (const auto& token : t) {
        EXPECT_EQ(token.size(), 2u) << card;
        EXPECT_GE(std::stoi(token), first) << card;
        EXPECT_LE(std::stoi(token), last) << card;
    }
}

} // namespace

TEST(RandomGames, DistinctSortedCardsEndingInABlank)
{
    Random rng(11);
    NullProgress progress;
    const GenResult r = RandomGames::aleatorios(mega(10), progress, rng);
    ASSERT_EQ(r.status, GenStatus::Done);
    ASSERT_EQ(r.lines.size(), 10u);
    EXPECT_EQ(std::set<std::string>(r.lines.begin(), r.lines.end()).size(), 10u);
    for (const auto& card : r.lines)
        expectSortedInRange(card, 6, 1, 60);
}

TEST(RandomGames, AskingForEveryCardGivesEachOnce)
{
    // C(8, 3) = 56: the filling passes must find every last card, without duplicates. Lotomania's
    // board starts at 00, which must stay in the draw.
    AleatoriosParams p = mega(56);
    p.last = 8;
    p.numbersPerCard = 3;
    Random rng(5);
    NullProgress progress;
    GenResult r = RandomGames::aleatorios(p, progress, rng);
    ASSERT_EQ(r.lines.size(), 56u);
    EXPECT_EQ(std::set<std::string>(r.lines.begin(), r.lines.end()).size(), 56u);

    p.first = 0;
    p.last = 4;
    p.cards = 10; // C(5, 3)
    r = RandomGames::aleatorios(p, progress, rng);
    ASSERT_EQ(r.lines.size(), 10u);
    // Of the C(5, 3) = 10 cards on 00..04, C(4, 2) = 6 hold 00, and once sorted they start with
    // "00 ".
    EXPECT_EQ(std::count_if(
                  r.lines.begin(), r.lines.end(), [](const std::string& c) { return c.starts_with("00 "); }),
        6);
}

TEST(RandomGames, SeedsRepeat)
{
    NullProgress progress;
    Random a(99), b(99), c(100);
    const auto ra = RandomGames::aleatorios(mega(200), progress, a).lines;
    // Each Random is used only once, so a and b both start from seed 99.
    EXPECT_EQ(ra, RandomGames::aleatorios(mega(200), progress, b).lines);
    EXPECT_NE(ra, RandomGames::aleatorios(mega(200), progress, c).lines);
}

TEST(RandomGames, AleatoriosRefusals)
{
    NullProgress progress;
    // 50063861 is one more than C(60, 6) = 50063860, the count of distinct cards this board
    // allows.
    GenResult r = RandomGames::aleatorios(mega(50063861), progress);
    EXPECT_EQ(r.status, GenStatus::Refused);
    EXPECT_EQ(r.messages.at(0).titulo, "Limite Superado");
    r = RandomGames::aleatorios(mega(0), progress);
    EXPECT_EQ(r.messages.at(0).titulo, "Quantidade de cartões");
}

TEST(RandomGames, DiaDeSorteCardsGetAnUpperCaseMonth)
{
    AleatoriosParams p = mega(20);
    p.game = 6;
    p.last = 31;
    p.numbersPerCard = 7;
    p.teamMonth = { gentest::kMonths, 0 };
    Random rng(2);
    NullProgress progress;
    const GenResult r = RandomGames::aleatorios(p, progress, rng);
    std::set<std::string> seen;
    for (const auto& card : r.lines) {
        const auto bar = card.find(" | ");
        // Seven numbers of three characters each, blanks included, end at index 20, so " | "
        // begins at the last number's trailing blank and the month follows it.
        ASSERT_EQ(bar, 20u) << card;
        seen.insert(card.substr(bar + 3));
    }
    // With the list's first entry "Aleatório" chosen, the month varies across the 20 cards.
    EXPECT_GT(seen.size(), 1u);
    for (const auto& m : seen)
        EXPECT_TRUE(m == "JANEIRO" || m == "FEVEREIRO" || m == "MARÇO" || m == "ABRIL") << m;
}

TEST(RandomGames, PreDefinedExactSubsetsAndRefusals)
{
    PreDefinidosParams p;
    p.numbers = "01 02 03 04 05 06 07";
    p.numbersPerCard = 6;
    p.cards = 7;
    Random rng(8);
    NullProgress progress;
    GenResult r = RandomGames::preDefinidos(p, progress, rng);
    ASSERT_EQ(r.status, GenStatus::Done);
    EXPECT_TRUE(r.messages.empty());
    std::set<std::string> expected;
    // The expected cards are the seven 6-number subsets of 01..07, each built by leaving one
    // number out and written with a trailing blank like the generated cards.
    for (int left = 1; left <= 7; ++left) {
        std::string card;
        for (int n = 1; n <= 7; ++n)
            if (n != left)
                card += numberToken(n) + " ";
        expected.insert(card);
    }
    EXPECT_EQ(std::set<std::string>(r.lines.begin(), r.lines.end()), expected);
    EXPECT_EQ(r.lines.size(), 7u);

    struct Case {
        std::string numbers;
        int k;
        std::int64_t cards;
        const char* titulo;
    };
    // The refusals: 8 cards exceed the 7 possible; 6 numbers for 6-number cards is refused as
    // incomplete; no numbers at all; and zero cards.
    const Case cases[] = {
        { "01 02 03 04 05 06 07", 6, 8, "Limite Superado" },
        { "01 02 03 04 05 06", 6, 1, "Quantidade incompleta" },
        { "", 6, 1, "Dezenas não selecionadas" },
        { "01 02 03 04 05 06 07", 6, 0, "Quantidade de cartões" },
    };
    for (const auto& c : cases) {
        p.numbers = c.numbers;
        p.numbersPerCard = c.k;
        p.cards = c.cards;
        r = RandomGames::preDefinidos(p, progress, rng);
        EXPECT_EQ(r.status, GenStatus::Refused) << c.titulo;
        EXPECT_EQ(r.messages.at(0).titulo, c.titulo);
    }
}

TEST(RandomGames, PreDefinedRefusesRepeatedNumbersBeforeAnyWait)
{
    // Repeated numbers once passed the limit (C(4, 2) = 6, but only "01 01" and "01 02" exist) and
    // then kept the last filling loop busy until its 60-second clock ran out. They are refused at
    // once now: the clock is never read.
    PreDefinidosParams p;
    p.numbers = "01 01 01 02";
    p.numbersPerCard = 2;
    p.cards = 3;
    int ticks = 0;
    p.clock = [&] {
        ++ticks;
        return std::chrono::steady_clock::time_point {};
    };
    Random rng(1);
    NullProgress progress;
    const GenResult r = RandomGames::preDefinidos(p, progress, rng);
    EXPECT_EQ(r.status, GenStatus::Refused);
    EXPECT_TRUE(r.lines.empty());
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].titulo, "Dezenas inválidas");
    EXPECT_EQ(ticks, 0);
}

TEST(RandomGames, PerLineCardsComeFromTheirBaseLinesInOrder)
{
    Random rng(4);
    NullProgress progress;
    // Three base lines of ten numbers each from 1..60.
    const GenResult bases = RandomGames::baseLines(1, 60, 10, 3, progress, rng);
    ASSERT_EQ(bases.lines.size(), 3u);
    PorLinhaParams p;
    p.baseLines = bases.lines;
    p.baseLineSize = 10;
    p.cardsPerLine = 4;
    p.numbersPerCard = 6;
    const GenResult r = RandomGames::porLinha(p, progress, rng);
    ASSERT_EQ(r.lines.size(), 12u);
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        const auto base = tokens(bases.lines[i / 4]);
        for (const auto& t : tokens(r.lines[i]))
            EXPECT_NE(std::find(base.begin(), base.end(), t), base.end()) << r.lines[i];
        expectSortedInRange(r.lines[i], 6, 1, 60);
    }

    // Ten numbers per card equals the base line size, which is refused with "Defina mais dezenas".
    p.numbersPerCard = 10;
    GenResult refused = RandomGames::porLinha(p, progress, rng);
    EXPECT_EQ(refused.messages.at(0).titulo, "Defina mais dezenas");
    EXPECT_EQ(refused.messages.at(0).texto,
        "Para definir os jogos aleatórios por linha, você não pode definir apenas 10 por linha,  pois cada "
        "linha "
        "terá que ser feita um aleatório. Sugerimos que defina mais dezenas");
    // Base lines that hold only blanks are refused as well.
    p.baseLines = { "", " " };
    refused = RandomGames::porLinha(p, progress, rng);
    EXPECT_EQ(refused.messages.at(0).titulo, "Definição de jogos de linha");
}

TEST(RandomGames, AutoCompletar)
{
    Random rng(6);
    // The lines are: three numbers to fill; nine numbers, already above 8 and left unchanged; an
    // empty line, kept empty; and a line with a month suffix, filled while keeping " | MARÇO".
    const GenResult r = RandomGames::autoCompletar(
        { "01 02 03", "01 02 03 04 05 06 07 08 09", "", "05 10 | MARÇO" }, 1, 31, 8, rng);
    ASSERT_EQ(r.status, GenStatus::Done);
    ASSERT_EQ(r.lines.size(), 4u);
    const auto first = tokens(r.lines[0]);
    EXPECT_EQ(first.size(), 8u);
    EXPECT_TRUE(std::is_sorted(first.begin(), first.end()));
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()).size(), 8u);
    for (const char* kept : { "01", "02", "03" })
        EXPECT_NE(std::find(first.begin(), first.end(), kept), first.end());
    EXPECT_EQ(r.lines[1], "01 02 03 04 05 06 07 08 09");
    EXPECT_EQ(r.lines[2], "");
    EXPECT_TRUE(r.lines[3].ends_with(" | MARÇO")) << r.lines[3];
    // Only the part before " |" is counted, which gives the 2 kept numbers plus 6 drawn ones.
    EXPECT_EQ(tokens(r.lines[3].substr(0, r.lines[3].find(" |"))).size(), 8u);

    // When every line is empty or blank, the call is refused.
    EXPECT_EQ(RandomGames::autoCompletar({ "", "  " }, 1, 31, 8, rng).messages.at(0).titulo,
        "Informe dezenas ou um jogo");
}

TEST(CardSet, MasksForCanonicalCardsTextsOtherwise)
{
    struct Case {
        const char* card;
        bool mask;
    };
    // A card takes a mask when it is canonical: ascending tokens of at least two digits, single
    // blanks, an optional trailing blank, no suffix and no value above 127. Anything else,
    // including the empty card, is kept as text.
    const Case cases[] = {
        { "01 02 03", true },
        { "00 05 99 ", true },
        { "01 100 127", true },
        { "02 01", false }, // not ascending
        { "1 2", false },
        { "01  02", false },
        { "01 128", false },
        { "01 02 | MAIO", false },
        { "", false },
    };
    for (const auto& c : cases) {
        CardMask m;
        EXPECT_EQ(CardSet::maskOf(c.card, m), c.mask) << c.card;
    }

    CardSet set;
    // The trailing blank doesn't change the mask, so "01 02 03 " duplicates "01 02 03"; suffixed
    // cards are deduplicated by their exact text, which leaves three entries.
    EXPECT_TRUE(set.insert("01 02 03"));
    EXPECT_FALSE(set.insert("01 02 03 "));
    EXPECT_TRUE(set.insert("01 02 04"));
    EXPECT_TRUE(set.insert("01 02 | MAIO"));
    EXPECT_FALSE(set.insert("01 02 | MAIO"));
    EXPECT_TRUE(set.contains("01 02 04"));
    EXPECT_FALSE(set.contains("01 02 05"));
    EXPECT_EQ(set.size(), 3u);
}

TEST(RandomGames, DrawnCombinationsAreAvoided)
{
    NullProgress progress;
    Random rng(5);
    // Cards of the draw's size: the drawn ones are never made, and the limit counts the rest.
    AleatoriosParams p = mega(54);
    p.last = 8;
    p.numbersPerCard = 3;
    // The repeated draw counts once: the 56 three-number cards of 1..8, minus 2 distinct draws,
    // leave 54, so 54 cards succeed and 55 pass the limit.
    p.avoidDraws = { "01 02 03", "04 05 06", "01 02 03" };
    GenResult r = RandomGames::aleatorios(p, progress, rng);
    ASSERT_EQ(r.status, GenStatus::Done);
    ASSERT_EQ(r.lines.size(), 54u);
    for (const auto& card : r.lines)
        EXPECT_TRUE(card != "01 02 03 " && card != "04 05 06 ") << card;
    p.cards = 55;
    EXPECT_EQ(RandomGames::aleatorios(p, progress, rng).messages.at(0).titulo, "Limite Superado");

    // Larger cards never hold a whole draw; a large board is drawn, not listed.
    p = mega(2000);
    // Eight-number cards from 1..60 with two six-number draws: no card may hold every number of
    // either draw.
    p.numbersPerCard = 8;
    p.avoidDraws = { "01 02 03 04 05 06", "10 20 30 40 50 60" };
    r = RandomGames::aleatorios(p, progress, rng);
    ASSERT_EQ(r.lines.size(), 2000u);
    for (const auto& card : r.lines) {
        const auto t = tokens(card);
        const std::set<std::string> held(t.begin(), t.end());
        for (const auto& draw : p.avoidDraws) {
            const auto d = tokens(draw);
            EXPECT_FALSE(std::all_of(d.begin(), d.end(), [&](const std::string& n) { return held.count(n); }))
                << card;
        }
    }
}

TEST(RandomGames, EveryCardOfALargeShareComesOnceInRandomOrder)
{
    // Asked for every card (listed and shuffled, not drawn): each once, and not in list order.
    AleatoriosParams p = mega(3003); // C(15, 5)
    p.last = 15;
    p.numbersPerCard = 5;
    NullProgress progress;
    Random rng(17);
    const GenResult r = RandomGames::aleatorios(p, progress, rng);
    ASSERT_EQ(r.lines.size(), 3003u);
    EXPECT_EQ(std::set<std::string>(r.lines.begin(), r.lines.end()).size(), 3003u);
    // Cards arriving in sorted text order would mean they came in listing order rather than
    // shuffled.
    EXPECT_FALSE(std::is_sorted(r.lines.begin(), r.lines.end()));
    for (const auto& card : r.lines)
        expectSortedInRange(card, 5, 1, 15);
}
