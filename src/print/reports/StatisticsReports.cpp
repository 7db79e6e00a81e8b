/*
 * Builds the statistics printouts as ReportParts and hands them to ReportDocument, so pages break
 * only between rows. Each report has a shared style sheet, a prefix with the title, subtitle and
 * fixed tables, one piece per data line, and an optional closing note. Every row is its own
 * one-row HTML table whose percentage widths match its heading table, so the columns line up even
 * though each piece is laid out alone. Text taken from the data is HTML-escaped before it goes
 * into the markup. imprimirGrafico instead paints a chart image straight onto one landscape A4
 * page.
 */
#include "print/reports/StatisticsReports.h"

#include <QFont>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>

namespace vtx::print {

namespace {

// Table cells use a monospace face so that digits line up within a column; each report appends its
// own h2 or card rules to this sheet.
const QString kCss = QStringLiteral(
    "body { font-family: \"DejaVu Sans\", Arial, sans-serif; font-size: 9pt; }"
    "h1 { font-size: 14pt; margin: 0; }"
    "p.sub { font-size: 9pt; color: #444444; margin-top: 2px; margin-bottom: 6px; }"
    "td { font-family: \"DejaVu Sans Mono\", monospace; }");

QString esc(const QString& s)
{
    return s.toHtmlEscaped();
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

// Region colours are platform colour texts ("clRed", "$00FF8000"); white when unknown.
QString regionColour(const std::string& name)
{
    const auto bgr = TRegiaoDemarcada::corNumero(name);
    if (!bgr)
        return QStringLiteral("#FFFFFF");
    // The number keeps red in its low byte and blue in its third, so the bytes are read low to
    // high as red, green and blue; for example, 0x0000FF gives #ff0000.
    return QColor(int(*bgr & 0xFF), int((*bgr >> 8) & 0xFF), int((*bgr >> 16) & 0xFF)).name();
}

QString percentText(double part, double whole)
{
    // Uses Brazilian formatting with two decimals, so 3 of 8 gives "37,50". A whole of zero gives
    // "0,00" instead of dividing by zero.
    return whole > 0 ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(100.0 * part / whole, 'f', 2)
                     : QStringLiteral("0,00");
}

// A heading row of captions, each with its share of the width.
QString headingRow(const QStringList& captions, const QList<int>& widths)
{
    QString t = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr style=\"background-color: #DDDDDD;\">");
    // A missing width falls back to an even share, 100 divided by the caption count and rounded
    // down.
    for (int i = 0; i < captions.size(); ++i)
        t += QStringLiteral("<th width=\"%1%\" align=\"left\">%2</th>").arg(widths.value(i, 100 / int(captions.size()))).arg(esc(captions[i]));
    return t + QStringLiteral("</tr></table>");
}

// One data row; a cell whose text starts with '#' and has no blank is painted in that colour.
QString dataRow(const QStringList& cells, const QList<int>& widths, const QString& background = {})
{
    QString t = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" style=\"border-top: 1px solid #CCCCCC;\"><tr>");
    for (int i = 0; i < cells.size(); ++i) {
        const QString& c = cells[i];
        // A colour text such as "#FF0000" becomes an empty swatch cell in that colour. Any other
        // text is escaped and takes the row background, if one was given.
        const bool swatch = c.startsWith(QLatin1Char('#')) && !c.contains(QLatin1Char(' '));
        const QString bg = swatch ? c : background;
        t += QStringLiteral("<td width=\"%1%\"%2>%3</td>")
                 .arg(widths.value(i, 100 / int(cells.size())))
                 .arg(bg.isEmpty() ? QString() : QStringLiteral(" style=\"background-color: %1;\"").arg(bg))
                 .arg(swatch ? QStringLiteral("&nbsp;") : esc(c));
    }
    return t + QStringLiteral("</tr></table>");
}

} // namespace

// Lays the number/value pairs out three to a row, in six columns. The heading repeats DEZENA and
// the value caption once per group, at 15% and 18% per group, 99% in all. An empty list gives no
// rows and a note as the suffix.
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
    // The heading band uses the caller's colour, or a default blue when that colour is invalid.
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
            // The last row is padded with empty cells so it keeps six columns; for example, 7
            // pairs give three rows, the last holding one pair.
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

