#include "gui/pages/jogodecolunas/JogoDeColunasPage.h"

namespace vtx::gui {

JogoDeColunasPage::JogoDeColunasPage(QWidget* parent)
    : ModulePage(13, parent)
{
    buildUnderConstruction({ QStringLiteral("memo_jgocolunas") });
}

} // namespace vtx::gui
