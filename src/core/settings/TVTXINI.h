#pragma once
// The settings file. Every call sees the file as it is now: reads use a parse of the file's current
// version (parsed again whenever the file changed) and writes rewrite it at once, so a value
// written through one object is seen by the next read through any other.
// Text is UTF-8 here and Windows-1252 with CR LF on disk.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vtx
{

class TVTXINI
{
public:
    explicit TVTXINI(std::filesystem::path file);

    const std::filesystem::path& FileName() const { return m_file; }

    // One of the game names that have a settings section (exact, case-sensitive).
    static bool IsGameName(std::string_view text);
    // The results table of a game name ("Dupla Sena" gives the first draw's table, "Personalizado"
    // and unknown names give "").
    static std::string TableName(std::string_view gameName);
    // The section a name is stored under: "Dupla Sena 1"/"Dupla Sena 2" share "Dupla Sena" and
    // "+Milionária"/"+ Milionária" are "Milionária". Applied to reads and writes alike, so what is
    // written under a name is read back under the same name.
    static std::string SectionName(std::string_view section);

    bool ValueExists(std::string_view section, std::string_view key) const;
    bool SectionExists(std::string_view section) const;
    // Keys of the section in file order.
    std::vector<std::string> ReadSection(std::string_view section) const;

    bool ReadBool(std::string_view section, std::string_view key, bool def) const;
    int ReadInteger(std::string_view section, std::string_view key, int def) const;
    double ReadFloat(std::string_view section, std::string_view key, double def) const;
    // "tabela" of a game section is answered from the catalogue without reading the file.
    std::string ReadString(std::string_view section, std::string_view key, std::string def) const;
    // 0xRRGGBB; see parseIniColor for the stored forms.
    std::uint32_t ReadColor(std::string_view section, std::string_view key, std::uint32_t defRgb) const;

    // Writes throw std::runtime_error naming the file when it cannot be replaced.
    void WriteBool(std::string_view section, std::string_view key, bool value);
    void WriteInteger(std::string_view section, std::string_view key, int value);
    void WriteFloat(std::string_view section, std::string_view key, double value);
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteColor(std::string_view section, std::string_view key, std::uint32_t rgb);

private:
    std::filesystem::path m_file;
};

} // namespace vtx
