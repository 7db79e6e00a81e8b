#pragma once
// `combos`: writes every selection of TComboSet, one per line ("01 02 03"), or only their count.

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>

namespace vtx {
class TComboSet;
}

namespace vtx::cli {

class CmdCombos {
public:
    explicit CmdCombos(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

    // Writes the remaining selections of an enumeration that has been set up; false when the
    // stream failed.
    static bool writeSelections(TComboSet& combos, std::ostream& out);

private:
    CLI::App* m_command;
    CLI::Option* m_nOption = nullptr;
    CLI::Option* m_kOption = nullptr;
    int m_n = 0;
    int m_k = 0;
    int m_mode = 0;
    bool m_countOnly = false;
};

} // namespace vtx::cli
