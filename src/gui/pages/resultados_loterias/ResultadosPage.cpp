// The results page's building, tabs, contest order, query and grid, and the report actions handed
// to ResultadosReports. Its record handlers (save, cancel, add, delete, search) are in
// ResultadosPageEditing.cpp.

#include "gui/pages/resultados_loterias/ResultadosPage.h"

#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "gui/pages/resultados_loterias/ResultadosDelegate.h"
#include "gui/pages/resultados_loterias/ResultadosNavigator.h"
#include "gui/pages/resultados_loterias/ResultadosPageSupport.h"
#include "gui/pages/resultados_loterias/ResultadosRecordForm.h"
#include "gui/services/AppContext.h"

#include <QAction>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace vtx::gui {

namespace {

// Indexed by tab number in tab bar order. The caption also names the tab's section in config.ini,
// where the table and row colour are read.
constexpr const char* kCaptions[ResultadosPage::kTabCount] = { "Mega Sena", "Dupla Sena 1", "Dupla Sena 2",
    "Lotofácil", "Lotomania", "Quina", "TimeMania", "Dia de Sorte", "Super Sete", "Milionária" };

} // namespace

using namespace resultados;

QList<TFormResultadosGrid*> ResultadosPage::prizeRows() const
{
    return m_form->rows();
}

QString ResultadosPage::tabCaption(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return {};
    return QString::fromUtf8(kCaptions[tab]);
}

