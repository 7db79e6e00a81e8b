#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "estatisticas" module page. Its title and help topic follow the open statistics tab.
class EstatisticasPage : public ModulePage {
    Q_OBJECT
public:
    explicit EstatisticasPage(QWidget* parent = nullptr);

    QString title() const override;
    QString helpTopic() const override;
    // The open statistics tab, 0..17.
    virtual int openTab() const { return 0; }
    virtual QString openTabName() const;
};

} // namespace vtx::gui
