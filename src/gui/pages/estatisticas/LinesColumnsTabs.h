#pragma once

// Colunas Horizontal x Vertical (the most numbers drawn in a house's row and column over a run of
// contests, on the game's grid coloured by its `corgrad`) and Linhas / Colunas da Lotomania (the
// lines and columns that did not come out).

#include "engine/statistics/TColunasHV.h"
#include "engine/statistics/TLinhasColunasLotomania.h"
#include "gui/pages/estatisticas/StatisticsTabFamily.h"

#include <cstdint>
#include <vector>

class QLabel;
class QTableWidget;

namespace vtx::gui {

class LinesColumnsTabs : public StatisticsTabFamily {
    Q_OBJECT
public:
    static constexpr int kColunas = 3;
    static constexpr int kLotomania = 8;

    using StatisticsTabFamily::StatisticsTabFamily;

    QWidget* build(int tab) override;
    void clear(int tab) override;
    ExportacaoAba exportacao(int tab) const override;

    bool gerarColunas();
    bool gerarLotomania();
    // "Exportar Dados PDF" of the Lotomania lines and columns; `file` replaces the save dialog.
    bool exportarPdfLotomania(const QString& file = {});

private:
    QWidget* buildColumns();
    QWidget* buildLotomania();
    // The Colunas grid of the tab's game: the numbers of each horizontal house, white; with the
    // maxima of a run in the extra column and row, coloured.
    void buildColumnsGrid(const ResultadoColunas* result = nullptr, std::uint32_t corGrad = 0);

    QTableWidget* m_columnsGrid = nullptr;
    QLabel* m_columnsLabel = nullptr;
    ResultadoColunas m_columnsResult;

    QTableWidget* m_lotomaniaGrid = nullptr;
    QLabel* m_lotomaniaResult = nullptr;
    ResultadoLotomania m_lotomania;
};

} // namespace vtx::gui
