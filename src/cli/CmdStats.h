#pragma once
// `stats`: the statistics of the results base over a contest range (Frequência, Atrasos, Grupos de
// Dezenas, Colunas Horizontal x Vertical, the pattern tabs, Região Demarcada, Linhas / Colunas da
// Lotomania, Zona Premiada Mega Sena, Ciclo das Dezenas, Dezenas Quentes e Frias) and Ocorrência de
// Dezenas over a bets file, printed as tables or as CSV; and the file of Mega Sena combinations by
// position.

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <vector>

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
    int m_divisor = 2;
    bool m_totals = false;
    int m_groups = 10;
    std::vector<std::string> m_intervals;
    std::string m_out;
    std::string m_study;
    std::vector<std::string> m_regions;
};

} // namespace vtx::cli
