#pragma once

#include "gui/pages/ModulePage.h"

class QLabel;
class QPushButton;

namespace vtx::gui {

class HelpWindow;

// "Editor de Matrizes": matrix files opened, typed, formatted and saved, and the wheels of the
// Ininuga program imported.
class EditorMatrizesPage : public ModulePage {
    Q_OBJECT
public:
    explicit EditorMatrizesPage(QWidget* parent = nullptr);

    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;

    const QString& arquivoMatriz() const { return m_file; }

    // "Abrir/Importar": a matrix (deciphered) or a text file into the editor.
    void jgos_edmat_abrirExecute();
    // Opens a file directly (also the ".mvt" named on the command line). False when it failed.
    bool openFile(const QString& file);
    // "Salvar": the save dialog.
    void jgos_edmat_salvarExecute();
    void jgos_edmat_novoExecute();
    // Every line through the normaliser (sorted, special part kept).
    void jgos_edmat_autofmatrizesExecute();
    // "Abrir Matriz Ininuga".
    void editmat_ininugaClick();
    bool importIninuga(const QString& file);
    void BtnIninugaCMDClick();
    void buton_ininugaClick();
    // The "clique aqui" link: the help topic on the Ininuga matrices. Returns the page shown.
    QString abri_ininugaClick();

private:
    void setFile(const QString& file);
    QString ininugaFolder() const;

    QLabel* m_name;
    QPushButton* m_save;
    BetEditor* m_memo;
    QString m_file;
    QString m_lastFolder;
    HelpWindow* m_help = nullptr;
};

} // namespace vtx::gui
