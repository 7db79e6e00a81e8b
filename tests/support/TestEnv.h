#pragma once
// Shared helpers of the test suites: where the staged installed data and the operator's recorded
// results live, and a scratch folder removed at the end of each test.

#include <filesystem>
#include <string>

namespace vtxtest {

std::filesystem::path sourceDir();
std::filesystem::path stagedData();
// The repository's copy of the recorded results; empty when it is missing (a broken checkout).
std::filesystem::path caixaDir();

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& bytes);

} // namespace vtxtest

// Fails the current test when the operator's recorded results are absent: they are part of the
// repository (data/caixa), so a missing folder is a broken checkout, never a reason to skip.
#define VTX_REQUIRE_CAIXA()                                                                        \
    do {                                                                                           \
        if (vtxtest::caixaDir().empty())                                                           \
            GTEST_FAIL() << "recorded results folder (data/caixa) not found";                      \
    } while (0)
