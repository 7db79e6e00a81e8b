// The files of a split series appear under their names only once whole: while a file is being
// written it has a working name, and a series ended by finish() leaves no working file.

#include "engine/generation/SplitFileWriter.h"

#include "support/TestEnv.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace vtx;
namespace fs = std::filesystem;

namespace {

fs::path nameOf(const fs::path& folder, std::string_view base, int index)
{
    return folder / (std::string(base) + std::to_string(index) + ".txt");
}

std::string contents(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(SplitFileWriter, FilesTakeTheirNamesOnlyWhenWhole)
{
    vtxtest::TempDir dir;
    {
        SplitFileWriter w(dir.path(), "X", 2, &nameOf);
        for (const char* card : { "01 02", "03 04", "05 06" })
            w.add(card);
        w.flush();
        // The third card opened the second file: until it is closed it has only its working name.
        EXPECT_FALSE(fs::exists(dir / "X1.txt"));
        w.finish();
        EXPECT_EQ(w.files(), (std::vector<fs::path> { dir / "X0.txt", dir / "X1.txt" }));
    }
    EXPECT_EQ(contents(dir / "X0.txt"), "01 02\r\n03 04");
    EXPECT_EQ(contents(dir / "X1.txt"), "05 06");
    for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().extension(), ".txt") << e.path();

    // A writer dropped without finish() (a stop) still closes its last file whole.
    {
        SplitFileWriter w(dir.path(), "Y", 5, &nameOf);
        w.add("07 08");
    }
    EXPECT_EQ(contents(dir / "Y0.txt"), "07 08");
    EXPECT_FALSE(fs::exists(dir / "Y0.txt.vtxparcial"));
}

#ifndef _WIN32 // links and POSIX permissions
TEST(SplitFileWriter, ALinkStaysALink)
{
    vtxtest::TempDir dir;
    fs::create_directory(dir / "real");
    vtxtest::writeFile(dir / "real" / "alvo.txt", "old");
    fs::create_symlink(dir / "real" / "alvo.txt", dir / "Z0.txt");
    {
        SplitFileWriter w(dir.path(), "Z", 5, &nameOf);
        w.add("09 10");
        w.finish();
    }
    EXPECT_TRUE(fs::is_symlink(dir / "Z0.txt"));
    EXPECT_EQ(contents(dir / "real" / "alvo.txt"), "09 10");
    EXPECT_FALSE(fs::exists(dir / "real" / "alvo.txt.vtxparcial"));
}
#endif
