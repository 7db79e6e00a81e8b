#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "editor_matrizes" module page.
class EditorMatrizesPage : public ModulePage {
    Q_OBJECT
public:
    explicit EditorMatrizesPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
