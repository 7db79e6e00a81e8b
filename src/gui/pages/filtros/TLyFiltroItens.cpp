#include "gui/pages/filtros/TLyFiltroItens.h"

namespace vtx::gui {

TLyFiltroItens::TLyFiltroItens(QWidget* parent)
    : TLyFiltro(2, parent)
{
}

} // namespace vtx::gui
