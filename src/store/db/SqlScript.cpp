/*
 * Splits multi-statement SQL text with a character state machine that tracks quotes and comments,
 * runs the pieces in order, and rewrites two constructs of the older dialect with regular
 * expressions. exec() depends on split(), and toSqlite() works on one statement at a time.
 */
#include "store/db/SqlScript.h"

#include "store/db/StoreError.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

namespace vtx
{

QStringList SqlScript::split(const QString& text)
{
    QStringList out;
    QString current;
    bool hasCode = false; // comments and blanks alone make no statement
    enum class State { Plain, Single, Double, Bracket, LineComment, BlockComment };
    State state = State::Plain;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        const QChar next = i + 1 < n ? text[i + 1] : QChar();
        switch (state) {
        case State::Plain:
            if (c == u';') {
                if (hasCode)
                    out << current.trimmed();
                current.clear();
                hasCode = false;
                // The ";" itself is never added to a statement. A ";" that follows only comments
                // drops those comments, so "SELECT 1; -- x;\n;" gives just "SELECT 1".
                continue;
            }
            if (c == u'\'')
                state = State::Single;
            else if (c == u'"')
                state = State::Double;
            else if (c == u'[')
                state = State::Bracket;
            else if (c == u'-' && next == u'-')
                state = State::LineComment;
            else if (c == u'/' && next == u'*') {
                state = State::BlockComment;
                current += c;
                current += next;
                ++i;
                continue;
            }
            if (state != State::LineComment && !c.isSpace())
                hasCode = true;
            break;
        // A doubled quote inside a quoted text leaves and re-enters the quote, which this handles
        // without a special case.
        case State::Single:
            if (c == u'\'')
                state = State::Plain;
            break;
        case State::Double:
            if (c == u'"')
                state = State::Plain;
            break;
        case State::Bracket:
            if (c == u']')
                state = State::Plain;
            break;
        case State::LineComment:
            if (c == u'\n')
                state = State::Plain;
            break;
        case State::BlockComment:
            if (c == u'*' && next == u'/') {
                state = State::Plain;
                current += c;
                current += next;
                ++i;
                continue;
            }
            break;
        }
        current += c;
    }
    if (hasCode)
        out << current.trimmed();
    return out;
}

void SqlScript::exec(QSqlDatabase& db, const QString& text)
{
    for (const QString& stmt : split(text)) {
        QSqlQuery q(db);
        if (!q.exec(stmt))
            throw StoreError(QStringLiteral("%1 [%2]").arg(q.lastError().text(), stmt).toStdString());
    }
}

QString SqlScript::toSqlite(const QString& statement)
{
    static const QRegularExpression castComma(
        QStringLiteral(R"(CAST\s*\(\s*((?:[^(),']|\([^()]*\))+?)\s*,\s*INTEGER\s*\))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression top(
        QStringLiteral(R"(^(\s*SELECT\s+)TOP\s+(\d+)\s+)"), QRegularExpression::CaseInsensitiveOption);

    QString s = statement;
    // The operand may hold one level of parentheses containing commas, so CAST(LEFT(x,2),INTEGER)
    // becomes CAST(LEFT(x,2) AS INTEGER). An operand with a quote or with deeper nesting does not
    // match and is left as it is.
    s.replace(castComma, QStringLiteral("CAST(\\1 AS INTEGER)"));
    const QRegularExpressionMatch m = top.match(s);
    if (m.hasMatch()) {
        const QString limit = m.captured(2);
        // This removes "TOP n " and keeps "SELECT " with its spacing, so "SELECT TOP 5 a FROM t;"
        // becomes "SELECT a FROM t;".
        s.remove(m.capturedStart(0) + m.capturedLength(1), m.capturedLength(0) - m.capturedLength(1));
        qsizetype end = s.size();
        // LIMIT is placed before trailing blanks and semicolons, giving "SELECT a FROM t LIMIT
        // 5;".
        while (end > 0 && (s[end - 1].isSpace() || s[end - 1] == u';'))
            --end;
        s = s.left(end) + QStringLiteral(" LIMIT ") + limit + s.mid(end);
    }
    return s;
}

} // namespace vtx
