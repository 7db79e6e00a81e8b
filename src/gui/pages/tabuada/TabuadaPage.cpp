#include "gui/pages/tabuada/TabuadaPage.h"

namespace vtx::gui {

TabuadaPage::TabuadaPage(QWidget* parent)
    : ModulePage(12, parent)
{
    buildUnderConstruction({ QStringLiteral("tabuada_memo") });
}

} // namespace vtx::gui
