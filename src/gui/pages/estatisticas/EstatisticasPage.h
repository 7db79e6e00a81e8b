#pragma once

#include "gui/pages/ModulePage.h"
#include "gui/pages/estatisticas/StatisticsRanges.h"
#include "gui/services/FrequencySource.h"
#include "gui/services/ModuleImport.h"

#include <memory>

class QAbstractItemView;
class QLabel;
class QPagedPaintDevice;
class QPushButton;
class QLineEdit;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace vtx::gui {

class CycleHotColdTabs;
class FrequencyTabs;
class LinesColumnsTabs;
class PatternTabs;
class RegionTab;
class StatisticsTabFamily;
class ZoneTab;
struct ExportacaoAba;

// "Estatísticas": one tab per statistic of the stored draws; a search box and the list of
// statistics (F3) lead to each tab. The page holds the list, the contest ranges and the tab host;
// each family of tabs (FrequencyTabs, PatternTabs, ZoneTab, RegionTab, LinesColumnsTabs,
// CycleHotColdTabs) builds and fills its own tabs. The frequency tab also serves the number
// picker's "Dezenas Mais Saem".
class EstatisticasPage : public ModulePage, public FrequencySource {
    Q_OBJECT
public:
    explicit EstatisticasPage(QWidget* parent = nullptr);
    ~EstatisticasPage() override;

    // Tabs of the page: the 18 statistics of the results base, the cycles and the hot and cold numbers.
    static constexpr int kAbas = statistics::kAbas;
    static constexpr int kAbaCiclo = statistics::kAbaCiclo;
    static constexpr int kAbaQuentesFrias = statistics::kAbaQuentesFrias;

    QString title() const override;
    QString helpTopic() const override;
    // Opening the page: the tutorial "Como funciona?" until it was confirmed once.
    void activated() override;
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
    // "Enviar para Meus Jogos": the selected numbers or groups of the shown tab's list become
    // lines of Meus Jogos (its game set to the tab's game), and Meus Jogos is asked to be shown.
    // False when nothing is selected, Meus Jogos cannot be reached or the user declined.
    bool enviarParaMeusJogos();
    // "Visualizar Lista": the Frequência or Atrasos list in the report preview.
    bool visualizarLista();
    // "Imprimir Gráfico": the shown tab's chart (Frequência, Atrasos, Grupos) on `device`; the
    // pages painted. Without a device the print dialog asks for a printer.
    int imprimirGrafico(QPagedPaintDevice& device);
    void imprimirGraficoNaImpressora();
    // "Exportar Dados PDF" of Região Demarcada, Linhas / Colunas da Lotomania and Zona Premiada;
    // `file` replaces the save dialog.
    bool exportarPdfRegiao(const QString& file = {});
    bool exportarPdfLotomania(const QString& file = {});
    bool exportarPdfZona(const QString& file = {});
    // Where Meus Jogos is found (the main window's pages unless a test sets another lookup).
    void setPageLookup(ModuleImport::PageLookup pages) { m_pages = std::move(pages); }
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
    // Another module should be shown (Meus Jogos after lines were sent to it).
    void abrirModuloSolicitado(int pageIndex);

private:
    // Writes an export table through the save dialog (or to `file`); false when empty or failed,
    // with the table's empty message shown for an empty table.
    bool exportar(const ExportacaoAba& e, const QString& file);
    // The pop-up menu of a list of numbers or groups: copy and send to Meus Jogos.
    void addListMenu(QAbstractItemView* list);

    QLineEdit* m_search;
    QWidget* m_listPanel;
    QTreeWidget* m_catalogue;
    QLabel* m_info;
    QTabWidget* m_tabs = nullptr;

    std::unique_ptr<StatisticsRanges> m_ranges;
    std::unique_ptr<FrequencyTabs> m_frequency;
    std::unique_ptr<PatternTabs> m_patterns;
    std::unique_ptr<ZoneTab> m_zone;
    std::unique_ptr<RegionTab> m_region;
    std::unique_ptr<LinesColumnsTabs> m_linesColumns;
    std::unique_ptr<CycleHotColdTabs> m_cycles;
    // The family that owns each tab (none for a tab still in construction).
    StatisticsTabFamily* m_familyOf[kAbas] = {};
    ModuleImport::PageLookup m_pages;
};

} // namespace vtx::gui
