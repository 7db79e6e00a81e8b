#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "impressao_cartoes" module page.
class ImpressaoCartoesPage : public ModulePage {
    Q_OBJECT
public:
    explicit ImpressaoCartoesPage(QWidget* parent = nullptr);
};

} // namespace vtx::gui
