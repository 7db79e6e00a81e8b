#pragma once
// `filter`: passes bet lines through a filter list. Batch semantics over input files into numbered
// output files, or, with --stdin, editor semantics with the kept lines on the standard output.

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace vtx::cli {

class CmdFilter {
public:
    explicit CmdFilter(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

private:
    CLI::App* m_command;
    std::string m_game;
    std::string m_filters;
    std::string m_filtersFile;
    std::string m_output;
    std::string m_eliminated;
    std::vector<std::string> m_inputs;
    int m_lines = 5000;
    bool m_stdin = false;
    unsigned m_threads = 0;
};

} // namespace vtx::cli
