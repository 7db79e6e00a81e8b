#include "print/listings/ListingDocument.h"

#include "core/settings/DataPaths.h"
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
#include <QSaveFile>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vtx {

namespace {

const QString kCabecalho1 = QStringLiteral("Página: $PAGENUM$ de $PAGECOUNT$");
const QString kCabecalho2 = QStringLiteral("$TITLE$");
const QString kCabecalhoData = QStringLiteral("Data Impressão: $Date$. Horário: $TIME$");
const QString kRodape = QStringLiteral("$PAGENUM$/$PAGECOUNT$");

QString site()
{
    return QStringLiteral("Site: ")
        + QString::fromUtf8(checking::kSite.data(), qsizetype(checking::kSite.size()));
}

QFont bodyFont()
{
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(10);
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

PageGeometry geometry(QPagedPaintDevice& device)
{
    PageGeometry g;
    const QPageLayout layout = device.pageLayout();
    g.page = QRectF(layout.paintRectPixels(device.logicalDpiX()));
    g.page.moveTo(0, 0);
    const QFontMetricsF body(bodyFont(), &device);
    const QFontMetricsF header(textFont(10), &device);
    g.line = body.lineSpacing();
    g.headerHeight = header.lineSpacing() * 2.6;
    g.footerHeight = header.lineSpacing() * 1.6;
    return g;
}

void prepare(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(
        QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
}

} // namespace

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
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Não foi possível ler o arquivo " + pathToUtf8(file));
    const std::string text
        = decodeTextFile(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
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
    out.replace(QStringLiteral("$PAGENUM$"), QString::number(page), Qt::CaseInsensitive);
    out.replace(QStringLiteral("$PAGECOUNT$"), QString::number(pageCount), Qt::CaseInsensitive);
    out.replace(QStringLiteral("$TITLE$"), title, Qt::CaseInsensitive);
    out.replace(QStringLiteral("$DATE$"), when.toString(QStringLiteral("dd/MM/yyyy")), Qt::CaseInsensitive);
    out.replace(QStringLiteral("$TIME$"), when.toString(QStringLiteral("hh:mm:ss")), Qt::CaseInsensitive);
    return out;
}

int ListingDocument::linhasPorPagina(QPagedPaintDevice& device) const
{
    prepare(device);
    const PageGeometry g = geometry(device);
    return std::max(1, int(g.body().height() / g.line));
}

int ListingDocument::paginas(QPagedPaintDevice& device) const
{
    const int perPage = linhasPorPagina(device);
    return std::max(1, (int(m_lines.size()) + perPage - 1) / perPage);
}

int ListingDocument::paint(QPagedPaintDevice& device) const
{
    const int perPage = linhasPorPagina(device);
    const int pages = paginas(device);
    QPainter p;
    if (!p.begin(&device))
        return 0;
    const PageGeometry g = geometry(device);
    const QFontMetricsF headerMetrics(textFont(10), &device);
    const double headerLine = headerMetrics.lineSpacing();

    for (int page = 1; page <= pages; ++page) {
        if (page > 1 && !device.newPage())
            return page - 1;
        auto expand = [&](const QString& t) { return expandir(t, page, pages, m_title, m_when); };

        p.setPen(Qt::black);
        p.setFont(textFont(10));
        const QRectF h1(g.page.left(), g.page.top(), g.page.width(), headerLine);
        const QRectF h2(g.page.left(), g.page.top() + headerLine, g.page.width(), headerLine);
        p.drawText(h1, Qt::AlignRight | Qt::AlignVCenter, expand(kCabecalho1));
        p.drawText(h2, Qt::AlignLeft | Qt::AlignVCenter, expand(kCabecalho2));
        p.setFont(textFont(6));
        p.drawText(h2, Qt::AlignRight | Qt::AlignVCenter, expand(kCabecalhoData));
        const double ruleY = g.page.top() + headerLine * 2.2;
        p.drawLine(QPointF(g.page.left(), ruleY), QPointF(g.page.right(), ruleY));

        p.setFont(bodyFont());
        const QRectF body = g.body();
        const int first = (page - 1) * perPage;
        const int last = std::min(int(m_lines.size()), first + perPage);
        for (int i = first; i < last; ++i) {
            const QRectF at(body.left(), body.top() + (i - first) * g.line, body.width(), g.line);
            p.drawText(at, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                QString::fromStdString(m_lines[std::size_t(i)]));
        }

        const QRectF foot(g.page.left(), g.page.bottom() - headerLine, g.page.width(), headerLine);
        p.setFont(textFont(10));
        p.drawText(foot, Qt::AlignRight | Qt::AlignVCenter, expand(kRodape));
        p.setFont(textFont(6));
        p.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, site());
    }
    p.end();
    return pages;
}

int ListingDocument::print(QPrinter& printer) const
{
    printer.setDocName(m_title);
    return paint(printer);
}

bool ListingDocument::writePdf(const std::filesystem::path& file, QString* error) const
{
    QSaveFile out(QString::fromStdString(pathToUtf8(file)));
    if (!out.open(QIODevice::WriteOnly)) {
        if (error)
            *error = out.errorString();
        return false;
    }
    {
        QPdfWriter writer(&out);
        writer.setResolution(300);
        writer.setTitle(m_title);
        writer.setCreator(QStringLiteral("Vantrix Studio"));
        if (paint(writer) == 0) {
            out.cancelWriting();
            if (error)
                *error = QStringLiteral("Não foi possível desenhar a listagem");
            return false;
        }
    }
    if (!out.commit()) {
        if (error)
            *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace vtx
