/*
 * Finds the source, staged-data and recorded-results folders set at build time. Creates uniquely
 * named scratch folders and reads or writes whole files as bytes.
 */
#include "support/TestEnv.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vtxtest {

fs::path sourceDir() { return fs::path(VTX_SOURCE_DIR); }
fs::path stagedData() { return fs::path(VTX_STAGED_DATA); }

// Probing megasena.jsonl.gz with an error_code means a missing folder gives an empty path, not an
// exception.
fs::path caixaDir()
{
    fs::path p(VTX_CAIXA_DIR);
    std::error_code ec;
    if (fs::exists(p / "megasena.jsonl.gz", ec))
        return p;
    return {};
}

TempDir::TempDir()
{
    std::random_device rd;
    const auto base = fs::temp_directory_path();
    // Tries up to 100 random names; create_directory returns false for an existing name, so a
    // clash simply retries.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("vtx-test-" + std::to_string(rd()));
        std::error_code ec;
        if (fs::create_directory(candidate, ec)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing.
    fs::remove_all(m_path, ec);
}

std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const fs::path& p, const std::string& bytes)
{
    // Missing parent folders are created first; the stream then truncates any existing file.
    if (p.has_parent_path())
        fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace vtxtest
