#include "store/results/MissingContests.h"

#include "core/catalog/Games.h"
#include "store/db/StoreError.h"
#include "store/db/StoreMessages.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace vtx
{

std::vector<int> MissingContests::of(QSqlDatabase db, int game, int newest)
{
    std::vector<int> missing;
    if (newest < 1)
        return missing;
    const std::string_view first = gameTable(game, 1);
    if (first.empty())
        throw StoreError("Jogo sem tabela de resultados.");
    std::vector<char> present(static_cast<std::size_t>(newest) + 1, 0);
    const int tables = game == kDuplaSena ? 2 : 1;
    for (int draw = 1; draw <= tables; ++draw) {
        const std::string_view table = gameTable(game, draw);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        // The table name comes from the fixed catalogue.
        if (!q.prepare(QStringLiteral("SELECT CAST(CONCURSO AS INTEGER) FROM %1 WHERE CAST(CONCURSO AS INTEGER) "
                                      "BETWEEN 1 AND ?")
                           .arg(QString::fromLatin1(table.data(), static_cast<qsizetype>(table.size()))))
            || (q.addBindValue(newest), !q.exec()))
            throw StoreError(storeFailure(
                QStringLiteral("ler os concursos guardados de %1").arg(QString::fromUtf8(gameName(game).data())),
                q.lastError()));
        while (q.next()) {
            const int c = q.value(0).toInt();
            if (c >= 1 && c <= newest && present[static_cast<std::size_t>(c)] == draw - 1)
                present[static_cast<std::size_t>(c)] = static_cast<char>(draw);
        }
    }
    for (int c = 1; c <= newest; ++c)
        if (present[static_cast<std::size_t>(c)] != tables)
            missing.push_back(c);
    return missing;
}

std::string MissingContests::text(const std::vector<int>& contests, std::size_t maxRuns)
{
    std::string out;
    std::size_t runs = 0;
    std::size_t i = 0;
    while (i < contests.size()) {
        std::size_t j = i;
        while (j + 1 < contests.size() && contests[j + 1] == contests[j] + 1)
            ++j;
        if (runs == maxRuns) {
            out += " e mais " + std::to_string(contests.size() - i) + " concursos";
            break;
        }
        if (runs)
            out += ", ";
        out += std::to_string(contests[i]);
        if (j > i)
            out += (j == i + 1 ? ", " : " a ") + std::to_string(contests[j]);
        ++runs;
        i = j + 1;
    }
    return out;
}

std::vector<std::pair<int, int>> MissingContests::ranges(const std::vector<int>& contests, int gap, int width)
{
    std::vector<std::pair<int, int>> out;
    width = std::max(width, 1);
    for (int c : contests) {
        if (!out.empty() && c - out.back().second <= gap && c - out.back().first < width)
            out.back().second = c;
        else
            out.emplace_back(c, c);
    }
    return out;
}

} // namespace vtx
