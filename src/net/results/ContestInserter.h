#pragma once
// Writes the contests of a contest list answer into the game's results table(s) with the game's
// INSERT statement, every value bound by name. Dupla Sena writes two rows per contest (one per
// draw). A contest is written whole or not at all: its rows share a savepoint, so a failure leaves
// the tables consistent up to the previous contest.

#include "net/results/TListaConcursos.h"
#include "net/results/TLoterias.h"

#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QSqlQuery;

namespace vtx {

class ContestInserter {
public:
    ContestInserter(QSqlDatabase db, TLoterias game);
    ~ContestInserter();
    ContestInserter(const ContestInserter&) = delete;
    ContestInserter& operator=(const ContestInserter&) = delete;

    // Writes contests first..last (list positions) in list order inside one transaction and calls
    // `written(contest)` after each. Contests outside [lowest, highest] are refused. On a failure
    // the contests before it are committed and ResultsApiError / StoreError is thrown. Stops early
    // (committing what was written) when `stop` becomes true; returns the number written.
    int write(const TListaConcursos& list, int lowest, int highest, const std::function<void(int)>& written,
        const std::atomic_bool* stop = nullptr);

    // The statement text of a game's table: draw 2 is Dupla Sena's second draw.
    static QString statement(TLoterias game, int draw = 1);
    // Two-digit tokens joined by single blanks, in the order sent: "4, 12,33" -> "04 12 33".
    static QString normaliseNumbers(const QString& sent);
    // "yyyy-mm-dd" -> "dd/mm/yyyy", the form the results tables keep.
    static QString storeDate(const QString& isoDate);

private:
    void bindAndExec(QSqlQuery& q, const TListaConcursos& list, int i, int draw);
    void exec(const QString& sql);

    QSqlDatabase m_db;
    TLoterias m_game;
    std::unique_ptr<QSqlQuery> m_first;
    std::unique_ptr<QSqlQuery> m_second;
};

} // namespace vtx
