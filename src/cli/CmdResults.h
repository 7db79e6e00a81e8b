#pragma once
// `results`: the results base of the data root. `results update` brings it up to date from the
// results web service, the way the update dialog does for every game behind: an outside service
// when one is configured, else the service embedded in the program, fed from the operator's
// public results; `results count` lists the stored rows of each results table.

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>
#include <string>

namespace vtx::cli {

class CmdResults {
public:
    explicit CmdResults(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

private:
    int update(CliIo& io) const;
    int count(CliIo& io) const;

    CLI::App* m_command;
    CLI::App* m_update = nullptr;
    CLI::App* m_count = nullptr;
    std::string m_url;
    std::string m_token;
    std::string m_source;
    int m_timeoutSeconds = 30;
    int m_deadlineSeconds = 120;
};

} // namespace vtx::cli
