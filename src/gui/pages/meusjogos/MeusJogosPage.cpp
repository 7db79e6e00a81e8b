#include "gui/pages/meusjogos/MeusJogosPage.h"

namespace vtx::gui {

MeusJogosPage::MeusJogosPage(QWidget* parent)
    : ModulePage(14, parent)
{
    buildUnderConstruction({ QStringLiteral("meus_jogos_memo") });
}

} // namespace vtx::gui
