#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "milionaria" module page.
class MilionariaPage : public ModulePage {
    Q_OBJECT
public:
    explicit MilionariaPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
