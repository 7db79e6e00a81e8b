#include "store/results/PrizeEstimates.h"

#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "store/db/StoreError.h"
#include "store/db/StoreMessages.h"
#include "store/results/ResultsCatalog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>

namespace vtx
{

namespace
{

    // +Milionária: prize slot 9..0 -> tier code numbers x 10 + clovers.
    constexpr std::array<int, 10> kMilionariaCodeOfSlot { 21, 22, 31, 32, 41, 42, 51, 52, 61, 62 };

    double scalar(QSqlDatabase& db, const QString& sql, const QVariantList& binds = {})
    {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw StoreError(storeFailure(QStringLiteral("calcular a estimativa de prêmios"), q.lastError()));
        for (const QVariant& v : binds)
            q.addBindValue(v);
        if (!q.exec())
            throw StoreError(storeFailure(QStringLiteral("calcular a estimativa de prêmios"), q.lastError()));
        // No row, or NULL from an aggregate over no rows, reads as 0.
        return q.next() ? q.value(0).toDouble() : 0.0;
    }

    // Average of the column's positive prizes over the newest `window` contests stored in the table
    // (the stored ones: a base with holes still averages `window` draws, not fewer).
    double windowAverage(QSqlDatabase& db, const QString& table, const QString& column, int window)
    {
        return scalar(db,
            QStringLiteral("SELECT AVG(%1) AS PREMIACAO FROM (SELECT %1 FROM %2 ORDER BY CAST(CONCURSO AS INTEGER) "
                           "DESC LIMIT ?) WHERE %1 > 0")
                .arg(column, table),
            { std::max(window, 0) });
    }

    double newestAccumulated(QSqlDatabase& db, const QString& table)
    {
        return scalar(
            db, QStringLiteral("SELECT ACUMULADO FROM %1 ORDER BY CONCURSO DESC LIMIT 1").arg(table));
    }

    bool isPrizeColumn(std::string_view table, const std::string& column)
    {
        return column.rfind("PREM_", 0) == 0 && ResultsCatalog::hasColumn(table, column);
    }

} // namespace

PrizeTable PrizeEstimates::Compute(QSqlDatabase db, const PrizeEstimateGame& game, int window)
{
    PrizeTable out {};
    if (game.jogo == kPersonalizado)
        return out;
    const ResultsTable* t = ResultsCatalog::find(game.tabela);
    if (!t)
        return out;
    const QString table = QString::fromUtf8(t->table.data(), t->table.size());

    auto estimate = [&](const std::string& column) {
        const double avg = windowAverage(db, table, QString::fromStdString(column), window);
        return avg > 0 ? avg : newestAccumulated(db, table);
    };

    if (game.jogo == kMilionaria) {
        for (int slot = 9; slot >= 0; --slot) {
            const std::string column = "PREM_" + std::to_string(slot);
            if (isPrizeColumn(t->table, column))
                out[kMilionariaCodeOfSlot[slot]] = estimate(column);
        }
        return out;
    }

    for (int n = game.premInicio; n <= game.premFim; ++n) {
        if (n < 0 || n >= static_cast<int>(out.size()))
            continue;
        const std::string column = game.readKey ? game.readKey("P" + std::to_string(n)) : std::string();
        if (isPrizeColumn(t->table, column))
            out[n] = estimate(column);
    }

    if (game.jogo == kLotomania) {
        const double avg = windowAverage(db, table, QStringLiteral("PREM_0"), window);
        out[0] = avg > 0 ? avg
                         : scalar(db,
                             QStringLiteral("SELECT PREM_0 AS PREMIACAO_ZERO FROM %1 WHERE PREM_0 > 0 "
                                            "ORDER BY CONCURSO DESC LIMIT 1")
                                 .arg(table));
    }
    return out;
}

PrizeTable PrizeEstimates::Compute(QSqlDatabase db, const TInfoJogo& info, int window)
{
    const PrizeEstimateGame game { info.jogo, info.tabela, info.premInicio, info.premFim,
        [&info](std::string_view key) { return info.ReadString(key, std::string()); } };
    return Compute(db, game, window);
}

} // namespace vtx
