#include "engine/generation/ColumnGames.h"

#include "core/betline/BetLine.h"
#include "core/betline/TFormatar.h"
#include "core/progress/Progress.h"

#include <algorithm>
#include <cstdint>

namespace vtx {

namespace {

std::size_t widthOf(const ColumnGrid& grid)
{
    std::size_t w = 0;
    for (const auto& row : grid)
        w = std::max(w, row.size());
    return w;
}

std::string rowText(const std::vector<std::string>& row)
{
    std::string text;
    for (const auto& cell : row) {
        if (!text.empty())
            text.push_back(' ');
        text.append(cell);
    }
    return text;
}

} // namespace

long double ColumnGames::cardCount(const std::vector<ColumnGrid>& columns)
{
    if (columns.empty())
        return 0;
    long double n = 1;
    for (const auto& c : columns)
        n *= static_cast<long double>(c.size());
    return n;
}

int ColumnGames::numbersPerCard(const std::vector<ColumnGrid>& columns)
{
    int s = 0;
    for (const auto& c : columns)
        s += static_cast<int>(widthOf(c));
    return s;
}

bool ColumnGames::complete(const ColumnGrid& grid)
{
    const std::size_t w = widthOf(grid);
    if (grid.empty() || w == 0)
        return false;
    for (const auto& row : grid) {
        if (row.size() != w)
            return false;
        for (const auto& cell : row)
            if (trimBlanks(cell).empty())
                return false;
    }
    return true;
}

GenMessage ColumnGames::validate(const ColumnGamesParams& params)
{
    for (std::size_t c = 0; c < params.columns.size(); ++c)
        if (!complete(params.columns[c]))
            return { "Coluna Não Preenchida",
                "A Coluna " + std::to_string(c + 1) + " não está preenchida totalmente", 1 };
    if (params.numbersPerCard != numbersPerCard(params.columns))
        return { "Total Não Equivalente",
            "A soma total de subcolunas de cada coluna deve ser o total nas dezenas por cartão, que nesse "
            "jogo é "
                + std::to_string(params.numbersPerCard),
            1 };
    return { {}, {}, 0 };
}

GenResult ColumnGames::generate(
    const ColumnGamesParams& params, Progress& progress, Random& rng, const CardSink& sink)
{
    if (GenMessage refusal = validate(params); !refusal.titulo.empty())
        return refused(std::move(refusal.titulo), std::move(refusal.texto));

    // Each row's text once, so the nested loops only join.
    std::vector<std::vector<std::string>> rows;
    for (const auto& grid : params.columns) {
        std::vector<std::string> texts;
        for (const auto& row : grid)
            texts.push_back(rowText(row));
        rows.push_back(std::move(texts));
    }

    progress.reset();
    GenResult result;
    if (rows.empty()
        || std::any_of(rows.begin(), rows.end(), [](const auto& column) { return column.empty(); }))
        return result;
    const std::size_t n = rows.size();
    // Progress and the stop request go by cards: ten columns of eight rows make a billion cards,
    // and a stop seen only between rows of column 1 would come after minutes.
    const long double total = cardCount(params.columns);
    const std::int64_t steps = total < 9e18L ? static_cast<std::int64_t>(total) : INT64_MAX;
    progress.begin(steps);
    // An odometer over the columns: index[c] is the row of column c in the card being made.
    std::vector<std::size_t> index(n, 0);
    std::string card;
    bool cancelled = false;
    for (;;) {
        if (progress.cancelled()) {
            cancelled = true;
            break;
        }
        card.clear();
        for (std::size_t c = 0; c < n; ++c) {
            if (c)
                card.push_back(' ');
            card.append(rows[c][index[c]]);
        }
        if (sink)
            sink(card);
        else
            result.lines.push_back(card);
        ++result.made;
        progress.step(result.made);
        std::size_t c = n;
        while (c > 0) {
            --c;
            if (++index[c] < rows[c].size())
                break;
            index[c] = 0;
            if (c == 0) {
                c = n; // every column wrapped: all cards made
                break;
            }
        }
        if (c == n)
            break;
    }
    if (!sink)
        TeamMonth::appendTo(result.lines, params.game, params.teamMonth, rng);
    if (cancelled) {
        result.status = GenStatus::Cancelled;
        result.messages.push_back(cancelledMessage());
    }
    return result;
}

std::string ColumnGames::numbersText(const ColumnGrid& grid)
{
    std::string text;
    for (const auto& row : grid)
        for (const auto& cell : row)
            text += " " + cell + " ";
    return normalizeLine(text, true);
}

std::string ColumnGames::sublinesText(const ColumnGrid& grid)
{
    std::string out;
    for (std::size_t r = 0; r < grid.size(); ++r) {
        std::string text;
        for (const auto& cell : grid[r])
            text += " " + cell + " ";
        if (r)
            out += "\r\n";
        out += "Sublinha " + TFormatar::zeroPadded(static_cast<std::int64_t>(r) + 1, 2) + ": "
            + normalizeLine(text, false);
    }
    return out;
}

} // namespace vtx
