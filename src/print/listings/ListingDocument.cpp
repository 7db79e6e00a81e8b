/*
 * Prints a plain list of text lines, or writes it as a PDF, with configurable header, footer,
 * margins and font. ListingSettings is read from and written to the "FolhaDeJogos" section of an
 * INI file; ListingDocument holds the lines, the title and the time. Before any measuring, prepare
 * sets the margins on the device, geometry derives the header, body and footer areas from the
 * fonts, and linhasImpressas numbers and wraps the lines. paint then draws a page's worth of lines
 * per page and expands the $…$ placeholders in the header and footer texts for each page.
 */
#include "print/listings/ListingDocument.h"
#include "print/common/PdfFile.h"

#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "core/text/TextCodec.h"
#include "engine/checking/CheckingRules.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vtx {

namespace {

// Placeholders in these defaults are replaced per page by expandir; matching ignores case, so
// "$Date$" is filled like "$DATE$".
const QString kCabecalho1 = QStringLiteral("Página: $PAGENUM$ de $PAGECOUNT$");
const QString kCabecalho2 = QStringLiteral("$TITLE$");
const QString kCabecalhoData = QStringLiteral("Data Impressão: $Date$. Horário: $TIME$");
const QString kRodape = QStringLiteral("$PAGENUM$/$PAGECOUNT$");

QString site()
{
    return QStringLiteral("Site: ")
        + QString::fromUtf8(checking::kSite.data(), qsizetype(checking::kSite.size()));
}

QFont bodyFont(double points = 10)
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    // Font size is kept between 5 and 30 points whatever the settings hold.
    f.setPointSizeF(std::clamp(points, 5.0, 30.0));
    return f;
}

QFont textFont(double points)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    return f;
}

// The areas of a page in device units: header lines, body and footer.
struct PageGeometry {
    QRectF page;
    double line = 0;
    double headerHeight = 0;
    double footerHeight = 0;
    QRectF body() const
    {
        return QRectF(page.left(), page.top() + headerHeight, page.width(),
            page.height() - headerHeight - footerHeight);
    }
};

PageGeometry geometry(QPagedPaintDevice& device, const ListingSettings& settings)
{
    PageGeometry g;
    const QPageLayout layout = device.pageLayout();
    g.page = QRectF(layout.paintRectPixels(device.logicalDpiX()));
    g.page.moveTo(0, 0);
    const QFontMetricsF body(bodyFont(settings.tamanhoFonte), &device);
    const QFontMetricsF header(textFont(10), &device);
    // Body lines use the body font's line spacing, while header and footer heights come from the
    // 10-point header font: 2.6 and 1.6 of its lines.
    g.line = body.lineSpacing();
    g.headerHeight = header.lineSpacing() * 2.6;
    g.footerHeight = header.lineSpacing() * 1.6;
    return g;
}

void prepare(QPagedPaintDevice& device, const ListingSettings& s)
{
    // The page size is the printer's (A4 for files); only the margins are ours.
    QPageSize size = device.pageLayout().pageSize();
    if (!size.isValid())
        size = QPageSize(QPageSize::A4);
    // Margins are in millimetres and clamped to 0–80, so an out-of-range INI value cannot swallow
    // the page.
    auto mm = [](double v) { return std::clamp(v, 0.0, 80.0); };
    device.setPageLayout(QPageLayout(size, QPageLayout::Portrait,
        QMarginsF(mm(s.margemEsquerda), mm(s.margemTopo), mm(s.margemDireita), mm(s.margemRodape)),
        QPageLayout::Millimeter));
}

} // namespace

ListingSettings::ListingSettings()
    : cabecalho1(kCabecalho1)
    , cabecalho2(kCabecalho2)
    , cabecalhoData(kCabecalhoData)
    , rodape(kRodape)
    , rodapeSite(site())
{
}

namespace {
constexpr const char* kSecao = "FolhaDeJogos";
QString text(const TVTXINI& ini, const char* key, const QString& def)
{
    return QString::fromStdString(ini.ReadString(kSecao, key, def.toStdString()));
}
} // namespace

