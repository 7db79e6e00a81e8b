// Saving through the shared atomic helper: links stay links, permissions stay, devices and pipes
// are written directly, and a failed save leaves the old content and no temporary file.

#include "core/files/AtomicFile.h"
#include "support/TestEnv.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace vtx;
namespace fs = std::filesystem;

namespace {

mode_t modeOf(const fs::path& p)
{
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

std::size_t entries(const fs::path& dir)
{
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

} // namespace

TEST(AtomicFile, ReplacesContentKeepingLinksAndPermissions)
{
    vtxtest::TempDir dir;
    // A private file behind a relative link and a link to that link.
    vtxtest::writeFile(dir / "real.txt", "velho");
    ::chmod((dir / "real.txt").c_str(), 0600);
    fs::create_directory(dir / "sub");
    fs::create_symlink("../real.txt", dir / "sub" / "link.txt");
    fs::create_symlink(dir / "sub" / "link.txt", dir / "link2.txt");

    saveFileAtomically(dir / "link2.txt", "novo");
    EXPECT_TRUE(fs::is_symlink(dir / "link2.txt"));
    EXPECT_TRUE(fs::is_symlink(dir / "sub" / "link.txt"));
    EXPECT_EQ(vtxtest::readFile(dir / "real.txt"), "novo");
    EXPECT_EQ(modeOf(dir / "real.txt"), 0600u);
    EXPECT_EQ(entries(dir.path()), 3u) << "no temporary file left";

    // A dangling link gets its target created.
    fs::create_symlink("criado.txt", dir / "pendente.txt");
    saveFileAtomically(dir / "pendente.txt", "x");
    EXPECT_TRUE(fs::is_symlink(dir / "pendente.txt"));
    EXPECT_EQ(vtxtest::readFile(dir / "criado.txt"), "x");

    // A new file gets 0666 less the umask.
    const mode_t old = ::umask(022);
    saveFileAtomically(dir / "novo.txt", "y");
    ::umask(old);
    EXPECT_EQ(modeOf(dir / "novo.txt"), 0644u);
}

TEST(AtomicFile, DevicesAndPipesAreWrittenDirectly)
{
    // /dev/null takes the bytes and stays a device.
    saveFileAtomically("/dev/null", "nada");
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));

    // /dev/full refuses them: a failure in words, the device untouched.
    if (::access("/dev/full", W_OK) == 0) {
        try {
            saveFileAtomically("/dev/full", std::string(100000, 'x'));
            FAIL() << "writing to /dev/full must fail";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("o disco está cheio"), std::string::npos) << e.what();
        }
        ASSERT_EQ(::stat("/dev/full", &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }

    // A named pipe is written into, and stays a pipe.
    vtxtest::TempDir dir;
    const fs::path fifo = dir / "cano";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string got;
    std::thread reader([&] { got = vtxtest::readFile(fifo); });
    saveFileAtomically(fifo, "pelo cano");
    reader.join();
    EXPECT_EQ(got, "pelo cano");
    EXPECT_TRUE(fs::is_fifo(fifo));
}

TEST(AtomicFile, AnAbandonedOrFailedSaveLeavesTheOldContent)
{
    vtxtest::TempDir dir;
    vtxtest::writeFile(dir / "dados.txt", "velho");
    {
        AtomicFileWriter out(dir / "dados.txt");
        out.write("metade de um conteúdo ");
        EXPECT_EQ(vtxtest::readFile(dir / "dados.txt"), "velho") << "nothing shows before commit";
    } // destroyed without commit, as when an exception passes
    EXPECT_EQ(vtxtest::readFile(dir / "dados.txt"), "velho");
    EXPECT_EQ(entries(dir.path()), 1u);

    try {
        saveFileAtomically(dir / "nao_existe" / "x.txt", "z");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("a pasta não existe"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("x.txt"), std::string::npos) << e.what();
    }
    EXPECT_THROW(saveFileAtomically(dir.path(), "z"), std::runtime_error) << "a folder is not overwritten";
}
