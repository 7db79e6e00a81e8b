#pragma once
// Every PDF the program writes goes the same way: drawn into a file beside the target and renamed
// over it only when every page was drawn, so a failure never leaves half a PDF under the user's
// name. The caller paints; this owns the file, the writer and the error text.

#include <QString>
#include <filesystem>
#include <functional>

class QPdfWriter;

namespace vtx {

struct PdfFileOptions {
    QString title;
    QString creator = QStringLiteral("Vantrix Studio");
    int resolution = 300;
    // Said when the painter reports failure.
    QString failure = QStringLiteral("Não foi possível desenhar o PDF");
};

// `paint` sets up the page when it needs to, draws, and returns true when everything was drawn.
// False with `error` set (when given) when the file could not be written or the painter failed.
bool writePdfFile(const std::filesystem::path& file, const PdfFileOptions& options,
    const std::function<bool(QPdfWriter&)>& paint, QString* error);

} // namespace vtx
