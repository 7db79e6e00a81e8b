#include "service/ServiceAnswers.h"

#include "core/catalog/Games.h"
#include "store/db/StoreError.h"
#include "store/results/ContestRow.h"
#include "store/results/ContestValidator.h"
#include "store/results/ResultsCatalog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <cstdio>
#include <map>
#include <vector>

namespace vtx {

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

[[noreturn]] void fail(const QString& what, const QSqlQuery& q)
{
    throw StoreError(QStringLiteral("%1: %2").arg(what, q.lastError().text()).toStdString());
}

// The rows of a table between two contests, in contest order.
std::vector<ContestRow> readRows(QSqlDatabase& db, const ResultsTable& t, int first, int last)
{
    const std::vector<std::string> cols = ResultsCatalog::columns(t.table);
    QStringList names;
    for (const std::string& c : cols)
        names << qs(c);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE CONCURSO BETWEEN ? AND ? ORDER BY CONCURSO")
                       .arg(names.join(QStringLiteral(", ")), qs(t.table))))
        fail(QStringLiteral("Falha ao ler %1").arg(qs(t.table)), q);
    q.addBindValue(first);
    q.addBindValue(last);
    if (!q.exec())
        fail(QStringLiteral("Falha ao ler %1").arg(qs(t.table)), q);

    std::vector<ContestRow> rows;
    while (q.next()) {
        ContestRow r;
        r.table = std::string(t.table);
        int i = 0;
        r.concurso = q.value(i++).toInt();
        r.data = q.value(i++).toString().toStdString();
        r.dezenas = q.value(i++).toString().toStdString();
        if (!t.extraColumn.empty())
            r.extra = q.value(i++).toString().toStdString();
        for (int s : t.slots)
            r.qtde[static_cast<std::size_t>(s)] = q.value(i++).toLongLong();
        for (int s : t.slots)
            r.prem[static_cast<std::size_t>(s)] = q.value(i++).toDouble();
        r.acumulado = q.value(i++).toDouble();
        rows.push_back(std::move(r));
    }
    return rows;
}

// "ganhadores" and "premiacoes" of one draw, members named by the tiers' hit codes.
void putTiers(QJsonObject& out, int game, const ContestRow& r, const QString& suffix)
{
    QJsonObject winners;
    QJsonObject prizes;
    for (const TierSlot& tier : gameRules(game).tiers) {
        const QString name = QString::number(tier.hits);
        winners.insert(name, static_cast<qint64>(r.qtde[static_cast<std::size_t>(tier.slot)]));
        prizes.insert(name, r.prem[static_cast<std::size_t>(tier.slot)]);
    }
    out.insert(QStringLiteral("ganhadores") + suffix, winners);
    out.insert(QStringLiteral("premiacoes") + suffix, prizes);
}

QJsonObject contestObject(int game, const ContestRow& r)
{
    QJsonObject o;
    o.insert(QStringLiteral("concurso"), r.concurso);
    o.insert(QStringLiteral("data"), qs(ServiceAnswers::isoDate(r.data)));
    o.insert(QStringLiteral("acumulado"), r.acumulado);
    o.insert(QStringLiteral("dezenas"), qs(r.dezenas));
    putTiers(o, game, r, {});
    const std::size_t extra = static_cast<std::size_t>(std::max(gameRules(game).extraSlot, 0));
    if (game == kTimemania) {
        o.insert(QStringLiteral("ganhadores_time"), static_cast<qint64>(r.qtde[extra]));
        o.insert(QStringLiteral("premiacao_time"), r.prem[extra]);
        o.insert(QStringLiteral("time_coracao"), qs(r.extra));
    } else if (game == kDiaDeSorte) {
        o.insert(QStringLiteral("ganhadores_mes"), static_cast<qint64>(r.qtde[extra]));
        o.insert(QStringLiteral("premiacao_mes"), r.prem[extra]);
        o.insert(QStringLiteral("mes"), qs(r.extra));
    } else if (game == kMilionaria) {
        o.insert(QStringLiteral("trevos"), qs(r.extra));
    }
    return o;
}

// A stored contest that breaks its game's rules (written by an older import, or by hand) is left
// out of the answers: a client names it as not obtained instead of storing it. The service's log
// says which one.
bool servable(int game, const std::vector<ContestRow>& rows)
{
    const std::vector<ContestProblem> problems = ContestValidator::problems(game, rows);
    if (problems.empty())
        return true;
    std::fprintf(stderr, "concurso fora das regras não servido: %s\n",
        ContestValidator::describe(game, rows.front().concurso ? rows.front().concurso : rows.back().concurso, problems)
            .c_str());
    return false;
}

