/*
 * Tests Combinacoes, which makes one card for each choice of groupsPerCard group texts, adds the
 * fixed numbers and sorts the tokens. The cards are either returned as lines or, when split is
 * set, written to numbered files of linesPerFile CRLF-separated cards in a folder. The cases cover
 * card order, edge set-ups, refusals, file names and counts, confirmation before overwriting,
 * stopping mid-run, folder and write failures, the month suffix, random group drawing, group
 * export, and agreement with a plain sorted join.
 */
#include "engine/generation/Combinacoes.h"

#include "GenTestSupport.h"
#include "core/betline/BetLine.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace vtx;
using gentest::tokens;

namespace {

// Four groups of three numbers, two fixed numbers and two groups per card give C(4, 2) = 6 cards
// of 2 + 2 × 3 = 8 numbers each.
CombinacoesParams fourGroups()
{
    CombinacoesParams p;
    p.groups = { "03 04 05", "06 07 08", "09 10 11", "12 13 14" };
    p.fixed = "01 02";
    p.groupsPerCard = 2;
    return p;
}

// Group g is the single number g as written by numberToken, so the cards are the perCard-number
// combinations of 1..groups; overwrite is on, so existing files don't halt the run.
CombinacoesParams splitJob(const std::filesystem::path& folder, int groups, int perCard, int lines)
{
    CombinacoesParams p;
    for (int g = 1; g <= groups; ++g)
        p.groups.push_back(numberToken(g));
    p.groupsPerCard = perCard;
    p.split = true;
    p.folder = folder;
    p.baseName = "X";
    p.linesPerFile = lines;
    p.overwrite = true;
    return p;
}

// Splits on CRLF only and always keeps the piece after the last break, so an empty file gives one
// empty line and a trailing CRLF would add an empty line to the count.
std::vector<std::string> crlfLines(const std::string& bytes)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto end = bytes.find("\r\n", start);
        out.push_back(bytes.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return out;
        start = end + 2;
    }
}

} // namespace

TEST(Combinacoes, CardsPerGroupChoiceInTextOrderWithFixedNumbers)
{
    NullProgress progress;
    const GenResult r = Combinacoes::run(fourGroups(), progress);
    ASSERT_EQ(r.status, GenStatus::Done);
    ASSERT_EQ(r.lines.size(), 6u);
    // Numbering the groups from 1, the choices run 1+2, 1+3, 1+4, 2+3, 2+4, 3+4, so the second
    // card takes groups 1 and 3 and the last card takes groups 3 and 4.
    EXPECT_EQ(r.lines.front(), "01 02 03 04 05 06 07 08");
    EXPECT_EQ(r.lines[1], "01 02 03 04 05 09 10 11");
    EXPECT_EQ(r.lines.back(), "01 02 09 10 11 12 13 14");
    for (const auto& card : r.lines)
        EXPECT_EQ(tokens(card).size(), 8u) << card;
    EXPECT_EQ(Combinacoes::cardCount(fourGroups()), 6);
}

TEST(Combinacoes, EdgeSetUps)
{
    NullProgress progress;
    // More groups per card than groups: one card with every group.
    CombinacoesParams p = fourGroups();
    p.groupsPerCard = 7;
    GenResult r = Combinacoes::run(p, progress);
    ASSERT_EQ(r.lines.size(), 1u);
    // 4 groups × 3 numbers + 2 fixed numbers = 14 tokens.
    EXPECT_EQ(tokens(r.lines[0]).size(), 14u);

    // Duplicates between groups and fixed numbers stay; tokens that are not two digits sort as text.
    p = {};
    p.groups = { "05 01", "100 07" };
    p.fixed = "05";
    p.groupsPerCard = 2;
    r = Combinacoes::run(p, progress);
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], "01 05 05 07 100");
}

