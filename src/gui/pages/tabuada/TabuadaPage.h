#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "tabuada" module page.
class TabuadaPage : public ModulePage {
    Q_OBJECT
public:
    explicit TabuadaPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
