#include "gui/pages/conferencia/ConferenciaPage.h"

namespace vtx::gui {

ConferenciaPage::ConferenciaPage(QWidget* parent)
    : ModulePage(5, parent)
{
    buildUnderConstruction({ QStringLiteral("conferencia_memo") });
}

} // namespace vtx::gui
