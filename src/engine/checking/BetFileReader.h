#pragma once
// The lines of a bets file read one at a time, so a file of any size is checked with the same
// memory. Lines end at CR LF, LF or a lone CR; a last line without an end counts. The file's
// encoding is learnt in one pass first, as decodeTextFile decides for a whole text: UTF-8 (a byte
// order mark dropped) when every byte is, else Windows-1252; that pass also counts the lines.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class BetFileReader {
public:
    // Throws std::runtime_error("não foi possível ler <file>") when the file cannot be read.
    explicit BetFileReader(std::filesystem::path file, std::size_t bufferBytes = 1 << 20);

    // The next line, decoded to UTF-8; false after the last.
    bool next(std::string& line);
    // Back to the first line.
    void restart();

    std::int64_t lines() const { return m_lines; }
    bool utf8() const { return m_utf8; }

private:
    // The next line's bytes (valid until the next call); false after the last.
    bool nextRaw(std::string_view& raw);
    bool fill();

    std::filesystem::path m_file;
    std::ifstream m_in;
    std::vector<char> m_buf;
    std::size_t m_pos = 0; // start of the line being read
    std::size_t m_scan = 0; // where the search for its end goes on
    std::size_t m_end = 0;
    bool m_eof = false;
    bool m_atStart = true;
    bool m_utf8 = true;
    std::int64_t m_lines = 0;
};

} // namespace vtx
