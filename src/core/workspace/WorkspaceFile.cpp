/*
 * Writes and reads the workspace file. toBytes joins the settings text with every block, each as
 * its marker, its escaped lines and "-FIM-", encoded to Windows-1252. fromBytes decodes the bytes,
 * gives the lines before the first marker to IniDocument, then takes the blocks in marker order.
 * From the settings' shape, the known sections and the version code it then judges whether the
 * text is a workspace and whether it was cut short. load and save add the file access.
 */
#include "core/workspace/WorkspaceFile.h"

#include "core/files/AtomicFile.h"
#include "core/text/TextCodec.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vtx {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kEnd = "-FIM-";

// Only two line shapes get a backslash, exactly "-FIM-" and a line already starting with one; "\a"
// is written as "\\a" and read back as "\a".
std::string escaped(const std::string& line)
{
    if (line == kEnd || (!line.empty() && line.front() == '\\'))
        return "\\" + line;
    return line;
}

std::string unescaped(std::string_view line)
{
    if (!line.empty() && line.front() == '\\')
        line.remove_prefix(1);
    return std::string(line);
}

// Splits on LF and drops one CR before it, so CR LF and LF files give the same lines; a final line
// end adds no empty line, but an empty line between two ends is kept.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// A line the INI writer could have written: a section, a key with "=", a comment or nothing.
bool iniLine(std::string_view line)
{
    line = trimmed(line);
    if (line.empty() || line.front() == ';' || line.front() == '#')
        return true;
    if (line.front() == '[')
        return line.back() == ']' && line.size() > 2;
    // A key needs a non-empty name before "="; a line "=x", or one without "=", makes the settings
    // part not INI.
    const std::size_t eq = line.find('=');
    return eq != std::string_view::npos && eq > 0;
}

// Sections that only a workspace writes.
constexpr std::string_view kKnownSections[] = { "VERSAO", "PAGINA", "COMBINACOES", "JOGOSALEATORIOS",
    "CONFERENCIA", "SIMULACOES", "FILTRO", "IMPRESSAO", "TABUADA", "JGODECOLUNAS", "MEUSJOGOS" };

std::string pathText(const fs::path& p)
{
    const auto u8 = p.u8string();
    return std::string(u8.begin(), u8.end());
}

} // namespace

// The order matters: fromBytes accepts each marker only after the previous block ended, and the
// first marker also ends the settings part.
const std::array<std::string_view, WorkspaceFile::kBlocks>& WorkspaceFile::markers()
{
    static const std::array<std::string_view, kBlocks> list = { "-COMBINACOES-", "-JGOSALEATORIOS-",
        "-JGOSALEATORIOSPRE-", "-JGOSALEATORIOSLINHA-", "-JGOSALEATORIOSSUBLINHA-", "-MATRIZES-",
        "-CONFERENCIA-", "-SIMULACOES-", "-FILTROS-", "-EDITORMATRIZ-", "-IMPRESSAOCARTAO-", "-TABUADA-",
        "-JGODECOLUNAS-", "-MEUSJOGOS-", "-SUPERSETE-", "-FECHAMENTOS-", "-MILIONÁRIA-" };
    return list;
}

std::string WorkspaceFile::toBytes() const
{
    std::string out = settings.toBytes();
    // The settings text may lack a last line end; one is added so the first marker starts its own
    // line.
    if (!out.empty() && out.back() != '\n')
        out += "\r\n";
    for (int b = 0; b < kBlocks; ++b) {
        out += utf8ToCp1252(markers()[std::size_t(b)]);
        out += "\r\n";
        // A block that was never read still gets its marker and "-FIM-", written empty.
        if (blocks[std::size_t(b)])
            for (const std::string& line : *blocks[std::size_t(b)]) {
                out += utf8ToCp1252(escaped(line));
                out += "\r\n";
            }
        out += kEnd;
        out += "\r\n";
    }
    return out;
}

WorkspaceFile WorkspaceFile::fromBytes(std::string_view bytes)
{
    WorkspaceFile file;
    const std::string text = decodeTextFile(bytes);
    const std::vector<std::string_view> lines = splitLines(text);

    // The settings part ends where the first block starts.
    std::size_t settingsEnd = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == markers()[0]) {
            settingsEnd = i;
            break;
        }
    std::string settingsText;
    for (std::size_t i = 0; i < settingsEnd; ++i) {
        // Lines are joined with LF only, since splitLines already dropped the CRs.
        settingsText += lines[i];
        settingsText += '\n';
    }
    file.settings = IniDocument::fromBytes(settingsText);

    // Blocks are looked for in their order; a marker out of turn is an ordinary line. A block
    // without its end (a file cut short) is taken up to the end of the file.
    int expected = 0;
    for (std::size_t i = 0; i < lines.size() && expected < kBlocks; ++i) {
        if (lines[i] != markers()[std::size_t(expected)])
            continue;
        std::vector<std::string> content;
        std::size_t j = i + 1;
        // For "-COMBINACOES-", "01 02", "\-FIM-", "-FIM-", the block holds "01 02" and "-FIM-",
        // and the scan goes on after the real end.
        while (j < lines.size() && lines[j] != kEnd)
            content.push_back(unescaped(lines[j++]));
        if (j >= lines.size()) {
            file.blocks[std::size_t(expected)] = std::move(content);
            file.unterminatedBlock = expected;
            break;
        }
        file.blocks[std::size_t(expected)] = std::move(content);
        ++expected;
        // The loop's ++i then steps past the "-FIM-" line.
        i = j;
    }

    bool settingsShape = true;
    for (std::size_t i = 0; i < settingsEnd && settingsShape; ++i)
        settingsShape = iniLine(lines[i]);
    bool knownSection = false;
    for (std::string_view section : kKnownSections)
        knownSection = knownSection || file.settings.sectionExists(section);
    // A plain list of bets fails the shape test on its first number line, which has no "="; an
    // empty file passes it but has neither a known section nor a first block.
    file.isWorkspace = settingsShape && (knownSection || file.blocks[0].has_value());

    // Files of this program since the +Milionária page hold all the blocks; older ones may end sooner.
    int code = 0;
    // A missing or non-numeric CODE counts as 0, which turns the missing-block count off.
    try {
        code = std::stoi(file.settings.value("VERSAO", "CODE").value_or("0"));
    } catch (const std::exception&) {
        code = 0;
    }
    // Counted only when no block was cut short, since a cut block already marks the file truncated
    // and the blocks after it were never looked for.
    if (file.unterminatedBlock < 0 && code >= 110)
        for (const auto& block : file.blocks)
            file.missingBlocks += block ? 0 : 1;
    return file;
}

WorkspaceFile WorkspaceFile::load(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("Não foi possível abrir o arquivo " + pathText(path) + ".");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        throw std::runtime_error("Não foi possível ler o arquivo " + pathText(path) + ".");
    return fromBytes(bytes.str());
}

void WorkspaceFile::save(const fs::path& path) const
{
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::create_directories(folder, ec);
    // Through a link to the file it names, keeping the file's permissions, never seen half-written.
    saveFileAtomically(path, toBytes());
}

// Files with code 0 or less go through the table: index 2 gives 1, 6 gives 5 and 7 stays 7, while
// an index outside 0..7 passes unchanged. Codes 1..69 move only index 6 to 7.
int WorkspaceFile::mapGameIndex(int code, int index)
{
    if (code <= 0) {
        static const int table[] = { 0, 1, 1, 2, 3, 4, 5, 7 };
        return index >= 0 && index < 8 ? table[index] : index;
    }
    if (code < 70)
        return index == 6 ? 7 : index;
    return index;
}

} // namespace vtx
