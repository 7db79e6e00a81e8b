#pragma once

#include "gui/pages/ModulePage.h"

class QButtonGroup;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vtx::gui {

class TFormLayoutML;

// "+ Milionária": numbers and trevos chosen on the card are closed into cards in the page's editor,
// every card with a pair of trevos (all pairs, or one drawn at random).
class MilionariaPage : public ModulePage {
    Q_OBJECT
public:
    explicit MilionariaPage(QWidget* parent = nullptr);

    bool runMainAction() override;
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;
    TFormLayoutML* board() const { return m_board; }

    // Any change of the board, "Fechamento" or "Tipo de Fechamento": the counts and the price.
    void atualizarTotais();
    // "Gerar": the closure into the editor, behind the progress window.
    void PngBitBtn8Click();
    // "Limpar": board and editor emptied.
    void PngBitBtn5Click();
    // "Conferir": the cards go to Conferência.
    bool PngBitBtn4Click();

private:
    bool randomTrevos() const;

    TFormLayoutML* m_board;
    QSpinBox* m_fechamento;
    QButtonGroup* m_tipo;
    QLabel* m_total;
    QLabel* m_cartoes;
    QLabel* m_valor;
    QPushButton* m_gerar;
    BetEditor* m_memo;
};

} // namespace vtx::gui