ListingSettings ListingSettings::ler(const std::filesystem::path& configIni)
{
    ListingSettings s;
    std::error_code ec;
    // A missing file yields the defaults; each key read falls back to the value already in s.
    if (!std::filesystem::exists(configIni, ec))
        return s;
    const TVTXINI ini(configIni);
    s.margemEsquerda = ini.ReadFloat(kSecao, "margem_esquerda", s.margemEsquerda);
    s.margemDireita = ini.ReadFloat(kSecao, "margem_direita", s.margemDireita);
    s.margemTopo = ini.ReadFloat(kSecao, "margem_topo", s.margemTopo);
    s.margemRodape = ini.ReadFloat(kSecao, "margem_rodape", s.margemRodape);
    s.cabecalho1 = text(ini, "cabecalho1", s.cabecalho1);
    s.cabecalho2 = text(ini, "cabecalho2", s.cabecalho2);
    s.cabecalhoData = text(ini, "cabecalho_data", s.cabecalhoData);
    s.rodape = text(ini, "rodape", s.rodape);
    s.rodapeSite = text(ini, "rodape_site", s.rodapeSite);
    s.tamanhoFonte = ini.ReadFloat(kSecao, "tamanho_fonte", s.tamanhoFonte);
    s.numerarLinhas = ini.ReadBool(kSecao, "numero_linhas", s.numerarLinhas);
    s.partirLinhas = ini.ReadBool(kSecao, "partir_linhas", s.partirLinhas);
    return s;
}

void ListingSettings::gravar(const std::filesystem::path& configIni) const
{
    // Every field is written, so the section afterwards holds a full set of keys.
    TVTXINI ini(configIni);
    ini.WriteFloat(kSecao, "margem_esquerda", margemEsquerda);
    ini.WriteFloat(kSecao, "margem_direita", margemDireita);
    ini.WriteFloat(kSecao, "margem_topo", margemTopo);
    ini.WriteFloat(kSecao, "margem_rodape", margemRodape);
    ini.WriteString(kSecao, "cabecalho1", cabecalho1.toStdString());
    ini.WriteString(kSecao, "cabecalho2", cabecalho2.toStdString());
    ini.WriteString(kSecao, "cabecalho_data", cabecalhoData.toStdString());
    ini.WriteString(kSecao, "rodape", rodape.toStdString());
    ini.WriteString(kSecao, "rodape_site", rodapeSite.toStdString());
    ini.WriteFloat(kSecao, "tamanho_fonte", tamanhoFonte);
    ini.WriteBool(kSecao, "numero_linhas", numerarLinhas);
    ini.WriteBool(kSecao, "partir_linhas", partirLinhas);
}

const QString ListingDocument::kTituloPadrao
    = QString::fromUtf8(kAppTitle.data(), qsizetype(kAppTitle.size()));

ListingDocument::ListingDocument(std::vector<std::string> lines, QString title)
    : m_lines(std::move(lines))
    , m_title(std::move(title))
    , m_when(QDateTime::currentDateTime())
{
}

std::vector<std::string> ListingDocument::lerArquivo(const std::filesystem::path& file)
{
    // The file is read as bytes and passed to decodeTextFile before splitting; a file that cannot
    // be opened throws with its path in the message.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Não foi possível ler o arquivo " + pathToUtf8(file));
    const std::string text
        = decodeTextFile(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // CR, LF and CR LF each end one line, so "a\r\n\r\nb" gives "a", "" and "b". A final line
        // without a break is kept, but a trailing break adds no empty line.
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(current));
            current.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            current += c;
        }
    }
    if (!current.empty())
        lines.push_back(std::move(current));
    return lines;
}

