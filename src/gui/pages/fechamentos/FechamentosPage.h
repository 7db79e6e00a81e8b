#pragma once

#include "gui/pages/ModulePage.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vtx::gui {

class TFechamentos;

// "Fechamentos": numbers chosen on the game's board are closed into cards, k of them varying per
// card and the rest fixed for the run.
class FechamentosPage : public ModulePage {
    Q_OBJECT
public:
    explicit FechamentosPage(QWidget* parent = nullptr);

    QComboBox* gameSelector() const override { return m_selector; }
    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;
    TFechamentos* board() const { return m_board; }

    // Game change: the game's board, the closure limits ("prem_inicio" to "dezena") and the totals.
    void comb_seletor_fechamentosChange();
    void atualizarTotais();
    // "Gerar": the closure into the editor, behind the progress window.
    void botao_gerar_fechamentoClick();
    // "Limpar": choice and editor emptied.
    void bt_limpar_fechamentoClick();
    // "Copiar dezenas selecionadas": the chosen numbers to the clipboard.
    void BtnCopiarDezenasClick();
    // "Selecionar dezenas": numbers typed by the user chosen on the board.
    void BtnInputDezenasClick();
    // Chooses a typed text as "Selecionar dezenas" does (normalised, unknown numbers ignored).
    void selecionarDezenas(const QString& typed);
    // "Conferir": the cards go to Conferência.
    bool PngBitBtn3Click();

private:
    int cardSize() const;

    QComboBox* m_selector;
    TFechamentos* m_board;
    QSpinBox* m_fechamento;
    QLabel* m_selecionadas;
    QLabel* m_combinacoes;
    QLabel* m_cartoes;
    QLabel* m_valor;
    QLabel* m_fixas; // LblFechamentoFixas: the numbers the player fixed
    QPushButton* m_gerar;
    BetEditor* m_memo;
};

} // namespace vtx::gui