TEST(Combinacoes, Refusals)
{
    struct Case {
        const char* name;
        CombinacoesParams params;
        std::string titulo;
    };
    // Each case breaks one rule: a blank group row; split with no base name (with 10 lines per
    // file, so only the name is missing); or a name but only one line per file.
    CombinacoesParams blank = fourGroups();
    blank.groups[2] = "  ";
    CombinacoesParams noName = fourGroups();
    noName.split = true;
    noName.linesPerFile = 10;
    CombinacoesParams oneLine = noName;
    oneLine.baseName = "X";
    oneLine.linesPerFile = 1;
    const Case cases[] = {
        { "blank group row", blank, "Linha(s) de grupo(s) em branco" },
        { "split without a name", noName, "Nome arquivo" },
        { "one line per file", oneLine, "Quantidade de linhas de arquivo" },
    };
    for (const auto& c : cases) {
        NullProgress progress;
        const GenResult r = Combinacoes::run(c.params, progress);
        EXPECT_EQ(r.status, GenStatus::Refused) << c.name;
        ASSERT_EQ(r.messages.size(), 1u) << c.name;
        EXPECT_EQ(r.messages[0].titulo, c.titulo) << c.name;
        EXPECT_TRUE(r.lines.empty()) << c.name;
    }
}

TEST(Combinacoes, SplitFilesCountsAndLineBreaks)
{
    vtxtest::TempDir dir;
    struct Case {
        int groups, perCard, lines;
        std::vector<std::size_t> perFile;
    };
    // 10 cards in files of 3: 3, 3, 3, 1. 9 cards in files of 3: exactly three files.
    const Case cases[] = { { 5, 2, 3, { 3, 3, 3, 1 } }, { 9, 1, 3, { 3, 3, 3 } } };
    for (const auto& c : cases) {
        const auto folder = dir / ("s" + std::to_string(c.groups));
        NullProgress progress;
        const GenResult r = Combinacoes::run(splitJob(folder, c.groups, c.perCard, c.lines), progress);
        ASSERT_EQ(r.status, GenStatus::Done);
        ASSERT_EQ(r.files.size(), c.perFile.size());
        EXPECT_TRUE(r.lines.empty());
        ASSERT_EQ(r.messages.size(), 1u);
        EXPECT_EQ(r.messages[0].titulo, "Divisão de arquivos com sucesso");
        EXPECT_EQ(r.messages[0].kind, 2);
        for (std::size_t f = 0; f < c.perFile.size(); ++f) {
            // Files are named with the base name plus a four-digit index starting at 0000; the
            // "X000" prefix used here holds only while there are fewer than ten files.
            EXPECT_EQ(r.files[f], folder / ("X000" + std::to_string(f) + ".txt"));
            const std::string bytes = vtxtest::readFile(r.files[f]);
            EXPECT_NE(bytes.back(), '\n') << "no line break after a file's last card";
            EXPECT_EQ(crlfLines(bytes).size(), c.perFile[f]);
            // Equal counts of LF and CR mean every line break is a CRLF.
            EXPECT_EQ(
                std::count(bytes.begin(), bytes.end(), '\n'), std::count(bytes.begin(), bytes.end(), '\r'));
        }
        EXPECT_FALSE(std::filesystem::exists(folder / ("X000" + std::to_string(c.perFile.size()) + ".txt")));
    }
    // Five single-number groups taken two per card give ten cards, running 01 02, 01 03, 01 04 …
    // 04 05; the first file takes the first three cards and the fourth file takes the last one.
    EXPECT_EQ(vtxtest::readFile(dir / "s5" / "X0000.txt"), "01 02\r\n01 03\r\n01 04");
    EXPECT_EQ(vtxtest::readFile(dir / "s5" / "X0003.txt"), "04 05");
}

TEST(Combinacoes, ExistingSeriesAsksThenKeepsOlderHigherFiles)
{
    vtxtest::TempDir dir;
    // X0000 clashes with the new series, while X0005 lies past the four files that this job
    // writes.
    vtxtest::writeFile(dir / "X0000.txt", "old");
    vtxtest::writeFile(dir / "X0005.txt", "older series");
    CombinacoesParams p = splitJob(dir.path(), 5, 2, 3);
    p.overwrite = false;
    NullProgress progress;
    GenResult r = Combinacoes::run(p, progress);
    // Without overwrite, an existing file halts the run before anything is written: the run asks
    // for confirmation and leaves X0000 as it was.
    ASSERT_EQ(r.status, GenStatus::NeedsConfirmation);
    EXPECT_EQ(r.messages.at(0).titulo, "Arquivo existente");
    EXPECT_EQ(r.messages.at(0).kind, 2);
    EXPECT_EQ(vtxtest::readFile(dir / "X0000.txt"), "old");

    p.overwrite = true;
    r = Combinacoes::run(p, progress);
    ASSERT_EQ(r.status, GenStatus::Done);
    EXPECT_EQ(r.files.size(), 4u);
    EXPECT_EQ(vtxtest::readFile(dir / "X0000.txt"), "01 02\r\n01 03\r\n01 04");
    EXPECT_EQ(vtxtest::readFile(dir / "X0005.txt"), "older series");
}

