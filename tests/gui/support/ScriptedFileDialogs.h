#pragma once
// File dialogs for tests: each call takes the next prepared answer (empty when none, as if the user
// cancelled) and records its caption.

#include "gui/services/FileDialogs.h"

#include <QList>

namespace vtxtest {

class ScriptedFileDialogs final : public vtx::gui::FileDialogs {
public:
    void setNextFileName(const QString& name) { m_fileNames.append(name); }
    void setNextFileNames(const QStringList& names) { m_fileLists.append(names); }
    void setNextDirectory(const QString& dir) { m_directories.append(dir); }

    QString openFileName(
        QWidget* owner, const QString& caption, const QString& dir = {}, const QString& filter = {}) override;
    QStringList openFileNames(
        QWidget* owner, const QString& caption, const QString& dir = {}, const QString& filter = {}) override;
    QString saveFileName(
        QWidget* owner, const QString& caption, const QString& dir = {}, const QString& filter = {}) override;
    QString existingDirectory(QWidget* owner, const QString& caption, const QString& dir = {}) override;

    // Captions of every dialog asked for, in order.
    const QStringList& captions() const { return m_captions; }
    // The folder or file name the last dialog proposed.
    QString lastDirectory() const { return m_proposed.isEmpty() ? QString() : m_proposed.last(); }

private:
    QStringList m_fileNames;
    QList<QStringList> m_fileLists;
    QStringList m_directories;
    QStringList m_captions;
    QStringList m_proposed;
};

} // namespace vtxtest
