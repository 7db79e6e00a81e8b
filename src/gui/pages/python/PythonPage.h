#pragma once

#include "gui/pages/ModulePage.h"

class QLabel;
class QProcess;
class QPushButton;
class QsciScintilla;

namespace vtx::gui {

class PythonCompletionList;

// "Python": a script workbench. Scripts are edited with colouring and the completion list of the
// program's "vtx" package, saved as ".vtxy", and run with the Python interpreter; what they print
// is shown, or handed to Meus Jogos when the script says so ("#importar_meus_jogos: quina").
class PythonPage : public ModulePage {
    Q_OBJECT
public:
    explicit PythonPage(QWidget* parent = nullptr);
    ~PythonPage() override;

    bool hasUnsavedChanges() const override;
    bool runMainAction() override;

    QsciScintilla* editor() const { return m_editor; }
    PythonCompletionList* completion() const { return m_completion; }
    const QString& arquivo() const { return m_file; }

    void novo();
    void abrir();
    // Opens a script file directly (also the ".vtxy" named on the command line).
    bool abrirArquivo(const QString& file);
    bool salvar();
    bool salvarComo();
    // "Executar" (F9). False when nothing ran.
    bool executar();

    // The interpreter folder used by runs (tests point it elsewhere).
    void setPastaInterpretador(const QString& folder) { m_folder = folder; }

private:
    // The save question before the script is replaced; false when the user cancelled.
    bool perguntarSalvar();
    bool gravar(const QString& file);
    void setArquivo(const QString& file);
    void atualizarStatus();
    void carregarFuncoes();
    void mostrarSaida(const QString& saida, bool sucesso);

    QsciScintilla* m_editor;
    PythonCompletionList* m_completion = nullptr;
    QLabel* m_nome;
    QLabel* m_linha;
    QLabel* m_coluna;
    QLabel* m_total;
    QLabel* m_versao;
    QProcess* m_versionProbe = nullptr; // asks the interpreter its version while the window works
    QPushButton* m_executar;
    QString m_file;
    QString m_folder;
    QString m_lastFolder;
};

} // namespace vtx::gui