// Dupla Sena: one object per contest from the rows of both draws.
QJsonArray duplaSena(QSqlDatabase& db, int first, int last)
{
    std::map<int, std::pair<const ContestRow*, const ContestRow*>> byContest;
    const std::vector<ContestRow> one = readRows(db, *ResultsCatalog::forGame(kDuplaSena, 1), first, last);
    const std::vector<ContestRow> two = readRows(db, *ResultsCatalog::forGame(kDuplaSena, 2), first, last);
    for (const ContestRow& r : one)
        byContest[r.concurso].first = &r;
    for (const ContestRow& r : two)
        byContest[r.concurso].second = &r;

    const ContestRow none;
    QJsonArray out;
    for (const auto& [contest, draws] : byContest) {
        if (!servable(kDuplaSena, { draws.first ? *draws.first : none, draws.second ? *draws.second : none }))
            continue;
        const ContestRow& a = draws.first ? *draws.first : *draws.second;
        QJsonObject o;
        o.insert(QStringLiteral("concurso"), contest);
        o.insert(QStringLiteral("data"), qs(ServiceAnswers::isoDate(a.data)));
        o.insert(QStringLiteral("acumulado"), a.acumulado);
        const ContestRow& d1 = draws.first ? *draws.first : none;
        const ContestRow& d2 = draws.second ? *draws.second : none;
        o.insert(QStringLiteral("dezenas_1_sorteio"), qs(d1.dezenas));
        o.insert(QStringLiteral("dezenas_2_sorteio"), qs(d2.dezenas));
        putTiers(o, kDuplaSena, d1, QStringLiteral("_1_sorteio"));
        putTiers(o, kDuplaSena, d2, QStringLiteral("_2_sorteio"));
        out.append(o);
    }
    return out;
}

} // namespace

std::string_view ServiceAnswers::serviceKey(int game)
{
    return gameApiKey(game);
}

std::optional<int> ServiceAnswers::gameOfKey(std::string_view key)
{
    return gameOfApiKey(key);
}

std::string ServiceAnswers::isoDate(std::string_view s)
{
    auto digits = [&](std::size_t from, std::size_t n) {
        for (std::size_t i = from; i < from + n; ++i)
            if (s[i] < '0' || s[i] > '9')
                return false;
        return true;
    };
    if (s.size() == 10 && s[2] == '/' && s[5] == '/' && digits(0, 2) && digits(3, 2) && digits(6, 4))
        return std::string(s.substr(6, 4)) + '-' + std::string(s.substr(3, 2)) + '-'
            + std::string(s.substr(0, 2));
    return std::string(s);
}

QByteArray ServiceAnswers::newestContests(QSqlDatabase& db)
{
    QJsonObject out;
    for (int g = 0; g < kGameCount; ++g) {
        const std::string_view key = serviceKey(g);
        const ResultsTable* t = ResultsCatalog::forGame(g, 1);
        if (key.empty() || !t)
            continue;
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT CONCURSO, DATA FROM %1 ORDER BY CONCURSO DESC LIMIT 1")
                        .arg(qs(t->table))))
            fail(QStringLiteral("Falha ao ler %1").arg(qs(t->table)), q);
        QJsonObject newest;
        if (q.next()) {
            newest.insert(QStringLiteral("concurso"), q.value(0).toInt());
            newest.insert(QStringLiteral("data"), qs(isoDate(q.value(1).toString().toStdString())));
        } else {
            newest.insert(QStringLiteral("concurso"), 0);
            newest.insert(QStringLiteral("data"), QString());
        }
        out.insert(qs(key), newest);
    }
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

QByteArray ServiceAnswers::contestList(QSqlDatabase& db, int game, int first, int last)
{
    if (game == kDuplaSena)
        return QJsonDocument(duplaSena(db, first, last)).toJson(QJsonDocument::Compact);
    const ResultsTable* t = ResultsCatalog::forGame(game, 1);
    if (!t)
        throw StoreError("Jogo sem tabela de resultados: " + std::to_string(game));
    QJsonArray out;
    for (const ContestRow& r : readRows(db, *t, first, last))
        if (servable(game, { r }))
            out.append(contestObject(game, r));
    return QJsonDocument(out).toJson(QJsonDocument::Compact);
}

} // namespace vtx
