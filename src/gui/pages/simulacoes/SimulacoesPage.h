#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "simulacoes" module page.
class SimulacoesPage : public ModulePage {
    Q_OBJECT
public:
    explicit SimulacoesPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
