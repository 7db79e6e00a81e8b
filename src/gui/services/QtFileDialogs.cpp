/*
 * Implements FileDialogs by passing each call straight to the matching static QFileDialog
 * function, which shows a modal dialog and returns the user's choice.
 */
#include "gui/services/QtFileDialogs.h"

#include <QFileDialog>

namespace vtx::gui {

QString QtFileDialogs::openFileName(
    QWidget* owner, const QString& caption, const QString& dir, const QString& filter)
{
    // Answers an empty string when the dialog is cancelled.
    return QFileDialog::getOpenFileName(owner, caption, dir, filter);
}

QStringList QtFileDialogs::openFileNames(
    QWidget* owner, const QString& caption, const QString& dir, const QString& filter)
{
    // Answers an empty list when the dialog is cancelled.
    return QFileDialog::getOpenFileNames(owner, caption, dir, filter);
}

QString QtFileDialogs::saveFileName(
    QWidget* owner, const QString& caption, const QString& dir, const QString& filter)
{
    return QFileDialog::getSaveFileName(owner, caption, dir, filter);
}

QString QtFileDialogs::existingDirectory(QWidget* owner, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(owner, caption, dir);
}

} // namespace vtx::gui
