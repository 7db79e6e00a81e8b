#include "gui/pages/aleatorios/AleatoriosPage.h"

namespace vtx::gui {

AleatoriosPage::AleatoriosPage(QWidget* parent)
    : ModulePage(1, parent)
{
    buildUnderConstruction({ QStringLiteral("aleatorios_memo") });
}

} // namespace vtx::gui
