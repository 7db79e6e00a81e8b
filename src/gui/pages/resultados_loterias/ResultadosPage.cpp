#include "gui/pages/resultados_loterias/ResultadosPage.h"
#include <QFileInfo>
#include <QPushButton>
#include <QDialog>
#include <QSpinBox>
#include "print/exports/TableExport.h"

#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "gui/pages/resultados_loterias/ContestSearchDialog.h"
#include "gui/pages/resultados_loterias/ResultadosDelegate.h"
#include "gui/pages/resultados_loterias/TFormResultadosGrid.h"
#include "gui/services/AppContext.h"
#include "gui/services/DocumentFolders.h"
#include "gui/services/TLoadingWait.h"
#include "print/reports/ReportDataSet.h"
#include "print/reports/ReportDocument.h"
#include "gui/pages/impressao_cartoes/AvisoPdf.h"
#include "print/reports/ReportPresenter.h"
#include "print/reports/ReportTemplate.h"
#include "store/db/Database.h"
#include "store/db/StoreError.h"
#include "store/results/ResultsLimits.h"

#include <QAction>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDate>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlError>
#include <QSqlQuery>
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

constexpr const char* kCaptions[ResultadosPage::kTabCount] = { "Mega Sena", "Dupla Sena 1", "Dupla Sena 2",
    "Lotofácil", "Lotomania", "Quina", "TimeMania", "Dia de Sorte", "Super Sete", "Milionária" };

QString appTitle()
{
    return QString::fromUtf8(kAppTitle.data(), qsizetype(kAppTitle.size()));
}

