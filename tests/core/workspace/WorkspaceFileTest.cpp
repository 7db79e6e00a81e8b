// The workspace file: both parts round trip in Windows-1252, editor lines that look like block ends
// survive, damaged files lose only the blocks from the damage on, and older game indexes map.

#include "core/workspace/WorkspaceFile.h"

#include "support/TestEnv.h"

#include <filesystem>
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace vtx;

TEST(WorkspaceFile, RoundTripKeepsEveryLine)
{
    WorkspaceFile file;
    file.settings.set("VERSAO", "CODE", "130");
    file.settings.set("FILTRO", "filtro_reducao", "Redução: 29%");
    file.blocks[0] = std::vector<std::string> { "01 02 03 04 05 06", "-FIM-", "\\x", "" };
    file.blocks[5] = std::vector<std::string> {};
    file.blocks[16] = std::vector<std::string> { "01 02 03 04 05 06 | 1 2 " };
    const std::string bytes = file.toBytes();
    EXPECT_NE(bytes.find("Redu\xE7\xE3o"), std::string::npos); // Windows-1252 on disk
    EXPECT_NE(bytes.find("-MILION\xC1RIA-\r\n"), std::string::npos);

    const WorkspaceFile back = WorkspaceFile::fromBytes(bytes);
    EXPECT_EQ(back.settings.value("FILTRO", "filtro_reducao"), "Redução: 29%");
    EXPECT_EQ(back.settings.value("VERSAO", "CODE"), "130");
    for (int b = 0; b < WorkspaceFile::kBlocks; ++b) {
        ASSERT_TRUE(back.blocks[std::size_t(b)].has_value()) << b;
        const std::vector<std::string> expected = file.blocks[std::size_t(b)].value_or(std::vector<std::string> {});
        EXPECT_EQ(*back.blocks[std::size_t(b)], expected) << b;
    }
}

TEST(WorkspaceFile, DamageStopsOnlyTheBlocksFromThereOn)
{
    // Blocks 1 and 2 fine, block 3's marker missing: 3 and every later block stay unread, and a
    // marker met out of turn is an ordinary line of the block being read.
    const std::string text = "[VERSAO]\r\nCODE=96\r\n"
                             "-COMBINACOES-\r\n01 02\r\n-TABUADA-\r\n-FIM-\r\n"
                             "-JGOSALEATORIOS-\r\n-FIM-\r\n"
                             "-MATRIZES-\r\n-FIM-\r\n";
    const WorkspaceFile f = WorkspaceFile::fromBytes(text);
    ASSERT_TRUE(f.blocks[0]);
    EXPECT_EQ(*f.blocks[0], (std::vector<std::string> { "01 02", "-TABUADA-" }));
    ASSERT_TRUE(f.blocks[1]);
    EXPECT_TRUE(f.blocks[1]->empty());
    for (int b = 2; b < WorkspaceFile::kBlocks; ++b)
        EXPECT_FALSE(f.blocks[std::size_t(b)]) << b;
    EXPECT_EQ(f.settings.value("VERSAO", "CODE"), "96");

    EXPECT_FALSE(f.truncated()); // a file of version 96 may end before the later blocks
}

TEST(WorkspaceFile, ACutFileSaysSoAndKeepsWhatItHolds)
{
    // Cut inside a block: that block is taken up to the end of the file.
    const WorkspaceFile cut = WorkspaceFile::fromBytes("[VERSAO]\r\nCODE=130\r\n-COMBINACOES-\r\n01 02\r\n03 0");
    ASSERT_TRUE(cut.blocks[0]);
    EXPECT_EQ(*cut.blocks[0], (std::vector<std::string> { "01 02", "03 0" }));
    EXPECT_EQ(cut.unterminatedBlock, 0);
    EXPECT_TRUE(cut.truncated());

    // Cut right after a block's end: a current file holds all 17 blocks.
    WorkspaceFile whole;
    whole.settings.set("VERSAO", "CODE", "130");
    std::string bytes = whole.toBytes();
    EXPECT_FALSE(WorkspaceFile::fromBytes(bytes).truncated());
    bytes.resize(bytes.find("-MATRIZES-"));
    const WorkspaceFile shortened = WorkspaceFile::fromBytes(bytes);
    EXPECT_TRUE(shortened.isWorkspace);
    EXPECT_EQ(shortened.unterminatedBlock, -1);
    EXPECT_EQ(shortened.missingBlocks, WorkspaceFile::kBlocks - 5);
    EXPECT_TRUE(shortened.truncated());
}

TEST(WorkspaceFile, FilesThatAreNoWorkspaceAreRecognised)
{
    // Bets saved with the workspace's extension, a text, an empty file: none is a workspace.
    for (const char* text : { "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n", "Minhas anotações", "",
             "[Lista]\r\nitem=1\r\n" })
        EXPECT_FALSE(WorkspaceFile::fromBytes(text).isWorkspace) << text;
    // Workspaces of every age: a current one, one without blocks, one with blocks only.
    WorkspaceFile current;
    current.settings.set("VERSAO", "CODE", "130");
    EXPECT_TRUE(WorkspaceFile::fromBytes(current.toBytes()).isWorkspace);
    EXPECT_TRUE(WorkspaceFile::fromBytes("[COMBINACOES]\r\n-0=01 02;\r\n").isWorkspace);
    EXPECT_TRUE(WorkspaceFile::fromBytes("-COMBINACOES-\r\n01 02\r\n-FIM-\r\n").isWorkspace);
}

TEST(WorkspaceFile, OlderGameIndexesMap)
{
    EXPECT_EQ(WorkspaceFile::mapGameIndex(0, 2), 1);
    EXPECT_EQ(WorkspaceFile::mapGameIndex(0, 6), 5);
    EXPECT_EQ(WorkspaceFile::mapGameIndex(0, 7), 7);
    EXPECT_EQ(WorkspaceFile::mapGameIndex(0, 9), 9);
    EXPECT_EQ(WorkspaceFile::mapGameIndex(50, 6), 7);
    EXPECT_EQ(WorkspaceFile::mapGameIndex(50, 2), 2);
    EXPECT_EQ(WorkspaceFile::mapGameIndex(70, 6), 6);
}

#ifndef _WIN32 // links and POSIX permissions
// Saving through a link writes the file it names (the link stays), and a private file stays private.
TEST(WorkspaceFile, SaveFollowsLinksAndKeepsPermissions)
{
    namespace fs = std::filesystem;
    vtxtest::TempDir dir;
    fs::create_directory(dir / "estudos");
    vtxtest::writeFile(dir / "estudos" / "real.vtx", "old");
    fs::permissions(dir / "estudos" / "real.vtx", fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(dir / "estudos" / "real.vtx", dir / "atalho.vtx");

    WorkspaceFile w;
    w.settings.set("VERSAO", "CODE", "130");
    w.blocks[13] = std::vector<std::string> { "01 02 03 04 05 06" };
    w.save(dir / "atalho.vtx");

    EXPECT_TRUE(fs::is_symlink(dir / "atalho.vtx"));
    const WorkspaceFile back = WorkspaceFile::load(dir / "estudos" / "real.vtx");
    ASSERT_TRUE(back.blocks[13].has_value());
    EXPECT_EQ(*back.blocks[13], std::vector<std::string> { "01 02 03 04 05 06" });
    struct stat st {};
    ASSERT_EQ(::stat((dir / "estudos" / "real.vtx").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    for (const auto& e : fs::directory_iterator(dir / "estudos"))
        EXPECT_EQ(e.path().filename(), "real.vtx") << "no temporary file left";
}
#endif
