#include "gui/pages/filtros/FiltrosPage.h"

namespace vtx::gui {

FiltrosPage::FiltrosPage(QWidget* parent)
    : ModulePage(7, parent)
{
    buildUnderConstruction({ QStringLiteral("filtro_memo") });
}

} // namespace vtx::gui
