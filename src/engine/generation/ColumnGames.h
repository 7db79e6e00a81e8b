#pragma once
// Jogo de Colunas: the game's numbers spread over 2 to 10 columns, each column a grid of sublines
// (rows) of equal length; every card takes one subline from each column, column 1 outermost.
// Cards keep the numbers in column and cell order (neither sorted nor normalised).

#include "core/random/Random.h"
#include "engine/generation/GenResult.h"
#include "engine/generation/TeamMonth.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class Progress;

// One column grid: rows of cells, each cell a number token or "" (empty). S(c) is the width of the
// widest row; a shorter row counts as holding empty cells.
using ColumnGrid = std::vector<std::vector<std::string>>;

struct ColumnGamesParams {
    int game = 0;
    std::vector<ColumnGrid> columns; // the N columns in use, column 1 first
    int numbersPerCard = 0; // "jgo_colunas_qtdedezenascartao"
    TeamMonthChoice teamMonth;
};

class ColumnGames {
public:
    ColumnGames() = delete;

    using CardSink = std::function<void(std::string_view card)>;

    // R(1) × … × R(N) as a real, as the card label shows it (0 with no column).
    static long double cardCount(const std::vector<ColumnGrid>& columns);
    // S(1) + … + S(N).
    static int numbersPerCard(const std::vector<ColumnGrid>& columns);
    // True when no cell of the grid is empty.
    static bool complete(const ColumnGrid& grid);

    // "Coluna Não Preenchida" naming the first incomplete column, then "Total Não Equivalente";
    // an empty title when the set-up may run.
    static GenMessage validate(const ColumnGamesParams& params);

    // The cards in order (A1 B1, A1 B2, …), a row's cells joined by single blanks and the rows by
    // single blanks; Dia de Sorte and Timemania cards get " | " and a month or club. The stop request
    // is seen once per row of column 1; a stopped run keeps its cards. With a sink the cards are
    // streamed (without month or club) instead of collected.
    static GenResult generate(const ColumnGamesParams& params, Progress& progress,
        Random& rng = Random::shared(), const CardSink& sink = {});

    // Every cell of the grid, normalised with sorting into one bet line (used by the pools).
    static std::string numbersText(const ColumnGrid& grid);
    // "Sublinha 01: 01 02", one line per row, rows normalised without sorting, joined with CR LF.
    static std::string sublinesText(const ColumnGrid& grid);
};

} // namespace vtx
