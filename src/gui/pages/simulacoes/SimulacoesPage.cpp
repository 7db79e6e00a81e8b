#include "gui/pages/simulacoes/SimulacoesPage.h"

namespace vtx::gui {

SimulacoesPage::SimulacoesPage(QWidget* parent)
    : ModulePage(6, parent)
{
    buildUnderConstruction({ QStringLiteral("simulacoes_memo") });
}

} // namespace vtx::gui
