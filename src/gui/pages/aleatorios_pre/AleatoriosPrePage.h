#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "aleatorios_pre" module page.
class AleatoriosPrePage : public ModulePage {
    Q_OBJECT
public:
    explicit AleatoriosPrePage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
