#pragma once
// A plain listing of an editor's lines ("Folha de Jogos"): the lines page after page in a fixed
// font, each page with the header (page of pages, the print title, the print date and time) and
// the footer (page/pages and the site). The preview, the printer and the PDF go through paint().

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

class QPagedPaintDevice;
class QPrinter;

namespace vtx {

class ListingDocument {
public:
    static const QString kTituloPadrao; // "Vantrix Studio 2.9"

    explicit ListingDocument(std::vector<std::string> lines, QString title = kTituloPadrao);
    // Every line of a text file (Windows-1252 or UTF-8, CR LF or LF), blank lines included; a
    // final line end adds no line. Throws std::runtime_error when the file cannot be read.
    static std::vector<std::string> lerArquivo(const std::filesystem::path& file);

    // The moment printed in the header; the current time unless set.
    void setMomento(const QDateTime& when) { m_when = when; }
    const QString& title() const { return m_title; }
    int lineCount() const { return int(m_lines.size()); }

    // Replaces $PAGENUM$, $PAGECOUNT$, $TITLE$, $DATE$ (any case) and $TIME$ in a header or footer
    // text; the date reads dd/mm/yyyy and the time hh:mm:ss.
    static QString expandir(
        const QString& text, int page, int pageCount, const QString& title, const QDateTime& when);

    // Lines that fit on one page of the device (at least 1).
    int linhasPorPagina(QPagedPaintDevice& device) const;
    // Pages the listing takes on the device (at least 1, an empty listing prints its header).
    int paginas(QPagedPaintDevice& device) const;

    // Paints every page; the number of pages, 0 when the device cannot be painted.
    int paint(QPagedPaintDevice& device) const;
    int print(QPrinter& printer) const;
    // Writes an A4 PDF, replacing the file only when complete; false with a reason otherwise.
    bool writePdf(const std::filesystem::path& file, QString* error = nullptr) const;

private:
    std::vector<std::string> m_lines;
    QString m_title;
    QDateTime m_when;
};

} // namespace vtx
