#include "gui/pages/editor_matrizes/EditorMatrizesPage.h"

namespace vtx::gui {

EditorMatrizesPage::EditorMatrizesPage(QWidget* parent)
    : ModulePage(10, parent)
{
    buildUnderConstruction({ QStringLiteral("editmat_memo") });
}

} // namespace vtx::gui
