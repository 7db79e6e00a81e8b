#include "net/results/ContestInserter.h"

#include "net/results/ResultsApiError.h"
#include "store/db/StoreError.h"

#include <QDate>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>
#include <array>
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

std::unique_ptr<QSqlQuery> prepared(QSqlDatabase& db, const QString& sql)
{
    auto q = std::make_unique<QSqlQuery>(db);
    if (!q->prepare(sql))
        throw StoreError(
            QStringLiteral("Falha ao preparar a gravação: %1").arg(q->lastError().text()).toStdString());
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
    if (out.isEmpty())
        throw ResultsApiError("concurso sem números sorteados");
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
        throw StoreError(QStringLiteral("%1: %2").arg(sql, q.lastError().text()).toStdString());
}

void ContestInserter::bindAndExec(QSqlQuery& q, const TListaConcursos& list, int i, int draw)
{
    const GameShape& shape = shapeOf(m_game);
    const int concurso = list.AsInteger(i, QStringLiteral("concurso"));
    q.bindValue(QStringLiteral(":CONCURSO"), concurso);
    q.bindValue(QStringLiteral(":DATA"), storeDate(list.AsDate(i, QStringLiteral("data"))));
    q.bindValue(
        QStringLiteral(":DEZENAS"), normaliseNumbers(list.AsText(i, member("dezenas", draw, m_game))));
    const QString winners = member("ganhadores", draw, m_game);
    const QString prizes = member("premiacoes", draw, m_game);
    for (const char* tier : shape.tiers) {
        const QString t = QString::fromLatin1(tier);
        q.bindValue(QStringLiteral(":GANH_") + t, static_cast<qlonglong>(list.TierInteger(i, winners, t)));
        q.bindValue(QStringLiteral(":PREM_") + t, list.TierNumber(i, prizes, t));
    }
    switch (m_game) {
    case TLoterias::lTimemania:
        q.bindValue(QStringLiteral(":GANH_TIME"), list.AsInteger(i, QStringLiteral("ganhadores_time")));
        q.bindValue(QStringLiteral(":PREM_TIME"), list.AsNumber(i, QStringLiteral("premiacao_time")));
        q.bindValue(QStringLiteral(":TIME_CORACAO"), list.AsText(i, QStringLiteral("time_coracao")));
        break;
    case TLoterias::lDiaSorte:
        q.bindValue(QStringLiteral(":GANH_MES"), list.AsInteger(i, QStringLiteral("ganhadores_mes")));
        q.bindValue(QStringLiteral(":PREM_MES"), list.AsNumber(i, QStringLiteral("premiacao_mes")));
        q.bindValue(QStringLiteral(":MES"), list.AsText(i, QStringLiteral("mes")));
        break;
    case TLoterias::lMilionaria:
        q.bindValue(QStringLiteral(":TREVOS"), normaliseNumbers(list.AsText(i, QStringLiteral("trevos"))));
        break;
    default:
        break;
    }
    q.bindValue(QStringLiteral(":ACUMULADO"), list.AsNumber(i, QStringLiteral("acumulado")));
    if (!q.exec())
        throw StoreError(QStringLiteral("Falha ao gravar o concurso %1: %2")
                             .arg(concurso)
                             .arg(q.lastError().text())
                             .toStdString());
}

int ContestInserter::write(const TListaConcursos& list, int lowest, int highest,
    const std::function<void(int)>& written, const std::atomic_bool* stop)
{
    if (list.Count() == 0)
        return 0;
    if (!m_first)
        m_first = prepared(m_db, statement(m_game, 1));
    if (m_game == TLoterias::lDuplaSena && !m_second)
        m_second = prepared(m_db, statement(m_game, 2));

    if (!m_db.transaction())
        throw StoreError("Não foi possível iniciar a transação: " + m_db.lastError().text().toStdString());
    int count = 0;
    try {
        for (int i = 0; i < list.Count(); ++i) {
            if (stop && stop->load())
                break;
            const int concurso = list.AsInteger(i, QStringLiteral("concurso"));
            if (concurso < lowest || concurso > highest)
                throw ResultsApiError(QStringLiteral("concurso %1 fora do intervalo pedido %2 a %3")
                                          .arg(concurso)
                                          .arg(lowest)
                                          .arg(highest)
                                          .toStdString());
            exec(QStringLiteral("SAVEPOINT concurso"));
            try {
                bindAndExec(*m_first, list, i, 1);
                if (m_second)
                    bindAndExec(*m_second, list, i, 2);
            } catch (...) {
                exec(QStringLiteral("ROLLBACK TO concurso"));
                exec(QStringLiteral("RELEASE concurso"));
                throw;
            }
            exec(QStringLiteral("RELEASE concurso"));
            ++count;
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
        const QString why = m_db.lastError().text();
        m_db.rollback();
        throw StoreError("Falha ao confirmar a gravação: " + why.toStdString());
    }
    return count;
}

} // namespace vtx