ResultadosPage::ResultadosPage(QWidget* parent)
    : ModulePage(kResultsPage, parent)
{
    // The default shows an exported file with the desktop's handler for its type. Because it is a
    // member, it can be reassigned after construction.
    openExportedFile = [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    buildUi();
    // This must run after buildUi, because it enables the actions and navigator that buildUi
    // creates.
    refreshState();
}

ResultadosPage::~ResultadosPage()
{
    // Frees the model and its selection model while the grid and mapper still exist.
    closeQuery();
}

QAction* ResultadosPage::makeAction(const QString& name, const QString& caption, const QString& hint)
{
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    if (!hint.isEmpty())
        a->setToolTip(hint);
    return a;
}

void ResultadosPage::buildUi()
{
    // Toolbar. The captions break their two words over two lines.
    auto* toolbar = new QHBoxLayout;
    m_add = makeAction(QStringLiteral("jgos_resultados_add"), QStringLiteral("Adicionar\nResultado"));
    m_delete = makeAction(QStringLiteral("jgos_resultados_delete"), QStringLiteral("Deletar\nResultado"));
    m_deleteAll
        = makeAction(QStringLiteral("jgos_resultados_deleteall"), QStringLiteral("Apagar Todos\nResultados"));
    m_update
        = makeAction(QStringLiteral("jgos_resultados_atualiza"), QStringLiteral("Atualizar\nResultados"));
    m_preview = makeAction(
        QStringLiteral("jgos_resultados_visualizaimpressao"), QStringLiteral("Visualizar\nImpressão"));
    m_print = makeAction(QStringLiteral("jgos_resultados_print"), QStringLiteral("Imprimir"));
    m_export = makeAction(QStringLiteral("jgos_exportar_geral"), QStringLiteral("Exportar"));
    m_exportPdf = makeAction(QStringLiteral("jgos_resultados_exportpdf"), QStringLiteral("Exportar PDF"));
    m_search = makeAction(
        QStringLiteral("jgos_resultados_busca"), QStringLiteral("Buscar"), QStringLiteral("Buscar concurso"));
    // Only these seven actions get toolbar buttons. m_search gets its button in the order row, and
    // m_exportPdf gets no button here.
    for (QAction* a : { m_add, m_delete, m_deleteAll, m_update, m_preview, m_print, m_export }) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("bt_") + a->objectName());
        b->setDefaultAction(a);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // A common least width, never narrower than the caption: a small window scrolls the page.
        b->setStyleSheet(QStringLiteral("min-width: 64px;"));
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        toolbar->addWidget(b);
    }
    toolbar->addStretch(1);
    pageLayout()->addLayout(toolbar);

    // Lambdas let the handlers be called with their default arguments, such as the export range,
    // which a direct member connection would not allow.
    connect(m_add, &QAction::triggered, this, [this] { jgos_resultados_add(); });
    connect(m_delete, &QAction::triggered, this, [this] { jgos_resultados_delete(); });
    connect(m_deleteAll, &QAction::triggered, this, [this] { jgos_resultados_deleteall(); });
    connect(m_update, &QAction::triggered, this, [this] { jgos_resultados_atualiza(); });
    connect(m_preview, &QAction::triggered, this, [this] { jgos_resultados_visualizaimpressao(); });
    connect(m_print, &QAction::triggered, this, [this] { jgos_resultados_print(); });
    connect(m_exportPdf, &QAction::triggered, this, [this] { jgos_resultados_exportpdf(); });
    connect(m_search, &QAction::triggered, this, [this] { jgos_resultados_busca(); });
    connect(m_export, &QAction::triggered, this, [this] { jgos_exportar_geralExecute(); });

    auto* body = new QHBoxLayout;
    pageLayout()->addLayout(body, 1);

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("resultados_grid"));
    // The grid is read-only; records are changed through the side form, which the mapper binds to
    // the current row.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    // Key and mouse events of both the grid and its viewport reach this page's eventFilter.
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    // The grid and the side panel share the width 3 to 2.
    body->addWidget(m_grid, 3);

    auto* side = new QVBoxLayout;
    body->addLayout(side, 2);

    m_form = new ResultadosRecordForm(this);
    side->addWidget(m_form, 1);
    connect(m_form, &ResultadosRecordForm::edited, this, [this] { markEdited(); });

    m_nav = new ResultadosNavigator(this);
    side->addWidget(m_nav);
    // A pending insert or edit is posted before moving, and a failed post cancels the move. An
    // out-of-range target is ignored: Prior on row 0 gives -1, and Last with no rows gives -1.
    connect(m_nav, &ResultadosNavigator::moveRequested, this, [this](ResultadosNavigator::Move which) {
        if (!m_model)
            return;
        if (m_state != RecordState::Browse && !post())
            return;
        const int count = m_model->rowCount();
        const int row = currentRow();
        int target = row;
        switch (which) {
        case ResultadosNavigator::First:
            target = 0;
            break;
        case ResultadosNavigator::Prior:
            target = row - 1;
            break;
        case ResultadosNavigator::Next:
            target = row + 1;
            break;
        case ResultadosNavigator::Last:
            target = count - 1;
        }
        if (target >= 0 && target < count)
            goToRow(target);
    });
    connect(m_nav, &ResultadosNavigator::postRequested, this, [this] { post(); });
    connect(m_nav, &ResultadosNavigator::cancelRequested, this, [this] { cancel(); });

    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(new QLabel(QStringLiteral("Ordem dos Concursos:"), this));
    m_order = new QComboBox(this);
    m_order->setObjectName(QStringLiteral("comb_ordemconcurso"));
    m_order->addItem(QStringLiteral("CRESCENTE (A -> Z)"));
    m_order->addItem(QStringLiteral("DECRESCENTE (Z -> A)"));
    orderRow->addWidget(m_order, 1);
    auto* searchButton = new QToolButton(this);
    searchButton->setObjectName(QStringLiteral("bt_concurso"));
    searchButton->setDefaultAction(m_search);
    searchButton->setToolTip(QStringLiteral("Buscar concurso"));
    orderRow->addWidget(searchButton);
    side->addLayout(orderRow);
    // Programmatic changes made with m_populating set are ignored here. The choice is remembered
    // even before the first activation, but the query only reopens after it.
    connect(m_order, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_populating)
            return;
        m_orderSetting = index;
        if (m_activatedOnce)
            comb_ordemconcursoChange();
    });

    m_total = new QLabel(this);
    m_total->setObjectName(QStringLiteral("lblTotalResultados"));
    side->addWidget(m_total);

    m_tabs = new QTabBar(this);
    m_tabs->setObjectName(QStringLiteral("resultados_geral"));
    m_tabs->setShape(QTabBar::RoundedSouth);
    m_tabs->setExpanding(false);
    for (int t = 0; t < kTabCount; ++t)
        m_tabs->addTab(tabCaption(t));
    pageLayout()->addWidget(m_tabs);
    // Tab changes before the first activation do nothing; activated() loads the tab then.
    connect(m_tabs, &QTabBar::currentChanged, this, [this] {
        if (m_activatedOnce)
            resultados_geralChange();
    });

    m_mapper = new QDataWidgetMapper(this);
    // Edits stay in the form editors until they are submitted by hand, so leaving a record without
    // posting loses them.
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    m_mapper->setItemDelegate(new ResultadosDelegate(m_mapper));

    updateTotal();
}

// --- tab, order and query -----------------------------------------------------------------------

void ResultadosPage::selectTab(int tab)
{
    if (tab >= 0 && tab < kTabCount)
        m_tabs->setCurrentIndex(tab);
}

int ResultadosPage::currentTab() const
{
    return m_tabs->currentIndex();
}

void ResultadosPage::setContestOrder(int order)
{
    m_orderSetting = order;
    m_populating = true;
    // Any value other than 1 shows ascending, while contestOrder() still returns the value as it
    // was given.
    m_order->setCurrentIndex(order == 1 ? 1 : 0);
    m_populating = false;
    if (m_activatedOnce && m_model)
        comb_ordemconcursoChange();
}

int ResultadosPage::contestOrder() const
{
    return m_orderSetting;
}

