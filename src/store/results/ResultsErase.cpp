/*
 * Empties a results table inside one transaction, after checking its name against the catalogue,
 * so only catalogue names reach the DELETE text. A Dupla Sena table of either draw widens the
 * deletion to both draw tables. A failed statement or commit rolls back and throws.
 */
#include "store/results/ResultsErase.h"

#include "core/catalog/Games.h"
#include "store/db/StoreError.h"
#include "store/db/StoreMessages.h"
#include "store/results/ResultsCatalog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <vector>

namespace vtx
{

void eraseResults(QSqlDatabase db, std::string_view table)
{
    const ResultsTable* t = ResultsCatalog::find(table);
    if (!t)
        throw StoreError("Tabela de resultados desconhecida: " + std::string(table));
    std::vector<std::string_view> tables { t->table };
    if (t->game == kDuplaSena)
        tables = { gameTable(kDuplaSena, 1), gameTable(kDuplaSena, 2) };
    // Rolls back before throwing, so a failed DELETE of the second Dupla Sena table also undoes
    // the first.
    const auto fail = [&](const QSqlError& error) {
        db.rollback();
        throw StoreError(storeFailure(QStringLiteral("apagar os resultados"), error));
    };
    if (!db.transaction())
        throw StoreError(storeFailure(QStringLiteral("apagar os resultados"), db.lastError()));
    for (std::string_view name : tables) {
        QSqlQuery q(db);
        // Table names come from the catalogue only.
        if (!q.exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(name.data(), qsizetype(name.size()))))
            fail(q.lastError());
    }
    if (!db.commit())
        fail(db.lastError());
}

} // namespace vtx
