#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "aleatorios" module page.
class AleatoriosPage : public ModulePage {
    Q_OBJECT
public:
    explicit AleatoriosPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
