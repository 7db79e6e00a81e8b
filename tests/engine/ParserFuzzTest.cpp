// Bounded fuzzing of what the program reads from files and typing: bet lines, settings (INI),
// workspaces, filter lists and matrices. Seeded mutations of real inputs, for VTX_FUZZ_SECONDS
// each (see FuzzMutator). Nothing may crash or hang; what a reader accepts must survive being
// written and read again unchanged, and an accepted bet must be one the game can take.

#include "core/settings/IniDocument.h"
#include "core/text/TextCodec.h"
#include "core/workspace/WorkspaceFile.h"
#include "engine/checking/CheckInput.h"
#include "engine/filters/TFiltrosView.h"
#include "engine/wheels/MatrixFile.h"
#include "support/FuzzMutator.h"

#include <fstream>
#include <set>
#include <sstream>
#include <gtest/gtest.h>

using namespace vtx;
using vtxtest::FuzzMutator;

namespace {

std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs `judge` on mutations of the seeds until the time is up.
template <class Judge> void fuzz(const std::vector<std::string>& seeds, Judge judge)
{
    FuzzMutator m;
    std::size_t runs = 0;
    while (m.running()) {
        const std::string input = m.mutate(seeds[m.pick(seeds.size())]);
        judge(input);
        ++runs;
        if (::testing::Test::HasFatalFailure())
            return;
    }
    EXPECT_GT(runs, 0u);
}

} // namespace

TEST(ParserFuzz, AcceptedBetLinesAreBetsOfTheGame)
{
    struct Game {
        CheckGame game;
        std::vector<std::string> seeds;
    };
    const std::vector<Game> games = {
        { { 1, "Mega Sena", 1, 60, 6, 20, 6 }, { "01 02 03 04 05 06", "4 5 30 33 41 52", "10 20 30 40 50 60 07" } },
        { { 3, "Lotofácil", 1, 25, 15, 20, 15 }, { "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15" } },
        { { 4, "Lotomania", 0, 99, 50, 50, 20 },
            { "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 "
              "34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49" } },
    };
    for (const Game& g : games) {
        SCOPED_TRACE(g.game.nome);
        fuzz(g.seeds, [&](const std::string& line) {
            std::string erro;
            const auto bet = CheckInput::aposta(g.game, line, erro);
            if (!bet) {
                EXPECT_FALSE(erro.empty()) << line;
                return;
            }
            std::istringstream in(*bet);
            std::set<int> numbers;
            std::string token;
            int count = 0;
            while (in >> token && token != "|") {
                ASSERT_EQ(token.size(), 2u) << line << " -> " << *bet;
                const int n = std::stoi(token);
                EXPECT_GE(n, g.game.inicio) << line;
                EXPECT_LE(n, g.game.fim) << line;
                numbers.insert(n);
                ++count;
            }
            if (count == 0)
                return; // a blank line stays blank
            EXPECT_EQ(int(numbers.size()), count) << "repeated number accepted: " << line;
            EXPECT_GE(count, g.game.minAposta) << line;
            EXPECT_LE(count, g.game.maxAposta) << line;
        });
    }
}

TEST(ParserFuzz, SettingsReadBackAsWritten)
{
    const std::string config = fileText(VTX_SOURCE_DIR "/data/config/config.ini");
    ASSERT_FALSE(config.empty());
    // Whole file is large; a few of its sections make the mutations bite.
    const std::vector<std::string> seeds = { config.substr(0, 4000), "[a]\r\nb=1\r\n[c]\r\nd = e ; f\r\n",
        "x=1\n[Mega Sena]\nINICIO=1\nFIM=60\n" };
    fuzz(seeds, [](const std::string& text) {
        const IniDocument once = IniDocument::fromBytes(text);
        const std::string written = once.toBytes();
        EXPECT_EQ(IniDocument::fromBytes(written).toBytes(), written);
    });
}

TEST(ParserFuzz, WorkspacesReadBackAsWritten)
{
    WorkspaceFile seed;
    seed.settings = IniDocument::fromBytes("[VERSAO]\r\nCODE=130\r\n[PAGINA]\r\nNOME=meusjogos\r\n");
    seed.blocks[0] = std::vector<std::string> { "01 02 03 04 05 06", "-FIM-", "\\x" };
    seed.blocks[13] = std::vector<std::string> { "01 02 03 04 05 06 | MARÇO", "" };
    fuzz({ seed.toBytes() }, [](const std::string& bytes) {
        const WorkspaceFile once = WorkspaceFile::fromBytes(bytes);
        if (!once.isWorkspace)
            return;
        const WorkspaceFile again = WorkspaceFile::fromBytes(once.toBytes());
        EXPECT_TRUE(again.isWorkspace);
        for (int b = 0; b < WorkspaceFile::kBlocks; ++b) {
            if (!once.blocks[std::size_t(b)])
                continue;
            // The file is Windows-1252: a character it cannot hold (read from a UTF-8 file) is
            // written as '?'; everything else comes back as it was read.
            std::vector<std::string> expected;
            for (const std::string& line : *once.blocks[std::size_t(b)])
                expected.push_back(cp1252ToUtf8(utf8ToCp1252(line)));
            EXPECT_EQ(again.blocks[std::size_t(b)], expected) << "block " << b;
        }
    });
}

TEST(ParserFuzz, FilterListsSettleAfterOneReading)
{
    std::vector<TFiltroInfo> filtros;
    for (int f = 1; f <= 5; ++f)
        filtros.push_back(TFiltrosView::NovoFiltro(f, 0x00ff00u));
    fuzz({ TFiltrosView::FiltrosParaTexto(filtros) }, [](const std::string& text) {
        const FilterListParse once = TFiltrosView::TextoParaFiltros(text);
        if (!once.ok)
            return;
        // What the reader made of it is within the filters' bounds, so writing and reading it
        // again changes nothing.
        const std::string written = TFiltrosView::FiltrosParaTexto(once.filtros);
        const FilterListParse again = TFiltrosView::TextoParaFiltros(written);
        ASSERT_TRUE(again.ok) << written;
        EXPECT_EQ(TFiltrosView::FiltrosParaTexto(again.filtros), written);
    });
}

TEST(ParserFuzz, MatricesDecodeWithoutFault)
{
    const std::string stored = MatrixFile::encode({ "01 02 03 04 05 06", "01 02 03 07 08 09", "04 05 06 07 08 09" });
    fuzz({ stored }, [](const std::string& bytes) {
        try {
            const std::vector<std::string> lines = MatrixFile::decode(bytes);
            for (const std::string& l : lines)
                EXPECT_LE(l.size(), bytes.size() * 4 + 64);
        } catch (const std::exception&) {
            // A damaged matrix may be refused, with a message; it must not crash.
        }
    });
}
