#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "super_7" module page.
class SuperSetePage : public ModulePage {
    Q_OBJECT
public:
    explicit SuperSetePage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
