/*
 * Fills the {{...}} tags of a template text from a data set and a map of variables. renderPart
 * walks the text once, copying literal text and replacing each tag. Row blocks are cut out with
 * findClose and rendered once per row with a Context that carries the row index, so lookups inside
 * a block see that row's columns first. render applies this to the whole text. renderParts renders
 * the part before the data set's row block, each row of that block and the part after it
 * separately, so pages can break between rows. Both add the row count as "Registros" unless the
 * caller already set it.
 */
#include "print/reports/ReportTemplate.h"

#include "core/betline/TFormatar.h"
#include "core/text/TextCodec.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace vtx::print {

namespace {

const QString kOpen = QStringLiteral("{{");
const QString kClose = QStringLiteral("}}");

QString fromStd(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Only Double values are reshaped: 3.0 gives "3" and 2.5 gives "2,50", because the round trip
// through long long is exact only for whole numbers. Any other type goes through toString
// unchanged.
QString plainText(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        // Whole values print without decimals; others with the decimal comma of the program.
        const double d = v.toDouble();
        if (d == static_cast<double>(static_cast<long long>(d)))
            return QString::number(static_cast<long long>(d));
        return QString::number(d, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
    }
    return v.toString();
}

// A filter applies only when the value reads as a number after a decimal comma is turned into a
// point, so "1234,5" and 1234.5 behave the same. Text that is not a number, and an unknown filter,
// fall back to plainText. "inteiro" truncates toward zero, so 2650.9 gives 2650.
QString formatted(const QVariant& v, const QString& filter)
{
    if (filter.isEmpty())
        return plainText(v);
    if (!v.isValid() || v.isNull())
        return {};
    bool ok = false;
    const double d = v.toString().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        return plainText(v);
    if (filter == QStringLiteral("moeda"))
        return fromStd(TFormatar::money(d));
    if (filter == QStringLiteral("numero"))
        return fromStd(TFormatar::number(d));
    if (filter == QStringLiteral("inteiro"))
        return QString::number(static_cast<long long>(d));
    return plainText(v);
}

// Only a row block sets row, so outside one a tag never looks at columns. Nested renders get their
// own copy of the context.
struct Context {
    const ReportDataSet& data;
    const QMap<QString, QString>& variables;
    int row = -1; // inside a row block
};

// The tag is split at the first '|' and both halves are trimmed: "Valor | moeda" looks up Valor
// with the filter moeda. Inside a row, a column of that name wins over a variable. Unknown names
// give an empty string.
QString lookup(const Context& ctx, const QString& tag)
{
    const qsizetype bar = tag.indexOf(QLatin1Char('|'));
    const QString name = (bar < 0 ? tag : tag.left(bar)).trimmed();
    const QString filter = bar < 0 ? QString() : tag.mid(bar + 1).trimmed();
    if (ctx.row >= 0 && ctx.data.columnIndex(name) >= 0)
        return formatted(ctx.data.value(ctx.row, name), filter).toHtmlEscaped();
    const auto it = ctx.variables.constFind(name);
    if (it != ctx.variables.constEnd())
        return formatted(QVariant(*it), filter).toHtmlEscaped();
    return {};
}

// Position of the "{{/name}}" that closes a block opened before `from`, honouring nested blocks
// of the same name.
qsizetype findClose(const QString& text, const QString& name, qsizetype from)
{
    const QString open1 = kOpen + QLatin1Char('#') + name + kClose;
    const QString open2 = kOpen + QLatin1Char('^') + name + kClose;
    const QString close = kOpen + QLatin1Char('/') + name + kClose;
    int depth = 1;
    qsizetype pos = from;
    while (true) {
        const qsizetype c = text.indexOf(close, pos);
        if (c < 0)
            return -1;
        qsizetype o1 = text.indexOf(open1, pos);
        qsizetype o2 = text.indexOf(open2, pos);
        qsizetype o = (o1 >= 0 && (o2 < 0 || o1 < o2)) ? o1 : o2;
        // An opener found before the next close adds a nesting level; otherwise that close ends
        // one level, and the close that brings the depth to 0 is the match. Both '#' and '^'
        // openers count, because they end with the same close tag.
        if (o >= 0 && o < c) {
            ++depth;
            pos = o + open1.size();
            continue;
        }
        if (--depth == 0)
            return c;
        pos = c + close.size();
    }
}

// Throws on a "{{" without "}}" or on a block without its end. The text after the last tag is
// copied as it is.
QString renderPart(const QString& text, const Context& ctx)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (true) {
        const qsizetype start = text.indexOf(kOpen, pos);
        if (start < 0) {
            out += QStringView(text).mid(pos);
            break;
        }
        out += QStringView(text).mid(pos, start - pos);
        const qsizetype end = text.indexOf(kClose, start + 2);
        if (end < 0)
            throw std::runtime_error("report template: unterminated tag");
        const QString tag = text.mid(start + 2, end - start - 2).trimmed();
        pos = end + 2;
        if (tag.startsWith(QLatin1Char('#')) || tag.startsWith(QLatin1Char('^'))) {
            const QString name = tag.mid(1).trimmed();
            const qsizetype close = findClose(text, name, pos);
            if (close < 0)
                throw std::runtime_error("report template: block without end: " + name.toStdString());
            const QString body = text.mid(pos, close - pos);
            // Skips the whole "{{/name}}": two braces, the slash, the name and two more braces.
            pos = close + kOpen.size() + 1 + name.size() + kClose.size();
            // The data set's name is compared without regard to case. A '#' block for another name
            // renders as nothing. A '^' block for another name always shows, and a '^' block for
            // the data set shows only when it has no rows.
            const bool isData = name.compare(ctx.data.name(), Qt::CaseInsensitive) == 0;
            if (tag.startsWith(QLatin1Char('#'))) {
                if (!isData)
                    continue;
                for (int r = 0; r < ctx.data.rowCount(); ++r) {
                    Context rowCtx { ctx.data, ctx.variables, r };
                    out += renderPart(body, rowCtx);
                }
            } else if (!isData || ctx.data.rowCount() == 0) {
                out += renderPart(body, ctx);
            }
            continue;
        }
        if (tag.startsWith(QLatin1Char('/')))
            continue; // a stray end tag
        out += lookup(ctx, tag);
    }
    return out;
}

} // namespace

