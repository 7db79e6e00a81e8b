#pragma once

#include "gui/pages/ModulePage.h"
#include "gui/pages/resultados_loterias/ResultadosReports.h"

#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QDataWidgetMapper;
class QLabel;
class QSqlTableModel;
class QTabBar;
class QTableView;

namespace vtx::gui {

class TFormResultadosGrid;
class ResultadosNavigator;
class ResultadosRecordForm;

// The "resultados_loterias" module page: the stored draws of one game per tab, browsed in a grid,
// edited through the record form (ResultadosRecordForm) and the navigator, searched, deleted and
// updated from the results service. The page owns the tabs, the editable query, the grid and the
// record state (ResultadosPage.cpp: building, tabs and query; ResultadosPageEditing.cpp: saving,
// adding, deleting, searching); the record editors are ResultadosRecordForm's, the printed and
// exported forms ResultadosReports'.
class ResultadosPage : public ModulePage {
    Q_OBJECT
public:
    static constexpr int kTabCount = 10;
    // Caption of a tab: "Mega Sena", "Dupla Sena 1", "Dupla Sena 2", "Lotofácil", "Lotomania",
    // "Quina", "TimeMania", "Dia de Sorte", "Super Sete", "Milionária".
    static QString tabCaption(int tab);

    enum class RecordState { Browse, Edit, Insert };

    explicit ResultadosPage(QWidget* parent = nullptr);
    ~ResultadosPage() override;

    // Selects a game tab. The tab change runs when the page is shown (activated()), or at once when
    // the page has already opened its query.
    void selectTab(int tab);
    int currentTab() const;
    // Index of the contest-order box (0 ascending, 1 descending), kept in "ordem_concurso". A value
    // outside the box's entries shows ascending and is handed back unchanged until the user picks.
    void setContestOrder(int order);
    int contestOrder() const;

    // Opening the page: runs the tab change.
    void activated() override;

    // The update dialog of the results service, opened modally by "Atualizar Resultados". The
    // page reopens its query when it returns. Unset: the button does nothing.
    std::function<void(QWidget* owner)> openUpdateDialog;
    // Opens an exported PDF with the desktop's viewer; tests replace it.
    std::function<void(const QString& file)> openExportedFile;

    // The page's handlers, callable by the main window and by tests.
    void resultados_geralChange();
    void comb_ordemconcursoChange();
    void jgos_resultados_add();
    void jgos_resultados_delete();
    void jgos_resultados_deleteall();
    void jgos_resultados_atualiza();
    void jgos_resultados_busca();
    void jgos_resultados_visualizaimpressao();
    void jgos_resultados_print();
    // PDF export of the tab's table. The results export passes the rows it chose (contests
    // first..last) and may mark a file name, which the save dialog then proposes; without a mark
    // the dialog starts in "Jogos Exportados" of the documents folder. False when nothing was
    // written (cancelled or failed).
    bool jgos_resultados_exportpdf(const QString& markedFile = {}, int first = 0, int last = -1);
    // "Exportar": the contest range and the form (complete PDF, or the contest, date and numbers
    // columns as PDF, spreadsheet, HTML or text). `choice` and `file` replace the dialog (tests):
    // 0 complete PDF, 1 PDF, 2 XLS, 3 HTML, 4 TXT.
    bool jgos_exportar_geralExecute(int choice = -1, int first = 0, int last = 0, const QString& file = {});

    // Navigator: post runs the save check first; both return false when nothing changed.
    bool post();
    void cancel();
    RecordState recordState() const { return m_state; }

    QString currentTable() const { return m_table; }
    QSqlTableModel* query() const { return m_model; }
    // Contest of the current record, 0 when none.
    int currentContest() const;
    int currentRow() const;
    QList<TFormResultadosGrid*> prizeRows() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    QAction* makeAction(const QString& name, const QString& caption, const QString& hint = {});
    QSqlDatabase database(bool* ok = nullptr);
    void openQuery(int keepContest = 0);
    void closeQuery();
    void goToRow(int row);
    void refreshState();
    void updateTotal();
    void markEdited();
    int rowOfContest(int contest) const;
    void showDatabaseError(const QString& text);

    QTabBar* m_tabs = nullptr;
    QTableView* m_grid = nullptr;
    QSqlTableModel* m_model = nullptr;
    QDataWidgetMapper* m_mapper = nullptr;
    ResultadosRecordForm* m_form = nullptr;
    QComboBox* m_order = nullptr;
    QLabel* m_total = nullptr;
    ResultadosNavigator* m_nav = nullptr;

    QAction* m_add = nullptr;
    QAction* m_delete = nullptr;
    QAction* m_deleteAll = nullptr;
    QAction* m_update = nullptr;
    QAction* m_preview = nullptr;
    QAction* m_print = nullptr;
    QAction* m_export = nullptr;
    QAction* m_exportPdf = nullptr;
    QAction* m_search = nullptr;

    QString m_table;
    QString m_caption;
    RecordState m_state = RecordState::Browse;
    int m_orderSetting = 0;
    bool m_populating = false;
    bool m_activatedOnce = false;
    ResultadosReports m_reports { this, openExportedFile };
};

} // namespace vtx::gui
