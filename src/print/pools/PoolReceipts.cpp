#include "print/pools/PoolReceipts.h"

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

QString esc(const std::string& s)
{
    return q(s).toHtmlEscaped().replace(QStringLiteral("\r\n"), QStringLiteral("<br>")).replace(QLatin1Char('\n'), QStringLiteral("<br>"));
}

} // namespace

bool PoolReceipts::gravarTabela(QSqlDatabase db, const std::vector<CotaBolao>& cotas, QString* error)
{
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

QString PoolReceipts::html(const std::vector<CotaBolao>& cotas, bool linhasCorte, bool negrito)
{
    const QString cut = QStringLiteral("<p style=\"color:#888\">- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - "
                                       "- - - - - - - - - - - - - - - - - -</p>");
    QString out = QStringLiteral("<html><body style=\"font-family: sans-serif; font-size: 10pt\">");
    for (std::size_t i = 0; i < cotas.size(); ++i) {
        const CotaBolao& c = cotas[i];
        const bool last = i + 1 == cotas.size();
        out += last ? QStringLiteral("<div>") : QStringLiteral("<div style=\"page-break-after: always\">");
        if (linhasCorte)
            out += cut;
        out += QStringLiteral("<h2>%1</h2>").arg(esc(c.titulo));
        out += QStringLiteral("<table cellpadding=\"3\">"
                              "<tr><td><b>Cota:</b></td><td>%1 de %2</td><td><b>Concurso:</b></td><td>%3</td></tr>"
                              "<tr><td><b>Modalidade:</b></td><td>%4</td><td><b>Valor Cota:</b></td><td>%5</td></tr>"
                              "</table>")
                   .arg(esc(c.cotan), esc(c.qtdeCotas), esc(c.concurso), esc(c.modalidade), esc(c.valorCota));
        out += QStringLiteral("<p><b>Premiação:</b> %1</p>").arg(esc(c.premiacao));
        out += QStringLiteral("<p><b>Dezenas Participantes:</b> %1</p>").arg(esc(c.dezenasPart));
        if (!c.grupos.empty())
            out += QStringLiteral("<p><b>Grupos:</b><br><tt>%1</tt></p>").arg(esc(c.grupos));
        if (!c.jogos.empty()) {
            // Bold receipts carry their own <b> marks; the rest is escaped.
            const QString jogos = negrito ? q(c.jogos).replace(QStringLiteral("\r\n"), QStringLiteral("<br>")) : esc(c.jogos);
            out += QStringLiteral("<p><b>Jogos:</b><br><tt style=\"white-space: pre\">%1</tt></p>").arg(jogos);
        }
        if (!c.info.empty())
            out += QStringLiteral("<p><b>Informações:</b> %1</p>").arg(esc(c.info));
        if (linhasCorte)
            out += cut;
        out += QStringLiteral("</div>");
    }
    out += QStringLiteral("</body></html>");
    return out;
}

bool PoolReceipts::writePdf(const std::vector<CotaBolao>& cotas, bool linhasCorte, bool negrito, const QString& file, QString* error)
{
    const QString temp = file + QStringLiteral(".parcial");
    {
        QPdfWriter pdf(temp);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setTitle(QStringLiteral("Cotas de Bolão"));
        pdf.setCreator(QStringLiteral("Vantrix Studio"));
        QTextDocument doc;
        doc.setHtml(html(cotas, linhasCorte, negrito));
        doc.setPageSize(QSizeF(pdf.width(), pdf.height()));
        doc.print(&pdf);
    }
    QFile::remove(file);
    if (!QFile::exists(temp) || !QFile::rename(temp, file)) {
        QFile::remove(temp);
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file);
        return false;
    }
    return true;
}

} // namespace vtx
