/*
 * Builds the printed receipts of a pool's quotas and stores the quotas in the table "bolao".
 * gravarTabela replaces the table's rows in one transaction, binding each CotaBolao field as a
 * string. For printing, receipt turns one quota into an HTML block, parts gathers the blocks as
 * the rows of a print::ReportParts with a shared style sheet, and html and writePdf hand those
 * parts to ReportDocument to render.
 */
#include "print/pools/PoolReceipts.h"

#include "core/settings/DataPaths.h"
#include "print/reports/ReportDocument.h"

#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocument>

namespace vtx {

namespace {

QString q(const std::string& s)
{
    return QString::fromStdString(s);
}

// Escapes the text for HTML and turns line ends into <br>; CR LF is replaced before LF, so
// "a\r\nb" becomes "a<br>b" with one break and no CR left in front of it.
QString esc(const std::string& s)
{
    return q(s).toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

bool PoolReceipts::gravarTabela(QSqlDatabase db, const std::vector<CotaBolao>& cotas, QString* error)
{
    // Every failure after the transaction has begun goes through here: the message is copied out,
    // and the rollback undoes the delete and any inserts already made, so the table is not left
    // half replaced.
    auto fail = [&](const QSqlError& e) {
        if (error)
            *error = e.text();
        db.rollback();
        return false;
    };
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("DELETE FROM bolao")))
        return fail(query.lastError());
    // Prepared once and executed once per quota; the eleven values are bound by position, so the
    // pointer list below must keep the order of this column list.
    query.prepare(QStringLiteral("INSERT INTO bolao (COTAN, CONCURSO, MODALIDADE, QTDE_COTAS, VALOR_COTA, PREMIACAO, TITULO, "
                                 "JOGOS, DEZENAS_PART, INFO, GRUPOS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const CotaBolao& c : cotas) {
        for (const std::string* v : { &c.cotan, &c.concurso, &c.modalidade, &c.qtdeCotas, &c.valorCota, &c.premiacao,
                 &c.titulo, &c.jogos, &c.dezenasPart, &c.info, &c.grupos })
            query.addBindValue(q(*v));
        if (!query.exec())
            return fail(query.lastError());
    }
    if (!db.commit())
        return fail(db.lastError());
    return true;
}

namespace {

const QString kCss = QStringLiteral("body { font-family: \"DejaVu Sans\", Arial, sans-serif; font-size: 10pt; }"
                                    "h2 { font-size: 14pt; margin-top: 4px; margin-bottom: 4px; }"
                                    "p { margin-top: 2px; margin-bottom: 2px; }"
                                    "p.corte { color: #888888; font-size: 8pt; }"
                                    "tt { font-family: \"DejaVu Sans Mono\", monospace; font-size: 9pt; }");

// One receipt, cut lines included, so a page never separates a receipt from its cut lines.
QString receipt(const CotaBolao& c, bool linhasCorte, bool negrito)
{
    const QString cut = QStringLiteral("<p class=\"corte\">&#9986; - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "
                                       "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -</p>");
    QString out;
    // With cut lines the block starts and ends with one, so each receipt can be cut out on its
    // own; without them, a blank paragraph at the end keeps receipts apart.
    if (linhasCorte)
        out += cut;
    out += QStringLiteral("<h2>%1</h2>").arg(esc(c.titulo));
    out += QStringLiteral("<table cellpadding=\"2\">"
                          "<tr><td><b>Cota:</b></td><td>%1 de %2</td><td>&nbsp;&nbsp;<b>Concurso:</b></td><td>%3</td></tr>"
                          "<tr><td><b>Modalidade:</b></td><td>%4</td><td>&nbsp;&nbsp;<b>Valor Cota:</b></td><td>%5</td></tr>"
                          "</table>")
               .arg(esc(c.cotan), esc(c.qtdeCotas), esc(c.concurso), esc(c.modalidade), esc(c.valorCota));
    out += QStringLiteral("<p><b>Premiação:</b> %1</p>").arg(esc(c.premiacao));
    out += QStringLiteral("<p><b>Dezenas Participantes:</b> %1</p>").arg(esc(c.dezenasPart));
    if (!c.grupos.empty())
        out += QStringLiteral("<p><b>Grupos:</b><br><tt>%1</tt></p>").arg(esc(c.grupos));
    if (!c.jogos.empty()) {
        // Bold receipts carry their own <b> marks; the rest is escaped. Blanks keep the columns.
        QString jogos = negrito ? q(c.jogos) : q(c.jogos).toHtmlEscaped();
        // CR LF becomes LF first, so each line end yields one <br>; each pair of blanks then
        // becomes a non-breaking space and a blank, so "01  02" keeps both blanks in the monospace
        // column instead of collapsing to one.
        jogos.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        jogos.replace(QStringLiteral("  "), QStringLiteral("&nbsp; "));
        jogos.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        out += QStringLiteral("<p><b>Jogos:</b><br><tt>%1</tt></p>").arg(jogos);
    }
    if (!c.info.empty())
        out += QStringLiteral("<p><b>Informações:</b> %1</p>").arg(esc(c.info));
    if (linhasCorte)
        out += cut;
    else
        out += QStringLiteral("<p>&nbsp;</p>");
    return out;
}

// Each receipt is a row of its own; ReportDocument's rich-text painting breaks pages only between
// rows, unless one row is taller than a page.
print::ReportParts parts(const std::vector<CotaBolao>& cotas, bool linhasCorte, bool negrito)
{
    print::ReportParts p;
    p.css = kCss;
    for (const CotaBolao& c : cotas)
        p.rows.append(receipt(c, linhasCorte, negrito));
    return p;
}

} // namespace

QString PoolReceipts::html(const std::vector<CotaBolao>& cotas, bool linhasCorte, bool negrito)
{
    return print::ReportDocument(parts(cotas, linhasCorte, negrito), QStringLiteral("Cotas de Bolão")).html();
}

bool PoolReceipts::writePdf(const std::vector<CotaBolao>& cotas, bool linhasCorte, bool negrito, const QString& file, QString* error)
{
    // An empty list fails before any folder or file is created.
    if (cotas.empty()) {
        if (error)
            *error = QStringLiteral("Não há cotas para gravar.");
        return false;
    }
    const print::ReportDocument doc(parts(cotas, linhasCorte, negrito), QStringLiteral("Cotas de Bolão"));
    QString why;
    if (!doc.writePdf(pathFromUtf8(file.toStdString()), &why)) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file);
        return false;
    }
    return true;
}

} // namespace vtx
