#include "print/reports/StatisticsReports.h"

#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace vtx::print {

namespace {

const QString kCss = QStringLiteral(
    "body { font-family: \"DejaVu Sans\", Arial, sans-serif; font-size: 9pt; }"
    "h1 { font-size: 14pt; margin: 0; }"
    "p.sub { font-size: 9pt; color: #444444; margin-top: 2px; margin-bottom: 6px; }"
    "td { font-family: \"DejaVu Sans Mono\", monospace; }");

QString esc(const QString& s)
{
    return s.toHtmlEscaped();
}

} // namespace

ReportDocument StatisticsReports::lista(Lista tipo, const QString& jogo, int inicio, int fim,
    const std::vector<std::pair<QString, QString>>& linhas, const QColor& cor)
{
    const bool atraso = tipo == Atrasos;
    const QString titulo = atraso ? QStringLiteral("Estatísticas de Atraso ") + jogo : QStringLiteral("Estatísticas da ") + jogo;
    const QString faixa = (atraso ? QStringLiteral("Estatística de atrasos do(s) concurso(s) %1 ao %2")
                                  : QStringLiteral("Estatística do(s) concurso(s) %1 ao %2"))
                              .arg(inicio)
                              .arg(fim);
    const QString valor = atraso ? QStringLiteral("ATRASO") : QStringLiteral("QTDE");
    ReportParts parts;
    parts.css = kCss;
    const QString band = cor.isValid() ? cor.name() : QStringLiteral("#3060A0");
    parts.prefix = QStringLiteral("<h1>%1</h1><p class=\"sub\">%2</p>"
                                  "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr style=\"background-color: %3; color: white;\">")
                       .arg(esc(titulo), esc(faixa), band);
    for (int g = 0; g < 3; ++g)
        parts.prefix += QStringLiteral("<th width=\"15%\" align=\"left\">DEZENA</th><th width=\"18%\" align=\"left\">%1</th>").arg(valor);
    parts.prefix += QStringLiteral("</tr></table>");
    // Three pairs to a row, read row by row.
    for (std::size_t i = 0; i < linhas.size(); i += 3) {
        QString row = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" "
                                     "style=\"border-top: 1px solid #CCCCCC;\"><tr>");
        for (std::size_t g = 0; g < 3; ++g) {
            if (i + g < linhas.size())
                row += QStringLiteral("<td width=\"15%\">%1</td><td width=\"18%\">%2</td>")
                           .arg(esc(linhas[i + g].first), esc(linhas[i + g].second));
            else
                row += QStringLiteral("<td width=\"15%\"></td><td width=\"18%\"></td>");
        }
        parts.rows.append(row + QStringLiteral("</tr></table>"));
    }
    if (linhas.empty())
        parts.suffix = QStringLiteral("<p>Não há linhas de concursos !</p>");
    return ReportDocument(std::move(parts), titulo);
}

ReportDocument StatisticsReports::tabela(const QString& titulo, const QString& subtitulo, const QStringList& colunas,
    const std::vector<QStringList>& linhas, const QString& rodape)
{
    ReportParts parts;
    parts.css = kCss;
    const int n = std::max<int>(1, int(colunas.size()));
    const QString width = QString::number(100 / n) + QLatin1Char('%');
    parts.prefix = QStringLiteral("<h1>%1</h1>").arg(esc(titulo));
    if (!subtitulo.isEmpty())
        parts.prefix += QStringLiteral("<p class=\"sub\">%1</p>").arg(esc(subtitulo));
    parts.prefix += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr style=\"background-color: #DDDDDD;\">");
    for (const QString& c : colunas)
        parts.prefix += QStringLiteral("<th width=\"%1\" align=\"left\">%2</th>").arg(width, esc(c));
    parts.prefix += QStringLiteral("</tr></table>");
    for (const QStringList& l : linhas) {
        QString row = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" "
                                     "style=\"border-top: 1px solid #CCCCCC;\"><tr>");
        for (int c = 0; c < n; ++c)
            row += QStringLiteral("<td width=\"%1\">%2</td>").arg(width, c < l.size() ? esc(l[c]) : QString());
        parts.rows.append(row + QStringLiteral("</tr></table>"));
    }
    if (!rodape.isEmpty())
        parts.suffix = QStringLiteral("<p class=\"sub\">%1</p>").arg(esc(rodape));
    return ReportDocument(std::move(parts), titulo);
}

int StatisticsReports::imprimirGrafico(QPagedPaintDevice& device, const QImage& grafico, const QString& titulo)
{
    if (grafico.isNull())
        return 0;
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
        QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&device))
        return 0;
    const QRectF page(0, 0, device.width(), device.height());
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(14);
    f.setBold(true);
    p.setFont(QFont(f, &device));
    const qreal titleHeight = p.fontMetrics().height() * 1.6;
    p.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter, titulo);
    const QRectF area(page.left(), page.top() + titleHeight, page.width(), page.height() - titleHeight);
    const QSizeF size = QSizeF(grafico.size()).scaled(area.size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(area.left() + (area.width() - size.width()) / 2, area.top(), size.width(), size.height()), grafico);
    p.end();
    return 1;
}

} // namespace vtx::print
