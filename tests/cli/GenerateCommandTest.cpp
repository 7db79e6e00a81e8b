/*
 * Runs the `generate` subcommands (combos, random, columns, tabuada) through the in-process CLI
 * entry point and checks two static helpers of CmdGenerate. runCli passes the arguments to
 * vtx::cli::run and captures its exit code, stdout and stderr. Successful runs exit 0. Input that
 * the command refuses exits 2 with the dialog text on stderr, as the tests check.
 */
#include "cli/CliApp.h"
#include "cli/CmdGenerate.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// The pointers in argv point into args, which lives until run returns.
CliRun runCli(std::vector<std::string> args)
{
    args.insert(args.begin(), "vantrix-cli");
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    std::istringstream in;
    std::ostringstream out, err;
    const int code = vtx::cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return { code, out.str(), err.str() };
}

} // namespace

// The table shows that spaces, letter case and an accent do not change the key a name maps to, and
// names with no key give nullopt.
TEST(GenerateCommand, GameNamesAndKeys)
{
    using vtx::cli::CmdGenerate;
    struct Case {
        const char* name;
        std::optional<int> game;
    };
    const Case cases[] = {
        { "Mega Sena", 0 },
        { "megasena", 0 },
        { "Lotofácil", 4 },
        { "lotofacil", 4 },
        { "Dia de Sorte", 6 },
        { "TimeMania", 5 },
        { "Dupla Sena 2", 2 },
        { "Super Sete", std::nullopt },
        { "+Milionária", std::nullopt },
        { "bingo", std::nullopt },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CmdGenerate::gameOfName(c.name), c.game) << c.name;
    EXPECT_EQ(CmdGenerate::rangeOf(3).first, 0);
    // Key 3 spans 0 to 99.
    EXPECT_EQ(CmdGenerate::rangeOf(3).last, 99);
}

TEST(GenerateCommand, CombosToStdoutAndSplitFiles)
{
    // The four groups are taken two at a time, giving C(4,2) = 6 cards. The first card is the
    // fixed "01 02" plus the first and second groups, with "3 4 5" written as two-digit tokens.
    CliRun r = runCli({ "generate", "combos", "--game", "Mega Sena", "--groups",
        "3 4 5;06 07 08;09 10 11;12 13 14", "--per-card", "2", "--fixed", "01 02" });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "01 02 03 04 05 06 07 08");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 6);

    vtxtest::TempDir dir;
    const std::string target = (dir / "C").string();
    const std::vector<std::string> split { "generate", "combos", "--game", "quina", "--groups", "1;2;3;4;5",
        "--per-card", "2", "--split", target, "--lines", "3" };
    r = runCli(split);
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.out.empty());
    EXPECT_EQ(vtxtest::readFile(dir / "C0003.txt"), "04 05");
    // Within a file, cards are joined by CRLF with no line break after the last one.
    EXPECT_EQ(vtxtest::readFile(dir / "C0000.txt"), "01 02\r\n01 03\r\n01 04");

    // A second run over an existing series needs --overwrite.
    r = runCli(split);
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("Arquivo existente"), std::string::npos);
    // A copy of the same arguments with --overwrite added.
    auto again = split;
    again.push_back("--overwrite");
    EXPECT_EQ(runCli(again).code, 0);
}

TEST(GenerateCommand, RandomSeedsRepeatAndRefusalsExitNonZero)
{
    const std::vector<std::string> args { "generate", "random", "--game", "megasena", "--numbers", "6",
        "--cards", "50", "--seed", "7" };
    const CliRun a = runCli(args);
    ASSERT_EQ(a.code, 0) << a.err;
    // The same seed repeats the same 50 cards on a second run.
    EXPECT_EQ(a.out, runCli(args).out);
    EXPECT_EQ(std::count(a.out.begin(), a.out.end(), '\n'), 50);
    EXPECT_EQ(a.out.find(" \n"), std::string::npos) << "lines carry no trailing blank";

    // Choosing 6 numbers from 7 allows at most C(7,6) = 7 distinct cards, so 7 are accepted.
    const CliRun pre = runCli({ "generate", "random", "--game", "megasena", "--numbers", "6", "--cards", "7",
        "--from", "01 02 03 04 05 06 07" });
    ASSERT_EQ(pre.code, 0) << pre.err;
    EXPECT_EQ(std::count(pre.out.begin(), pre.out.end(), '\n'), 7);

    const CliRun limit = runCli({ "generate", "random", "--game", "megasena", "--numbers", "6", "--cards",
        "8", "--from", "01 02 03 04 05 06 07" });
    // An eighth card would exceed that maximum: the run exits 2 and prints nothing to stdout.
    EXPECT_EQ(limit.code, 2);
    EXPECT_TRUE(limit.out.empty());
    EXPECT_NE(limit.err.find("Limite Superado"), std::string::npos);

    // Five numbers per card is refused for Mega Sena.
    EXPECT_NE(
        runCli({ "generate", "random", "--game", "megasena", "--numbers", "5", "--cards", "1" }).code, 0);
}

TEST(GenerateCommand, ColumnsAndTabuada)
{
    // Each --column is a list of ';'-separated choices, and the output is every pick of one choice
    // per column in order: 2 × 3 = 6 lines.
    CliRun r = runCli(
        { "generate", "columns", "--game", "megasena", "--column", "01 02;03 04", "--column", "05;06;07" });
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "01 02 05\n01 02 06\n01 02 07\n03 04 05\n03 04 06\n03 04 07\n");

    // Column 1 mixes a two-number choice with a one-number choice, so it is refused and the
    // message names column 1.
    r = runCli({ "generate", "columns", "--game", "megasena", "--column", "01 02;03", "--column", "05" });
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("A Coluna 1 não está preenchida totalmente"), std::string::npos);

    // One choice from each column gives 2 + 1 = 3 numbers, which does not match --per-card 6.
    r = runCli({ "generate", "columns", "--game", "megasena", "--column", "01 02", "--column", "05",
        "--per-card", "6" });
    EXPECT_NE(r.err.find("Total Não Equivalente"), std::string::npos);

    // Tables 3 to 4, with each table's block ending in an empty line.
    r = runCli({ "generate", "tabuada", "--x", "3", "--to", "4" });
    EXPECT_EQ(r.out, "3 x 1 = 3\n3 x 2 = 3\n\n4 x 1 = 4\n4 x 2 = 6\n4 x 3 = 4\n\n");
}
