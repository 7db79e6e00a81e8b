#include "net/results/ContestInserter.h"

#include "net/results/ResultsApiError.h"
#include "store/db/StoreError.h"
#include "store/db/StoreMessages.h"
#include "store/results/ContestValidator.h"

#include "core/catalog/Games.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

namespace vtx {

namespace {

struct GameShape {
    const char* sql;
    std::vector<const char*> tiers; // tier member names, in statement order
};

const GameShape& shapeOf(TLoterias game)
{
    // The statements as the results tables have always been written; slots follow the tiers
    // best first, so a tier's members land in the QTDE_n/PREM_n the readers expect.
    static const std::array<GameShape, 9> shapes = { {
        { "INSERT INTO mega_sena(CONCURSO, DATA, DEZENAS, QTDE_6, QTDE_5, QTDE_4, PREM_6, PREM_5, PREM_4, "
          "ACUMULADO)VALUES(:CONCURSO, :DATA, :DEZENAS, :GANH_6, :GANH_5, :GANH_4, :PREM_6, :PREM_5, "
          ":PREM_4, :ACUMULADO)",
            { "6", "5", "4" } },
        { "INSERT INTO quina(CONCURSO, DATA, DEZENAS, QTDE_6, QTDE_5, QTDE_4, QTDE_3, PREM_6, PREM_5, "
          "PREM_4, "
          "PREM_3, ACUMULADO)VALUES(:CONCURSO, :DATA, :DEZENAS, :GANH_5, :GANH_4, :GANH_3, :GANH_2, :PREM_5, "
          ":PREM_4, :PREM_3, :PREM_2, :ACUMULADO)",
            { "5", "4", "3", "2" } },
        { "INSERT INTO dupla_sena_01(CONCURSO, DATA, DEZENAS, QTDE_6, QTDE_5, QTDE_4, QTDE_3, PREM_6, "
          "PREM_5, "
          "PREM_4, PREM_3, ACUMULADO)VALUES(:CONCURSO, :DATA, :DEZENAS, :GANH_6, :GANH_5, :GANH_4, :GANH_3, "
          ":PREM_6, :PREM_5, :PREM_4, :PREM_3, :ACUMULADO)",
            { "6", "5", "4", "3" } },
        { "INSERT INTO lotofacil(CONCURSO, DATA, DEZENAS, QTDE_6, QTDE_5, QTDE_4, QTDE_3, QTDE_2, PREM_6, "
          "PREM_5, PREM_4, PREM_3, PREM_2, ACUMULADO)VALUES(:CONCURSO, :DATA, :DEZENAS, :GANH_15, :GANH_14, "
          ":GANH_13, :GANH_12, :GANH_11, :PREM_15, :PREM_14, :PREM_13, :PREM_12, :PREM_11, :ACUMULADO)",
            { "15", "14", "13", "12", "11" } },
        { "INSERT INTO lotomania(CONCURSO, DATA, DEZENAS, QTDE_6, QTDE_5, QTDE_4, QTDE_3, QTDE_2, "
          "QTDE_1,QTDE_0, PREM_6, PREM_5, PREM_4, PREM_3, PREM_2, PREM_1, PREM_0, "
          "ACUMULADO)VALUES(:CONCURSO, "
          ":DATA, :DEZENAS, :GANH_20, :GANH_19, :GANH_18, :GANH_17, :GANH_16, :GANH_15, :GANH_0, :PREM_20, "
          ":PREM_19, :PREM_18, :PREM_17, :PREM_16, :PREM_15, :PREM_0, :ACUMULADO)",
            { "20", "19", "18", "17", "16", "15", "0" } },
        { "INSERT INTO timemania(CONCURSO, DATA, DEZENAS, QTDE_6, QTDE_5, QTDE_4, QTDE_3, QTDE_2, QTDE_0, "
          "PREM_6, PREM_5, PREM_4, PREM_3, PREM_2, PREM_0, TIME_CORACAO, ACUMULADO)VALUES(:CONCURSO, :DATA, "
          ":DEZENAS, :GANH_7, :GANH_6, :GANH_5, :GANH_4, :GANH_3, :GANH_TIME, :PREM_7, :PREM_6, :PREM_5, "
          ":PREM_4, :PREM_3, :PREM_TIME, :TIME_CORACAO, :ACUMULADO)",
            { "7", "6", "5", "4", "3" } },
        { "INSERT INTO dia_sorte(CONCURSO, DATA, DEZENAS, QTDE_6, QTDE_5, QTDE_4, QTDE_3, QTDE_0, PREM_6, "
          "PREM_5, PREM_4, PREM_3, PREM_0, MES, ACUMULADO)VALUES(:CONCURSO, :DATA, :DEZENAS, :GANH_7, "
          ":GANH_6, "
          ":GANH_5, :GANH_4, :GANH_MES, :PREM_7, :PREM_6, :PREM_5, :PREM_4, :PREM_MES, :MES, :ACUMULADO)",
            { "7", "6", "5", "4" } },
        { "INSERT INTO super_sete(CONCURSO, DATA, DEZENAS, QTDE_6, QTDE_5, QTDE_4, QTDE_3, QTDE_2, PREM_6, "
          "PREM_5, PREM_4, PREM_3, PREM_2, ACUMULADO)VALUES(:CONCURSO, :DATA, :DEZENAS, :GANH_7, :GANH_6, "
          ":GANH_5, :GANH_4, :GANH_3, :PREM_7, :PREM_6, :PREM_5, :PREM_4, :PREM_3, :ACUMULADO)",
            { "7", "6", "5", "4", "3" } },
        { "INSERT INTO milionaria(CONCURSO, DATA, DEZENAS, TREVO, QTDE_9, QTDE_8, QTDE_7, QTDE_6, QTDE_5, "
          "QTDE_4, QTDE_3, QTDE_2, QTDE_1, QTDE_0, PREM_9, PREM_8, PREM_7, PREM_6, PREM_5, PREM_4, PREM_3, "
          "PREM_2, PREM_1, PREM_0, ACUMULADO)VALUES(:CONCURSO, :DATA, :DEZENAS, :TREVOS, :GANH_62, :GANH_61, "
          ":GANH_52, :GANH_51, :GANH_42, :GANH_41, :GANH_32, :GANH_31, :GANH_22, :GANH_21, :PREM_62, "
          ":PREM_61, "
          ":PREM_52, :PREM_51, :PREM_42, :PREM_41, :PREM_32, :PREM_31, :PREM_22, :PREM_21, :ACUMULADO)",
            { "62", "61", "52", "51", "42", "41", "32", "31", "22", "21" } },
    } };
    return shapes[static_cast<std::size_t>(game)];
}

QString member(const char* base, int draw, TLoterias game)
{
    QString m = QString::fromLatin1(base);
    if (game == TLoterias::lDuplaSena)
        m += draw == 2 ? QStringLiteral("_2_sorteio") : QStringLiteral("_1_sorteio");
    return m;
}

// The numbers of a member in the store's form; a token that is not a number names the member.
std::string numbersOf(const TListaConcursos& list, int i, const QString& member)
{
    try {
        return ContestInserter::normaliseNumbers(list.AsText(i, member)).toStdString();
    } catch (const ResultsApiError& e) {
        throw ResultsApiError("membro \"" + member.toStdString() + "\": " + e.what());
    }
}

std::unique_ptr<QSqlQuery> prepared(QSqlDatabase& db, const QString& sql)
{
    auto q = std::make_unique<QSqlQuery>(db);
    if (!q->prepare(sql))
        throw StoreError("A base de resultados não tem a tabela esperada; reinstale o arquivo de "
                         "resultados.");
    return q;
}

} // namespace

ContestInserter::ContestInserter(QSqlDatabase db, TLoterias game)
    : m_db(std::move(db))
    , m_game(game)
{
}

ContestInserter::~ContestInserter() = default;

QString ContestInserter::statement(TLoterias game, int draw)
{
    QString sql = QString::fromLatin1(shapeOf(game).sql);
    if (game == TLoterias::lDuplaSena && draw == 2)
        sql.replace(QStringLiteral("dupla_sena_01"), QStringLiteral("dupla_sena_02"));
    return sql;
}

QString ContestInserter::normaliseNumbers(const QString& sent)
{
    static const QRegularExpression separators(QStringLiteral("[\\s,;\\-]+"));
    QStringList out;
    for (const QString& token : sent.split(separators, Qt::SkipEmptyParts)) {
        for (QChar c : token)
            if (!c.isDigit() || c.unicode() > '9')
                throw ResultsApiError("número sorteado inválido: \"" + token.toStdString() + "\"");
        out << (token.size() == 1 ? QLatin1Char('0') + token : token);
    }
    return out.join(QLatin1Char(' '));
}

QString ContestInserter::storeDate(const QString& isoDate)
{
    const QDate d = QDate::fromString(isoDate, Qt::ISODate);
    if (!d.isValid())
        throw ResultsApiError("data inválida: \"" + isoDate.toStdString() + "\"");
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

void ContestInserter::exec(const QString& sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql))
        throw StoreError(storeFailure(0, q.lastError()));
}

