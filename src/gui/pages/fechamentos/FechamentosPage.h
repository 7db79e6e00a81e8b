#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "fechamentos" module page.
class FechamentosPage : public ModulePage {
    Q_OBJECT
public:
    explicit FechamentosPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