void ResultadosPage::activated()
{
    // From now on, tab and order changes reload the query at once.
    m_activatedOnce = true;
    resultados_geralChange();
}

void ResultadosPage::resultados_geralChange()
{
    // Closing the query drops a record still being added or edited.
    if (m_state != RecordState::Browse)
        cancel();
    m_caption = tabCaption(currentTab());
    std::optional<TVTXINI> ini;
    try {
        // If no data root is set, dataFile throws and ini stays empty.
        ini.emplace(dataFile("config\\config.ini"));
    } catch (const std::exception&) {
        // Without a data root the page still knows its tables; rows and colours fall back.
    }
    const std::string caption = utf8(m_caption);
    // With the ini, the table is the caption section's "tabela" key, and an empty value leaves the
    // page without a query. Without the ini, the table comes from TVTXINI::TableName.
    m_table = ini ? qs(ini->ReadString(caption, "tabela", "")) : qs(TVTXINI::TableName(caption));
    QColor shade(Qt::white);
    if (ini) {
        // When no "corgrad" key is set, white is used, so alternate rows do not stand out.
        const std::uint32_t rgb = ini->ReadColor(caption, "corgrad", 0xFFFFFF);
        shade = QColor::fromRgb(QRgb(rgb));
    }
    QPalette pal = m_grid->palette();
    pal.setColor(QPalette::AlternateBase, shade);
    m_grid->setPalette(pal);

    // The old model is released before the form rebuilds its rows for the new tab.
    closeQuery();

    m_form->rebuildRows(ini ? &*ini : nullptr, m_caption);
    m_reports.setTable(m_table, m_caption);

    // Opens the new tab's query in the chosen contest order.
    comb_ordemconcursoChange();
}

void ResultadosPage::comb_ordemconcursoChange()
{
    if (m_state != RecordState::Browse)
        cancel();
    openQuery();
}

QSqlDatabase ResultadosPage::database(bool* ok)
{
    bool opened = false;
    QSqlDatabase db = resultsDatabase(this, &opened);
    // ok is optional; openQuery uses it to skip building a model on a failed open.
    if (ok)
        *ok = opened;
    return db;
}

void ResultadosPage::closeQuery()
{
    if (!m_model)
        return;
    // The mapper lets go of the model when it is destroyed.
    m_mapper->clearMapping();
    QItemSelectionModel* selection = m_grid->selectionModel();
    m_grid->setModel(nullptr);
    // setModel(nullptr) leaves the old selection model alive, so it is deleted here by hand after
    // the grid lets go of it.
    delete selection;
    delete m_model;
    m_model = nullptr;
    // Any insert or edit ends with the model, so the state returns to Browse.
    m_state = RecordState::Browse;
}

void ResultadosPage::openQuery(int keepContest)
{
    // Every open starts from a closed query. If the table is empty or the database fails, the page
    // stays without a model and goToRow(-1) clears the form.
    closeQuery();
    if (!m_table.isEmpty()) {
        bool ok = false;
        QSqlDatabase db = database(&ok);
        if (ok) {
            m_model = new QSqlTableModel(this, db);
            m_model->setEditStrategy(QSqlTableModel::OnManualSubmit);
            // The table name is one of the catalogue's; SQL text never carries user input.
            m_model->setTable(m_table);
            const int col = m_model->fieldIndex(QStringLiteral("CONCURSO"));
            // Rows are sorted by CONCURSO; combo index 1 is descending, anything else ascending.
            m_model->setSort(col, m_order->currentIndex() == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
            bool selected = false;
            {
                Quiet quiet(m_populating);
                selected = m_model->select();
                // QSqlTableModel fetches rows lazily in batches. Loading all of them makes
                // rowCount the full total, which the total label, rowOfContest and Last rely on.
                while (m_model->canFetchMore())
                    m_model->fetchMore();
            }
            // A failed select is reported, but the grid is still bound to the model.
            if (!selected)
                showDatabaseError(m_model->lastError().text());

            m_grid->setModel(m_model);
            const QSqlRecord rec = m_model->record();
            for (int c = 0; c < rec.count(); ++c) {
                const QString name = rec.fieldName(c);
                // Only CONCURSO, DATA and DEZENAS stay visible; the other fields are shown in the
                // side form.
                m_grid->setColumnHidden(c,
                    name != QStringLiteral("CONCURSO") && name != QStringLiteral("DATA")
                        && name != QStringLiteral("DEZENAS"));
            }
            // Each open creates a new selection model, so this connection is made again every
            // time. Clicking another row while inserting or editing discards the pending record
            // before the mapper follows the click.
            connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    if (m_populating || !current.isValid())
                        return;
                    if (m_state == RecordState::Insert && current.row() != m_mapper->currentIndex())
                        cancel();
                    else if (m_state == RecordState::Edit && current.row() != m_mapper->currentIndex())
                        cancel();
                    m_populating = true;
                    m_mapper->setCurrentIndex(current.row());
                    m_populating = false;
                    refreshState();
                });
            // The mapper gets the model before the form binds its editors to it.
            m_mapper->setModel(m_model);
            m_form->bind(m_mapper, m_model);
        }
    }
    m_state = RecordState::Browse;
    // A contest that is not found gives -1, which max turns into row 0. For example, keepContest
    // 2500 with no such contest lands on the first row. An empty or missing model goes to -1.
    int row = keepContest > 0 ? rowOfContest(keepContest) : 0;
    goToRow(m_model && m_model->rowCount() > 0 ? std::max(row, 0) : -1);
    updateTotal();
}

