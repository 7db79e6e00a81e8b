#pragma once
// "Gera PDF com Marcações de Confêrencia": the lines of a bet file that reach a number of hits
// against a drawn result, each with its drawn numbers in red, laid out on pages with a header
// (title, date and time) and a footer (page number and product) and written as a PDF beside the
// text file.

#include <QDateTime>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace vtx {

class Progress;

struct CheckMarksInput {
    std::vector<std::string> linhas;
    std::string sorteadas; // drawn numbers, two digits each, blank-separated
    std::string titulo;
    int minimo = 0; // "Marcar Cartões Maior Igual"
};

class CheckMarksDocument {
public:
    // Builds the text; nullopt when the progress was stopped.
    static std::optional<CheckMarksDocument> montar(const CheckMarksInput& in, Progress* progress = nullptr);

    // Where the PDF of a bet file goes: the same folder and name, extension ".pdf".
    static std::filesystem::path arquivoPdf(const std::filesystem::path& txt);

    const QString& html() const { return m_html; }
    // Lines that reached the minimum.
    int marcados() const { return m_marked; }
    void setMomento(const QDateTime& when) { m_when = when; }

    int paint(QPagedPaintDevice& device) const;
    // Writes an A4 PDF, replacing the file only when complete; false with a reason otherwise.
    bool writePdf(const std::filesystem::path& file, QString* error = nullptr) const;

private:
    QString m_html;
    QString m_title;
    int m_marked = 0;
    QDateTime m_when = QDateTime::currentDateTime();
};

} // namespace vtx
