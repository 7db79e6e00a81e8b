#pragma once
// The workspace: every page's settings and bet editors saved to and read from one ".vtx" file, the
// File menu's "Novo", "Abrir", "Salvar" and "Salvar Como ...", and the unsaved-changes question.

#include "core/settings/IniDocument.h"

namespace vtx {
class WorkspaceFile;
}

#include <QObject>
#include <QString>

namespace vtx::gui {

class BetEditor;
class Tvantrix_principal;

class Workspace : public QObject {
    Q_OBJECT
public:
    // Wires the File menu actions and the window's open and close hooks.
    explicit Workspace(Tvantrix_principal* window);

    QString arquivo_atual; // the current file; empty without one
    static bool carregando_arquivo(); // true while a file is being read

    bool SaveWorkspace(const QString& path);
    bool LoadWorkspace(const QString& path);
    void NewWorkspace();
    // True: the caller goes on; false: it stops.
    bool AskSaveChanges();
    bool DiffersFromFile(const QString& path) const;
    bool DiffersFromStart() const;

    // The menu actions.
    void menuNovo();
    void menuAbrir();
    bool menuSalvar();
    bool menuSalvarComo();

    // The settings part as the pages stand now.
    vtx::IniDocument snapshot() const;
    // The 17 editors of the text part, in block order (null where a page has none).
    QList<BetEditor*> blockEditors() const;

private:
    // Reads a file and refuses (with a message) one that cannot be read or is no workspace.
    bool readFile(const QString& path, vtx::WorkspaceFile& file) const;
    bool loadFile(const QString& path, const vtx::WorkspaceFile& file);
    void setCaption();
    QString startFolder(const QString& lastFile) const;

    Tvantrix_principal* m_window;
    QString m_lastOpened;
    QString m_lastSaved;
};

} // namespace vtx::gui
