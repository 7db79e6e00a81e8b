#include "gui/widgets/TeamMonthBoxes.h"

#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "gui/services/AppContext.h"

#include <QComboBox>

namespace vtx::gui {

TeamMonthChoice teamMonthChoiceFor(const QWidget* page, int game)
{
    TeamMonthChoice choice;
    if (game != kTimemania && game != kDiaDeSorte)
        return choice;
    const bool team = game == kTimemania;
    const AppContext& app = appContext();
    if (page && app.teamMonthBoxes && app.mainWindow && page->window() == app.mainWindow) {
        app.teamMonthBoxes(team, choice.entries, choice.index);
    } else {
        try {
            choice.entries
                = loadTeamMonthList(dataFile(team ? "config\\times.cps" : "config\\mes_diasorte.cps"));
            TVTXINI ini(dataFile("config\\config.ini"));
            choice.index = ini.ReadInteger("InfoExtra", team ? "time_coracao" : "mes_dia_sorte", 0);
        } catch (const std::exception&) {
            choice.entries.clear();
        }
    }
    if (choice.index < 0 || choice.index >= static_cast<int>(choice.entries.size()))
        choice.index = 0;
    return choice;
}

} // namespace vtx::gui
