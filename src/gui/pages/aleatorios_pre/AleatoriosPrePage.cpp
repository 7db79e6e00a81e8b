#include "gui/pages/aleatorios_pre/AleatoriosPrePage.h"

namespace vtx::gui {

AleatoriosPrePage::AleatoriosPrePage(QWidget* parent)
    : ModulePage(2, parent)
{
    buildUnderConstruction({ QStringLiteral("aleatoriospre_memo") });
}

} // namespace vtx::gui
