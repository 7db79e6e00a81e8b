/*
 * Writes a run's cards into the game's print table. gravar builds the column list for the game,
 * empties the table and inserts one record per card, all inside one transaction. Any failure rolls
 * the transaction back, so the table keeps its previous content.
 */
#include "print/slips/SlipPrintTable.h"

#include "core/catalog/Games.h"
#include "store/db/StoreError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace vtx {

void SlipPrintTable::gravar(QSqlDatabase db, int jogo, const std::vector<SlipCard>& cards)
{
    // The table name comes from the catalogue, never from outside text.
    const QString table = QString::fromUtf8(gameTable(jogo).data(), qsizetype(gameTable(jogo).size()));
    if (table.isEmpty())
        throw StoreError("Jogo sem tabela de impressão");

    // Every game gets the three number slots and the title. +Milionária adds slot D and four trevo
    // columns, Timemania the club column, and Dia de Sorte three month columns. The values below
    // are appended in this same order because binding is by position.
    QStringList columns { QStringLiteral("dz_A"), QStringLiteral("dz_B"), QStringLiteral("dz_C"),
        QStringLiteral("titulo") };
    if (jogo == kMilionaria)
        for (const char* c : { "dz_D", "trevo_A", "trevo_B", "trevo_C", "trevo_D" })
            columns << QLatin1String(c);
    if (jogo == kTimemania)
        columns << QStringLiteral("time_coracao");
    if (jogo == kDiaDeSorte)
        for (const char* c : { "mes_A", "mes_B", "mes_C" })
            columns << QLatin1String(c);
    // There is one "?" per column, so the placeholder count always matches the column count.
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");

    if (!db.transaction())
        throw StoreError(db.lastError().text().toStdString());
    try {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("DELETE FROM ") + table))
            throw StoreError(q.lastError().text().toStdString());
        if (!q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")))))
            throw StoreError(q.lastError().text().toStdString());
        auto text = [](const std::string& s) { return QVariant(QString::fromStdString(s)); };
        for (const SlipCard& c : cards) {
            QVariantList values { text(c.dz[0]), text(c.dz[1]), text(c.dz[2]), text(c.titulo) };
            if (jogo == kMilionaria)
                values << text(c.dz[3]) << text(c.trevo[0]) << text(c.trevo[1]) << text(c.trevo[2])
                       << text(c.trevo[3]);
            if (jogo == kTimemania)
                values << c.timeCoracao;
            if (jogo == kDiaDeSorte)
                values << c.mes[0] << c.mes[1] << c.mes[2];
            // Value i is bound to column i, which holds only while the value list mirrors the
            // column list built above.
            for (qsizetype i = 0; i < values.size(); ++i)
                q.bindValue(int(i), values[i]);
            if (!q.exec())
                throw StoreError(q.lastError().text().toStdString());
        }
    } catch (...) {
        // Rolling back and rethrowing leaves the table untouched and passes the original error to
        // the caller.
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        // A failed commit is rolled back as well, so no half-written table remains.
        db.rollback();
        throw StoreError(db.lastError().text().toStdString());
    }
}

} // namespace vtx
