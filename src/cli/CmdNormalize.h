#pragma once
// `normalize`: reads bet lines on the standard input and writes them in normal form, one per line.

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>

namespace vtx::cli {

class CmdNormalize {
public:
    explicit CmdNormalize(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

    // The filter itself: Windows-1252 or UTF-8 input with CR LF or LF line ends; UTF-8 output with
    // LF. Lines that normalise to nothing carry no bet and are dropped. False when a stream failed.
    static bool normalizeStream(std::istream& in, std::ostream& out, bool sort, bool special);

private:
    CLI::App* m_command;
    bool m_sort = false;
    bool m_special = false;
};

} // namespace vtx::cli