QString ListingDocument::expandir(
    const QString& text, int page, int pageCount, const QString& title, const QDateTime& when)
{
    QString out = text;
    // Each placeholder is replaced wherever it occurs, ignoring case; any other $…$ text is left
    // as it is.
    out.replace(QStringLiteral("$PAGENUM$"), QString::number(page), Qt::CaseInsensitive);
    out.replace(QStringLiteral("$PAGECOUNT$"), QString::number(pageCount), Qt::CaseInsensitive);
    out.replace(QStringLiteral("$TITLE$"), title, Qt::CaseInsensitive);
    out.replace(QStringLiteral("$DATE$"), when.toString(QStringLiteral("dd/MM/yyyy")), Qt::CaseInsensitive);
    out.replace(QStringLiteral("$TIME$"), when.toString(QStringLiteral("hh:mm:ss")), Qt::CaseInsensitive);
    return out;
}

int ListingDocument::linhasPorPagina(QPagedPaintDevice& device) const
{
    prepare(device, m_settings);
    const PageGeometry g = geometry(device, m_settings);
    // Counts whole lines that fit the body: a body 2800 device units high with 50-unit lines gives
    // 56, and never fewer than 1.
    return std::max(1, int(g.body().height() / g.line));
}

std::vector<QString> ListingDocument::linhasImpressas(QPagedPaintDevice& device) const
{
    prepare(device, m_settings);
    const PageGeometry g = geometry(device, m_settings);
    const QFontMetricsF metrics(bodyFont(m_settings.tamanhoFonte), &device);
    const double charWidth = std::max(1.0, metrics.horizontalAdvance(QLatin1Char('0')));
    // Characters per line come from the width of "0" in the monospaced body font, with at least 8.
    const int width = std::max(8, int(g.body().width() / charWidth));
    // Numbering comes before wrapping, so continuation lines carry no number of their own.
    const std::vector<std::string> lines = m_settings.numerarLinhas ? numerar(m_lines) : m_lines;
    if (!m_settings.partirLinhas) {
        std::vector<QString> out;
        out.reserve(lines.size());
        for (const std::string& l : lines)
            out.push_back(QString::fromStdString(l));
        return out;
    }
    return quebrar(lines, width);
}

std::vector<QString> ListingDocument::quebrar(const std::vector<std::string>& lines, int width)
{
    // A line wider than the page goes on below, indented, broken at a blank where there is one:
    // a bet printed only in part would read as another bet.
    const QString indent = QStringLiteral("   ");
    // The width is raised to at least 7 so a continuation line, after its three-blank indent,
    // still has room for 4 characters.
    width = std::max(width, int(indent.size()) + 4);
    std::vector<QString> out;
    out.reserve(lines.size());
    for (const std::string& line : lines) {
        QString rest = QString::fromStdString(line);
        bool first = true;
        while (true) {
            const int room = first ? width : width - int(indent.size());
            if (rest.size() <= room) {
                out.push_back(first ? rest : indent + rest);
                break;
            }
            // Example with width 10 and "01 02 03 04 05": the last blank at or before index 10 is
            // at 8, so "01 02 03" is emitted and "04 05" follows as "   04 05".
            qsizetype cut = rest.lastIndexOf(QLatin1Char(' '), room);
            // No blank, or a blank only at index 0, means a hard cut at the available room.
            if (cut <= 0)
                cut = room;
            out.push_back(first ? rest.left(cut) : indent + rest.left(cut));
            rest = rest.mid(cut);
            // Leading blanks left by the cut are dropped, so continuations start with text.
            while (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
            first = false;
            if (rest.isEmpty())
                break;
        }
    }
    return out;
}

std::vector<std::string> ListingDocument::numerar(const std::vector<std::string>& lines)
{
    // Numbers are zero-padded to the digit count of the line total: 120 lines give "001: " up to
    // "120: ".
    const int digits = int(std::to_string(std::max<std::size_t>(1, lines.size())).size());
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string n = std::to_string(i + 1);
        out.push_back(std::string(std::size_t(digits) - n.size(), '0') + n + ": " + lines[i]);
    }
    return out;
}

