#pragma once

// Frequência, Atrasos, Grupos and Ocorrência: the lists of numbers and groups with their charts,
// their orders, the copy of the selected rows, and the frequency list the number picker's "Dezenas
// Mais Saem" reads. Frequência and Atrasos are one kind of tab (a bar limit, a list, a bar chart)
// built and filled by the same code.

#include "engine/statistics/ListaDezenas.h"
#include "engine/statistics/TGruposDezenas.h"
#include "engine/statistics/TOcorrenciaDezenas.h"
#include "gui/pages/estatisticas/StatisticsTabFamily.h"

#include <QList>
#include <QString>

#include <vector>

class QButtonGroup;
class QPagedPaintDevice;
class QChartView;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QTableWidget;
class QTreeWidget;

namespace vtx::gui {

class FrequencyTabs : public StatisticsTabFamily {
    Q_OBJECT
public:
    static constexpr int kFrequencia = 0;
    static constexpr int kAtrasos = 1;
    static constexpr int kGrupos = 2;
    static constexpr int kOcorrencia = 5;

    using StatisticsTabFamily::StatisticsTabFamily;

    QWidget* build(int tab) override;
    void clear(int tab) override;
    ExportacaoAba exportacao(int tab) const override;
    QAbstractItemView* listaDeDezenas(int tab) const override;
    // Frequência and Atrasos: one line of the selected numbers; Grupos: one line per group;
    // Ocorrência: one line of the selected numbers.
    QStringList selecao(int tab) const override;
    // A list with results keeps its range when its tab is opened again.
    bool keepsRange(int tab) const;
    // The frequency controls back to their first state.
    void resetControls();

    // Frequência or Atrasos.
    bool gerarBarras(int tab);
    // The list of Frequência or Atrasos in the order of its box.
    void ordenarBarras(int tab);
    bool gerarGrupos();
    void escolherArquivo();
    bool processarOcorrencia();
    void ordenarOcorrencia();
    // The numbers (Frequência, Atrasos) or groups (Grupos) of the selected rows of `tab`'s list go
    // to the clipboard. False when no row is selected.
    bool copiarSelecao(int tab);
    // The Frequência or Atrasos list in the report preview, from which it prints. False (with
    // "Sem Concursos") when the list is empty.
    bool visualizarLista(int tab);
    // The chart of Frequência, Atrasos or Grupos on one landscape page of `device`; the pages
    // painted, 0 (with "Sem Concursos") when its list is empty.
    int imprimirGrafico(int tab, QPagedPaintDevice& device);

    // What the number picker reads.
    bool frequencyEmpty() const { return m_bars[0].rows.empty(); }
    bool frequencyByNumber() const;
    void orderFrequencyByCount();
    QList<int> frequencyNumbers() const;

private:
    // Frequência (index 0) or Atrasos (index 1).
    struct BarsTab {
        QSpinBox* bars = nullptr;
        QButtonGroup* kind = nullptr; // "mais saem" / "menos saem", Frequência only
        QComboBox* order = nullptr;
        QTreeWidget* list = nullptr;
        QChartView* chart = nullptr;
        std::vector<LinhaDezena> rows;
    };
    struct BarsNames {
        const char *game, *first, *last, *bars, *order, *generate, *list, *chart;
        const char* valueHeader; // the list's second column and the order box's second item
        const char* valueOrder;
        bool withKind;
    };
    QWidget* buildBars(int tab, const BarsNames& names);
    QWidget* buildGroups();
    QWidget* buildOccurrence();
    QTreeWidget* listOf(int tab) const;

    BarsTab m_bars[2];

    QSpinBox* m_groupSize = nullptr;
    QButtonGroup* m_groupLimit = nullptr;
    QTreeWidget* m_groupList = nullptr;
    QChartView* m_groupChart = nullptr;
    std::vector<LinhaGrupo> m_groupRows;

    QLineEdit* m_occurrenceFile = nullptr;
    QComboBox* m_occurrenceOrder = nullptr;
    QTableWidget* m_occurrenceGrid = nullptr;
    std::vector<LinhaOcorrencia> m_occurrenceRows;
    QString m_occurrenceSource;
};

} // namespace vtx::gui
