#pragma once

#include "gui/pages/ModulePage.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vtx::gui {

class ClampSpinBox;

// "Jogos Aleatórios": cards of random numbers from the whole range of the chosen game.
class AleatoriosPage : public ModulePage {
    Q_OBJECT
public:
    explicit AleatoriosPage(QWidget* parent = nullptr);

    QComboBox* gameSelector() const override { return m_selector; }
    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    // Game change: empties the editor, sets the numbers-per-card limits and refreshes the totals.
    void jgos_aleat_selecaoExecute();
    // "&Gerar".
    void jgos_aleat_gerar_aleatoriosExecute();
    void refreshTotals();

private:
    QComboBox* m_selector;
    ClampSpinBox* m_numbers; // aleatorios_qtdedezcartao
    ClampSpinBox* m_cards; // aleatorios_cartao
    QPushButton* m_generate;
    QCheckBox* m_avoidDrawn; // aleatorios_evitarsorteados
    QLabel* m_totalCards;
    QLabel* m_totalMoney;
    BetEditor* m_memo;
};

} // namespace vtx::gui
