#pragma once
// `check`: checks a bets file against one result and prints the checking report; and the reading
// of bets, prices and prize estimates shared with `simulate`.

#include "cli/CliIo.h"
#include "engine/checking/TDadosPremio.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vtx::cli {

class CmdCheck {
public:
    explicit CmdCheck(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

    // Game number of a selector text ("Mega Sena", "TimeMania", ...) or of its number 0..9.
    static std::optional<int> parseGame(const std::string& text);
    // The lines of a bets file (Windows-1252 or UTF-8, CR LF or LF); a final line end adds no line.
    // Throws std::runtime_error when the file cannot be read.
    static std::vector<std::string> readLines(const std::filesystem::path& file);
    // Prices and tier range from the data root's settings and the prize estimates from its results
    // base (none for "Personalizado"). Needs an application object for the SQL driver.
    static TDadosPremio prizeData(int game, int draw);
    // Today as "dd/mm/yyyy".
    static std::string today();

private:
    CLI::App* m_command;
    std::string m_game;
    std::string m_result;
    std::string m_result2; // Dupla Sena: the second draw, checked with the first in one report
    int m_draw = 1;
    std::string m_mode = ">=";
    std::optional<int> m_target;
    std::string m_month;
    std::string m_team;
    bool m_showLines = false;
    int m_tickets = 0;
    std::string m_date;
    std::string m_bets;
};

} // namespace vtx::cli
