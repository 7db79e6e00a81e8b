#pragma once
// Estimated prize of each winning tier of a game, from the stored draws: the average of the
// tier's positive prizes over the newest w contests, else the newest contest's accumulated amount.

#include <QSqlDatabase>
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vtx
{

class TInfoJogo;

// What the estimate needs of a loaded game: its number, table, winning tiers and the settings
// keys "P" + n that name each tier's prize column.
struct PrizeEstimateGame {
    int jogo = 0;
    std::string tabela;
    int premInicio = 0;
    int premFim = 0;
    std::function<std::string(std::string_view key)> readKey;
};

using PrizeTable = std::array<double, 100>;

class PrizeEstimates
{
public:
    // Indexed by tier (hits; 0 for the Lotomania no-hit tier; numbers x 10 + clovers for
    // +Milionária), 0 where no estimate was made. Nothing is read for the custom game or a game
    // without a results table. A tier whose "P" key does not name a prize column of the table is
    // left at 0. Throws StoreError when a statement fails.
    static PrizeTable Compute(QSqlDatabase db, const PrizeEstimateGame& game, int window);
    // The same for a loaded game information; callers pass its "media_rateio" as the window.
    static PrizeTable Compute(QSqlDatabase db, const TInfoJogo& info, int window);
};

} // namespace vtx