std::vector<ContestRow> ContestInserter::rowsOf(TLoterias game, const TListaConcursos& list, int i)
{
    const int catalogue = catalogueGame(game);
    const GameRules& rules = gameRules(catalogue);
    const GameShape& shape = shapeOf(game);
    const int draws = game == TLoterias::lDuplaSena ? 2 : 1;
    std::vector<ContestRow> rows;
    for (int draw = 1; draw <= draws; ++draw) {
        ContestRow r;
        r.table = std::string(gameTable(catalogue, draw));
        r.concurso = list.AsInteger(i, QStringLiteral("concurso"));
        r.data = storeDate(list.AsDate(i, QStringLiteral("data"))).toStdString();
        const QString dezenas = member("dezenas", draw, game);
        r.dezenas = numbersOf(list, i, dezenas);
        const QString winners = member("ganhadores", draw, game);
        const QString prizes = member("premiacoes", draw, game);
        for (const char* tier : shape.tiers) {
            const int hits = std::atoi(tier);
            const auto slot = std::find_if(
                rules.tiers.begin(), rules.tiers.end(), [&](const TierSlot& t) { return t.hits == hits; });
            if (slot == rules.tiers.end())
                continue;
            const QString t = QString::fromLatin1(tier);
            r.qtde[static_cast<std::size_t>(slot->slot)] = list.TierInteger(i, winners, t);
            r.prem[static_cast<std::size_t>(slot->slot)] = list.TierNumber(i, prizes, t);
        }
        const auto extra = static_cast<std::size_t>(std::max(rules.extraSlot, 0));
        switch (game) {
        case TLoterias::lTimemania:
            r.qtde[extra] = list.AsInteger(i, QStringLiteral("ganhadores_time"));
            r.prem[extra] = list.AsNumber(i, QStringLiteral("premiacao_time"));
            r.extra = list.AsText(i, QStringLiteral("time_coracao")).toStdString();
            break;
        case TLoterias::lDiaSorte:
            r.qtde[extra] = list.AsInteger(i, QStringLiteral("ganhadores_mes"));
            r.prem[extra] = list.AsNumber(i, QStringLiteral("premiacao_mes"));
            r.extra = list.AsText(i, QStringLiteral("mes")).toStdString();
            break;
        case TLoterias::lMilionaria:
            r.extra = numbersOf(list, i, QStringLiteral("trevos"));
            break;
        default:
            break;
        }
        r.acumulado = list.AsNumber(i, QStringLiteral("acumulado"));
        rows.push_back(std::move(r));
    }
    return rows;
}