TEST(Combinacoes, StoppedSplitRunLeavesCompleteFiles)
{
    vtxtest::TempDir dir;
    // 34220 cards; the stop comes at the first progress report, well inside the run.
    gentest::StopAt progress(1);
    const GenResult r = Combinacoes::run(splitJob(dir.path(), 60, 3, 5000), progress);
    ASSERT_EQ(r.status, GenStatus::Cancelled);
    EXPECT_EQ(r.messages.at(0).titulo, "Cancelado");
    ASSERT_GT(r.made, 0);
    ASSERT_LT(r.made, 34220);
    std::int64_t lines = 0;
    for (const auto& f : r.files) {
        for (const auto& line : crlfLines(vtxtest::readFile(f))) {
            // Each line holds three two-digit numbers and two blanks, 8 characters in all, so no
            // card was cut short when the run stopped.
            ASSERT_EQ(line.size(), 8u) << f;
            ++lines;
        }
    }
    EXPECT_EQ(lines, r.made);
    // Each file is filled to 5000 lines before the next one begins, so the file count is made
    // divided by 5000, rounded up.
    EXPECT_EQ(r.files.size(), static_cast<std::size_t>((r.made + 4999) / 5000));
}

TEST(Combinacoes, FolderThatCannotBeCreatedFails)
{
    vtxtest::TempDir dir;
    // A regular file stands where a folder is needed, so the folder path can't be created; the
    // failure carries message kind 4.
    vtxtest::writeFile(dir / "file", "x");
    NullProgress progress;
    const GenResult r = Combinacoes::run(splitJob(dir / "file" / "sub", 5, 2, 3), progress);
    EXPECT_EQ(r.status, GenStatus::Failed);
    EXPECT_EQ(r.messages.at(0).kind, 4);
}

TEST(Combinacoes, DiaDeSorteInMemoryCardsGetAMonthEach)
{
    CombinacoesParams p = fourGroups();
    p.game = 6;
    // Index 0 of the month list is "Aleatório", so each card gets a month drawn from the other
    // entries, written upper-cased.
    p.teamMonth = { gentest::kMonths, 0 };
    Random rng(7);
    NullProgress progress;
    const GenResult r = Combinacoes::run(p, progress, rng);
    const std::set<std::string> months { "JANEIRO", "FEVEREIRO", "MARÇO", "ABRIL" };
    ASSERT_EQ(r.lines.size(), 6u);
    for (const auto& card : r.lines) {
        const auto bar = card.find(" | ");
        ASSERT_NE(bar, std::string::npos) << card;
        // Eight two-digit numbers with single blanks between them take 23 characters, so the " | "
        // suffix starts at index 23.
        EXPECT_EQ(bar, 23u) << card;
        EXPECT_TRUE(months.count(card.substr(bar + 3))) << card;
    }
}

TEST(Combinacoes, RandomGroupsAndExport)
{
    Random rng(3);
    // Asks for five groups of four numbers from 1..60: each group must be sorted and all 20
    // numbers distinct.
    GenResult r = Combinacoes::randomGroups(1, 60, 5, 4, rng);
    ASSERT_EQ(r.status, GenStatus::Done);
    ASSERT_EQ(r.lines.size(), 5u);
    std::set<std::string> all;
    for (const auto& g : r.lines) {
        const auto t = tokens(g);
        EXPECT_EQ(t.size(), 4u);
        EXPECT_TRUE(std::is_sorted(t.begin(), t.end()));
        all.insert(t.begin(), t.end());
    }
    EXPECT_EQ(all.size(), 20u);

    // Seven groups of nine would need 63 distinct numbers from a range of 60, and the call is
    // refused.
    r = Combinacoes::randomGroups(1, 60, 7, 9, rng);
    EXPECT_EQ(r.status, GenStatus::Refused);
    EXPECT_EQ(r.messages.at(0).titulo, "Quantidade errada!");

    // Each group text gets a "GrupoNN - " prefix carrying its 1-based index in two digits.
    EXPECT_EQ(Combinacoes::exportGroupsLines({ "01 02", "03" }),
        (std::vector<std::string> { "Grupo01 - 01 02", "Grupo02 - 03" }));
}