ReportTemplate ReportTemplate::load(const std::filesystem::path& file)
{
    // Opened in binary mode, so the bytes reach the encoding check unchanged.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Cannot open file \"" + file.string() + "\"");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    const std::string raw = bytes.str();
    return ReportTemplate(fromStd(isValidUtf8(raw) ? raw : cp1252ToUtf8(raw)));
}

namespace {
// A "Registros" passed in by the caller wins over the computed row count.
QMap<QString, QString> withCount(const ReportDataSet& data, const QMap<QString, QString>& variables)
{
    QMap<QString, QString> vars = variables;
    if (!vars.contains(QStringLiteral("Registros")))
        vars.insert(QStringLiteral("Registros"), QString::number(data.rowCount()));
    return vars;
}

// The text between the end of the opening tag `open` and `close`; empty when absent.
QString between(const QString& text, const QString& open, const QString& close, bool* found = nullptr)
{
    // The opening tag is matched without regard to case and may carry attributes, so the text
    // starts after its first '>'. For example, "<body class=x>hi</body>" gives "hi". found is true
    // only when a closing tag follows.
    const qsizetype start = text.indexOf(open, 0, Qt::CaseInsensitive);
    const qsizetype startEnd = start < 0 ? -1 : text.indexOf(QLatin1Char('>'), start);
    const qsizetype end = startEnd < 0 ? -1 : text.indexOf(close, startEnd, Qt::CaseInsensitive);
    if (found)
        *found = end >= 0;
    return end < 0 ? QString() : text.mid(startEnd + 1, end - startEnd - 1);
}
} // namespace

QString ReportTemplate::render(const ReportDataSet& data, const QMap<QString, QString>& variables) const
{
    const QMap<QString, QString> vars = withCount(data, variables);
    const Context ctx { data, vars, -1 };
    return renderPart(m_text, ctx);
}

// Only the first exact, case-sensitive "{{#name}}" of the data set is split into rows; other
// blocks render inside the prefix or the suffix. The <style> rules are kept apart so that every
// piece can carry them.
ReportParts ReportTemplate::renderParts(
    const ReportDataSet& data, const QMap<QString, QString>& variables) const
{
    const QMap<QString, QString> vars = withCount(data, variables);
    const Context ctx { data, vars, -1 };
    ReportParts parts;
    parts.css = between(m_text, QStringLiteral("<style"), QStringLiteral("</style>"));
    bool hasBody = false;
    const QString body = between(m_text, QStringLiteral("<body"), QStringLiteral("</body>"), &hasBody);
    const QString& text = hasBody ? body : m_text;

    const QString open = kOpen + QLatin1Char('#') + data.name() + kClose;
    const qsizetype at = text.indexOf(open);
    if (at < 0) {
        parts.prefix = renderPart(text, ctx);
        return parts;
    }
    const qsizetype blockStart = at + open.size();
    const qsizetype close = findClose(text, data.name(), blockStart);
    if (close < 0)
        throw std::runtime_error("report template: block without end: " + data.name().toStdString());
    const QString block = text.mid(blockStart, close - blockStart);
    parts.prefix = renderPart(text.left(at), ctx);
    parts.rows.reserve(data.rowCount());
    for (int r = 0; r < data.rowCount(); ++r) {
        const Context rowCtx { data, vars, r };
        parts.rows.append(renderPart(block, rowCtx));
    }
    // The suffix starts after the whole closing tag, which is skipped the same way as in
    // renderPart.
    parts.suffix = renderPart(text.mid(close + kOpen.size() + 1 + data.name().size() + kClose.size()), ctx);
    return parts;
}

} // namespace vtx::print
