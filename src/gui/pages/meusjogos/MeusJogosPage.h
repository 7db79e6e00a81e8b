#pragma once

#include "gui/pages/ModulePage.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace vtx::gui {

class ClampSpinBox;

// "Meus Jogos": the user's own cards, typed, picked on the number picker, imported from a text
// file, or completed at random.
class MeusJogosPage : public ModulePage {
    Q_OBJECT
public:
    explicit MeusJogosPage(QWidget* parent = nullptr);
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    QComboBox* gameSelector() const override { return m_selector; }

    // Game change: empties the editor, sets the card size limits, refreshes the totals and enables
    // "Auto Completar" except for Super Sete and +Milionária.
    void jgos_meusjogos_selecaoExecute();
    // "Adicionar Dezenas": one card from the number picker.
    void bt_addClick();
    // "Remover Dezenas": deletes the editor line at the caret.
    void jgos_removerdezenasExecute();
    // "Importar TXT": a text file replaces the editor's content.
    void RzBtnImportarClick();
    // "Auto Completar": completes every short line at random.
    void RzBtnCompletarClick();
    // Editor change.
    void meus_jogos_memoChange();
    void refreshTotals();

private:
    void updateRemoveEnabled();

    QComboBox* m_selector;
    ClampSpinBox* m_perCard; // meus_jgos_qtdedezcart
    QPushButton* m_add;
    QPushButton* m_remove;
    QPushButton* m_import;
    QPushButton* m_complete;
    QLabel* m_totalCards;
    QLabel* m_totalMoney;
    BetEditor* m_memo;
    QString m_lastFolder; // folder of the last file opened
};

} // namespace vtx::gui
