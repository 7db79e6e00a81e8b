/*
 * Builds a team or month list from a text file, with "Aleatório" at position 0 ahead of the file's
 * non-blank trimmed lines, and picks one entry for a bet. loadTeamMonthList reads the file's
 * bytes, decodes them and splits them; loadTeamMonthNames drops position 0; pickTeamOrMonth uses
 * either the chosen index or a random draw over positions 1..last.
 */
#include "core/catalog/TeamMonthPick.h"

#include "core/settings/DataPaths.h"
#include "core/settings/IniValues.h"
#include "core/text/TextCase.h"
#include "core/text/TextCodec.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vtx
{

std::vector<std::string> teamMonthEntries(std::string_view fileText)
{
    std::vector<std::string> out { std::string(kAleatorio) };
    std::size_t start = 0;
    while (start < fileText.size()) {
        auto end = fileText.find('\n', start);
        if (end == std::string_view::npos)
            end = fileText.size();
        std::string_view line = fileText.substr(start, end - start);
        start = end + 1;
        // The file is read in binary mode, so CRLF line ends still carry their carriage return
        // here.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        line = trimIni(line);
        if (!line.empty())
            out.emplace_back(line);
    }
    return out;
}

std::vector<std::string> loadTeamMonthList(const std::filesystem::path& cpsFile)
{
    std::ifstream in(cpsFile, std::ios::binary);
    if (!in)
        throw std::runtime_error("O arquivo " + pathToUtf8(cpsFile) + " não foi encontrado.");
    std::ostringstream ss;
    ss << in.rdbuf();
    return teamMonthEntries(decodeTextFile(ss.str()));
}

std::vector<std::string> loadTeamMonthNames(const std::filesystem::path& cpsFile)
{
    std::vector<std::string> names = loadTeamMonthList(cpsFile);
    names.erase(names.begin());
    return names;
}

std::string pickTeamOrMonth(const std::vector<std::string>& entries, int chosenIndex, Random& rng)
{
    if (chosenIndex >= 1) {
        return toUpperPt(entries.at(static_cast<std::size_t>(chosenIndex)));
    }
    if (entries.size() < 2)
        return {};
    // below(size − 1) yields 0..size−2, and the added 1 keeps "Aleatório" out of the draw; with 3
    // entries, only index 1 or 2 comes out.
    const auto index = 1 + rng.below(entries.size() - 1);
    return toUpperPt(entries[index]);
}

} // namespace vtx
