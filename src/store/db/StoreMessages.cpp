/*
 * Turns a driver error into a Portuguese sentence for the user, choosing the reason by keywords
 * found in the database and driver texts, and logs the driver's full message for debugging.
 */
#include "store/db/StoreMessages.h"

#include <QLoggingCategory>

namespace vtx
{

// The driver's own words, for whoever enables "vtx.store.debug" in QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(lcStore, "vtx.store", QtInfoMsg)

std::string storeFailure(const QString& action, const QSqlError& error)
{
    const QString text = error.databaseText() + QLatin1Char(' ') + error.driverText();
    // The message is logged at debug level, which the category's info-level default keeps hidden
    // until it is enabled.
    qCDebug(lcStore).noquote() << action << "-" << error.text();
    QString why;
    // The first keyword found, in the order below, picks the reason, so a text holding both
    // "UNIQUE" and "locked" reads as an existing record.
    if (text.contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive))
        why = QStringLiteral("o registro já existe");
    else if (text.contains(QStringLiteral("locked"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("busy"), Qt::CaseInsensitive))
        why = QStringLiteral("a base de dados está em uso por outro programa");
    else if (text.contains(QStringLiteral("full"), Qt::CaseInsensitive))
        why = QStringLiteral("o disco está cheio");
    else if (text.contains(QStringLiteral("readonly"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("read-only"), Qt::CaseInsensitive))
        why = QStringLiteral("a base de dados está protegida contra gravação");
    else if (text.contains(QStringLiteral("no such table"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("no such column"), Qt::CaseInsensitive))
        why = QStringLiteral("a base de dados não tem a tabela esperada (reinstale os arquivos de dados)");
    else if (text.contains(QStringLiteral("malformed"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("not a database"), Qt::CaseInsensitive))
        why = QStringLiteral("o arquivo da base de dados está danificado");
    else
        why = QStringLiteral("erro na base de dados");
    // For example, the action "salvar o concurso" with a busy file gives "Não foi possível salvar
    // o concurso: a base de dados está em uso por outro programa."
    return QStringLiteral("Não foi possível %1: %2.").arg(action, why).toStdString();
}

} // namespace vtx
