#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "filtros" module page.
class FiltrosPage : public ModulePage {
    Q_OBJECT
public:
    explicit FiltrosPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