QString qs(const std::string& s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

std::string utf8(const QString& s)
{
    return s.toStdString();
}

QStringList splitList(const std::string& text)
{
    QStringList out;
    for (const QString& part : qs(text).split(QLatin1Char(';'))) {
        const QString t = part.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

bool isDuplaSena(const QString& table)
{
    return table == QStringLiteral("dupla_sena_01") || table == QStringLiteral("dupla_sena_02");
}

// Model changes move the grid's current row; while they run, the grid must not steer the
// editors or cancel the edit that is being written.
class Quiet {
public:
    explicit Quiet(bool& flag)
        : m_flag(flag)
        , m_old(flag)
    {
        m_flag = true;
    }
    ~Quiet() { m_flag = m_old; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

QString ResultadosPage::tabCaption(int tab)
{
    if (tab < 0 || tab >= kTabCount)
        return {};
    return QString::fromUtf8(kCaptions[tab]);
}

ResultadosPage::ResultadosPage(QWidget* parent)
    : ModulePage(kResultsPage, parent)
{
    openExportedFile = [](const QString& file) { QDesktopServices::openUrl(QUrl::fromLocalFile(file)); };
    buildUi();
    refreshState();
}

ResultadosPage::~ResultadosPage()
{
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
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setAlternatingRowColors(true);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->installEventFilter(this);
    m_grid->viewport()->installEventFilter(this);
    body->addWidget(m_grid, 3);

    auto* side = new QVBoxLayout;
    body->addLayout(side, 2);

    auto* record = new QFormLayout;
    m_concurso = new QLineEdit(this);
    m_concurso->setObjectName(QStringLiteral("resultados_concurso"));
    m_dezenas = new QLineEdit(this);
    m_dezenas->setObjectName(QStringLiteral("resultados_dezenas"));
    m_data = new QDateEdit(this);
    m_data->setObjectName(QStringLiteral("resultados_data"));
    m_data->setCalendarPopup(true);
    m_data->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    record->addRow(QStringLiteral("Concurso:"), m_concurso);
    record->addRow(QStringLiteral("Dezenas:"), m_dezenas);
    record->addRow(QStringLiteral("Data:"), m_data);
    side->addLayout(record);
    for (QLineEdit* e : { m_concurso, m_dezenas })
        connect(e, &QLineEdit::textEdited, this, [this] { markEdited(); });
    connect(m_data, &QDateEdit::dateChanged, this, [this] { markEdited(); });

    auto* headings = new QHBoxLayout;
    auto* qtdeHeading = new QLabel(QStringLiteral("Qtde:"), this);
    qtdeHeading->setObjectName(QStringLiteral("lbl_qtde"));
    auto* premHeading = new QLabel(QStringLiteral("Valor Premiação:"), this);
    premHeading->setObjectName(QStringLiteral("lbl_valor_premiacao"));
    // The headings stand over the columns of the tier rows below (same widths and stretch).
    headings->setContentsMargins(2, 0, 2, 0);
    auto* captionSpace = new QWidget(this);
    captionSpace->setMinimumWidth(TFormResultadosGrid::kCaptionWidth);
    qtdeHeading->setFixedWidth(TFormResultadosGrid::kCountWidth);
    premHeading->setMinimumWidth(TFormResultadosGrid::kMoneyWidth);
    headings->addWidget(captionSpace, 1);
    headings->addWidget(qtdeHeading);
    headings->addWidget(premHeading, 1);
    side->addLayout(headings);

    m_scrBoxInfo = new QScrollArea(this);
    m_scrBoxInfo->setObjectName(QStringLiteral("ScrBoxInfo"));
    m_scrBoxInfo->setWidgetResizable(true);
    m_rowsHost = new QWidget(m_scrBoxInfo);
    m_rowsLayout = new QVBoxLayout(m_rowsHost);
    m_rowsLayout->setContentsMargins(0, 0, 0, 0);
    m_rowsLayout->setSpacing(0);
    m_rowsLayout->addStretch(1);
    m_scrBoxInfo->setWidget(m_rowsHost);
    side->addWidget(m_scrBoxInfo, 1);

    // Navigator.
    m_nav = new QWidget(this);
    m_nav->setObjectName(QStringLiteral("resultados_nav"));
    auto* navLayout = new QHBoxLayout(m_nav);
    navLayout->setContentsMargins(0, 0, 0, 0);
    auto navButton = [&](const char* name, const QString& text, const QString& hint) {
        auto* b = new QToolButton(m_nav);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(hint);
        navLayout->addWidget(b);
        return b;
    };
    m_navFirst = navButton("nav_primeiro", QStringLiteral("|<"), QStringLiteral("Primeiro"));
    m_navPrior = navButton("nav_anterior", QStringLiteral("<"), QStringLiteral("Anterior"));
    m_navNext = navButton("nav_proximo", QStringLiteral(">"), QStringLiteral("Próximo"));
    m_navLast = navButton("nav_ultimo", QStringLiteral(">|"), QStringLiteral("Último"));
    m_navPost = navButton("nav_salvar", QStringLiteral("\u2713"), QStringLiteral("Salvar"));
    m_navCancel = navButton("nav_cancelar", QStringLiteral("\u2717"), QStringLiteral("Cancelar"));
    navLayout->addStretch(1);
    side->addWidget(m_nav);
    auto move = [this](int which) {
        if (!m_model)
            return;
        if (m_state != RecordState::Browse && !post())
            return;
        const int count = m_model->rowCount();
        const int row = currentRow();
        int target = row;
        switch (which) {
        case 0:
            target = 0;
            break;
        case 1:
            target = row - 1;
            break;
        case 2:
            target = row + 1;
            break;
        default:
            target = count - 1;
        }
        if (target >= 0 && target < count)
            goToRow(target);
    };
    connect(m_navFirst, &QToolButton::clicked, this, [move] { move(0); });
    connect(m_navPrior, &QToolButton::clicked, this, [move] { move(1); });
    connect(m_navNext, &QToolButton::clicked, this, [move] { move(2); });
    connect(m_navLast, &QToolButton::clicked, this, [move] { move(3); });
    connect(m_navPost, &QToolButton::clicked, this, [this] { post(); });
    connect(m_navCancel, &QToolButton::clicked, this, [this] { cancel(); });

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
    connect(m_tabs, &QTabBar::currentChanged, this, [this] {
        if (m_activatedOnce)
            resultados_geralChange();
    });

    m_mapper = new QDataWidgetMapper(this);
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
        ini.emplace(dataFile("config\\config.ini"));
    } catch (const std::exception&) {
        // Without a data root the page still knows its tables; rows and colours fall back.
    }
    const std::string caption = utf8(m_caption);
    m_table = ini ? qs(ini->ReadString(caption, "tabela", "")) : qs(TVTXINI::TableName(caption));
    QColor shade(Qt::white);
    if (ini) {
        const std::uint32_t rgb = ini->ReadColor(caption, "corgrad", 0xFFFFFF);
        shade = QColor::fromRgb(QRgb(rgb));
    }
    QPalette pal = m_grid->palette();
    pal.setColor(QPalette::AlternateBase, shade);
    m_grid->setPalette(pal);

    closeQuery();

    // Prize rows from the tab's settings section.
    m_scrBoxInfo->hide();
    qDeleteAll(m_rows);
    m_rows.clear();
    if (ini) {
        const QStringList fields = splitList(ini->ReadString(caption, "fields", ""));
        const QStringList labels = splitList(ini->ReadString(caption, "labels", ""));
        int at = 0;
        for (int i = 0; i < fields.size(); ++i) {
            auto* row = new TFormResultadosGrid(m_rowsHost);
            row->setObjectName(QStringLiteral("FrmResultadosGrid_%1").arg(fields[i]));
            row->showTier(labels.value(i), fields[i]);
            m_rowsLayout->insertWidget(at++, row);
            m_rows.append(row);
        }
        const QString extra = qs(ini->ReadString(caption, "field_adicional", "")).trimmed();
        if (!extra.isEmpty()) {
            auto* row = new TFormResultadosGrid(m_rowsHost);
            row->setObjectName(QStringLiteral("FrmResultadosGrid_%1").arg(extra));
            row->showExtra(qs(ini->ReadString(caption, "label_adicional", "")), extra);
            m_rowsLayout->insertWidget(at++, row);
            m_rows.append(row);
        }
        for (TFormResultadosGrid* row : m_rows) {
            for (QLineEdit* e : row->boundEditors())
                connect(e, &QLineEdit::textEdited, this, [this] { markEdited(); });
        }
    }
    m_scrBoxInfo->verticalScrollBar()->setValue(0);
    m_scrBoxInfo->show();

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
    if (ok)
        *ok = false;
    // Only a program whose start-up registered the results store has one to show.
    if (!Database::isRegistered(Database::kMain))
        return {};
    try {
        QSqlDatabase db = Database::connection(Database::kMain);
        if (ok)
            *ok = true;
        return db;
    } catch (const std::exception& e) {
        showDatabaseError(QString::fromUtf8(e.what()));
        return {};
    }
}

void ResultadosPage::closeQuery()
{
    if (!m_model)
        return;
    // The mapper lets go of the model when it is destroyed.
    m_mapper->clearMapping();
    QItemSelectionModel* selection = m_grid->selectionModel();
    m_grid->setModel(nullptr);
    delete selection;
    delete m_model;
    m_model = nullptr;
    m_state = RecordState::Browse;
}

void ResultadosPage::openQuery(int keepContest)
{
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
            m_model->setSort(col, m_order->currentIndex() == 1 ? Qt::DescendingOrder : Qt::AscendingOrder);
            bool selected = false;
            {
                Quiet quiet(m_populating);
                selected = m_model->select();
                while (m_model->canFetchMore())
                    m_model->fetchMore();
            }
            if (!selected)
                showDatabaseError(m_model->lastError().text());

            m_grid->setModel(m_model);
            const QSqlRecord rec = m_model->record();
            for (int c = 0; c < rec.count(); ++c) {
                const QString name = rec.fieldName(c);
                m_grid->setColumnHidden(c,
                    name != QStringLiteral("CONCURSO") && name != QStringLiteral("DATA")
                        && name != QStringLiteral("DEZENAS"));
            }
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
            m_mapper->setModel(m_model);
            bindEditors();
        }
    }
    m_state = RecordState::Browse;
    int row = keepContest > 0 ? rowOfContest(keepContest) : 0;
    goToRow(m_model && m_model->rowCount() > 0 ? std::max(row, 0) : -1);
    updateTotal();
}

void ResultadosPage::bindEditors()
{
    m_mapper->clearMapping();
    auto bind = [this](QWidget* editor, const QString& column) {
        const int c = m_model->fieldIndex(column);
        if (c >= 0)
            m_mapper->addMapping(editor, c);
        editor->setProperty("campo", c >= 0 ? column : QString());
    };
    bind(m_data, QStringLiteral("DATA"));
    bind(m_concurso, QStringLiteral("CONCURSO"));
    bind(m_dezenas, QStringLiteral("DEZENAS"));
    for (TFormResultadosGrid* row : m_rows) {
        if (row->isExtra()) {
            bind(row->DBEdtAdicional(), row->extraField());
        } else {
            bind(row->DBEdtQtde(), row->qtdeField());
            bind(row->DBEdtPrem(), row->premField());
        }
    }
}

void ResultadosPage::goToRow(int row)
{
    {
        Quiet quiet(m_populating);
        if (m_model && row >= 0 && row < m_model->rowCount()) {
            m_mapper->setCurrentIndex(row);
            const int col = std::max(0, m_model->fieldIndex(QStringLiteral("CONCURSO")));
            m_grid->setCurrentIndex(m_model->index(row, col));
            m_grid->selectRow(row);
        } else {
            // No record: the editors show nothing.
            for (QLineEdit* e : { m_concurso, m_dezenas })
                e->clear();
            for (TFormResultadosGrid* r : m_rows) {
                for (QLineEdit* e : r->boundEditors())
                    e->clear();
            }
        }
    }
    refreshState();
}

int ResultadosPage::currentRow() const
{
    if (!m_model || m_model->rowCount() == 0)
        return -1;
    return m_mapper->currentIndex();
}

int ResultadosPage::currentContest() const
{
    const int row = currentRow();
    if (row < 0)
        return 0;
    return m_model->data(m_model->index(row, m_model->fieldIndex(QStringLiteral("CONCURSO")))).toInt();
}

int ResultadosPage::rowOfContest(int contest) const
{
    if (!m_model)
        return -1;
    const int col = m_model->fieldIndex(QStringLiteral("CONCURSO"));
    for (int r = 0; r < m_model->rowCount(); ++r) {
        if (m_model->data(m_model->index(r, col)).toInt() == contest)
            return r;
    }
    return -1;
}

void ResultadosPage::updateTotal()
{
    int count = m_model ? m_model->rowCount() : 0;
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
    for (QAction* a : { m_delete, m_deleteAll, m_preview, m_print, m_exportPdf, m_search, m_export })
        a->setEnabled(hasRows);
    m_add->setEnabled(true);
    m_update->setEnabled(true);

    const int row = currentRow();
    const int count = m_model ? m_model->rowCount() : 0;
    m_navFirst->setEnabled(row > 0);
    m_navPrior->setEnabled(row > 0);
    m_navNext->setEnabled(row >= 0 && row < count - 1);
    m_navLast->setEnabled(row >= 0 && row < count - 1);
    const bool editing = m_state != RecordState::Browse;
    m_navPost->setEnabled(editing);
    m_navCancel->setEnabled(editing);

    // Without a current record there is nothing to edit.
    const bool readOnly = row < 0;
    for (QLineEdit* e : { m_concurso, m_dezenas })
        e->setReadOnly(readOnly);
    m_data->setReadOnly(readOnly);
    for (TFormResultadosGrid* r : m_rows) {
        for (QLineEdit* e : r->boundEditors())
            e->setReadOnly(readOnly);
    }
}

void ResultadosPage::markEdited()
{
    if (m_populating || !m_model || currentRow() < 0)
        return;
    if (m_state == RecordState::Browse) {
        m_state = RecordState::Edit;
        refreshState();
    }
}

// --- editing ------------------------------------------------------------------------------------

bool ResultadosPage::saveCheck()
{
    QList<QWidget*> editors { m_concurso, m_dezenas, m_data };
    for (TFormResultadosGrid* r : m_rows) {
        if (r->isHidden())
            continue;
        for (QLineEdit* e : r->boundEditors())
            editors.append(e);
    }
    for (QWidget* w : editors) {
        if (w->property("campo").toString().isEmpty())
            continue; // not bound to a column of this table
        QString text;
        if (auto* line = qobject_cast<QLineEdit*>(w))
            text = line->text();
        else if (auto* date = qobject_cast<QDateEdit*>(w))
            text = date->text();
        if (text.trimmed().isEmpty())
            return false;
    }
    return true;
}

bool ResultadosPage::post()
{
    if (!m_model || m_state == RecordState::Browse)
        return false;
    if (!saveCheck()) {
        messenger().simple(this, QStringLiteral("Preenchimento de Campos"),
            QStringLiteral("O preenchimentos de todos os campos são obrigatórios"), MsgKind::Notice);
        return false;
    }
    // Numbers must be numbers: the store would otherwise keep the text as typed.
    QList<QPair<QLineEdit*, bool>> numeric { { m_concurso, true } };
    for (TFormResultadosGrid* r : m_rows) {
        if (!r->isExtra()) {
            numeric.append({ r->DBEdtQtde(), true });
            numeric.append({ r->DBEdtPrem(), false });
        }
    }
    for (const auto& [edit, whole] : numeric) {
        if (edit->property("campo").toString().isEmpty())
            continue;
        const QString text = edit->text().trimmed();
        bool ok = false;
        if (whole)
            text.toLongLong(&ok);
        else
            ok = ResultadosDelegate::parseMoney(text).typeId() == QMetaType::Double;
        if (!ok) {
            messenger().simple(this, appTitle(),
                whole ? QStringLiteral("'%1' is not a valid integer value").arg(text)
                      : QStringLiteral("\"%1\" não é um valor em reais. Digite, por exemplo, 1.500,00 ou "
                                       "R$ 1.500,00.")
                            .arg(text),
                MsgKind::Error);
            return false;
        }
    }

    const int row = m_mapper->currentIndex();
    bool written = false;
    int contest = 0;
    {
        Quiet quiet(m_populating);
        m_mapper->submit();
        contest = m_model->data(m_model->index(row, m_model->fieldIndex(QStringLiteral("CONCURSO")))).toInt();
        written = m_model->submitAll();
        if (written) {
            while (m_model->canFetchMore())
                m_model->fetchMore();
        }
    }
    if (!written) {
        showDatabaseError(m_model->lastError().text());
        return false;
    }
    m_state = RecordState::Browse;
    const int at = rowOfContest(contest);
    goToRow(at >= 0 ? at : std::min(row, m_model->rowCount() - 1));
    updateTotal();
    return true;
}

void ResultadosPage::cancel()
{
    if (!m_model || m_state == RecordState::Browse)
        return;
    const int row = m_mapper->currentIndex();
    m_state = RecordState::Browse;
    {
        Quiet quiet(m_populating);
        m_model->revertAll();
    }
    const int count = m_model->rowCount();
    goToRow(count == 0 ? -1 : std::clamp(row, 0, count - 1));
    updateTotal();
}

bool ResultadosPage::eventFilter(QObject* watched, QEvent* event)
{
    // Entering the grid drops the record being added or edited.
    if (m_state != RecordState::Browse && (watched == m_grid || watched == m_grid->viewport())) {
        bool entering = event->type() == QEvent::MouseButtonPress;
        if (event->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            entering = reason == Qt::MouseFocusReason || reason == Qt::TabFocusReason
                || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
        }
        if (entering)
            cancel();
    }
    return ModulePage::eventFilter(watched, event);
}

void ResultadosPage::jgos_resultados_add()
{
    if (m_state != RecordState::Browse && !post())
        return;
    if (!m_model)
        openQuery();
    if (!m_model)
        return;
    int newest = 0;
    try {
        bool ok = false;
        QSqlDatabase db = database(&ok);
        if (!ok)
            return;
        newest = ResultsLimits::NewestContest(db, utf8(m_table));
    } catch (const std::exception& e) {
        showDatabaseError(QString::fromUtf8(e.what()));
        return;
    }
    const int row = m_model->rowCount();
    {
        Quiet quiet(m_populating);
        if (!m_model->insertRow(row)) {
            showDatabaseError(m_model->lastError().text());
            return;
        }
        m_model->setData(m_model->index(row, m_model->fieldIndex(QStringLiteral("CONCURSO"))), newest + 1);
    }
    m_state = RecordState::Insert;
    goToRow(row);
    m_dezenas->setFocus(Qt::OtherFocusReason);
}

void ResultadosPage::jgos_resultados_delete()
{
    if (!m_model || currentRow() < 0)
        return;
    const int answer = messenger().simple(this, QStringLiteral("Deletar resultado"),
        QStringLiteral("Tem certeza que deseja deletar este resultado da %1?").arg(m_caption),
        MsgKind::Question);
    if (answer != MsgYes)
        return;
    if (m_state == RecordState::Insert) {
        // Deleting a record that was never stored just drops it.
        cancel();
        return;
    }
    if (m_state == RecordState::Edit)
        cancel();
    const int row = currentRow();
    QString error;
    {
        Quiet quiet(m_populating);
        if (!m_model->removeRow(row) || !m_model->submitAll()) {
            error = m_model->lastError().text();
            m_model->revertAll();
        }
        while (m_model->canFetchMore())
            m_model->fetchMore();
    }
    if (!error.isEmpty()) {
        showDatabaseError(error);
        goToRow(std::clamp(row, 0, m_model->rowCount() - 1));
        return;
    }
    const int count = m_model->rowCount();
    goToRow(count == 0 ? -1 : std::min(row, count - 1));
    updateTotal();
}

void ResultadosPage::jgos_resultados_deleteall()
{
    if (!m_model || m_table.isEmpty())
        return;
    const bool dupla = isDuplaSena(m_table);
    const QString subject = dupla ? QStringLiteral("Dupla Sena 1 e 2") : m_caption;
    const int answer = messenger().simple(this, QStringLiteral("Deletar banco de resultados"),
        QStringLiteral("Tem certeza que deseja deletar todos os resultados da %1?").arg(subject),
        MsgKind::Question);
    if (answer != MsgYes)
        return;
    const int keep = currentContest();
    closeQuery();
    bool ok = false;
    QSqlDatabase db = database(&ok);
    if (ok) {
        // Both draws of Dupla Sena go together, or neither does.
        const QStringList tables = dupla
            ? QStringList { QStringLiteral("dupla_sena_01"), QStringLiteral("dupla_sena_02") }
            : QStringList { m_table };
        db.transaction();
        QString error;
        for (const QString& t : tables) {
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("DELETE FROM ") + t)) {
                error = q.lastError().text();
                break;
            }
        }
        if (error.isEmpty() && !db.commit())
            error = db.lastError().text();
        if (!error.isEmpty()) {
            db.rollback();
            showDatabaseError(error);
        }
    }
    openQuery(keep);
}

