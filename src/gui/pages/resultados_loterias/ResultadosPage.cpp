#include "gui/pages/resultados_loterias/ResultadosPage.h"

namespace vtx::gui {

ResultadosPage::ResultadosPage(QWidget* parent)
    : ModulePage(kResultsPage, parent)
{
    buildUnderConstruction({});
}

} // namespace vtx::gui
