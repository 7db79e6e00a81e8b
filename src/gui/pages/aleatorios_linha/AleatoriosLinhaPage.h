#pragma once

#include "gui/pages/ModulePage.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vtx::gui {

class ClampSpinBox;

// "Jogos Aleatórios Por Linha": random base lines, then several random cards cut from each base line.
// It holds two editors, the bets (`aleatorioslinha_memo`) and the base lines
// (`aleatorioslinha_linhas`); the Edit menu acts on the one the user chose last.
class AleatoriosLinhaPage : public ModulePage {
    Q_OBJECT
public:
    explicit AleatoriosLinhaPage(QWidget* parent = nullptr);

    BetEditor* currentEditor() const override { return m_chosen; }
    QComboBox* gameSelector() const override { return m_selector; }
    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;
    // The page action makes the bets editor the current one again.
    void activated() override;

    BetEditor* betsEditor() const { return m_bets; }
    BetEditor* linesEditor() const { return m_lines; }

    // Game change: empties both editors, sets both size limits, refreshes the totals.
    void jgos_aleatorios_linha_selecaoExecute();
    // The base-line button: draws the base lines into `aleatorioslinha_linhas`.
    void jgos_aleatorios_linha_gerar2Execute();
    // "&Gerar": cards from the base lines.
    void jgos_aleatorios_linha_gerarExecute();
    void refreshTotals();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* m_selector;
    ClampSpinBox* m_lineSize; // aleatorioslinha_qdedezcartao
    ClampSpinBox* m_lineCount; // aleatorioslinha_qtdecartao
    QPushButton* m_drawLines;
    QProgressBar* m_bar; // aleatorioslinha_barraprogresso
    ClampSpinBox* m_cardsPerLine; // aleatorioslinha_qtdecartlinha
    ClampSpinBox* m_perCard; // aleatorioslinha_quantidadedezenascartao
    QPushButton* m_generate;
    QLabel* m_totalCards;
    QLabel* m_totalMoney;
    BetEditor* m_bets = nullptr;
    BetEditor* m_lines = nullptr;
    BetEditor* m_chosen = nullptr;
};

} // namespace vtx::gui
