#pragma once

#include "gui/pages/ModulePage.h"

namespace vtx::gui {

// The "resultados_loterias" module page: one tab per game, and the contest order the program keeps
// in "ordem_concurso".
class ResultadosPage : public ModulePage {
    Q_OBJECT
public:
    explicit ResultadosPage(QWidget* parent = nullptr);

    // Game tab: 0 Mega Sena, 1 Dupla Sena 1, 2 Dupla Sena 2, 3 Lotofácil, 4 Lotomania, 5 Quina,
    // 6 TimeMania, 7 Dia de Sorte.
    void selectTab(int tab) { m_tab = tab; }
    int currentTab() const { return m_tab; }
    // Index of the contest-order box.
    void setContestOrder(int order) { m_order = order; }
    int contestOrder() const { return m_order; }

private:
    int m_tab = 0;
    int m_order = 0;
};

} // namespace vtx::gui
