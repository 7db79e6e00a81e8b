#pragma once

// Ciclo das Dezenas (the cycles of the draw history, the open cycle's missing numbers, the cycle
// lengths) and Dezenas Quentes e Frias (each number's count over the last 10/20/50/100 contests
// beside the count chance alone would give).

#include "engine/statistics/TCicloDezenas.h"
#include "engine/statistics/TQuentesFrias.h"
#include "gui/pages/estatisticas/StatisticsTabFamily.h"

class QComboBox;
class QLabel;
class QTableWidget;

namespace vtx::gui {

class CycleHotColdTabs : public StatisticsTabFamily {
    Q_OBJECT
public:
    using StatisticsTabFamily::StatisticsTabFamily;

    QWidget* build(int tab) override;
    void clear(int tab) override;
    ExportacaoAba exportacao(int tab) const override;
    QAbstractItemView* listaDeDezenas(int tab) const override;
    QStringList selecao(int tab) const override;

    bool gerarCiclo();
    bool gerarQuentesFrias();

private:
    QWidget* buildCycle();
    QWidget* buildHotCold();
    void showHotCold();

    QTableWidget* m_cycleGrid = nullptr;
    QLabel* m_cycleSummary = nullptr;
    QLabel* m_cycleCurrent = nullptr;
    ResultadoCiclos m_cycleResult;

    QTableWidget* m_hotColdGrid = nullptr;
    QComboBox* m_hotColdWindow = nullptr;
    QLabel* m_hotColdSummary = nullptr;
    ResultadoQuentesFrias m_hotColdResult;
    bool m_hotColdShown = false;
};

} // namespace vtx::gui
