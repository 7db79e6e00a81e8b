#pragma once
// The money side of a check or simulation on the pages: the game's prices and tier range from the
// installed settings and its estimated prizes from the results store.

#include "engine/checking/TDadosPremio.h"

#include <QSqlDatabase>
#include <functional>
#include <string>

namespace vtx::gui {

class CheckingPrizeData {
public:
    CheckingPrizeData() = delete;

    // draw: the Dupla Sena draw (1 or 2), 0 for other games. A results store that cannot be read
    // leaves every estimate at 0 (the report then shows no prize money) rather than refusing the run.
    static TDadosPremio load(int game, int draw);

    // Runs fn with a connection to the results store; false when the store cannot be opened.
    static bool withResults(const std::function<void(QSqlDatabase)>& fn);

    // The report's date line: today as "dd/mm/yyyy".
    static std::string today();
};

} // namespace vtx::gui
