#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "conferencia" module page.
class ConferenciaPage : public ModulePage {
    Q_OBJECT
public:
    explicit ConferenciaPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