void ResultadosPage::jgos_resultados_atualiza()
{
    if (!openUpdateDialog)
        return;
    openUpdateDialog(this);
    // New contests show at once; a record being edited is left alone.
    if (m_activatedOnce && m_state == RecordState::Browse)
        openQuery(currentContest());
}

void ResultadosPage::jgos_resultados_busca()
{
    if (!m_model || currentRow() < 0)
        return;
    const std::optional<QString> entry = ContestSearchDialog::ask(this);
    if (!entry || entry->isEmpty())
        return;
    bool ok = false;
    const int contest = entry->trimmed().toInt(&ok);
    if (!ok) {
        messenger().simple(this, appTitle(), QStringLiteral("'%1' is not a valid integer value").arg(*entry),
            MsgKind::Error);
        return;
    }
    if (m_state != RecordState::Browse && !post())
        return;
    const int row = rowOfContest(contest);
    if (row >= 0) {
        goToRow(row);
        return;
    }
    goToRow(0);
    messenger().simple(this, QStringLiteral("Concurso não existe"),
        QStringLiteral(
            "O concurso %1 não existe no banco de dados. Se o concurso existir, pode ser que sua base "
            "de dados não esteja atualizada")
            .arg(*entry),
        MsgKind::Notice);
}

// --- reports ------------------------------------------------------------------------------------

