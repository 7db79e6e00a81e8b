#pragma once
// `wheel`: the wheel matrices of the data root and the covering-design generator.
//   wheel list   --game G [--count N]             rows "name;description" of Matrizes/<pasta>
//   wheel apply  --game G --matrix NAME --numbers "..." [--especial X] [--seed S]
//   wheel make   --v V --k K --t T [--p P] [--iterations N] [--seed S] [--game G --save [--overwrite]]
//   wheel encode FILE [-o OUT]                      plain matrix text -> enciphered .mvt
//   wheel decode FILE [-o OUT]                      enciphered .mvt -> plain text
// Cards and plain lines go to stdout with LF; files are written with CR LF. Messages go to stderr.

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace vtx::cli {

class CmdWheel {
public:
    explicit CmdWheel(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

    // The game's matrix folder under the data root: "Matrizes" and the game's "pasta" setting.
    static std::filesystem::path matrixFolder(int game);

private:
    int runList(CliIo& io) const;
    int runApply(CliIo& io) const;
    int runMake(CliIo& io) const;
    int runEncode(CliIo& io) const;
    int runDecode(CliIo& io) const;

    CLI::App* m_command;
    CLI::App* m_list;
    CLI::App* m_apply;
    CLI::App* m_make;
    CLI::App* m_encode;
    CLI::App* m_decode;

    std::string m_game;
    std::optional<int> m_count;
    std::string m_matrix;
    std::string m_numbers;
    std::string m_special;
    std::optional<std::uint64_t> m_seed;

    int m_v = 0;
    int m_k = 0;
    int m_t = 0;
    std::optional<int> m_p;
    std::optional<std::int64_t> m_iterations;
    int m_restarts = 1;
    bool m_save = false;
    bool m_overwrite = false;

    std::string m_file;
    std::string m_output;
};

} // namespace vtx::cli
