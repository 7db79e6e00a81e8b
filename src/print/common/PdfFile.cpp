/*
 * Writes a PDF through a QSaveFile: the caller's paint callback draws into a QPdfWriter on that
 * file. The result is committed over the target only when painting reports success; otherwise it
 * is discarded.
 */
#include "print/common/PdfFile.h"

#include "core/settings/DataPaths.h"

#include <QPdfWriter>
#include <QSaveFile>

namespace vtx {

bool writePdfFile(const std::filesystem::path& file, const PdfFileOptions& options,
    const std::function<bool(QPdfWriter&)>& paint, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    QSaveFile out(QString::fromStdString(pathToUtf8(file)));
    if (!out.open(QIODevice::WriteOnly))
        return fail(out.errorString());
    bool drawn = false;
    {
        // The writer lives only inside this block, so it has finished the document before the file
        // is cancelled or committed.
        QPdfWriter writer(&out);
        writer.setResolution(options.resolution);
        if (!options.title.isEmpty())
            writer.setTitle(options.title);
        writer.setCreator(options.creator);
        drawn = paint(writer);
    }
    if (!drawn) {
        out.cancelWriting();
        return fail(options.failure);
    }
    if (!out.commit())
        return fail(out.errorString());
    return true;
}

} // namespace vtx
