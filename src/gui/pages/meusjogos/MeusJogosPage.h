#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "meusjogos" module page.
class MeusJogosPage : public ModulePage {
    Q_OBJECT
public:
    explicit MeusJogosPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
