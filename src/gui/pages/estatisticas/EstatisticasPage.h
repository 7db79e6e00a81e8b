#pragma once

#include "gui/pages/ModulePage.h"
#include "gui/services/FrequencySource.h"

#include <vector>

class QButtonGroup;
class QCheckBox;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class QTreeWidget;
class QWidget;

#include "engine/statistics/JogoEstatistica.h"
#include "engine/statistics/ListaDezenas.h"
#include "engine/statistics/TOcorrenciaDezenas.h"
#include "engine/statistics/TPadroesEstatistica.h"
#include "engine/statistics/TZonaPremiada.h"
#include "engine/statistics/TRegiaoDemarcada.h"
#include "engine/statistics/TLinhasColunasLotomania.h"
#include "engine/statistics/TColunasHV.h"
#include "engine/statistics/TGruposDezenas.h"

#include <map>
#include "engine/statistics/TSorteiosEstatistica.h"
#include "engine/statistics/TCicloDezenas.h"
#include "engine/statistics/TQuentesFrias.h"

#include <memory>

namespace vtx::gui {

// "Estatísticas": one tab per statistic of the stored draws; a search box and the list of
// statistics (F3) lead to each tab. The frequency tab also serves the number picker's "Dezenas Mais
// Saem".
class EstatisticasPage : public ModulePage, public FrequencySource {
    Q_OBJECT
public:
    explicit EstatisticasPage(QWidget* parent = nullptr);
    ~EstatisticasPage() override;

    // Tabs of the page: the 18 statistics of the results base, the cycles and the hot and cold numbers.
    static constexpr int kAbas = 20;
    static constexpr int kAbaCiclo = 18;
    static constexpr int kAbaQuentesFrias = 19;

    QString title() const override;
    QString helpTopic() const override;
    bool toggleListPanel() override;
    bool hideListPanel() override;
    void resetWorkspace() override;
    // The open statistics tab, 0..19.
    virtual int openTab() const;
    virtual QString openTabName() const;
    void showTab(int tab);

    // The statistics list: every entry (empty text) or those whose name or terms hold the text.
    void NomeEstatisticasKeyPress(const QString& text);
    void NxGridListaEstatisticasCellDblClick(int row);
    bool listShown() const;

    // A tab's contest range from the stored draws of its game.
    void refreshRange(int tab);
    bool jgos_est_gerarExecute();
    bool jgos_atraso_gerarExecute();
    bool jgos_grupo_gerarExecute();
    bool jgos_est_colunasgerarExecute();
    bool jgos_processar_ocorrenciaExecute();
    // The per-contest pattern tabs (Soma das Dezenas, Pares / Ímpares ... Resultados Anteriores).
    bool gerarPadrao(int tab);
    // Zona Premiada Mega Sena: each draw's place among all combinations, counted per interval.
    bool gerarZona();
    // The file of the combinations of the listed position intervals. False when refused or failed.
    bool gravarPosicionado(const QString& file);
    void adicionarIntervalo(qint64 inicio, qint64 fim);
    // Linhas / Colunas da Lotomania (Não Saem).
    bool gerarLotomania();
    // Região Demarcada: boxes painted in the chosen colour, counted per draw and per region.
    void pintarCaixa(int box);
    bool gerarRegiao();
    void limparRegiao();
    // "Incluir Ánalise Concurso Completo" of the region report.
    bool incluirAnaliseCompleta() const;
    bool salvarEstudo(const QString& file);
    // Ciclo das Dezenas and Dezenas Quentes e Frias.
    bool gerarCiclo();
    bool gerarQuentesFrias();
    // Empties what a tab shows (its game changed or the workspace was reset).
    void limparAba(int tab);
    bool abrirEstudo(const QString& file);
    // "Exportar ...": the shown tab's results as a table file (spreadsheet, CSV, HTML, PDF or text).
    // `file` replaces the save dialog. False when there is nothing to export or it failed.
    bool exportarAbaAtual(const QString& file = {});
    // The totals grid of a pattern tab (the second export of those tabs).
    bool exportarTotais(int tab, const QString& file = {});
    void bt_abrir_fileClick();
    // "Copiar": the numbers (Frequência, Atrasos) or groups (Grupos) of the selected rows of the
    // shown tab's list go to the clipboard. False when no row is selected.
    bool jgos_popmenuestExecute();
    void jgos_est_ordgeralExecute();
    void jgos_atraso_geralExecute();
    void ordenar_ocorrenciaChange();

