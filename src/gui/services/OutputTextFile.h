#pragma once
// The output text file a long operation writes its lines into: Windows-1252, CR LF between lines,
// no line break after the last one. Opening replaces any file of that path.

#include <filesystem>
#include <fstream>
#include <string_view>

namespace vtx::gui {

class OutputTextFile {
public:
    OutputTextFile() = default;
    ~OutputTextFile();
    OutputTextFile(const OutputTextFile&) = delete;
    OutputTextFile& operator=(const OutputTextFile&) = delete;

    // Deletes an existing file of that path and creates it empty. Throws std::runtime_error.
    void open(const std::filesystem::path& path);
    // Writes one UTF-8 text; unless `first`, a line break goes before it. Throws on write errors.
    void write(std::string_view utf8Text, bool first);
    // Writes what is pending and closes; throws when that fails. Closing a closed file does nothing.
    void close();
    bool isOpen() const { return m_out.is_open(); }
    const std::filesystem::path& path() const { return m_path; }

private:
    [[noreturn]] void fail(const char* what);

    std::ofstream m_out;
    std::filesystem::path m_path;
};

} // namespace vtx::gui
