#pragma once
// The printed and exported forms of the results page: preview, print and PDF through the report
// template of the shown table, and "Exportar" (a contest range as complete PDF, or the contest,
// date and numbers columns as PDF, spreadsheet, HTML or text). It reads the rows each form needs
// from the store itself; the page only says which table is shown.

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace vtx::print {
class ReportDocument;
}

namespace vtx::gui {

// The program's results store, or ok = false (an error box already shown when it failed to open).
QSqlDatabase resultsDatabase(QWidget* owner, bool* ok);

class ResultadosReports {
public:
    // `openExportedFile` opens a written file; the page owns it (tests replace it).
    ResultadosReports(QWidget* owner, const std::function<void(const QString&)>& openExportedFile);

    // The shown table ("mega_sena") and its tab caption ("Mega Sena").
    void setTable(const QString& table, const QString& caption);

    void preview();
    void print();
    bool exportPdf(const QString& markedFile, int first, int last);
    bool exportRange(int choice, int first, int last, const QString& chosenFile);

private:
    bool prepare(std::unique_ptr<print::ReportDocument>& out, int first, int last);
    void showError(const QString& text);

    QWidget* m_owner;
    const std::function<void(const QString&)>& m_openExportedFile;
    QString m_table;
    QString m_caption;
};

} // namespace vtx::gui
