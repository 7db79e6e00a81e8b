#pragma once
// The Tabuada das Combinações page: tables of binomial coefficients for one value X or for every
// value from X to Y.

#include "gui/pages/ModulePage.h"

class QGroupBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace vtx::gui {

class TabuadaPage : public ModulePage {
    Q_OBJECT
public:
    explicit TabuadaPage(QWidget* parent = nullptr);
    void saveWorkspace(vtx::IniDocument& doc) const override;
    void loadWorkspace(const vtx::IniDocument& doc, int code) override;
    void resetWorkspace() override;
    bool differsFromStart() const override;

    bool runMainAction() override;
    // The page action re-applies the panel of the selected radio.
    void activated() override { applyMode(); }

    // Shows the panel of the selected radio and puts its caption on the group.
    void applyMode();
    void tabuada_gerarExecute();

private:
    QRadioButton* tab_gerax = nullptr;
    QRadioButton* tab_geraxy = nullptr;
    QGroupBox* tab_geral = nullptr;
    QWidget* grupox = nullptr;
    QWidget* grupoxy = nullptr;
    QSpinBox* tab_x = nullptr;
    QSpinBox* tab_xx = nullptr;
    QSpinBox* tab_yy = nullptr;
    QPushButton* tabuadabt_gerar = nullptr;
    BetEditor* tabuada_memo = nullptr;
};

} // namespace vtx::gui
