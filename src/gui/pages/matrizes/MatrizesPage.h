#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "matrizes" module page.
class MatrizesPage : public ModulePage {
    Q_OBJECT
public:
    explicit MatrizesPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