int ListingDocument::paginas(QPagedPaintDevice& device) const
{
    const int perPage = linhasPorPagina(device);
    // Ceiling division of printed lines by lines per page, with at least 1: 57 lines at 56 per
    // page give 2 pages.
    return std::max(1, (int(linhasImpressas(device).size()) + perPage - 1) / perPage);
}

int ListingDocument::paint(QPagedPaintDevice& device) const
{
    // linhasPorPagina applies the margins to the device before the painter begins, so the first
    // page is already laid out with them.
    const int perPage = linhasPorPagina(device);
    const std::vector<QString> lines = linhasImpressas(device);
    const int pages = std::max(1, (int(lines.size()) + perPage - 1) / perPage);
    QPainter p;
    if (!p.begin(&device))
        return 0;
    const PageGeometry g = geometry(device, m_settings);
    const QFontMetricsF headerMetrics(textFont(10), &device);
    const double headerLine = headerMetrics.lineSpacing();

    for (int page = 1; page <= pages; ++page) {
        // A failed new page returns the count already drawn; 0 means the painter never began,
        // which writePdf treats as failure.
        if (page > 1 && !device.newPage())
            return page - 1;
        // Captures page and pages so every header and footer text gets this page's number and the
        // total.
        auto expand = [&](const QString& t) { return expandir(t, page, pages, m_title, m_when); };

        p.setPen(Qt::black);
        p.setFont(textFont(10));
        const QRectF h1(g.page.left(), g.page.top(), g.page.width(), headerLine);
        const QRectF h2(g.page.left(), g.page.top() + headerLine, g.page.width(), headerLine);
        // The first header line has cabecalho1 on the right. The second has cabecalho2 on the left
        // and cabecalhoData in 6-point type on the right, with a rule below at 2.2 header lines.
        p.drawText(h1, Qt::AlignRight | Qt::AlignVCenter, expand(m_settings.cabecalho1));
        p.drawText(h2, Qt::AlignLeft | Qt::AlignVCenter, expand(m_settings.cabecalho2));
        p.setFont(textFont(6));
        p.drawText(h2, Qt::AlignRight | Qt::AlignVCenter, expand(m_settings.cabecalhoData));
        const double ruleY = g.page.top() + headerLine * 2.2;
        p.drawLine(QPointF(g.page.left(), ruleY), QPointF(g.page.right(), ruleY));

        p.setFont(bodyFont(m_settings.tamanhoFonte));
        const QRectF body = g.body();
        // This page shows lines [first, last); the last page may be short.
        const int first = (page - 1) * perPage;
        const int last = std::min(int(lines.size()), first + perPage);
        for (int i = first; i < last; ++i) {
            const QRectF at(body.left(), body.top() + (i - first) * g.line, body.width(), g.line);
            // TextSingleLine keeps each entry on its own row, so wrapping happens only in quebrar.
            p.drawText(at, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, lines[std::size_t(i)]);
        }

        // The footer puts rodape on the right in 10 points and rodapeSite on the left in 6 points,
        // sharing one line at the bottom of the page.
        const QRectF foot(g.page.left(), g.page.bottom() - headerLine, g.page.width(), headerLine);
        p.setFont(textFont(10));
        p.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, expand(m_settings.rodape));
        p.setFont(textFont(6));
        p.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, expand(m_settings.rodapeSite));
    }
    p.end();
    return pages;
}

int ListingDocument::print(QPrinter& printer) const
{
    // Names the print job after the title, then paints onto the printer like any paged device.
    printer.setDocName(m_title);
    return paint(printer);
}

bool ListingDocument::writePdf(const std::filesystem::path& file, QString* error) const
{
    PdfFileOptions options;
    options.title = m_title;
    options.failure = QStringLiteral("Não foi possível desenhar a listagem");
    // If paint returns 0, writePdfFile discards the file and reports the failure text set above.
    return writePdfFile(file, options, [this](QPdfWriter& writer) { return paint(writer) != 0; }, error);
}

} // namespace vtx
