#pragma once

#include "gui/pages/filtros/TLyFiltro.h"

namespace vtx::gui {

// A filter edited by a comparison, a value and an item (the divisor of "Múltiplos X").
class TLyFiltroItens : public TLyFiltro {
    Q_OBJECT
public:
    explicit TLyFiltroItens(QWidget* parent = nullptr);
};

} // namespace vtx::gui
