#include "store/results/PaidPrizes.h"

#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "store/db/StoreError.h"
#include "store/db/StoreMessages.h"
#include "store/results/ResultsCatalog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <array>
#include <utility>
#include <vector>

namespace vtx
{

namespace
{

    // +Milionária: prize slot 0..9 -> tier code numbers x 10 + trevos.
    constexpr std::array<int, 10> kMilionariaCodeOfSlot { 21, 22, 31, 32, 41, 42, 51, 52, 61, 62 };
    // Where a column's value goes: a tier code, or the month/team prize.
    constexpr int kTimeMes = -1;

} // namespace

std::map<int, TPremiosConcurso> PaidPrizes::Read(QSqlDatabase db, const TInfoJogo& info, int first, int last)
{
    std::map<int, TPremiosConcurso> out;
    if (info.jogo == kPersonalizado)
        return out;
    const ResultsTable* t = ResultsCatalog::find(info.tabela);
    if (!t)
        return out;
    std::vector<std::pair<std::string, int>> columns; // column -> tier code or kTimeMes
    auto add = [&](const std::string& column, int code) {
        if (column.rfind("PREM_", 0) == 0 && ResultsCatalog::hasColumn(t->table, column))
            columns.emplace_back(column, code);
    };
    if (info.jogo == kMilionaria) {
        for (int slot = 0; slot < 10; ++slot)
            add("PREM_" + std::to_string(slot), kMilionariaCodeOfSlot[static_cast<std::size_t>(slot)]);
    } else {
        for (int k = info.premInicio; k <= info.premFim; ++k)
            if (k > 0 && k < 100)
                add(info.ReadString("P" + std::to_string(k), std::string()), k);
        if (info.jogo == kLotomania)
            add("PREM_0", 0);
        // The month and the team are the no-hit column of their tables.
        if (info.jogo == kDiaDeSorte || info.jogo == kTimemania)
            add("PREM_0", kTimeMes);
    }
    if (columns.empty())
        return out;

    QStringList names;
    for (const auto& [column, code] : columns)
        names << QString::fromStdString(column);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    const QString sql = QStringLiteral("SELECT CAST(CONCURSO AS INTEGER), %1 FROM %2 WHERE CAST(CONCURSO AS INTEGER) "
                                       "BETWEEN ? AND ? ORDER BY CAST(CONCURSO AS INTEGER)")
                            .arg(names.join(QStringLiteral(", ")),
                                QString::fromUtf8(t->table.data(), static_cast<qsizetype>(t->table.size())));
    if (!q.prepare(sql))
        throw StoreError(storeFailure(QStringLiteral("ler os prêmios pagos"), q.lastError()));
    q.addBindValue(first);
    q.addBindValue(last);
    if (!q.exec())
        throw StoreError(storeFailure(QStringLiteral("ler os prêmios pagos"), q.lastError()));
    while (q.next()) {
        TPremiosConcurso& p = out[q.value(0).toInt()];
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const double v = q.value(static_cast<int>(i) + 1).toDouble();
            if (columns[i].second == kTimeMes)
                p.timeMes = v;
            else
                p.valores[static_cast<std::size_t>(columns[i].second)] = v;
        }
    }
    return out;
}

} // namespace vtx