void ContestInserter::bindAndExec(QSqlQuery& q, const ContestRow& r)
{
    const int catalogue = catalogueGame(m_game);
    const GameRules& rules = gameRules(catalogue);
    const GameShape& shape = shapeOf(m_game);
    q.bindValue(QStringLiteral(":CONCURSO"), r.concurso);
    q.bindValue(QStringLiteral(":DATA"), QString::fromStdString(r.data));
    q.bindValue(QStringLiteral(":DEZENAS"), QString::fromStdString(r.dezenas));
    for (const char* tier : shape.tiers) {
        const int hits = std::atoi(tier);
        const auto slot = std::find_if(
            rules.tiers.begin(), rules.tiers.end(), [&](const TierSlot& t) { return t.hits == hits; });
        const auto s = static_cast<std::size_t>(slot == rules.tiers.end() ? 0 : slot->slot);
        const QString t = QString::fromLatin1(tier);
        q.bindValue(QStringLiteral(":GANH_") + t, static_cast<qlonglong>(r.qtde[s]));
        q.bindValue(QStringLiteral(":PREM_") + t, r.prem[s]);
    }
    const auto extra = static_cast<std::size_t>(std::max(rules.extraSlot, 0));
    switch (m_game) {
    case TLoterias::lTimemania:
        q.bindValue(QStringLiteral(":GANH_TIME"), static_cast<qlonglong>(r.qtde[extra]));
        q.bindValue(QStringLiteral(":PREM_TIME"), r.prem[extra]);
        q.bindValue(QStringLiteral(":TIME_CORACAO"), QString::fromStdString(r.extra));
        break;
    case TLoterias::lDiaSorte:
        q.bindValue(QStringLiteral(":GANH_MES"), static_cast<qlonglong>(r.qtde[extra]));
        q.bindValue(QStringLiteral(":PREM_MES"), r.prem[extra]);
        q.bindValue(QStringLiteral(":MES"), QString::fromStdString(r.extra));
        break;
    case TLoterias::lMilionaria:
        q.bindValue(QStringLiteral(":TREVOS"), QString::fromStdString(r.extra));
        break;
    default:
        break;
    }
    q.bindValue(QStringLiteral(":ACUMULADO"), r.acumulado);
    if (!q.exec())
        throw StoreError(storeFailure(r.concurso, q.lastError()));
}

