#pragma once
// The lines of one INI file, kept as written (comments, blank lines and key spelling survive a
// rewrite). Section and key names are compared without regard to case; when a section or key
// occurs twice the first occurrence answers, as the Windows profile functions do. Reads go through
// an index made once per document, so a section of many thousand keys is read in linear time.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtx
{

class IniDocument
{
public:
    IniDocument() = default;

    // The file's text, Windows-1252 or UTF-8, CR LF or LF.
    static IniDocument fromBytes(std::string_view bytes);
    // A missing file reads as an empty document; an unreadable one throws std::runtime_error.
    static IniDocument load(const std::filesystem::path& file);

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    bool sectionExists(std::string_view section) const;
    // Keys of the section in file order, each once.
    std::vector<std::string> keys(std::string_view section) const;

    // Replaces the key's value, or adds the key at the end of its section, or adds the section at
    // the end of the document. Line breaks inside the value would split the line; they become blanks.
    void set(std::string_view section, std::string_view key, std::string_view value);

    // Windows-1252 text with CR LF line ends.
    std::string toBytes() const;
    // Writes a temporary file beside the target and renames it over the target, so a reader never
    // sees a half-written file. Creates the folder when missing. Throws std::runtime_error.
    void saveAtomically(const std::filesystem::path& file) const;

private:
    struct Index;
    void reindex();

    std::vector<std::string> m_lines;
    std::shared_ptr<const Index> m_index; // never null once made by fromBytes, set or reindex
};

} // namespace vtx
