#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "jogodecolunas" module page.
class JogoDeColunasPage : public ModulePage {
    Q_OBJECT
public:
    explicit JogoDeColunasPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