// Every column gets the same whole-percent width, 100 divided by the column count and rounded down
// (3 columns give 33%). n is at least 1, so an empty caption list does not divide by zero. Rows
// shorter than the captions are padded with empty cells, and cells beyond the column count are
// dropped.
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

// The region list and the overall totals go into the prefix, so they are never split between rows.
// Only the per-draw analysis, added when completa is set, becomes rows that pages may break
// between. A row gets a grey background when linhaSombreada returns true for its draw number.
ReportDocument StatisticsReports::regiao(const QString& jogo, int inicio, int fim, const std::vector<Regiao>& regioes,
    const ResultadoRegiao& resultado, bool completa)
{
    const QString titulo = QStringLiteral("Região Demarcada - ") + jogo;
    ReportParts parts;
    parts.css = kCss + QStringLiteral("h2 { font-size: 11pt; margin-top: 10px; margin-bottom: 2px; }");
    parts.prefix = QStringLiteral("<h1>%1</h1><p class=\"sub\">Estatística do(s) concurso(s) %2 ao %3</p>")
                       .arg(esc(titulo))
                       .arg(inicio)
                       .arg(fim);
    parts.prefix += QStringLiteral("<h2>Regiões</h2>") + headingRow({ QStringLiteral("Cor"), QStringLiteral("Dezenas") }, { 12, 88 });
    for (const Regiao& r : regioes)
        parts.prefix += dataRow({ regionColour(r.cor), qs(r.dezenas) }, { 12, 88 });
    parts.prefix += QStringLiteral("<h2>Resultado Geral</h2>")
        + headingRow({ QStringLiteral("Cor Região"), QStringLiteral("Qtde Geral"), QStringLiteral("%") }, { 34, 33, 33 });
    for (const TotalRegiao& t : resultado.geral)
        parts.prefix += dataRow({ regionColour(t.cor), QString::number(t.qtde), QString::number(t.porcentagem) }, { 34, 33, 33 });
    if (completa) {
        parts.prefix += QStringLiteral("<h2>Análise por Concurso</h2>")
            + headingRow({ QStringLiteral("Concurso"), QStringLiteral("Cor Região"), QStringLiteral("Pontos") }, { 34, 33, 33 });
        for (const LinhaRegiao& l : resultado.linhas)
            parts.rows.append(dataRow({ QString::number(l.concurso), regionColour(l.cor), QString::number(l.qtde) }, { 34, 33, 33 },
                TRegiaoDemarcada::linhaSombreada(l.concurso) ? QStringLiteral("#DADADA") : QString()));
    }
    return ReportDocument(std::move(parts), titulo);
}

ReportDocument StatisticsReports::lotomania(int inicio, int fim, const ResultadoLotomania& resultado)
{
    const QString titulo = QStringLiteral("Linhas / Colunas da Lotomania (Não Saem)");
    ReportParts parts;
    parts.css = kCss + QStringLiteral("h2 { font-size: 11pt; margin-top: 10px; margin-bottom: 2px; }"
                                      "table.cartao td { border: 1px solid #999999; text-align: center; }");
    parts.prefix = QStringLiteral("<h1>%1</h1><p class=\"sub\">Estatística do(s) concurso(s) %2 ao %3</p>")
                       .arg(esc(titulo))
                       .arg(inicio)
                       .arg(fim);
    // The card: lines L1..L10 across, columns C1..C10 down, 01..99 and 00 as printed on the slip.
    parts.prefix += QStringLiteral("<table class=\"cartao\" cellspacing=\"0\" cellpadding=\"3\"><tr><td></td>");
    for (int c = 1; c <= 10; ++c)
        parts.prefix += QStringLiteral("<td style=\"background-color: #F4A460;\"><b>C%1</b></td>").arg(c);
    parts.prefix += QStringLiteral("</tr>");
    for (int l = 1; l <= 10; ++l) {
        parts.prefix += QStringLiteral("<tr><td style=\"background-color: #F4A460;\"><b>L%1</b></td>").arg(l);
        for (int c = 1; c <= 10; ++c)
            parts.prefix += QStringLiteral("<td>%1</td>").arg(((l - 1) * 10 + c) % 100, 2, 10, QLatin1Char('0'));
        parts.prefix += QStringLiteral("</tr>");
    }
    parts.prefix += QStringLiteral("</table>");
    const int draws = int(resultado.linhas.size());
    parts.prefix += QStringLiteral("<h2>Resumo</h2><p>Concursos analisados: %1<br>"
                                   "Concursos com linha sem dezenas: %2%<br>"
                                   "Concursos com coluna sem dezenas: %3%<br>"
                                   "Máximo de linhas sem dezenas em um concurso: %4<br>"
                                   "Máximo de colunas sem dezenas em um concurso: %5</p>")
                        .arg(draws)
                        .arg(resultado.porcentagemLinha)
                        .arg(resultado.porcentagemColuna)
                        .arg(resultado.maximoLinha)
                        .arg(resultado.maximoColuna);
    const QList<int> widths { 16, 26, 16, 26, 16 };
    parts.prefix += headingRow({ QStringLiteral("Concurso"), QStringLiteral("Linha"), QStringLiteral("Qtde Linha"),
                                   QStringLiteral("Coluna"), QStringLiteral("Qtde Coluna") },
        widths);
    for (const LinhaLotomania& r : resultado.linhas) {
        // Rows whose cor() is Verde or Laranja get their own background; any other value leaves
        // the row plain.
        const QString bg = r.cor() == CorLinhaLotomania::Verde ? QStringLiteral("#CEFF9D")
            : r.cor() == CorLinhaLotomania::Laranja             ? QStringLiteral("#FFCC99")
                                                                : QString();
        parts.rows.append(dataRow({ QString::number(r.concurso), qs(r.linhas), QString::number(r.qtdeLinhas), qs(r.colunas),
                                      QString::number(r.qtdeColunas) },
            widths, bg));
    }
    return ReportDocument(std::move(parts), titulo);
}

