#include "gui/pages/python/PythonPage.h"

namespace vtx::gui {

PythonPage::PythonPage(QWidget* parent)
    : ModulePage(15, parent)
{
    buildUnderConstruction({});
}

} // namespace vtx::gui
