#include "engine/wheels/MatrixFile.h"

#include "core/files/AtomicFile.h"

#include "engine/wheels/MatrixCipher.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace vtx {

namespace {

std::string lowerAscii(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string fileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Não foi possível abrir o arquivo " + file.string());
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw std::runtime_error("Erro ao ler o arquivo " + file.string());
    return bytes;
}

} // namespace

std::string MatrixFile::encode(const std::vector<std::string>& lines)
{
    std::string plain;
    for (const auto& line : lines) {
        plain.append(line);
        plain.append("\r\n");
    }
    return MatrixCipher::encipher(plain);
}

std::vector<std::string> MatrixFile::decode(std::string_view stored)
{
    const std::string plain = MatrixCipher::decipher(stored);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < plain.size()) {
        const auto end = plain.find_first_of("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(plain.substr(start));
            break;
        }
        lines.push_back(plain.substr(start, end - start));
        start = end + 1;
        if (plain[end] == '\r' && start < plain.size() && plain[start] == '\n')
            ++start;
    }
    return lines;
}

std::vector<std::string> MatrixFile::read(const fs::path& file)
{
    return decode(fileText(file));
}

void MatrixFile::write(const fs::path& file, const std::vector<std::string>& lines)
{
    const std::string bytes = encode(lines);
    std::error_code ec;
    if (file.has_parent_path())
        fs::create_directories(file.parent_path(), ec);
    // Links are followed and permissions kept; a device or pipe is written directly.
    saveFileAtomically(file, bytes);
}

std::vector<MatrixEntry> MatrixFile::list(const fs::path& folder, std::optional<int> count)
{
    std::vector<MatrixEntry> entries;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        return entries;
    // The count followed by the field separator: 10 lists "10-..." but not "100-...".
    const std::string prefix = count ? MatrixName::field(*count) + '-' : std::string();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const fs::path& p = it->path();
        if (lowerAscii(p.extension().string()) != kMatrixExtension)
            continue;
        const std::string stem = p.stem().string();
        if (!prefix.empty() && stem.compare(0, prefix.size(), prefix) != 0)
            continue;
        entries.push_back({ stem, MatrixName::describe(stem) });
    }
    std::sort(entries.begin(), entries.end(),
        [](const MatrixEntry& a, const MatrixEntry& b) { return a.name < b.name; });
    return entries;
}

} // namespace vtx
