#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "aleatorios_linha" module page. It holds two editors, the bets (`aleatorioslinha_memo`) and
// the source lines (`aleatorioslinha_linhas`); the Edit menu acts on the one the user chose last.
class AleatoriosLinhaPage : public ModulePage {
    Q_OBJECT
public:
    explicit AleatoriosLinhaPage(QWidget* parent = nullptr);

    BetEditor* currentEditor() const override { return m_chosen; }
    // The page action makes the bets editor the current one again.
    void activated() override;

    BetEditor* betsEditor() const { return m_bets; }
    BetEditor* linesEditor() const { return m_lines; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BetEditor* m_bets = nullptr;
    BetEditor* m_lines = nullptr;
    BetEditor* m_chosen = nullptr;
};

} // namespace vtx::gui
