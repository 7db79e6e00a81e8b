#pragma once
// A table leaving the program as a file: bets of a module (one row per line), results or statistics.
// The format follows the file's extension: .xlsx (spreadsheet), .csv (";" separated, Windows-1252),
// .html, .pdf, anything else plain text. Files appear only when complete.

#include <QString>
#include <QStringList>

#include <vector>

namespace vtx {

struct ExportColumn {
    QString name; // field name ("jogo")
    QString caption; // "Jogo"
    int width = 10; // in characters
};

struct ExportTable {
    QString header; // title above the table
    std::vector<ExportColumn> columns;
    std::vector<QStringList> rows;
};

class TableExport {
public:
    TableExport() = delete;

    // The bets of a module: "jogo" (line number) and "dezenas" (the line); widths: the larger of 7
    // and the digits of the last line number, the larger of 4 and the longest line, at most 70.
    static ExportTable bets(const QStringList& lines, const QString& header);

    // The file name a module's export proposes: its display name without accents, lower case,
    // blanks as "_".
    static QString fileNameOf(const QString& displayName);

    // Writes the table; false with a reason when the file cannot be written.
    static bool write(const ExportTable& table, const QString& file, QString* error = nullptr);
};

} // namespace vtx
