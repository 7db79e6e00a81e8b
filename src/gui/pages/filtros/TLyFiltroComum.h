#pragma once

#include "gui/pages/filtros/TLyFiltro.h"

namespace vtx::gui {

// A filter edited by a comparison and a value.
class TLyFiltroComum : public TLyFiltro {
    Q_OBJECT
public:
    explicit TLyFiltroComum(QWidget* parent = nullptr);
};

} // namespace vtx::gui
