#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "combinacoes" module page.
class CombinacoesPage : public ModulePage {
    Q_OBJECT
public:
    explicit CombinacoesPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
