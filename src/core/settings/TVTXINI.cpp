#include "core/settings/TVTXINI.h"

#include "core/catalog/Games.h"
#include "core/settings/IniDocument.h"
#include "core/settings/IniValues.h"
#include "core/text/TextCase.h"

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>

namespace vtx
{

namespace
{

    // Serialises the read-modify-write cycles of all settings objects of the process, so two
    // objects on one file never lose each other's writes.
    std::mutex& writeMutex()
    {
        static std::mutex m;
        return m;
    }

    // The file as it is now, parsed once per version: a read parses the file again when its size
    // or modification time changed since the last parse or this process wrote it, so a value
    // written through one object is seen by the next read through any other, and a page that
    // reads a hundred thousand keys parses the file once. File times are coarse (a few ms), so a
    // file changed within the last seconds is parsed at every read until it has stood still (two
    // writes in one tick would otherwise look alike). A file that cannot be read answers like an
    // empty one, so callers get their defaults; writes still report the failure.
    struct Parsed {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time {};
        std::shared_ptr<const IniDocument> doc;
    };

    std::mutex& cacheMutex()
    {
        static std::mutex m;
        return m;
    }

    std::map<std::filesystem::path, Parsed>& cache()
    {
        static std::map<std::filesystem::path, Parsed> c;
        return c;
    }

    void forget(const std::filesystem::path& file)
    {
        std::lock_guard lock(cacheMutex());
        cache().erase(file);
    }

    std::shared_ptr<const IniDocument> readDocument(const std::filesystem::path& file)
    {
        std::error_code sizeError;
        std::error_code timeError;
        const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
        const auto time = std::filesystem::last_write_time(file, timeError);
        const bool stamped = !sizeError && !timeError;
        if (stamped) {
            std::lock_guard lock(cacheMutex());
            const auto it = cache().find(file);
            if (it != cache().end() && it->second.size == size && it->second.time == time)
                return it->second.doc;
        }
        std::shared_ptr<const IniDocument> doc;
        try {
            doc = std::make_shared<const IniDocument>(IniDocument::load(file));
        } catch (const std::runtime_error&) {
            return std::make_shared<const IniDocument>();
        }
        if (stamped && std::filesystem::file_time_type::clock::now() - time > std::chrono::seconds(2)) {
            std::lock_guard lock(cacheMutex());
            cache()[file] = Parsed { size, time, doc };
        }
        return doc;
    }

    std::optional<std::string> lookup(
        const std::filesystem::path& file, std::string_view section, std::string_view key)
    {
        return readDocument(file)->value(TVTXINI::SectionName(section), key);
    }

    void update(const std::filesystem::path& file, std::string_view section, std::string_view key,
        std::string_view value)
    {
        std::lock_guard lock(writeMutex());
        IniDocument doc = IniDocument::load(file);
        doc.set(TVTXINI::SectionName(section), key, value);
        forget(file);
        doc.saveAtomically(file);
        // A rewrite within the file system's time resolution could keep size and time.
        forget(file);
    }

} // namespace

TVTXINI::TVTXINI(std::filesystem::path file)
    : m_file(std::move(file))
{
}

bool TVTXINI::IsGameName(std::string_view text)
{
    static constexpr std::array<std::string_view, 12> names
        = { "Mega Sena", "Dupla Sena", "Dupla Sena 1", "Dupla Sena 2", "Lotofácil", "Lotomania", "Quina",
              "TimeMania", "Dia de Sorte", "Super Sete", "Milionária", "Personalizado" };
    for (auto n : names) {
        if (n == text)
            return true;
    }
    return false;
}

std::string TVTXINI::TableName(std::string_view gameName)
{
    return tableOfGameName(gameName);
}

std::string TVTXINI::SectionName(std::string_view section)
{
    const std::string_view trimmed = trimIni(section);
    if (equalsIgnoreCase(trimmed, "Dupla Sena 1") || equalsIgnoreCase(trimmed, "Dupla Sena 2"))
        return "Dupla Sena";
    if (trimmed.starts_with('+')) {
        const std::string_view rest = trimIni(trimmed.substr(1));
        if (equalsIgnoreCase(rest, "Milionária"))
            return std::string(rest);
    }
    return std::string(trimmed);
}

bool TVTXINI::ValueExists(std::string_view section, std::string_view key) const
{
    return readDocument(m_file)->value(SectionName(section), key).has_value();
}

bool TVTXINI::SectionExists(std::string_view section) const
{
    return readDocument(m_file)->sectionExists(SectionName(section));
}

std::vector<std::string> TVTXINI::ReadSection(std::string_view section) const
{
    return readDocument(m_file)->keys(SectionName(section));
}

bool TVTXINI::ReadBool(std::string_view section, std::string_view key, bool def) const
{
    const auto text = lookup(m_file, section, key);
    return text ? parseIniBool(*text).value_or(def) : def;
}

int TVTXINI::ReadInteger(std::string_view section, std::string_view key, int def) const
{
    const auto text = lookup(m_file, section, key);
    return text ? parseIniInteger(*text).value_or(def) : def;
}

double TVTXINI::ReadFloat(std::string_view section, std::string_view key, double def) const
{
    const auto text = lookup(m_file, section, key);
    return text ? parseIniFloat(*text).value_or(def) : def;
}

std::string TVTXINI::ReadString(std::string_view section, std::string_view key, std::string def) const
{
    if (equalsIgnoreCase(trimIni(key), "tabela")) {
        // "+Milionária" is the name the selectors show for the section "Milionária".
        const std::string_view name = trimIni(section);
        if (IsGameName(name))
            return TableName(name);
        const std::string normal = SectionName(name);
        if (IsGameName(normal) || normal == "Timemania")
            return TableName(normal);
    }
    auto text = lookup(m_file, section, key);
    return text ? std::move(*text) : std::move(def);
}

std::uint32_t TVTXINI::ReadColor(std::string_view section, std::string_view key, std::uint32_t defRgb) const
{
    const auto text = lookup(m_file, section, key);
    return text ? parseIniColor(*text).value_or(defRgb) : defRgb;
}

void TVTXINI::WriteBool(std::string_view section, std::string_view key, bool value)
{
    update(m_file, section, key, value ? "1" : "0");
}

void TVTXINI::WriteInteger(std::string_view section, std::string_view key, int value)
{
    update(m_file, section, key, std::to_string(value));
}

void TVTXINI::WriteFloat(std::string_view section, std::string_view key, double value)
{
    update(m_file, section, key, formatIniFloat(value));
}

void TVTXINI::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    update(m_file, section, key, value);
}

void TVTXINI::WriteColor(std::string_view section, std::string_view key, std::uint32_t rgb)
{
    update(m_file, section, key, formatIniColor(rgb));
}

} // namespace vtx