    // FrequencySource
    int game() const override;
    int draw() const override;
    bool isEmpty() const override;
    bool orderedByNumber() const override;
    void orderByFrequency() override;
    QList<int> numbers() const override;

Q_SIGNALS:
    // The game has no stored draws and the user asked to update them.
    void atualizarResultadosSolicitado(int game);
    // The page title changed (another tab was opened, also from the statistics list).
    void tituloAlterado(const QString& titulo);

private:
    struct RangeBoxes {
        QComboBox* game = nullptr;
        QSpinBox* first = nullptr;
        QSpinBox* last = nullptr;
    };
    QWidget* buildFrequencyTab();
    QWidget* buildDelayTab();
    QWidget* buildGroupsTab();
    QWidget* buildColumnsTab();
    QWidget* buildOccurrenceTab();
    QWidget* buildPatternTab(int tab);
    QWidget* buildZoneTab();
    QWidget* buildLotomaniaTab();
    QWidget* buildRegionTab();
    QWidget* buildCycleTab();
    QWidget* buildHotColdTab();
    void showHotCold();
    void rebuildRegionBoard(const std::map<int, std::string>& colours = {});
    // The Colunas grid of the tab's game: the numbers of each horizontal house, white; with the
    // maxima of a run in the extra column and row, coloured.
    void buildColumnsGrid(const vtx::ResultadoColunas* result = nullptr, std::uint32_t corGrad = 0);
    // The settings of a tab's game (without reading draws); false for the custom game.
    bool gameOfTab(int tab, vtx::JogoEstatistica& jogo, int* coluna = nullptr) const;
    QWidget* rangeRow(QWidget* parent, int tab, const char* game, const char* first, const char* last);
    // The draws of a tab's game and range after the shared checks (the bar limit when `bars` > 0,
    // the empty base with its update question); false (with the message shown) when refused.
    bool drawsOfTab(int tab, int bars, vtx::JogoEstatistica& jogo, std::vector<vtx::SorteioEstatistica>& list);
    // The same, held for the statistics that read masks.
    bool readDraws(int tab, int bars, std::vector<int>* firstLast, vtx::JogoEstatistica& jogo,
        std::unique_ptr<vtx::TSorteiosEstatistica>& draws);
    void showRows(QTreeWidget* list, const std::vector<vtx::LinhaDezena>& rows);
    // Writes an export table through the save dialog (or to `file`); false when empty or failed,
    // with `vazio` shown for an empty table.
    bool exportar(const vtx::TabelaExportacao& t, bool empty, const vtx::MensagemEstatistica& vazio, const QString& file);

    QLineEdit* m_search;
    QWidget* m_listPanel;
    QTreeWidget* m_catalogue;
    QLabel* m_info;
    QTabWidget* m_tabs = nullptr;
    RangeBoxes m_ranges[kAbas];

    QSpinBox* m_freqBars = nullptr;
    QButtonGroup* m_freqKind = nullptr;
    QComboBox* m_freqOrder = nullptr;
    QTreeWidget* m_freqList = nullptr;
    QChartView* m_freqChart = nullptr;

    QSpinBox* m_delayBars = nullptr;
    QComboBox* m_delayOrder = nullptr;
    QTreeWidget* m_delayList = nullptr;
    QChartView* m_delayChart = nullptr;

    QSpinBox* m_groupSize = nullptr;
    QButtonGroup* m_groupLimit = nullptr;
    QTreeWidget* m_groupList = nullptr;
    QChartView* m_groupChart = nullptr;

    QTableWidget* m_columnsGrid = nullptr;
    QLabel* m_columnsLabel = nullptr;

    QLineEdit* m_occurrenceFile = nullptr;
    QComboBox* m_occurrenceOrder = nullptr;
    QTableWidget* m_occurrenceGrid = nullptr;

    std::vector<vtx::LinhaDezena> m_freqRows;
    std::vector<vtx::LinhaDezena> m_delayRows;
    std::vector<vtx::LinhaOcorrencia> m_occurrenceRows;

    struct PatternTab {
        QSpinBox* divisor = nullptr;
        QComboBox* order1 = nullptr;
        QComboBox* order2 = nullptr;
        QTableWidget* contests = nullptr;
        QTableWidget* totals = nullptr;
        QLabel* result = nullptr;
        std::vector<vtx::LinhaPadrao> rows;
        std::vector<vtx::TotalPadrao> sums;
    };
    PatternTab m_patterns[kAbas];

    QComboBox* m_zoneSets = nullptr;
    QTableWidget* m_zonePositions = nullptr;
    QTableWidget* m_zoneIntervals = nullptr;
    QChartView* m_zoneChart = nullptr;
    QTableWidget* m_fileIntervals = nullptr;
    QLineEdit* m_zoneFile = nullptr;
    QSpinBox* m_zoneFrom = nullptr;
    QSpinBox* m_zoneTo = nullptr;
    std::vector<vtx::IntervaloPosicao> m_intervals;

    QComboBox* m_regionColour = nullptr;
    QWidget* m_regionBoard = nullptr;
    std::vector<vtx::CaixaRegiao> m_regionBoxes;
    vtx::ResultadoRegiao m_regionResult;
    std::vector<vtx::Regiao> m_regionList;
    QCheckBox* m_regionFullAnalysis = nullptr;
    QTableWidget* m_regionRows = nullptr;
    QTableWidget* m_regionTotals = nullptr;

    std::vector<vtx::LinhaGrupo> m_groupRows;
    vtx::ResultadoColunas m_columnsResult;
    QString m_occurrenceSource;
    std::vector<vtx::LinhaLotomania> m_lotomaniaRows;
    vtx::ResultadoZona m_zoneResult;
    int m_rangeFirst[kAbas] = {};
    int m_rangeLast[kAbas] = {};

    QTableWidget* m_cycleGrid = nullptr;
    QLabel* m_cycleSummary = nullptr;
    QLabel* m_cycleCurrent = nullptr;
    vtx::ResultadoCiclos m_cycleResult;

    QTableWidget* m_hotColdGrid = nullptr;
    QComboBox* m_hotColdWindow = nullptr;
    QLabel* m_hotColdSummary = nullptr;
    vtx::ResultadoQuentesFrias m_hotColdResult;
    bool m_hotColdShown = false;

    QTableWidget* m_lotomaniaGrid = nullptr;
    QLabel* m_lotomaniaResult = nullptr;
};

} // namespace vtx::gui
