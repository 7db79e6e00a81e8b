#pragma once

#include "gui/pages/ModulePage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace vtx::gui {

class BetSourceMenu;

// "Conferência dos Jogos": checks the bets of a text file or of another module against one typed
// result and writes the prize report into the page's editor.
class ConferenciaPage : public ModulePage {
    Q_OBJECT
public:
    explicit ConferenciaPage(QWidget* parent = nullptr);

    QComboBox* gameSelector() const override { return m_selector; }
    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    BetSourceMenu* sourceMenu() const { return m_source; }

    // Game change: clears the bets, their source and the result, resets the search to "Maior igual
    // (=>)" from the game's first prize tier, sets the games per ticket and shows the Dupla Sena draw
    // and the month/team box as the game needs.
    void jgos_conferencia_selecaoExecute();
    // "Conferir": validates the page, checks on a worker behind the progress window and puts the
    // report into the editor. False when a validation refused the run.
    bool conferencia_botao_confClick();
    // "Quadro de seleção de dezenas": the number picker fills the drawn numbers.
    void conferencia_button02Click();
    // "Incluir dezenas cartelas premiadas" and "Incluir Localização dos Bilhetes" switch their
    // dependants.
    void cartela_premiadasClick();
    void ChkBilhetesClick();
    // "Visualizar Cartelas": the card viewer over the bets.
    void conferencia_button03Click();
    // The bets the viewer shows: the text file's lines read afresh, or the source module's lines.
    QStringList viewerLines() const;

private:
    bool validate(int game);

    QComboBox* m_selector;
    QToolButton* m_dropMenu;
    QLineEdit* m_arqJogo;
    QLineEdit* m_dezenas;
    QPushButton* m_picker;
    QComboBox* m_tipoBusca;
    QSpinBox* m_valor;
    QRadioButton* m_dupla1;
    QRadioButton* m_dupla2;
    QRadioButton* m_duplaAmbos; // both draws in one check
    QLineEdit* m_dezenas2; // the second draw's numbers for that check
    QComboBox* m_timeMes;
    QCheckBox* m_premiadas;
    QCheckBox* m_bilhetes;
    QSpinBox* m_jogosBilhete;
    QPushButton* m_conferir;
    QPushButton* m_viewer;
    BetEditor* m_memo;
    BetSourceMenu* m_source;
};

} // namespace vtx::gui