TEST(Combinacoes, GroupsOfUnequalSizesMatchASortedJoin)
{
    // Groups lying in board order take the shortcut that copies preformatted group texts (split
    // files: a prefix laid out once per run of the last group); the same groups out of order take
    // the sorting path; wide groups copy their texts at their own length. All must agree with a
    // plain sorted join of every choice.
    const std::vector<std::string> ordered { "01 02", "03", "04 05 06", "07", "08 09" };
    const std::vector<std::string> shuffled { "08 09", "03", "04 05 06", "01 02", "07" };
    const std::vector<std::string> wide { "01 02 03 04 05 06", "07", "08 09 10 11 12 13 14 15 16 17 18",
        "19 20", "21 22 23 24 25 26 27 28" };
    for (const auto* groups : { &ordered, &shuffled, &wide }) {
        for (int k : { 1, 2, 3, 5 }) {
            // The expected cards are built independently: for each k-subset of group indices, in
            // lexicographic order, the chosen groups' tokens are joined, sorted as text (all
            // tokens are two digits, so this is numeric order too) and separated by blanks.
            std::vector<std::string> expected;
            const int n = static_cast<int>(groups->size());
            std::vector<int> pick(static_cast<std::size_t>(k));
            for (int i = 0; i < k; ++i)
                pick[static_cast<std::size_t>(i)] = i;
            for (;;) {
                std::vector<std::string> t;
                for (int g : pick)
                    for (auto& token : tokens((*groups)[static_cast<std::size_t>(g)]))
                        t.push_back(token);
                std::sort(t.begin(), t.end());
                std::string card;
                for (auto& token : t)
                    card += (card.empty() ? "" : " ") + token;
                expected.push_back(card);
                // To reach the next subset, find the rightmost index that is not yet at its
                // highest value n - k + i, raise it, and reset the indices after it to consecutive
                // values; with n = 5 and k = 2, {0, 4} becomes {1, 2}. When no index can rise, the
                // last subset is done.
                int i = k - 1;
                while (i >= 0 && pick[static_cast<std::size_t>(i)] == n - k + i)
                    --i;
                if (i < 0)
                    break;
                ++pick[static_cast<std::size_t>(i)];
                for (int j = i + 1; j < k; ++j)
                    pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j) - 1] + 1;
            }
            CombinacoesParams p;
            p.groups = *groups;
            p.groupsPerCard = k;
            NullProgress progress;
            EXPECT_EQ(Combinacoes::run(p, progress).lines, expected) << "k = " << k;

            vtxtest::TempDir dir;
            p.split = true;
            p.folder = dir.path();
            p.baseName = "G";
            // 1000 lines per file is more than any count here (at most C(5, 2) = 10 cards), so
            // every card lands in G0000.txt, joined by CRLF with none after the last card.
            p.linesPerFile = 1000;
            ASSERT_EQ(Combinacoes::run(p, progress).status, GenStatus::Done);
            std::string joined;
            for (const auto& card : expected)
                joined += (joined.empty() ? "" : "\r\n") + card;
            EXPECT_EQ(vtxtest::readFile(dir / "G0000.txt"), joined) << "k = " << k;
        }
    }
}

TEST(Combinacoes, WriteErrorStopsWithTheFileNamed)
{
    // /dev/full accepts opens but fails every write for lack of space, so linking X0000.txt to it
    // makes the first file's writes fail.
    if (!std::filesystem::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full on this system";
    vtxtest::TempDir dir;
    std::filesystem::create_symlink("/dev/full", dir / "X0000.txt");
    NullProgress progress;
    // C(30, 3) = 4060 cards, all bound for the first file, since 100000 lines fit in each file.
    const GenResult r = Combinacoes::run(splitJob(dir.path(), 30, 3, 100000), progress);
    ASSERT_EQ(r.status, GenStatus::Failed);
    ASSERT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(r.messages[0].kind, 4);
    EXPECT_NE(r.messages[0].texto.find("X0000.txt"), std::string::npos) << r.messages[0].texto;
}
