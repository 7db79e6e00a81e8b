/*
 * Reads the stored draws of one game and draw by contest range into a preallocated list, and
 * counts a game's stored rows. Each call opens its own TABSVTX connection, which lives only for
 * that call. The table comes from the catalogue through game and draw, and the extra column of the
 * three games that have one is read under the alias TIME_MES. ReadRange also sets m_found, which
 * Found reports afterwards.
 */
#include "store/results/TDBResultadoLoterias.h"

#include "store/db/StoreError.h"
#include "store/db/StoreMessages.h"
#include "store/db/TABSVTX.h"
#include "store/results/ResultsCatalog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <memory>

namespace vtx
{

namespace
{

    std::unique_ptr<TABSVTX> connect(const std::filesystem::path& file)
    {
        // An empty path opens the default results file. A connection that did not come up throws
        // with the connection's own error text.
        auto conn = file.empty() ? std::make_unique<TABSVTX>() : std::make_unique<TABSVTX>(file);
        if (!conn->Connected())
            throw StoreError(conn->ErrorText().toStdString());
        return conn;
    }

    QString tableName(const ResultsTable& t)
    {
        return QString::fromUtf8(t.table.data(), t.table.size());
    }

} // namespace

TDBResultadoLoterias::TDBResultadoLoterias(int game, int draw, std::filesystem::path resultsFile)
    : m_game(game)
    , m_draw(draw)
    , m_file(std::move(resultsFile))
{
}

TResultadoSorteio TDBResultadoLoterias::ReadRange(int first, int last)
{
    m_found = 0;
    // Computed in long long so that last - first + 1 cannot overflow int. For example, 10..20
    // gives 11 entries, and a last below first gives 0.
    const long long size = static_cast<long long>(last) - first + 1;
    TResultadoSorteio result(size > 0 ? static_cast<std::size_t>(size) : 0);
    const ResultsTable* table = ResultsCatalog::forGame(m_game, m_draw);
    // Returns the unfilled list without opening a connection when there is no table or the range
    // is empty.
    if (!table || result.empty())
        return result;

    // The extra text of the three games that have one comes out under one alias.
    QString extra;
    if (!table->extraColumn.empty())
        extra = QStringLiteral(",%1 AS TIME_MES")
                    .arg(QString::fromUtf8(table->extraColumn.data(), table->extraColumn.size()));
    QString sql = QStringLiteral(
        "SELECT CONCURSO, DEZENAS, DATA %1 FROM %2 where CAST(CONCURSO AS INTEGER) BETWEEN ? AND ?")
                      .arg(extra, tableName(*table));
    if (m_descending)
        sql += QStringLiteral(" ORDER BY CONCURSO DESC");
    else
        sql += QStringLiteral(" ORDER BY CONCURSO ASC");

    // The query sits in an inner block so it is destroyed before conn, whose connection it uses.
    auto conn = connect(m_file);
    {
        QSqlQuery q(conn->Connection());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw StoreError(storeFailure(QStringLiteral("ler os resultados guardados"), q.lastError()));
        q.addBindValue(first);
        q.addBindValue(last);
        if (!q.exec())
            throw StoreError(storeFailure(QStringLiteral("ler os resultados guardados"), q.lastError()));
        std::size_t i = 0;
        const bool hasExtra = !extra.isEmpty();
        // Stops at the list's size. When fewer contests are stored, the tail entries keep contest
        // 0 and empty texts.
        while (q.next() && i < result.size()) {
            TInfoSorteio& e = result[i++];
            e.concurso = q.value(0).toInt();
            e.dezenas = q.value(1).toString().toStdString();
            e.data = q.value(2).toString().toStdString();
            if (hasExtra)
                e.extra = q.value(3).toString().toStdString();
        }
    }
    // Only the first entry is looked at. Eleven entries with at least one stored contest in the
    // range give 11, and none stored gives 0.
    m_found = result[0].concurso != 0 ? static_cast<int>(result.size()) : 0;
    return result;
}

// Counts every row of the table, through a fresh connection as ReadRange does.
int TDBResultadoLoterias::CountContests()
{
    const ResultsTable* table = ResultsCatalog::forGame(m_game, m_draw);
    if (!table)
        return 0;
    auto conn = connect(m_file);
    QSqlQuery q(conn->Connection());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) AS TOTAL FROM %1").arg(tableName(*table))) || !q.next())
        throw StoreError(storeFailure(QStringLiteral("ler os resultados guardados"), q.lastError()));
    return q.value(0).toInt();
}

} // namespace vtx
