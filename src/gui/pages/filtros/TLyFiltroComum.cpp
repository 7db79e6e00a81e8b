#include "gui/pages/filtros/TLyFiltroComum.h"

namespace vtx::gui {

TLyFiltroComum::TLyFiltroComum(QWidget* parent)
    : TLyFiltro(0, parent)
{
}

} // namespace vtx::gui
