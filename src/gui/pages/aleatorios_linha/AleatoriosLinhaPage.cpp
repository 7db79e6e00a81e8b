#include "gui/pages/aleatorios_linha/AleatoriosLinhaPage.h"

#include "gui/editor/BetEditor.h"

#include <QEvent>

namespace vtx::gui {

AleatoriosLinhaPage::AleatoriosLinhaPage(QWidget* parent)
    : ModulePage(3, parent)
{
    buildUnderConstruction(
        { QStringLiteral("aleatorioslinha_memo"), QStringLiteral("aleatorioslinha_linhas") });
    const auto editors = betEditors();
    m_bets = editors.value(0);
    m_lines = editors.value(1);
    m_chosen = m_bets;
    // Scintilla takes focus in its viewport, so watch both the editor and its viewport.
    for (BetEditor* e : { m_bets, m_lines }) {
        e->installEventFilter(this);
        e->viewport()->installEventFilter(this);
    }
}

void AleatoriosLinhaPage::activated()
{
    m_chosen = m_bets;
}

bool AleatoriosLinhaPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
        if (watched == m_lines || watched == m_lines->viewport())
            m_chosen = m_lines;
        else if (watched == m_bets || watched == m_bets->viewport())
            m_chosen = m_bets;
    }
    return ModulePage::eventFilter(watched, event);
}

} // namespace vtx::gui