// The interval percentages are shares of the placed draws in posicoes, the same count the subtitle
// shows; with none placed they read "0,00". Each placed draw becomes a row, and the numbers in
// ignorados are joined with commas into the suffix.
ReportDocument StatisticsReports::zonaPremiada(int conjuntos, int inicio, int fim, const ResultadoZona& resultado)
{
    const QString titulo = QString::fromUtf8(TZonaPremiada::kTituloGrafico);
    ReportParts parts;
    parts.css = kCss + QStringLiteral("h2 { font-size: 11pt; margin-top: 10px; margin-bottom: 2px; }");
    parts.prefix = QStringLiteral("<h1>%1</h1><p class=\"sub\">Estatística do(s) concurso(s) %2 ao %3 - Conjunto %4 - "
                                  "%5 sorteios entre 50.063.860 combinações</p>")
                       .arg(esc(titulo))
                       .arg(inicio)
                       .arg(fim)
                       .arg(conjuntos)
                       .arg(resultado.posicoes.size());
    const double found = double(resultado.posicoes.size());
    parts.prefix += QStringLiteral("<h2>Posições de Intervalo</h2>")
        + headingRow({ QStringLiteral("Posições de Intervalo"), QStringLiteral("Qtde"), QStringLiteral("%") }, { 50, 25, 25 });
    for (const IntervaloZona& z : resultado.intervalos)
        parts.prefix += dataRow({ qs(z.texto()), QString::number(z.qtde), percentText(z.qtde, found) }, { 50, 25, 25 });
    parts.prefix += QStringLiteral("<h2>Posições Premiadas</h2>")
        + headingRow({ QStringLiteral("Concurso"), QStringLiteral("Dezenas"), QStringLiteral("Posição") }, { 20, 45, 35 });
    for (const PosicaoSorteio& p : resultado.posicoes)
        parts.rows.append(dataRow({ QString::number(p.concurso), qs(p.dezenas), QString::number(p.posicao) }, { 20, 45, 35 }));
    if (!resultado.ignorados.empty()) {
        QStringList left;
        for (int c : resultado.ignorados)
            left << QString::number(c);
        parts.suffix = QStringLiteral("<p class=\"sub\">Concursos não posicionados (dezenas repetidas de um concurso "
                                      "anterior ou inválidas): %1</p>")
                           .arg(left.join(QStringLiteral(", ")));
    }
    return ReportDocument(std::move(parts), titulo);
}

// Sets a landscape A4 layout with 12 mm margins before painting starts. The title is bold 14 pt in
// a band 1.6 times the font's line height. Below it the image is scaled to fit the remaining area
// with its aspect kept, centred across and placed at the top. Returns 1, or 0 when the image is
// empty or the painter cannot begin.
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
    // Binding the font to the device makes its metrics, and so the height of the title band,
    // follow the device's resolution.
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
