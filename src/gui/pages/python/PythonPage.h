#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "python" module page.
class PythonPage : public ModulePage {
    Q_OBJECT
public:
    explicit PythonPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
