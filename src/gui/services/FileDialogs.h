#pragma once
// Every file and folder choice of the program goes through this seam, so pages can be driven
// headless: tests install a fake that hands out prepared names.

#include <QString>
#include <QStringList>
#include <QWidget>

namespace vtx::gui {

class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    // Each returns an empty result when the user cancels.
    virtual QString openFileName(
        QWidget* owner, const QString& caption, const QString& dir = {}, const QString& filter = {})
        = 0;
    virtual QStringList openFileNames(
        QWidget* owner, const QString& caption, const QString& dir = {}, const QString& filter = {})
        = 0;
    virtual QString saveFileName(
        QWidget* owner, const QString& caption, const QString& dir = {}, const QString& filter = {})
        = 0;
    virtual QString existingDirectory(QWidget* owner, const QString& caption, const QString& dir = {}) = 0;
};

} // namespace vtx::gui
