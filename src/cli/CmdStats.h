#pragma once
// `stats`: the statistics of the results base over a contest range (Frequência, Atrasos, Grupos de
// Dezenas, Colunas Horizontal x Vertical) and Ocorrência de Dezenas over a bets file, printed as
// tables or as CSV.

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace vtx::cli {

class CmdStats {
public:
    explicit CmdStats(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

private:
    CLI::App* m_command;
    std::string m_game;
    int m_draw = 1;
    std::optional<int> m_from;
    std::optional<int> m_to;
    std::string m_kind = "frequencia";
    int m_bars = 5;
    bool m_least = false;
    std::string m_order;
    int m_groupSize = 2;
    int m_limit = 500;
    std::string m_file;
    bool m_details = false;
    bool m_csv = false;
};

} // namespace vtx::cli
