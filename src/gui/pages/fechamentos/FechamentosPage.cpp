#include "gui/pages/fechamentos/FechamentosPage.h"

namespace vtx::gui {

FechamentosPage::FechamentosPage(QWidget* parent)
    : ModulePage(17, parent)
{
    buildUnderConstruction({ QStringLiteral("memo_fechamento") });
}

} // namespace vtx::gui
