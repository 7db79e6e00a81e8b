#pragma once

// The per-contest pattern tabs (Soma das Dezenas, Pares / Ímpares, Sequências, Inversos, Primos,
// Fibonacci, Múltiplos, Linhas and Colunas Regionais, Resultados Anteriores): the contests grid,
// the totals grid with each count's share, their orders, the divisor of Múltiplos and the totals
// export.

#include "engine/statistics/TPadroesEstatistica.h"
#include "gui/pages/estatisticas/StatisticsTabFamily.h"

#include <QString>

#include <vector>

class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;

namespace vtx::gui {

class PatternTabs : public StatisticsTabFamily {
    Q_OBJECT
public:
    using StatisticsTabFamily::StatisticsTabFamily;

    static bool isPatternTab(int tab);
    static MedidaPadrao medidaDaAba(int tab);

    QWidget* build(int tab) override;
    void clear(int tab) override;
    ExportacaoAba exportacao(int tab) const override;
    QAbstractItemView* listaDeDezenas(int tab) const override;
    QStringList selecao(int tab) const override;

    bool gerar(int tab);
    // The totals grid of a pattern tab (the second export of those tabs). False when `tab` is no
    // pattern tab.
    bool totais(int tab, ExportacaoAba& out) const;

Q_SIGNALS:
    // "Exportar Totais ..." was pressed on `tab`.
    void exportarTotaisPedido(int tab);

private:
    struct PatternTab {
        QSpinBox* divisor = nullptr;
        QComboBox* order1 = nullptr;
        QComboBox* order2 = nullptr;
        QTableWidget* contests = nullptr;
        QTableWidget* totals = nullptr;
        QLabel* result = nullptr;
        std::vector<LinhaPadrao> rows;
        std::vector<TotalPadrao> sums;
    };
    void renameForDivisor(int tab, int divisor);
    int divisorOf(int tab) const;

    PatternTab m_tabs[statistics::kAbas];
};

} // namespace vtx::gui