void ResultadosPage::goToRow(int row)
{
    {
        Quiet quiet(m_populating);
        // A row that is out of range, or a missing model, clears the form instead of moving.
        if (m_model && row >= 0 && row < m_model->rowCount()) {
            m_mapper->setCurrentIndex(row);
            // If there is no CONCURSO column, the grid's current cell falls back to column 0 of
            // the row.
            const int col = std::max(0, m_model->fieldIndex(QStringLiteral("CONCURSO")));
            m_grid->setCurrentIndex(m_model->index(row, col));
            m_grid->selectRow(row);
        } else {
            // No record: the editors show nothing.
            m_form->clear();
        }
    }
    refreshState();
}

int ResultadosPage::currentRow() const
{
    // No model or no rows gives -1; otherwise the mapper's row is the current record.
    if (!m_model || m_model->rowCount() == 0)
        return -1;
    return m_mapper->currentIndex();
}

int ResultadosPage::currentContest() const
{
    const int row = currentRow();
    if (row < 0)
        return 0;
    // Returns 0 when there is no current record.
    return m_model->data(m_model->index(row, m_model->fieldIndex(QStringLiteral("CONCURSO")))).toInt();
}

int ResultadosPage::rowOfContest(int contest) const
{
    if (!m_model)
        return -1;
    const int col = m_model->fieldIndex(QStringLiteral("CONCURSO"));
    // A linear scan that returns the first row whose CONCURSO matches.
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->data(m_model->index(r, col)).toInt() == contest)
            return r;
    }
    return -1;
}

void ResultadosPage::updateTotal()
{
    int count = m_model ? m_model->rowCount() : 0;
    // While inserting, the unsaved new row is counted by the model but not shown: 10 stored plus 1
    // being added reads "10".
    if (m_state == RecordState::Insert)
        --count;
    m_total->setText(QStringLiteral("Total de Resultados: %1").arg(count));
}

void ResultadosPage::refreshState()
{
    int stored = m_model ? m_model->rowCount() : 0;
    if (m_state == RecordState::Insert)
        --stored;
    const bool hasRows = stored > 0;
    // The actions that need stored rows are off when there are none. Adding and updating are
    // always available.
    for (QAction* a : { m_delete, m_deleteAll, m_preview, m_print, m_exportPdf, m_search, m_export })
        a->setEnabled(hasRows);
    m_add->setEnabled(true);
    m_update->setEnabled(true);

    const int row = currentRow();
    // The navigator gets the model's full row count, including a row being inserted.
    m_nav->showState(row, m_model ? m_model->rowCount() : 0, m_state != RecordState::Browse);
    // Without a current record there is nothing to edit.
    m_form->setReadOnly(row < 0);
}

void ResultadosPage::markEdited()
{
    // Changes made while the editors are being filled, or with no record, are ignored. Only Browse
    // turns into Edit, so an insert stays an insert.
    if (m_populating || !m_model || currentRow() < 0)
        return;
    if (m_state == RecordState::Browse) {
        m_state = RecordState::Edit;
        refreshState();
    }
}

// --- reports ------------------------------------------------------------------------------------

void ResultadosPage::showDatabaseError(const QString& text)
{
    // Database errors are shown as a simple error message with the application title.
    messenger().simple(this, appTitle(), text, MsgKind::Error);
}

void ResultadosPage::jgos_resultados_visualizaimpressao()
{
    // Reports work on the table and caption that resultados_geralChange gave m_reports.
    m_reports.preview();
}

void ResultadosPage::jgos_resultados_print()
{
    m_reports.print();
}

bool ResultadosPage::jgos_resultados_exportpdf(const QString& markedFile, int first, int last)
{
    // The result of the export is passed through to the caller.
    return m_reports.exportPdf(markedFile, first, last);
}

bool ResultadosPage::jgos_exportar_geralExecute(int choice, int first, int last, const QString& chosenFile)
{
    // choice, the range and the chosen file go to ResultadosReports unchanged, and its result is
    // returned.
    return m_reports.exportRange(choice, first, last, chosenFile);
}

} // namespace vtx::gui