std::string ContestInserter::storeFailure(int contest, const QSqlError& error)
{
    return vtx::storeFailure(contest > 0
            ? QStringLiteral("gravar o concurso %1 na base de resultados").arg(contest)
            : QStringLiteral("gravar na base de resultados"),
        error);
}

ContestInserter::Outcome ContestInserter::write(const TListaConcursos& list, int lowest, int highest,
    std::set<int>& wanted, const std::function<void(int)>& written, const std::atomic_bool* stop)
{
    Outcome out;
    if (list.Count() == 0)
        return out;
    if (!m_first)
        m_first = prepared(m_db, statement(m_game, 1));
    if (m_game == TLoterias::lDuplaSena && !m_second)
        m_second = prepared(m_db, statement(m_game, 2));
    const int catalogue = catalogueGame(m_game);
    const QString name = QString::fromUtf8(gameName(catalogue).data());

    if (!m_db.transaction())
        throw StoreError("Não foi possível começar a gravar na base de resultados (ela está em uso?).");
    try {
        for (int i = 0; i < list.Count(); ++i) {
            if (stop && stop->load())
                break;
            int concurso = 0;
            try {
                concurso = list.AsInteger(i, QStringLiteral("concurso"));
            } catch (const ResultsApiError&) {
                out.refused.push_back(QStringLiteral("%1: item %2 da lista sem número de concurso válido")
                                          .arg(name)
                                          .arg(i + 1)
                                          .toStdString());
                continue;
            }
            if (concurso < lowest || concurso > highest) {
                out.refused.push_back(QStringLiteral("%1: o serviço mandou o concurso %2, fora do intervalo pedido (%3 a %4)")
                                          .arg(name)
                                          .arg(concurso)
                                          .arg(lowest)
                                          .arg(highest)
                                          .toStdString());
                continue;
            }
            if (!wanted.count(concurso))
                continue; // already stored, or sent twice
            std::vector<ContestRow> rows;
            try {
                rows = rowsOf(m_game, list, i);
            } catch (const ResultsApiError& e) {
                out.refused.push_back(QStringLiteral("%1, concurso %2: %3").arg(name).arg(concurso).arg(QString::fromUtf8(e.what())).toStdString());
                continue;
            }
            const std::vector<ContestProblem> problems = ContestValidator::problems(catalogue, rows);
            if (!problems.empty()) {
                out.refused.push_back(ContestValidator::describe(catalogue, concurso, problems));
                continue;
            }
            exec(QStringLiteral("SAVEPOINT concurso"));
            try {
                // A Dupla Sena contest that lost one draw's row is replaced whole.
                if (m_second)
                    for (const char* table : { "dupla_sena_01", "dupla_sena_02" })
                        exec(QStringLiteral("DELETE FROM %1 WHERE CONCURSO = %2").arg(QLatin1String(table)).arg(concurso));
                bindAndExec(*m_first, rows[0]);
                if (m_second)
                    bindAndExec(*m_second, rows[1]);
            } catch (...) {
                exec(QStringLiteral("ROLLBACK TO concurso"));
                exec(QStringLiteral("RELEASE concurso"));
                throw;
            }
            exec(QStringLiteral("RELEASE concurso"));
            wanted.erase(concurso);
            ++out.written;
            if (written)
                written(concurso);
        }
    } catch (...) {
        // Keep every contest written before the failure.
        if (!m_db.commit())
            m_db.rollback();
        throw;
    }
    if (!m_db.commit()) {
        m_db.rollback();
        throw StoreError("Não foi possível confirmar a gravação na base de resultados (disco cheio ou base em uso?).");
    }
    return out;
}

} // namespace vtx
