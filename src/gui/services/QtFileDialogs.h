/*
 * The Qt implementation of FileDialogs; each of its four methods overrides the interface and opens
 * one system dialog parented to owner.
 */
#pragma once

#include "gui/services/FileDialogs.h"

namespace vtx::gui {

// The system's file dialogs.
class QtFileDialogs final : public FileDialogs {
public:
    // An empty dir and filter leave the starting folder and file types to QFileDialog.
    QString openFileName(
        QWidget* owner, const QString& caption, const QString& dir = {}, const QString& filter = {}) override;
    QStringList openFileNames(
        QWidget* owner, const QString& caption, const QString& dir = {}, const QString& filter = {}) override;
    QString saveFileName(
        QWidget* owner, const QString& caption, const QString& dir = {}, const QString& filter = {}) override;
    QString existingDirectory(QWidget* owner, const QString& caption, const QString& dir = {}) override;
};

} // namespace vtx::gui
