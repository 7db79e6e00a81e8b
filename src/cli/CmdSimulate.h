#pragma once
// `simulate`: replays a bets file over stored contests, a draws file or random draws and prints
// the simulation report.

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>

namespace vtx::cli {

class CmdSimulate {
public:
    explicit CmdSimulate(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

private:
    CLI::App* m_command;
    std::string m_game;
    int m_draw = 1;
    std::string m_contests;
    std::string m_drawsFile;
    int m_random = 0;
    std::string m_pool;
    int m_numbers = 0;
    std::optional<std::uint64_t> m_seed;
    std::string m_mode = ">=";
    std::optional<int> m_target;
    std::string m_date;
    int m_threads = 0;
    bool m_paid = false;
    bool m_perBet = false;
    bool m_bothDraws = false;
    std::string m_bets;
};

} // namespace vtx::cli
