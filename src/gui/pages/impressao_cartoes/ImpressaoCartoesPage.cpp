#include "gui/pages/impressao_cartoes/ImpressaoCartoesPage.h"

namespace vtx::gui {

ImpressaoCartoesPage::ImpressaoCartoesPage(QWidget* parent)
    : ModulePage(11, parent)
{
    buildUnderConstruction({ QStringLiteral("impressao_memo") });
}

} // namespace vtx::gui
