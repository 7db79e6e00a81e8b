#include "gui/pages/matrizes/MatrizesPage.h"

namespace vtx::gui {

MatrizesPage::MatrizesPage(QWidget* parent)
    : ModulePage(4, parent)
{
    buildUnderConstruction({ QStringLiteral("matrizes_memo") });
}

} // namespace vtx::gui
