#include "gui/pages/milionaria/MilionariaPage.h"

namespace vtx::gui {

MilionariaPage::MilionariaPage(QWidget* parent)
    : ModulePage(18, parent)
{
    buildUnderConstruction({ QStringLiteral("memo_milionaria") });
}

} // namespace vtx::gui
