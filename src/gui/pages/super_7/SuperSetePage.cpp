#include "gui/pages/super_7/SuperSetePage.h"

namespace vtx::gui {

SuperSetePage::SuperSetePage(QWidget* parent)
    : ModulePage(16, parent)
{
    buildUnderConstruction({ QStringLiteral("memo_super7") });
}

} // namespace vtx::gui
