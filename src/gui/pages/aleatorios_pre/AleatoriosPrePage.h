#pragma once

#include "gui/pages/ModulePage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vtx::gui {

class ClampSpinBox;

// "Jogos Aleatorios Pré - Definidos": cards of random numbers taken from the numbers the user chose.
class AleatoriosPrePage : public ModulePage {
    Q_OBJECT
public:
    explicit AleatoriosPrePage(QWidget* parent = nullptr);

    QComboBox* gameSelector() const override { return m_selector; }
    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    // Game change: empties the user's numbers and the editor, sets the limits, refreshes totals.
    void jgos_aleat_pre_selecaoExecute();
    // "&Gerar".
    void jgos_aleat_pre_gerarExecute();
    // "Quadro de seleção de dezenas": the number picker with the current numbers marked.
    void aleatoriospre_btdezClick();
    // Totals for `cards` cards (the number asked for, or the lines made after a run).
    void refreshTotals(std::int64_t cards);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_selector;
    QLineEdit* m_numbersEdit; // aleatoriospre_dezenas
    QPushButton* m_board; // aleatoriospre_btdez
    ClampSpinBox* m_perCard; // aleatoriospre_qtdezcartao
    ClampSpinBox* m_cards; // aleatoriospre_qtdecartao
    QPushButton* m_generate;
    QLabel* m_totalCards;
    QLabel* m_totalMoney;
    BetEditor* m_memo;
};

} // namespace vtx::gui
