#include "core/settings/IniDocument.h"

#include "core/files/AtomicFile.h"

#include "core/settings/IniValues.h"
#include "core/text/TextCase.h"
#include "core/text/TextCodec.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

namespace fs = std::filesystem;

namespace vtx
{

namespace
{

    // The name of a "[section]" line, or nullopt for any other line.
    std::optional<std::string_view> headerName(std::string_view line)
    {
        line = trimIni(line);
        if (line.size() < 2 || line.front() != '[')
            return std::nullopt;
        const auto close = line.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        return trimIni(line.substr(1, close - 1));
    }

    // Key and value of a "key=value" line; comments and other lines give nullopt.
    std::optional<std::pair<std::string_view, std::string_view>> keyValue(std::string_view line)
    {
        const auto trimmed = trimIni(line);
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[')
            return std::nullopt;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos)
            return std::nullopt;
        return std::pair { trimIni(line.substr(0, eq)), trimIni(line.substr(eq + 1)) };
    }

    std::string pathText(const fs::path& p)
    {
        const auto u8 = p.u8string();
        return std::string(u8.begin(), u8.end());
    }

    std::string sanitizeValue(std::string_view value)
    {
        std::string out(value);
        for (char& c : out) {
            if (c == '\r' || c == '\n')
                c = ' ';
        }
        return out;
    }

} // namespace

// Sections and keys by their lower-case names; the first occurrence of each is kept.
struct IniDocument::Index {
    struct Section {
        std::unordered_map<std::string, std::string> values;
        std::vector<std::string> keys; // spelled as written, in file order, each once
    };
    std::unordered_map<std::string, Section> sections;
};

void IniDocument::reindex()
{
    auto index = std::make_shared<Index>();
    Index::Section* current = nullptr;
    for (const auto& line : m_lines) {
        if (const auto name = headerName(line)) {
            // A section that occurs again adds nothing: the first occurrence answers.
            auto [it, added] = index->sections.try_emplace(toLowerPt(*name));
            current = added ? &it->second : nullptr;
            continue;
        }
        if (!current)
            continue;
        if (const auto kv = keyValue(line))
            if (current->values.try_emplace(toLowerPt(kv->first), std::string(kv->second)).second)
                current->keys.emplace_back(kv->first);
    }
    m_index = std::move(index);
}

IniDocument IniDocument::fromBytes(std::string_view bytes)
{
    IniDocument doc;
    const std::string text = decodeTextFile(bytes);
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        doc.m_lines.emplace_back(line);
        start = end + 1;
    }
    doc.reindex();
    return doc;
}

IniDocument IniDocument::load(const fs::path& file)
{
    std::error_code ec;
    if (!fs::exists(file, ec))
        return {};
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Não foi possível ler o arquivo " + pathText(file) + ".");
    std::ostringstream ss;
    ss << in.rdbuf();
    return fromBytes(ss.str());
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    if (!m_index)
        return std::nullopt;
    const auto sec = m_index->sections.find(toLowerPt(trimIni(section)));
    if (sec == m_index->sections.end())
        return std::nullopt;
    const auto it = sec->second.values.find(toLowerPt(trimIni(key)));
    if (it == sec->second.values.end())
        return std::nullopt;
    return it->second;
}

bool IniDocument::sectionExists(std::string_view section) const
{
    return m_index && m_index->sections.count(toLowerPt(trimIni(section))) != 0;
}

std::vector<std::string> IniDocument::keys(std::string_view section) const
{
    if (!m_index)
        return {};
    const auto sec = m_index->sections.find(toLowerPt(trimIni(section)));
    return sec == m_index->sections.end() ? std::vector<std::string> {} : sec->second.keys;
}

void IniDocument::set(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string wantSection = toLowerPt(trimIni(section));
    const std::string wantKey = toLowerPt(trimIni(key));
    const std::string newLine = std::string(trimIni(key)) + "=" + sanitizeValue(value);

    std::optional<std::size_t> sectionLine;
    std::size_t insertAt = 0; // after the last non-blank line of the first matching section
    bool inSection = false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const auto& line = m_lines[i];
        if (const auto name = headerName(line)) {
            if (inSection)
                break; // the first occurrence of the section is the one that answers reads
            inSection = toLowerPt(*name) == wantSection;
            if (inSection) {
                sectionLine = i;
                insertAt = i + 1;
            }
            continue;
        }
        if (!inSection)
            continue;
        if (const auto kv = keyValue(line); kv && toLowerPt(kv->first) == wantKey) {
            // The key keeps the spelling the file already has.
            m_lines[i] = std::string(kv->first) + "=" + sanitizeValue(value);
            reindex();
            return;
        }
        if (!trimIni(line).empty())
            insertAt = i + 1;
    }
    if (sectionLine) {
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), newLine);
        reindex();
        return;
    }
    if (!m_lines.empty() && !trimIni(m_lines.back()).empty())
        m_lines.emplace_back();
    m_lines.push_back("[" + std::string(trimIni(section)) + "]");
    m_lines.push_back(newLine);
    reindex();
}

std::string IniDocument::toBytes() const
{
    std::string text;
    for (const auto& line : m_lines) {
        text += line;
        text += "\r\n";
    }
    return utf8ToCp1252(text);
}

void IniDocument::saveAtomically(const fs::path& file) const
{
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    // Links are followed and permissions kept; the message names the file and the cause.
    saveFileAtomically(file, toBytes());
}

} // namespace vtx
