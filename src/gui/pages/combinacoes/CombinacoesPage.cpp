#include "gui/pages/combinacoes/CombinacoesPage.h"

namespace vtx::gui {

CombinacoesPage::CombinacoesPage(QWidget* parent)
    : ModulePage(0, parent)
{
    buildUnderConstruction({ QStringLiteral("comb_memo") });
}

} // namespace vtx::gui
