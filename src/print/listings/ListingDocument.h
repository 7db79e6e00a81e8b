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

// What "Configurar Margem, Cabeçalho e Rodapé" edits: margins, the texts of the header and the
// footer (with the macros of ListingDocument::expandir), the font size, line numbers and whether
// long lines continue below. Kept in the section "FolhaDeJogos" of config.ini.
struct ListingSettings {
    double margemEsquerda = 20; // millimetres
    double margemDireita = 15;
    double margemTopo = 15;
    double margemRodape = 15;
    QString cabecalho1; // right, first header line
    QString cabecalho2; // left, second header line
    QString cabecalhoData; // right, second header line, small
    QString rodape; // right
    QString rodapeSite; // left, small
    double tamanhoFonte = 10; // points
    bool numerarLinhas = false;
    bool partirLinhas = true;

    ListingSettings(); // the program's standard header and footer
    // Missing keys read as the standard values; a missing file as all standard.
    static ListingSettings ler(const std::filesystem::path& configIni);
    // Throws std::runtime_error when the file cannot be written.
    void gravar(const std::filesystem::path& configIni) const;
};

class ListingDocument {
public:
    static const QString kTituloPadrao; // "Vantrix Studio 2.9"

    explicit ListingDocument(std::vector<std::string> lines, QString title = kTituloPadrao);
    // Every line of a text file (Windows-1252 or UTF-8, CR LF or LF), blank lines included; a
    // final line end adds no line. Throws std::runtime_error when the file cannot be read.
    static std::vector<std::string> lerArquivo(const std::filesystem::path& file);

    void setSettings(const ListingSettings& settings) { m_settings = settings; }
    const ListingSettings& settings() const { return m_settings; }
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
    // The lines as printed on the device: a line wider than the page continues on the next
    // printed lines, indented and broken at blanks.
    std::vector<QString> linhasImpressas(QPagedPaintDevice& device) const;
    static std::vector<QString> quebrar(const std::vector<std::string>& lines, int width);
    // The lines with their numbers in front ("001: "), as "Numero de Linhas" prints them.
    static std::vector<std::string> numerar(const std::vector<std::string>& lines);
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
    ListingSettings m_settings;
};

} // namespace vtx
