#pragma once
// Writes the contests of a contest list answer into the game's results table(s) with the game's
// INSERT statement, every value bound by name. Dupla Sena writes two rows per contest (one per
// draw). A contest is written whole or not at all: its rows share a savepoint, so a failure leaves
// the tables consistent up to the previous contest. Every contest is checked against its game's
// rules first (ContestValidator); one that breaks them is never written.

#include "net/results/TListaConcursos.h"
#include "net/results/TLoterias.h"
#include "store/results/ContestRow.h"

#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QSqlQuery;
class QSqlError;

namespace vtx {

class ContestInserter {
public:
    ContestInserter(QSqlDatabase db, TLoterias game);
    ~ContestInserter();
    ContestInserter(const ContestInserter&) = delete;
    ContestInserter& operator=(const ContestInserter&) = delete;

    struct Outcome {
        int written = 0;
        std::vector<std::string> refused; // one sentence per contest left out, naming game, contest and field
    };

    // Writes the contests of a list answer that `wanted` names, in list order, inside one
    // transaction, and calls `written(contest)` after each; written contests leave `wanted`.
    // Contests outside [lowest, highest], unreadable or breaking their game's rules are left out
    // and named in the outcome; contests not wanted (stored already, sent twice) are skipped. A
    // store failure commits the contests before it and throws StoreError. Stops early (committing
    // what was written) when `stop` becomes true.
    Outcome write(const TListaConcursos& list, int lowest, int highest, std::set<int>& wanted,
        const std::function<void(int)>& written, const std::atomic_bool* stop = nullptr);

    // The store rows of list item i (two for Dupla Sena); throws ResultsApiError for a member that
    // is missing or of the wrong kind.
    static std::vector<ContestRow> rowsOf(TLoterias game, const TListaConcursos& list, int i);

    // The statement text of a game's table: draw 2 is Dupla Sena's second draw.
    static QString statement(TLoterias game, int draw = 1);
    // Two-digit tokens joined by single blanks, in the order sent: "4, 12,33" -> "04 12 33".
    static QString normaliseNumbers(const QString& sent);
    // "yyyy-mm-dd" -> "dd/mm/yyyy", the form the results tables keep.
    static QString storeDate(const QString& isoDate);
    // A failed insert as a sentence for the user, without the driver's text.
    static std::string storeFailure(int contest, const QSqlError& error);

private:
    void bindAndExec(QSqlQuery& q, const ContestRow& row);
    void exec(const QString& sql);

    QSqlDatabase m_db;
    TLoterias m_game;
    std::unique_ptr<QSqlQuery> m_first;
    std::unique_ptr<QSqlQuery> m_second;
};

} // namespace vtx
