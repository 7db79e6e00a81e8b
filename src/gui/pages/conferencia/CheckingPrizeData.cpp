#include "gui/pages/conferencia/CheckingPrizeData.h"

#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "core/settings/DataPaths.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "store/db/Database.h"
#include "store/db/StoreError.h"
#include "store/results/PrizeEstimates.h"

#include <QDate>

namespace vtx::gui {

bool CheckingPrizeData::withResults(const std::function<void(QSqlDatabase)>& fn)
{
    try {
        if (Database::isRegistered(Database::kMain)) {
            fn(Database::connection(Database::kMain));
            return true;
        }
        const QString name = QStringLiteral("vtx_checking_pages");
        {
            QSqlDatabase db = Database::openFile(name, dataFile("resultados\\base_dados_universal.vbd"));
            fn(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return true;
    } catch (const StoreError&) {
        return false;
    }
}

TDadosPremio CheckingPrizeData::load(int game, int draw)
{
    TInfoJogo info;
    info.Load(game, draw);
    TTabelaPremios table {};
    if (game != kPersonalizado)
        withResults([&](QSqlDatabase db) { table = PrizeEstimates::Compute(db, info, info.mediaRateio); });
    return TDadosPremio::deJogo(info, table, GamePageSupport::settingsFile());
}

std::string CheckingPrizeData::today()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

} // namespace vtx::gui