void ResultadosPage::showDatabaseError(const QString& text)
{
    messenger().simple(this, appTitle(), text, MsgKind::Error);
}

bool ResultadosPage::prepareReport(std::unique_ptr<print::ReportDocument>& out, int first, int last)
{
    if (m_table.isEmpty())
        return false;
    print::ReportTemplate tpl;
    try {
        tpl = print::ReportTemplate::load(
            resolveDataPath(dataRoot(), "Resultados\\" + utf8(m_table) + ".vrl"));
    } catch (const std::exception& e) {
        showDatabaseError(QString::fromUtf8(e.what()));
        return false;
    }
    bool ok = false;
    QSqlDatabase db = database(&ok);
    if (!ok)
        return false;
    try {
        const print::ReportDataSet rows = print::ReportDataSet::readResults(db, utf8(m_table), first, last);
        QMap<QString, QString> vars;
        vars.insert(QStringLiteral("Titulo"), QStringLiteral("Resultados da %1").arg(m_caption));
        vars.insert(QStringLiteral("Jogo"), m_caption);
        vars.insert(
            QStringLiteral("DataImpressao"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        out = std::make_unique<print::ReportDocument>(tpl, rows, vars);
    } catch (const std::exception& e) {
        showDatabaseError(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void ResultadosPage::jgos_resultados_visualizaimpressao()
{
    std::unique_ptr<print::ReportDocument> report;
    if (!prepareReport(report))
        return;
    print::reportPresenter().preview(*report, this);
}

void ResultadosPage::jgos_resultados_print()
{
    std::unique_ptr<print::ReportDocument> report;
    {
        TLoadingWait busy;
        busy.show();
        if (!prepareReport(report))
            return;
    }
    print::reportPresenter().print(*report, this);
}

bool ResultadosPage::jgos_resultados_exportpdf(const QString& markedFile, int first, int last)
{
    std::unique_ptr<print::ReportDocument> report;
    {
        TLoadingWait busy;
        busy.show();
        if (!prepareReport(report, first, last))
            return false;
    }
    if (last >= first && last > 0 && report->parts().rows.isEmpty()) {
        messenger().simple(this, QStringLiteral("Sem Concursos"),
            QStringLiteral("Não há concursos entre %1 e %2 para exportar.").arg(first).arg(last), MsgKind::Notice);
        return false;
    }
    QString start = markedFile;
    if (start.isEmpty()) {
        try {
            start = qs(pathToUtf8(documentsFile("Jogos Exportados\\")));
            QDir().mkpath(start);
        } catch (const std::exception&) {
            start.clear();
        }
        // A chosen range names the file after it: "<jogo>_completo_<A>_ate_<B>".
        if (last >= first && last > 0)
            start = QDir(start).filePath(QStringLiteral("%1_completo_%2_ate_%3.pdf")
                                             .arg(TableExport::fileNameOf(m_caption))
                                             .arg(first)
                                             .arg(last));
    }
    QString file = fileDialogs().saveFileName(
        this, QStringLiteral("Exportar PDF"), start, QStringLiteral("Arquivo PDF (*.pdf)"));
    if (file.isEmpty())
        return false;
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    QString error;
    bool written = false;
    {
        TLoadingWait busy;
        busy.show();
        written = report->writePdf(pathFromUtf8(utf8(file)), &error);
    }
    if (!written) {
        showDatabaseError(error);
        return false;
    }
    avisarPdfGravado(this, file, openExportedFile);
    return true;
}

bool ResultadosPage::jgos_exportar_geralExecute(int choice, int first, int last, const QString& chosenFile)
{
    bool ok = false;
    QSqlDatabase db = database(&ok);
    if (!ok)
        return false;
    const QString game = m_caption;
    const ContestBounds bounds = ResultsLimits::LowestHighest(db, game.toStdString());
    if (bounds.fim == 0)
        return false; // nothing stored
    if (choice < 0) {
        QDialog dialog(this);
        dialog.setObjectName(QStringLiteral("Tform_exportar"));
        dialog.setWindowTitle(QStringLiteral("Exportar Resultados"));
        auto* from = new QSpinBox(&dialog);
        from->setObjectName(QStringLiteral("concurso_exportar_inicio"));
        auto* to = new QSpinBox(&dialog);
        to->setObjectName(QStringLiteral("concurso_exportar_fim"));
        for (QSpinBox* box : { from, to })
            box->setRange(bounds.inicio, bounds.fim);
        from->setValue(bounds.inicio);
        to->setValue(bounds.fim);
        auto* all = new QPushButton(QStringLiteral("Selecionar todos os concursos"), &dialog);
        all->setObjectName(QStringLiteral("c_01"));
        connect(all, &QPushButton::clicked, &dialog, [&] {
            from->setValue(bounds.inicio);
            to->setValue(bounds.fim);
        });
        auto* layout = new QVBoxLayout(&dialog);
        auto* range = new QHBoxLayout;
        range->addWidget(new QLabel(QStringLiteral("Ínicio"), &dialog));
        range->addWidget(from);
        range->addWidget(new QLabel(QStringLiteral("Fim"), &dialog));
        range->addWidget(to);
        range->addWidget(all);
        layout->addLayout(range);
        const QStringList captions { QStringLiteral("Exportar PDF Completo"), QStringLiteral("Exportar PDF"),
            QStringLiteral("Exportar XLS"), QStringLiteral("Exportar HTML"), QStringLiteral("Exportar TXT") };
        for (int i = 0; i < captions.size(); ++i) {
            auto* b = new QPushButton(captions[i], &dialog);
            b->setObjectName(QStringLiteral("exportar_%1").arg(i));
            connect(b, &QPushButton::clicked, &dialog, [&dialog, &choice, i] {
                choice = i;
                dialog.accept();
            });
            layout->addWidget(b);
        }
        if (dialog.exec() != QDialog::Accepted)
            return false;
        first = from->value();
        last = to->value();
    }
    if (last == 0)
        return false;
    // An inverted range would write a file with a heading and no contest.
    if (first > last) {
        messenger().simple(this, QStringLiteral("Intervalo Inválido"),
            QStringLiteral("O concurso inicial (%1) é maior que o concurso final (%2). Corrija o intervalo para exportar.")
                .arg(first)
                .arg(last),
            MsgKind::Notice);
        return false;
    }
    const QString name = TableExport::fileNameOf(game);
    if (choice == 0)
        return jgos_resultados_exportpdf(chosenFile, first, last);

    static const char* const suffixes[] = { "", "pdf", "xlsx", "html", "txt" };
    static const char* const filters[] = { "", "Arquivo PDF (*.pdf)", "Arquivo XLS (*.xlsx)", "Arquivo HTML (*.html)",
        "Arquivo TXT (*.txt)" };
    if (choice < 1 || choice > 4)
        return false;
    QString file = chosenFile;
    if (file.isEmpty()) {
        QString folder;
        folder = exportedGamesFolder();
        file = fileDialogs().saveFileName(this, QStringLiteral("Exportar Resultados"),
            folder + QStringLiteral("/%1_parcial_%2_ate_%3.%4").arg(name).arg(first).arg(last).arg(QLatin1String(suffixes[choice])),
            QLatin1String(filters[choice]));
        if (file.isEmpty())
            return false;
    }
    if (QFileInfo(file).suffix().isEmpty())
        file += QLatin1Char('.') + QLatin1String(suffixes[choice]);

    ExportTable table;
    table.header = QStringLiteral("Resultados ") + game;
    // The table comes from the catalogue; the range is bound.
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT CONCURSO, DATA, DEZENAS FROM %1 WHERE CAST(CONCURSO AS INTEGER) BETWEEN ? AND ? "
                                 "ORDER BY CAST(CONCURSO AS INTEGER)")
                      .arg(m_table));
    query.addBindValue(first);
    query.addBindValue(last);
    if (!query.exec()) {
        showDatabaseError(query.lastError().text());
        return false;
    }
    int width = 0;
    while (query.next()) {
        const QString numbers = query.value(2).toString();
        if (width == 0)
            width = int(numbers.size());
        table.rows.push_back({ query.value(0).toString(), query.value(1).toString(), numbers });
    }
    table.columns = { { QStringLiteral("CONCURSO"), QStringLiteral("CONCURSO"), 10 },
        { QStringLiteral("DATA"), QStringLiteral("DATA"), 10 }, { QStringLiteral("DEZENAS"), QStringLiteral("DEZENAS"), std::max(7, width) } };
    QString error;
    bool written = false;
    {
        TLoadingWait wait;
        wait.show();
        written = TableExport::write(table, file, &error);
    }
    if (!written) {
        showDatabaseError(error);
        return false;
    }
    avisarPdfGravado(this, file, openExportedFile);
    return true;
}

} // namespace vtx::gui
