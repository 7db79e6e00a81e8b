#pragma once
// `generate`: the bet generators on the command line.
//   generate combos   --game G --groups "01 02 03;04 05 06;..." --per-card K [--fixed "..."]
//                     [--split DIR/NAME --lines N [--overwrite]]
//   generate random   --game G --numbers K --cards C [--from "..."] [--seed S]
//   generate columns  --game G --column "01 02;03 04" --column "05;06" ... [--per-card K]
//   generate tabuada  --x X [--to Y]
// Bet lines go to stdout with LF; split files get CR LF. Messages go to stderr.

#include "cli/CliIo.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtx::cli {

class CmdGenerate {
public:
    explicit CmdGenerate(CLI::App& parent);

    bool chosen() const { return m_command->parsed(); }
    int execute(CliIo& io) const;

    // Game number of a selector text ("Mega Sena", "Lotofácil") or a simple key ("megasena",
    // "lotofacil", "diadesorte", "duplasena"...). Only the games the generating pages offer with
    // fixed ranges: Super Sete, +Milionária and Personalizado give nullopt.
    static std::optional<int> gameOfName(std::string_view name);

    struct GameRange {
        int first = 0; // board range as tokens ("00" is Lotomania's hundredth number)
        int last = 0;
        int minPerCard = 0;
        int maxPerCard = 0;
    };
    static GameRange rangeOf(int game);

private:
    int runCombos(CliIo& io) const;
    int runRandom(CliIo& io) const;
    int runColumns(CliIo& io) const;
    int runTabuada(CliIo& io) const;

    CLI::App* m_command;
    CLI::App* m_combos;
    CLI::App* m_random;
    CLI::App* m_columns;
    CLI::App* m_tabuada;

    std::string m_game;
    std::string m_groups;
    std::string m_fixed;
    int m_perCard = 0;
    std::string m_split;
    std::int64_t m_lines = 0;
    bool m_overwrite = false;

    int m_numbers = 0;
    std::int64_t m_cards = 0;
    std::string m_from;
    std::optional<std::uint64_t> m_seed;
    std::string m_special;

    std::vector<std::string> m_columnTexts;
    std::optional<int> m_columnsPerCard;

    std::int64_t m_x = 0;
    std::optional<std::int64_t> m_to;
};

} // namespace vtx::cli
