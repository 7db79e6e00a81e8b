#include "gui/pages/estatisticas/EstatisticasPage.h"

#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "core/settings/DataPaths.h"
#include "engine/statistics/TAtrasoDezenas.h"
#include "engine/statistics/TColunasHV.h"
#include "engine/statistics/TFrequenciaDezenas.h"
#include "engine/statistics/TGruposDezenas.h"
#include "engine/statistics/TListaEstatisticas.h"
#include "engine/statistics/TTextosEstatisticas.h"
#include "engine/statistics/TExportacaoEstatisticas.h"
#include "print/exports/TableExport.h"
#include "engine/statistics/TPadroesEstatistica.h"
#include "engine/statistics/TLinhasColunasLotomania.h"
#include "engine/statistics/TZonaPremiada.h"
#include "gui/main/ModuleTable.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/pages/conferencia/CheckingPrizeData.h"
#include "gui/services/AppContext.h"
#include "gui/services/DocumentFolders.h"
#include "gui/services/ProgressRunner.h"
#include "gui/services/TLoadingWait.h"
#include "gui/widgets/NumberBoard.h"
#include "store/db/Database.h"
#include "store/results/ResultsLimits.h"
#include "store/results/TDBResultadoLoterias.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QGroupBox>
#include <QUrl>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPixmap>
#include <QScrollArea>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <random>

namespace vtx::gui {

namespace {

template <class T> T* named(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

QString qs(const std::string& s)
{
    return QString::fromStdString(s);
}

std::filesystem::path resultsFile()
{
    return Database::isRegistered(Database::kMain) ? Database::fileOf(Database::kMain)
                                                   : dataFile("resultados\\base_dados_universal.vbd");
}

QTreeWidget* twoColumnList(QWidget* parent, const char* name, const QString& a, const QString& b)
{
    auto* list = named(new QTreeWidget(parent), name);
    list->setHeaderLabels({ a, b });
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->setMinimumWidth(180);
    return list;
}

QColor colourOf(std::uint32_t rgb)
{
    return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// Counts and delays are whole numbers: ticks fall on whole steps (1, 2, 5, 10, 20, 50...) so no
// label repeats a rounded value.
void wholeTicks(QValueAxis* axis, int top)
{
    const int target = std::max(1, top);
    int step = 1;
    for (int scale = 1;; scale *= 10) {
        if (target <= 5 * scale) {
            step = scale;
            break;
        }
        if (target <= 10 * scale) {
            step = 2 * scale;
            break;
        }
        if (target <= 25 * scale) {
            step = 5 * scale;
            break;
        }
    }
    const int max = ((target + target / 10) / step + 1) * step;
    axis->setRange(0, max);
    axis->setTickCount(max / step + 1);
    axis->setLabelFormat(QStringLiteral("%d"));
}

// The result texts are written for the platform's HTML label, whose sizes are points; here they
// become the ordinary relative sizes, so the label reads like the rest of the page and wraps.
QString screenHtml(const std::string& html)
{
    QString t = QString::fromStdString(html);
    t.replace(QStringLiteral("size=\"18\""), QStringLiteral("size=\"4\""));
    t.replace(QStringLiteral("size=\"12\""), QStringLiteral("size=\"3\""));
    return t;
}

QLabel* resultLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

// The busy indicator over a grid fill of the user-interface thread (thousands of rows).
class BusyFill {
public:
    BusyFill(QWidget* grid, int rows)
        : m_grid(grid)
    {
        if (rows > 500)
            m_wait.show();
        m_grid->setUpdatesEnabled(false);
    }
    ~BusyFill()
    {
        m_grid->setUpdatesEnabled(true);
        m_wait.close();
    }
    BusyFill(const BusyFill&) = delete;
    BusyFill& operator=(const BusyFill&) = delete;

private:
    QWidget* m_grid;
    TLoadingWait m_wait;
};

QTableWidgetItem* numberItem(qint64 value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

QString percent(double part, double whole)
{
    return whole > 0 ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(100.0 * part / whole, 'f', 2)
                     : QStringLiteral("0,00");
}

void showBars(QChartView* view, const std::vector<LinhaDezena>& bars, const QColor& colour, const QString& title)
{
    auto* chart = new QChart;
    auto* set = new QBarSet(QString());
    set->setColor(colour);
    QStringList labels;
    int top = 0;
    for (const LinhaDezena& b : bars) {
        *set << b.valor;
        labels << qs(ListaDezenas::dezena(b.dezena));
        top = std::max(top, b.valor);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    wholeTicks(y, top);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->hide();
    chart->setTitle(title);
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

void clearChart(QChartView* view)
{
    QChart* old = view->chart();
    view->setChart(new QChart);
    delete old;
}

} // namespace

EstatisticasPage::EstatisticasPage(QWidget* parent)
    : ModulePage(kStatisticsPage, parent)
{
    auto* searchRow = new QHBoxLayout;
    auto* searchHint = new QLabel(
        QStringLiteral("Digite o nome ou o termo da estatística e tecle <ENTER> (ou tecle <F3> para listar todas)"), this);
    searchHint->setWordWrap(true);
    searchRow->addWidget(searchHint, 1);
    m_search = named(new QLineEdit(this), "NomeEstatisticas");
    m_search->setMinimumWidth(160);
    searchRow->addWidget(m_search, 1);
    auto* exportButton = named(new QPushButton(QStringLiteral("Exportar ..."), this), "botao_exportar");
    searchRow->addWidget(exportButton);
    connect(exportButton, &QPushButton::clicked, this, [this] { exportarAbaAtual(); });
    pageLayout()->addLayout(searchRow);

    m_listPanel = named(new QWidget(this), "RzPnEstatisticas");
    auto* listLayout = new QVBoxLayout(m_listPanel);
    m_catalogue = named(new QTreeWidget(m_listPanel), "NxGridListaEstatisticas");
    m_catalogue->setHeaderLabels({ QStringLiteral("Estatística"), QStringLiteral("Aba"), QStringLiteral("Descrição") });
    m_catalogue->setRootIsDecorated(false);
    m_info = new QLabel(m_listPanel);
    m_info->setWordWrap(true);
    listLayout->addWidget(m_catalogue, 1);
    listLayout->addWidget(m_info);
    m_listPanel->setVisible(false);
    pageLayout()->addWidget(m_listPanel, 1);

    m_tabs = named(new QTabWidget(this), "pagina_estatisticas_geral");
    const std::vector<TItemEstatistica> all = TListaEstatisticas::todas();
    for (const TItemEstatistica& item : all) {
        QWidget* tab = nullptr;
        switch (item.aba) {
        case 0:
            tab = buildFrequencyTab();
            break;
        case 1:
            tab = buildDelayTab();
            break;
        case 2:
            tab = buildGroupsTab();
            break;
        case 3:
            tab = buildColumnsTab();
            break;
        case 5:
            tab = buildOccurrenceTab();
            break;
        case 6:
            tab = buildZoneTab();
            break;
        case 8:
            tab = buildLotomaniaTab();
            break;
        case 7:
            tab = buildRegionTab();
            break;
        case 4:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 17:
            tab = buildPatternTab(item.aba);
            break;
        case kAbaCiclo:
            tab = buildCycleTab();
            break;
        case kAbaQuentesFrias:
            tab = buildHotColdTab();
            break;
        default: {
            tab = new QWidget;
            auto* l = new QVBoxLayout(tab);
            l->addWidget(new QLabel(QStringLiteral("%1 — em construção").arg(qs(item.nome)), tab));
            l->addStretch(1);
        }
        }
        // A tab taller or wider than a laptop screen scrolls instead of growing the window.
        auto* scroll = new QScrollArea;
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidget(tab);
        m_tabs->addTab(scroll, qs(item.nome));
    }
    pageLayout()->addWidget(m_tabs, 1);

    connect(m_search, &QLineEdit::returnPressed, this, [this] { NomeEstatisticasKeyPress(m_search->text()); });
    connect(m_catalogue, &QTreeWidget::itemDoubleClicked, this,
        [this](QTreeWidgetItem* item) { NxGridListaEstatisticasCellDblClick(m_catalogue->indexOfTopLevelItem(item)); });
    connect(m_catalogue, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item)
            m_info->setText(item->text(2));
    });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        // Lists that hold results keep their range.
        const bool keep = (tab == 0 && m_freqList->topLevelItemCount() > 0)
            || (tab == 1 && m_delayList->topLevelItemCount() > 0) || (tab == 2 && m_groupList->topLevelItemCount() > 0);
        if (!keep)
            refreshRange(tab);
        Q_EMIT tituloAlterado(title());
    });
    for (int tab = 0; tab < kAbas; ++tab)
        refreshRange(tab);
    // Columns as wide as their headers and contents (1000 rows are sampled), the last one filling.
    for (QTableWidget* grid : findChildren<QTableWidget*>()) {
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
        grid->horizontalHeader()->setStretchLastSection(true);
    }
    for (QTreeWidget* list : { m_freqList, m_delayList, m_groupList }) {
        list->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(list, &QWidget::customContextMenuRequested, this, [this, list](const QPoint& at) {
            QMenu menu(this);
            QAction* copy = menu.addAction(QStringLiteral("Copiar dezenas selecionadas"));
            copy->setObjectName(QStringLiteral("jgos_popmenuest"));
            copy->setEnabled(!list->selectedItems().isEmpty());
            if (menu.exec(list->viewport()->mapToGlobal(at)) == copy)
                jgos_popmenuestExecute();
        });
    }
    if (!appContext().frequency)
        appContext().frequency = this;
}

EstatisticasPage::~EstatisticasPage()
{
    if (appContext().frequency == this)
        appContext().frequency = nullptr;
}

QWidget* EstatisticasPage::rangeRow(QWidget* parent, int tab, const char* game, const char* first, const char* last)
{
    auto* row = new QWidget(parent);
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    RangeBoxes& r = m_ranges[tab];
    r.game = named(new QComboBox(row), game);
    for (const std::string& name : selectorEntries("estatisticas"))
        r.game->addItem(qs(name));
    r.first = named(new QSpinBox(row), first);
    r.last = named(new QSpinBox(row), last);
    auto* all = new QPushButton(QStringLiteral("Selecionar todos os concursos"), row);
    all->setObjectName(QStringLiteral("todos_%1").arg(tab));
    l->addWidget(new QLabel(QStringLiteral("Jogo:"), row));
    l->addWidget(r.game);
    l->addWidget(new QLabel(QStringLiteral("Ínicio"), row));
    l->addWidget(r.first);
    l->addWidget(new QLabel(QStringLiteral("Fim"), row));
    l->addWidget(r.last);
    l->addWidget(all);
    l->addStretch(1);
    connect(all, &QPushButton::clicked, this, [this, tab] { refreshRange(tab); });
    connect(r.game, &QComboBox::currentIndexChanged, this, [this, tab] {
        refreshRange(tab);
        limparAba(tab);
    });
    return row;
}

QWidget* EstatisticasPage::buildFrequencyTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    l->addWidget(rangeRow(tab, 0, "estatisticas_selecao", "conc_inicio", "conc_fim"));
    auto* opts = new QHBoxLayout;
    m_freqBars = named(new QSpinBox(tab), "estatistica_qtde");
    m_freqBars->setRange(5, 100);
    m_freqKind = new QButtonGroup(tab);
    auto* more = named(new QRadioButton(QStringLiteral("dezenas que mais saem"), tab), "estatistica_mais");
    auto* less = named(new QRadioButton(QStringLiteral("dezenas que menos saem"), tab), "estatistica_menos");
    m_freqKind->addButton(more, 0);
    m_freqKind->addButton(less, 1);
    more->setChecked(true);
    m_freqOrder = named(new QComboBox(tab), "estatistica_tipoord");
    m_freqOrder->addItems({ QStringLiteral("Dezena"), QStringLiteral("Quantidade") });
    auto* generate = named(new QPushButton(QStringLiteral("Gerar"), tab), "jgos_est_gerar");
    opts->addWidget(new QLabel(QStringLiteral("Quantidade:"), tab));
    opts->addWidget(m_freqBars);
    opts->addWidget(more);
    opts->addWidget(less);
    opts->addWidget(new QLabel(QStringLiteral("Ordenar:"), tab));
    opts->addWidget(m_freqOrder);
    opts->addStretch(1);
    opts->addWidget(generate);
    l->addLayout(opts);
    auto* body = new QHBoxLayout;
    m_freqList = twoColumnList(tab, "estatistica_quadro", QStringLiteral("DEZ"), QStringLiteral("QTDE"));
    m_freqChart = named(new QChartView(tab), "estatistica_grafico");
    body->addWidget(m_freqList);
    body->addWidget(m_freqChart, 1);
    l->addLayout(body, 1);
    connect(generate, &QPushButton::clicked, this, [this] { jgos_est_gerarExecute(); });
    connect(m_freqOrder, &QComboBox::currentIndexChanged, this, &EstatisticasPage::jgos_est_ordgeralExecute);
    return tab;
}

QWidget* EstatisticasPage::buildDelayTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    l->addWidget(rangeRow(tab, 1, "estatistica_selecao_atraso", "conc_inicio_atraso", "conc_fim_atraso"));
    auto* opts = new QHBoxLayout;
    m_delayBars = named(new QSpinBox(tab), "est_dz_atraso");
    m_delayBars->setRange(5, 100);
    m_delayOrder = named(new QComboBox(tab), "atraso_estatisticas");
    m_delayOrder->addItems({ QStringLiteral("Dezena"), QStringLiteral("Atraso") });
    auto* generate = named(new QPushButton(QStringLiteral("Gerar"), tab), "jgos_atraso_gerar");
    opts->addWidget(new QLabel(QStringLiteral("Quantidade:"), tab));
    opts->addWidget(m_delayBars);
    opts->addWidget(new QLabel(QStringLiteral("Ordenar:"), tab));
    opts->addWidget(m_delayOrder);
    opts->addStretch(1);
    opts->addWidget(generate);
    l->addLayout(opts);
    auto* body = new QHBoxLayout;
    m_delayList = twoColumnList(tab, "quadro_atrasos", QStringLiteral("DEZ"), QStringLiteral("ATRASO"));
    m_delayChart = named(new QChartView(tab), "estatistica_atraso");
    body->addWidget(m_delayList);
    body->addWidget(m_delayChart, 1);
    l->addLayout(body, 1);
    connect(generate, &QPushButton::clicked, this, [this] { jgos_atraso_gerarExecute(); });
    connect(m_delayOrder, &QComboBox::currentIndexChanged, this, &EstatisticasPage::jgos_atraso_geralExecute);
    return tab;
}

QWidget* EstatisticasPage::buildGroupsTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    l->addWidget(rangeRow(tab, 2, "est_grupos_selecao", "conc_inicio_grupos", "conc_fim_grupos"));
    auto* opts = new QHBoxLayout;
    m_groupSize = named(new QSpinBox(tab), "est_dz_grupos");
    m_groupSize->setRange(0, 100);
    m_groupSize->setValue(2);
    auto* limits = named(new QWidget(tab), "grlinhas");
    auto* ll = new QHBoxLayout(limits);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(QStringLiteral("Limite Resultados Grupos"), limits));
    m_groupLimit = new QButtonGroup(limits);
    for (int i = 0; i < int(TGruposDezenas::kLimites.size()); ++i) {
        auto* r = new QRadioButton(QString::number(TGruposDezenas::kLimites[std::size_t(i)]), limits);
        r->setObjectName(QStringLiteral("grlinhas_%1").arg(i));
        m_groupLimit->addButton(r, i);
        ll->addWidget(r);
    }
    m_groupLimit->button(0)->setChecked(true);
    auto* generate = named(new QPushButton(QStringLiteral("&Gerar"), tab), "jgos_grupo_gerar");
    opts->addWidget(new QLabel(QStringLiteral("Dezenas por grupo:"), tab));
    opts->addWidget(m_groupSize);
    opts->addWidget(limits);
    opts->addStretch(1);
    opts->addWidget(generate);
    l->addLayout(opts);
    auto* warning = named(new QLabel(QStringLiteral("A geração de grupos de dezenas exige muito do computador e pode "
                                                    "parecer que ele travou; aguarde o fim ou use o botão Parar."),
                              tab),
        "warning_info");
    warning->setWordWrap(true);
    l->addWidget(warning);
    auto* body = new QHBoxLayout;
    m_groupList = twoColumnList(tab, "est_grupos_quadro", QStringLiteral("QTDE"), QStringLiteral("GRUPO DE DEZENAS"));
    m_groupChart = named(new QChartView(tab), "grafico_grupos");
    body->addWidget(m_groupList, 1);
    body->addWidget(m_groupChart, 1);
    l->addLayout(body, 1);
    connect(generate, &QPushButton::clicked, this, [this] { jgos_grupo_gerarExecute(); });
    return tab;
}

QWidget* EstatisticasPage::buildColumnsTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    l->addWidget(rangeRow(tab, 3, "est_colunas_selecao", "colunas_concurso_inicio", "colunas_concurso_fim"));
    auto* explanation = new QLabel(QStringLiteral("Processo em que o sistema analisa qual foi o máximo de dezenas que "
                                                  "saíram tanto nas linhas horizontais x colunas verticais. Ele se "
                                                  "baseia pelos últimos concursos definido pelo usuário"),
        tab);
    explanation->setWordWrap(true);
    l->addWidget(explanation);
    auto* generate = named(new QPushButton(QStringLiteral("Gerar"), tab), "jgos_est_colunasgerar");
    auto* row = new QHBoxLayout;
    m_columnsLabel = named(new QLabel(tab), "label_colunas");
    m_columnsLabel->setWordWrap(true);
    row->addWidget(m_columnsLabel, 1);
    row->addWidget(generate);
    l->addLayout(row);
    m_columnsGrid = named(new QTableWidget(tab), "colunas_jogos");
    m_columnsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_columnsGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    l->addWidget(m_columnsGrid, 1);
    connect(generate, &QPushButton::clicked, this, [this] { jgos_est_colunasgerarExecute(); });
    buildColumnsGrid();
    return tab;
}

bool EstatisticasPage::gameOfTab(int tab, JogoEstatistica& jogo, int* coluna) const
{
    if (tab < 0 || tab >= kAbas || !m_ranges[tab].game)
        return false;
    const std::string name = m_ranges[tab].game->currentText().toStdString();
    const auto game = gameNumberOfText(name);
    if (!game || *game == kPersonalizado)
        return false;
    try {
        TInfoJogo info(GamePageSupport::settingsFile());
        info.Load(*game, *game == kDuplaSena ? (name.ends_with('2') ? 2 : 1) : 0);
        jogo = JogoEstatistica::deInfo(info, name);
        if (coluna)
            *coluna = std::atoi(info.ReadString("coluna", "10").c_str());
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

void EstatisticasPage::buildColumnsGrid(const ResultadoColunas* result, std::uint32_t corGrad)
{
    ResultadoColunas empty;
    if (!result) {
        JogoEstatistica jogo;
        if (gameOfTab(3, jogo))
            empty = TColunasHV::grade(jogo);
        result = &empty;
    }
    const int rows = int(result->celulas.size());
    m_columnsGrid->clear();
    m_columnsGrid->setRowCount(rows + 1);
    m_columnsGrid->setColumnCount(result->colunas + 1);
    QStringList across, down;
    for (int c = 1; c <= result->colunas; ++c)
        across << QStringLiteral("C%1").arg(c);
    across << QStringLiteral("Qtde");
    for (int r = 1; r <= rows; ++r)
        down << QStringLiteral("L%1").arg(r);
    down << QStringLiteral("Qtde");
    m_columnsGrid->setHorizontalHeaderLabels(across);
    m_columnsGrid->setVerticalHeaderLabels(down);
    const QColor extra = colourOf(corGrad);
    auto maximum = [&](int r, int c, int value) {
        auto* item = new QTableWidgetItem(QString::number(value));
        item->setBackground(extra);
        item->setTextAlignment(Qt::AlignCenter);
        m_columnsGrid->setItem(r, c, item);
    };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < result->colunas && c < int(result->celulas[std::size_t(r)].size()); ++c) {
            auto* item = new QTableWidgetItem(qs(result->celulas[std::size_t(r)][std::size_t(c)]));
            item->setBackground(Qt::white);
            item->setTextAlignment(Qt::AlignCenter);
            m_columnsGrid->setItem(r, c, item);
        }
        if (r < int(result->maximoH.size()))
            maximum(r, result->colunas, result->maximoH[std::size_t(r)]);
    }
    for (int c = 0; c < result->colunas && c < int(result->maximoV.size()); ++c)
        maximum(rows, c, result->maximoV[std::size_t(c)]);
}

QWidget* EstatisticasPage::buildOccurrenceTab()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    auto* row = new QHBoxLayout;
    m_occurrenceFile = named(new QLineEdit(tab), "local_ocorrencia");
    auto* open = named(new QPushButton(QStringLiteral("..."), tab), "bt_abrir_file");
    m_occurrenceOrder = named(new QComboBox(tab), "ordenar_ocorrencia");
    m_occurrenceOrder->addItems({ QStringLiteral("Dezenas"), QStringLiteral("Qte Ocorrências") });
    auto* process = named(new QPushButton(QStringLiteral("Processar"), tab), "jgos_processar_ocorrencia");
    row->addWidget(new QLabel(QStringLiteral("Arquivo:"), tab));
    row->addWidget(m_occurrenceFile, 1);
    row->addWidget(open);
    row->addWidget(m_occurrenceOrder);
    row->addWidget(process);
    l->addLayout(row);
    m_occurrenceGrid = named(new QTableWidget(0, 2, tab), "ocorrencia_dz");
    m_occurrenceGrid->setHorizontalHeaderLabels({ QStringLiteral(" Dezenas"), QStringLiteral(" Qtde \n Ocorrências") });
    m_occurrenceGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(m_occurrenceGrid, 1);
    connect(open, &QPushButton::clicked, this, &EstatisticasPage::bt_abrir_fileClick);
    connect(process, &QPushButton::clicked, this, [this] { jgos_processar_ocorrenciaExecute(); });
    connect(m_occurrenceOrder, &QComboBox::currentIndexChanged, this, &EstatisticasPage::ordenar_ocorrenciaChange);
    return tab;
}

int EstatisticasPage::openTab() const
{
    return m_tabs ? m_tabs->currentIndex() : 0;
}

QString EstatisticasPage::openTabName() const
{
    const int tab = openTab();
    for (const TItemEstatistica& item : TListaEstatisticas::todas())
        if (item.aba == tab)
            return qs(item.nome);
    return QStringLiteral("Frequência");
}

QString EstatisticasPage::title() const
{
    return QStringLiteral("Estatísticas - ") + openTabName();
}

QString EstatisticasPage::helpTopic() const
{
    const std::string_view topic = statisticsHelpTopic(openTab());
    return QString::fromUtf8(topic.data(), static_cast<qsizetype>(topic.size()));
}

void EstatisticasPage::showTab(int tab)
{
    m_tabs->setCurrentIndex(tab);
}

bool EstatisticasPage::listShown() const
{
    return m_listPanel->isVisible() || !m_listPanel->isHidden();
}

void EstatisticasPage::NomeEstatisticasKeyPress(const QString& text)
{
    m_catalogue->clear();
    for (const TItemEstatistica& item : TListaEstatisticas::buscar(text.toStdString()))
        m_catalogue->addTopLevelItem(
            new QTreeWidgetItem(QStringList { qs(item.nome), QString::number(item.aba), qs(item.descricao) }));
    m_info->setText(QStringLiteral("<i>Selecione uma estatística com um <b>duplo clique</b></i>"));
    m_listPanel->setVisible(true);
}

void EstatisticasPage::NxGridListaEstatisticasCellDblClick(int row)
{
    const QTreeWidgetItem* item = m_catalogue->topLevelItem(row);
    if (!item)
        return;
    m_listPanel->setVisible(false);
    showTab(item->text(1).toInt());
    m_search->clear();
    Q_EMIT tituloAlterado(title());
}

bool EstatisticasPage::toggleListPanel()
{
    if (!m_listPanel->isHidden()) {
        m_listPanel->setVisible(false);
        return true;
    }
    NomeEstatisticasKeyPress(QString());
    return true;
}

bool EstatisticasPage::hideListPanel()
{
    if (m_listPanel->isHidden())
        return false;
    m_listPanel->setVisible(false);
    return true;
}

void EstatisticasPage::refreshRange(int tab)
{
    if (tab < 0 || tab >= kAbas || !m_ranges[tab].game)
        return;
    RangeBoxes& r = m_ranges[tab];
    const std::string name = r.game->currentText().toStdString();
    ContestBounds bounds {};
    if (gameNumberOfText(name).value_or(kPersonalizado) != kPersonalizado)
        CheckingPrizeData::withResults([&](QSqlDatabase db) { bounds = ResultsLimits::LowestHighest(db, name); });
    const bool any = bounds.fim > 0;
    for (QSpinBox* box : { r.first, r.last }) {
        const QSignalBlocker quiet(box);
        box->setRange(any ? bounds.inicio : 0, any ? bounds.fim : 0);
        box->setEnabled(any);
    }
    r.first->setValue(any ? bounds.inicio : 0);
    r.last->setValue(any ? bounds.fim : 0);
}

bool EstatisticasPage::drawsOfTab(int tab, int bars, JogoEstatistica& jogo, std::vector<SorteioEstatistica>& list)
{
    const RangeBoxes& r = m_ranges[tab];
    const std::string name = r.game->currentText().toStdString();
    const auto game = gameNumberOfText(name);
    if (!game || *game == kPersonalizado)
        return false;
    const int draw = *game == kDuplaSena ? (name.ends_with('2') ? 2 : 1) : 0;
    auto show = [this](const MensagemEstatistica& m) {
        return messenger().simple(this, qs(m.titulo), qs(m.texto), static_cast<MsgKind>(m.tipo));
    };
    try {
        TInfoJogo info(GamePageSupport::settingsFile());
        info.Load(*game, draw);
        jogo = JogoEstatistica::deInfo(info, name);
        if (bars > 0)
            if (const auto m = TTextosEstatisticas::verificarLimite(jogo, bars)) {
                show(*m);
                return false;
            }
        const int first = r.first->value();
        const int last = r.last->value();
        if (const auto m = TTextosEstatisticas::verificarFaixa(first, last)) {
            show(*m);
            return false;
        }
        list.clear();
        if (first <= last && last > 0) {
            TDBResultadoLoterias reader(*game, draw == 2 ? 2 : 1, resultsFile());
            for (const TInfoSorteio& s : reader.ReadRange(std::max(first, 1), last))
                if (s.concurso != 0)
                    list.push_back({ s.concurso, s.data, s.dezenas, s.extra });
        }
        if (const auto m = TTextosEstatisticas::verificarSorteios(name, list.size(), last)) {
            if (show(*m) == MsgYes && m->tipo == 2)
                Q_EMIT atualizarResultadosSolicitado(*game);
            return false;
        }
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    return true;
}

bool EstatisticasPage::readDraws(int tab, int bars, std::vector<int>* firstLast, JogoEstatistica& jogo,
    std::unique_ptr<TSorteiosEstatistica>& draws)
{
    std::vector<SorteioEstatistica> list;
    if (!drawsOfTab(tab, bars, jogo, list))
        return false;
    if (firstLast)
        *firstLast = { m_ranges[tab].first->value(), m_ranges[tab].last->value() };
    draws = std::make_unique<TSorteiosEstatistica>(list, jogo.premFim);
    return true;
}

void EstatisticasPage::showRows(QTreeWidget* list, const std::vector<LinhaDezena>& rows)
{
    list->clear();
    for (const LinhaDezena& row : rows) {
        const QString text = qs(row.texto());
        list->addTopLevelItem(new QTreeWidgetItem(text.split(QLatin1Char(';'))));
    }
}

bool EstatisticasPage::jgos_est_gerarExecute()
{
    JogoEstatistica jogo;
    std::unique_ptr<TSorteiosEstatistica> draws;
    std::vector<int> range;
    if (!readDraws(0, m_freqBars->value(), &range, jogo, draws))
        return false;
    clearChart(m_freqChart);
    ResultadoFrequencia result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(this, options, [&](Progress& p) {
        result = TFrequenciaDezenas::gerar(*draws, jogo, m_freqBars->value(), m_freqKind->checkedId() == 0, &p);
    });
    m_freqRows = result.linhas;
    m_rangeFirst[0] = range[0];
    m_rangeLast[0] = range[1];
    showRows(m_freqList, m_freqRows);
    {
        const QSignalBlocker quiet(m_freqOrder);
        m_freqOrder->setCurrentIndex(1);
    }
    showBars(m_freqChart, result.barras, colourOf(jogo.cor),
        qs(TTextosEstatisticas::tituloGrafico(jogo.nome, range[0], range[1])));
    return true;
}

bool EstatisticasPage::jgos_atraso_gerarExecute()
{
    JogoEstatistica jogo;
    std::unique_ptr<TSorteiosEstatistica> draws;
    std::vector<int> range;
    if (!readDraws(1, m_delayBars->value(), &range, jogo, draws))
        return false;
    clearChart(m_delayChart);
    ResultadoAtraso result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(
        this, options, [&](Progress& p) { result = TAtrasoDezenas::gerar(*draws, jogo, m_delayBars->value(), &p); });
    m_delayRows = result.linhas;
    m_rangeFirst[1] = range[0];
    m_rangeLast[1] = range[1];
    showRows(m_delayList, m_delayRows);
    {
        const QSignalBlocker quiet(m_delayOrder);
        m_delayOrder->setCurrentIndex(1);
    }
    showBars(m_delayChart, result.barras, colourOf(jogo.cor),
        qs(TTextosEstatisticas::tituloGrafico(jogo.nome, range[0], range[1])));
    return true;
}

bool EstatisticasPage::jgos_grupo_gerarExecute()
{
    JogoEstatistica jogo;
    if (gameOfTab(2, jogo))
        if (const auto m = TTextosEstatisticas::verificarGrupo(jogo, m_groupSize->value())) {
            messenger().simple(this, qs(m->titulo), qs(m->texto), static_cast<MsgKind>(m->tipo));
            return false;
        }
    std::unique_ptr<TSorteiosEstatistica> draws;
    if (!readDraws(2, 0, nullptr, jogo, draws))
        return false;
    const int limit = TGruposDezenas::kLimites[std::size_t(std::max(0, m_groupLimit->checkedId()))];
    ResultadoGrupos result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kAnalisandoGrupos), true);
    options.showCancelled = false;
    try {
        ProgressRunner::run(this, options,
            [&](Progress& p) { result = TGruposDezenas::gerar(*draws, m_groupSize->value(), limit, &p); });
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    m_groupRows = result.linhas;
    m_rangeFirst[2] = m_ranges[2].first->value();
    m_rangeLast[2] = m_ranges[2].last->value();
    m_groupList->clear();
    QList<QTreeWidgetItem*> items;
    for (const LinhaGrupo& g : result.linhas)
        items << new QTreeWidgetItem(qs(g.texto()).split(QLatin1Char(';')));
    m_groupList->addTopLevelItems(items);
    auto* chart = new QChart;
    auto* pie = new QPieSeries;
    const std::vector<LinhaGrupo> slices = TGruposDezenas::fatias(result);
    for (std::size_t i = 0; i < slices.size(); ++i) {
        QPieSlice* s = pie->append(qs(slices[i].grupo).trimmed(), slices[i].qtde);
        s->setColor(colourOf(TGruposDezenas::kCoresFatias[i % TGruposDezenas::kCoresFatias.size()]));
        s->setLabelVisible(true);
    }
    chart->addSeries(pie);
    chart->setTitle(qs(TTextosEstatisticas::tituloGrafico(jogo.nome, m_rangeFirst[2], m_rangeLast[2])));
    chart->legend()->setAlignment(Qt::AlignBottom);
    QChart* old = m_groupChart->chart();
    m_groupChart->setChart(chart);
    delete old;
    if (result.cancelado)
        showCancelledMessage(this);
    return true;
}

bool EstatisticasPage::jgos_est_colunasgerarExecute()
{
    JogoEstatistica jogo;
    std::unique_ptr<TSorteiosEstatistica> draws;
    std::vector<int> range;
    if (!readDraws(3, 0, &range, jogo, draws))
        return false;
    ResultadoColunas result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoHorizontal), false);
    ProgressRunner::run(this, options, [&](Progress& p) { result = TColunasHV::gerar(*draws, jogo, &p); });
    m_columnsResult = result;
    m_rangeFirst[3] = range[0];
    m_rangeLast[3] = range[1];
    buildColumnsGrid(&m_columnsResult, jogo.corGrad);
    m_columnsLabel->setText(qs(TTextosEstatisticas::tituloGrafico(jogo.nome, range[0], range[1])));
    return true;
}

void EstatisticasPage::bt_abrir_fileClick()
{
    const QString file = fileDialogs().openFileName(
        this, QStringLiteral("Abrir"), QString(), QStringLiteral("Arquivo de Texto (*.txt)"));
    if (!file.isEmpty())
        m_occurrenceFile->setText(file);
}

bool EstatisticasPage::jgos_processar_ocorrenciaExecute()
{
    const QString file = m_occurrenceFile->text().trimmed();
    auto show = [this](const MensagemEstatistica& m) {
        messenger().simple(this, qs(m.titulo), qs(m.texto), static_cast<MsgKind>(m.tipo));
    };
    if (file.isEmpty()) {
        show(TTextosEstatisticas::arquivoNaoSelecionado());
        return false;
    }
    if (!QFileInfo::exists(file)) {
        show(TTextosEstatisticas::arquivoInexistente());
        return false;
    }
    try {
        // A bets file can hold millions of lines: read it behind the progress window.
        std::vector<LinhaOcorrencia> rows;
        RunOptions options(QStringLiteral("Verificando Ocorrências. Aguarde..."), false);
        ProgressRunner::run(this, options,
            [&](Progress&) { rows = TOcorrenciaDezenas::contarArquivo(pathFromUtf8(file.toStdString())); });
        m_occurrenceRows = std::move(rows);
        m_occurrenceSource = file;
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    ordenar_ocorrenciaChange();
    return true;
}

void EstatisticasPage::ordenar_ocorrenciaChange()
{
    TOcorrenciaDezenas::ordenar(m_occurrenceRows,
        m_occurrenceOrder->currentIndex() == 0 ? OrdemOcorrencia::Dezenas : OrdemOcorrencia::QtdeOcorrencias);
    m_occurrenceGrid->setRowCount(int(m_occurrenceRows.size()));
    for (int i = 0; i < int(m_occurrenceRows.size()); ++i) {
        m_occurrenceGrid->setItem(i, 0, new QTableWidgetItem(qs(ListaDezenas::dezena(m_occurrenceRows[std::size_t(i)].dezena))));
        m_occurrenceGrid->setItem(i, 1, new QTableWidgetItem(QString::number(m_occurrenceRows[std::size_t(i)].qtde)));
    }
}

bool EstatisticasPage::jgos_popmenuestExecute()
{
    const int tab = openTab();
    QTreeWidget* list = tab == 0 ? m_freqList : tab == 1 ? m_delayList : tab == 2 ? m_groupList : nullptr;
    if (!list || list->selectedItems().isEmpty())
        return false;
    // The rows in list order, whatever order they were picked in.
    QList<QTreeWidgetItem*> chosen = list->selectedItems();
    std::sort(chosen.begin(), chosen.end(), [list](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return list->indexOfTopLevelItem(a) < list->indexOfTopLevelItem(b);
    });
    std::string text;
    if (tab == 2) {
        std::vector<LinhaGrupo> rows;
        for (QTreeWidgetItem* item : chosen)
            rows.push_back({ item->text(0).toInt(), item->text(1).toStdString() });
        text = TTextosEstatisticas::textoCopia(rows);
    } else {
        std::vector<LinhaDezena> rows;
        for (QTreeWidgetItem* item : chosen)
            rows.push_back({ item->text(0).toInt(), item->text(1).toInt() });
        text = TTextosEstatisticas::textoCopia(rows);
    }
    clipboard().setText(qs(text).trimmed());
    const MensagemEstatistica m = TTextosEstatisticas::copiado();
    messenger().simple(this, qs(m.titulo), qs(m.texto), static_cast<MsgKind>(m.tipo));
    return true;
}

void EstatisticasPage::jgos_est_ordgeralExecute()
{
    if (m_freqRows.empty())
        return;
    ListaDezenas::ordenar(m_freqRows, m_freqOrder->currentIndex() == 0 ? OrdemLista::Dezena : OrdemLista::Valor);
    showRows(m_freqList, m_freqRows);
}

void EstatisticasPage::jgos_atraso_geralExecute()
{
    if (m_delayRows.empty())
        return;
    ListaDezenas::ordenar(m_delayRows, m_delayOrder->currentIndex() == 0 ? OrdemLista::Dezena : OrdemLista::Valor);
    showRows(m_delayList, m_delayRows);
}

void EstatisticasPage::limparAba(int tab)
{
    // Game boxes are filled while the tabs are still being built.
    if (!m_tabs || m_tabs->count() < kAbas)
        return;
    if (tab >= 0 && tab < kAbas) {
        m_rangeFirst[tab] = 0;
        m_rangeLast[tab] = 0;
    }
    switch (tab) {
    case 0:
        m_freqList->clear();
        m_freqRows.clear();
        clearChart(m_freqChart);
        break;
    case 1:
        m_delayList->clear();
        m_delayRows.clear();
        clearChart(m_delayChart);
        break;
    case 2:
        m_groupList->clear();
        m_groupRows.clear();
        clearChart(m_groupChart);
        break;
    case 3:
        m_columnsResult = {};
        m_columnsLabel->clear();
        buildColumnsGrid();
        break;
    case 5:
        m_occurrenceRows.clear();
        m_occurrenceSource.clear();
        m_occurrenceGrid->setRowCount(0);
        break;
    case 6:
        m_zoneResult = {};
        m_zonePositions->setRowCount(0);
        m_zoneIntervals->setRowCount(0);
        clearChart(m_zoneChart);
        break;
    case 7:
        m_regionResult = {};
        m_regionList.clear();
        m_regionRows->setRowCount(0);
        m_regionTotals->setRowCount(0);
        break;
    case 8:
        m_lotomaniaRows.clear();
        m_lotomaniaGrid->setRowCount(0);
        m_lotomaniaResult->clear();
        break;
    case kAbaCiclo:
        m_cycleResult = {};
        m_cycleGrid->setRowCount(0);
        m_cycleSummary->clear();
        m_cycleCurrent->clear();
        break;
    case kAbaQuentesFrias:
        m_hotColdResult = {};
        m_hotColdShown = false;
        m_hotColdGrid->setRowCount(0);
        m_hotColdSummary->clear();
        break;
    default:
        if (tab >= 0 && tab < kAbas && m_patterns[tab].contests) {
            PatternTab& p = m_patterns[tab];
            p.rows.clear();
            p.sums.clear();
            p.contests->setRowCount(0);
            p.totals->setRowCount(0);
            p.result->setText(screenHtml(TPadroesEstatistica::kResultadoInicial));
        }
    }
}

void EstatisticasPage::resetWorkspace()
{
    for (int tab = 0; tab < kAbas; ++tab)
        limparAba(tab);
    m_freqOrder->setCurrentIndex(0);
    m_freqBars->setValue(5);
    m_freqKind->button(0)->setChecked(true);
    for (RangeBoxes& r : m_ranges)
        if (r.game)
            r.game->setCurrentIndex(0);
    showTab(0);
}


namespace {

MedidaPadrao medidaDaAba(int tab)
{
    switch (tab) {
    case 4:
        return MedidaPadrao::Soma;
    case 9:
        return MedidaPadrao::ParImpar;
    case 10:
        return MedidaPadrao::Sequencia;
    case 11:
        return MedidaPadrao::Inversos;
    case 12:
        return MedidaPadrao::Primos;
    case 13:
        return MedidaPadrao::Fibonacci;
    case 14:
        return MedidaPadrao::Multiplos;
    case 15:
        return MedidaPadrao::LinhaRegional;
    case 16:
        return MedidaPadrao::ColunaRegional;
    default:
        return MedidaPadrao::ResultadoAnterior;
    }
}

QStringList texts(const std::vector<std::string>& items)
{
    QStringList out;
    for (const std::string& i : items)
        out << QString::fromStdString(i);
    return out;
}

void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    grid->setItem(row, column, new QTableWidgetItem(text));
}

void showPatternRows(QTableWidget* grid, const std::vector<LinhaPadrao>& rows, MedidaPadrao medida)
{
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const LinhaPadrao& l = rows[std::size_t(r)];
        setCell(grid, r, 0, QString::number(l.concurso));
        setCell(grid, r, 1, QString::fromStdString(l.data));
        setCell(grid, r, 2, QString::fromStdString(l.dezenas));
        if (medida == MedidaPadrao::ParImpar) {
            setCell(grid, r, 3, QString::number(l.valor));
            setCell(grid, r, 4, QString::number(l.impares));
            setCell(grid, r, 5, QString::fromStdString(l.texto));
        } else if (medida == MedidaPadrao::LinhaRegional || medida == MedidaPadrao::ColunaRegional) {
            setCell(grid, r, 3, QString::fromStdString(l.texto));
        } else {
            setCell(grid, r, 3, QString::number(l.valor));
        }
    }
}

// The totals with the share of the draws beside each count.
void showPatternTotals(QTableWidget* grid, const std::vector<TotalPadrao>& rows, MedidaPadrao medida, int draws)
{
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TotalPadrao& t = rows[std::size_t(r)];
        int c = 0;
        setCell(grid, r, c++, QString::number(t.valor));
        if (medida == MedidaPadrao::ParImpar)
            setCell(grid, r, c++, QString::fromStdString(t.tipo));
        if (medida == MedidaPadrao::LinhaRegional || medida == MedidaPadrao::ColunaRegional) {
            setCell(grid, r, c++, QString::number(t.minimo));
            setCell(grid, r, c++, QString::number(t.maximo));
        }
        setCell(grid, r, c++, QString::number(t.total));
        setCell(grid, r, c, percent(t.total, draws));
    }
}

} // namespace

QWidget* EstatisticasPage::buildPatternTab(int tab)
{
    const MedidaPadrao medida = medidaDaAba(tab);
    PatternTab& p = m_patterns[tab];
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    const QByteArray suffix = QByteArray::number(tab);
    l->addWidget(rangeRow(w, tab, ("padrao_selecao_" + suffix).constData(), ("padrao_inicio_" + suffix).constData(),
        ("padrao_fim_" + suffix).constData()));
    auto* opts = new QHBoxLayout;
    if (medida == MedidaPadrao::Multiplos) {
        p.divisor = new QSpinBox(w);
        p.divisor->setObjectName(QStringLiteral("padrao_divisor"));
        p.divisor->setRange(2, 99);
        opts->addWidget(new QLabel(QStringLiteral("Múltiplos"), w));
        opts->addWidget(p.divisor);
    }
    p.order1 = new QComboBox(w);
    p.order1->setObjectName(QStringLiteral("padrao_ordem1_%1").arg(tab));
    p.order1->addItems(texts(TPadroesEstatistica::itensOrdem1(medida, 2)));
    p.order2 = new QComboBox(w);
    p.order2->setObjectName(QStringLiteral("padrao_ordem2_%1").arg(tab));
    p.order2->addItems(texts(TPadroesEstatistica::itensOrdem2(medida, 2)));
    auto* generate = new QPushButton(QStringLiteral("Processar"), w);
    generate->setObjectName(QStringLiteral("padrao_gerar_%1").arg(tab));
    opts->addWidget(new QLabel(QStringLiteral("Ordenar concursos:"), w));
    opts->addWidget(p.order1);
    opts->addWidget(new QLabel(QStringLiteral("Ordenar totais:"), w));
    opts->addWidget(p.order2);
    auto* exportTotals = new QPushButton(QStringLiteral("Exportar Totais ..."), w);
    exportTotals->setObjectName(QStringLiteral("padrao_exportar_totais_%1").arg(tab));
    exportTotals->setToolTip(QStringLiteral("Exporta a tabela de totais"));
    opts->addStretch(1);
    opts->addWidget(exportTotals);
    opts->addWidget(generate);
    l->addLayout(opts);
    connect(exportTotals, &QPushButton::clicked, this, [this, tab] { exportarTotais(tab); });
    auto* body = new QHBoxLayout;
    const QStringList contestHeaders = texts(TPadroesEstatistica::colunasConcursos(medida));
    p.contests = new QTableWidget(0, int(contestHeaders.size()), w);
    p.contests->setObjectName(QStringLiteral("padrao_concursos_%1").arg(tab));
    p.contests->setHorizontalHeaderLabels(contestHeaders);
    p.contests->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList totalHeaders = texts(TPadroesEstatistica::colunasTotais(medida));
    totalHeaders << QStringLiteral("%");
    p.totals = new QTableWidget(0, int(totalHeaders.size()), w);
    p.totals->setObjectName(QStringLiteral("padrao_totais_%1").arg(tab));
    p.totals->setHorizontalHeaderLabels(totalHeaders);
    p.totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p.result = resultLabel(w, "padrao_resultado");
    p.result->setObjectName(QStringLiteral("padrao_resultado_%1").arg(tab));
    p.result->setText(screenHtml(TPadroesEstatistica::kResultadoInicial));
    auto* right = new QVBoxLayout;
    right->addWidget(p.totals, 1);
    right->addWidget(p.result);
    body->addWidget(p.contests, 2);
    body->addLayout(right, 1);
    l->addLayout(body, 1);
    connect(generate, &QPushButton::clicked, this, [this, tab] { gerarPadrao(tab); });
    connect(p.order1, &QComboBox::currentIndexChanged, this, [this, tab, medida](int item) {
        PatternTab& t = m_patterns[tab];
        TPadroesEstatistica::ordenarConcursos(t.rows, medida, item);
        showPatternRows(t.contests, t.rows, medida);
    });
    connect(p.order2, &QComboBox::currentIndexChanged, this, [this, tab, medida](int item) {
        PatternTab& t = m_patterns[tab];
        TPadroesEstatistica::ordenarTotais(t.sums, medida, item);
        showPatternTotals(t.totals, t.sums, medida, int(t.rows.size()));
    });
    if (p.divisor)
        connect(p.divisor, &QSpinBox::valueChanged, this, [this, tab, medida](int divisor) {
            // The headers and order items name the divisor at once; the counts wait for "Processar".
            PatternTab& t = m_patterns[tab];
            t.contests->setHorizontalHeaderLabels(texts(TPadroesEstatistica::colunasConcursos(medida, divisor)));
            QStringList totals = texts(TPadroesEstatistica::colunasTotais(medida, divisor));
            totals << QStringLiteral("%");
            t.totals->setHorizontalHeaderLabels(totals);
            const std::vector<std::string> items1 = TPadroesEstatistica::itensOrdem1(medida, divisor);
            const std::vector<std::string> items2 = TPadroesEstatistica::itensOrdem2(medida, divisor);
            for (int i = 0; i < t.order1->count() && i < int(items1.size()); ++i)
                t.order1->setItemText(i, qs(items1[std::size_t(i)]));
            for (int i = 0; i < t.order2->count() && i < int(items2.size()); ++i)
                t.order2->setItemText(i, qs(items2[std::size_t(i)]));
        });
    return w;
}

bool EstatisticasPage::gerarPadrao(int tab)
{
    const MedidaPadrao medida = medidaDaAba(tab);
    PatternTab& p = m_patterns[tab];
    const int divisor = p.divisor ? p.divisor->value() : 2;
    JogoEstatistica jogo;
    std::vector<SorteioEstatistica> list;
    if (!drawsOfTab(tab, 0, jogo, list))
        return false;
    const int first = m_ranges[tab].first->value();
    const int last = m_ranges[tab].last->value();
    ResultadoPadrao result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(this, options, [&](Progress&) {
        result = TPadroesEstatistica::gerar(list, jogo, medida, first, last, divisor);
    });
    m_rangeFirst[tab] = first;
    m_rangeLast[tab] = last;
    p.rows = std::move(result.concursos);
    p.sums = std::move(result.totais);
    // A fresh run lists the contests newest first and the totals in their natural order.
    {
        const QSignalBlocker quiet1(p.order1);
        const QSignalBlocker quiet2(p.order2);
        p.order1->setCurrentIndex(0);
        p.order2->setCurrentIndex(0);
    }
    BusyFill busy(p.contests, int(p.rows.size()));
    showPatternRows(p.contests, p.rows, medida);
    showPatternTotals(p.totals, p.sums, medida, int(p.rows.size()));
    p.result->setText(result.resultado.empty() ? screenHtml(TPadroesEstatistica::kResultadoInicial)
                                               : screenHtml(result.resultado));
    return true;
}


// --- Zona Premiada Mega Sena and the Lotomania lines and columns ---------------------------------

QWidget* EstatisticasPage::buildZoneTab()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(rangeRow(w, 6, "zona_selecao", "zona_inicio", "zona_fim"));
    // The statistic exists for Mega Sena only.
    {
        const QSignalBlocker quiet(m_ranges[6].game);
        m_ranges[6].game->clear();
        m_ranges[6].game->addItem(QStringLiteral("Mega Sena"));
    }
    auto* about = new QLabel(QStringLiteral("Processo que verificas as 50.063.860 de posições combinadas que ja "
                                            "saíram em relação ao sorteio da Mega Sena. Nesse conceito, temos uma "
                                            "tendência de qual região é mais premiada, divididas em 3 nivéis de "
                                            "conjuntos (5, 10, 20)"),
        w);
    about->setWordWrap(true);
    l->addWidget(about);
    auto* opts = new QHBoxLayout;
    m_zoneSets = named(new QComboBox(w), "zona_conjuntos");
    m_zoneSets->addItems({ QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20") });
    m_zoneSets->setCurrentIndex(1);
    auto* generate = named(new QPushButton(QStringLiteral("Processar Estatística Zona Premiada"), w), "zona_gerar");
    opts->addWidget(new QLabel(QStringLiteral("Conjunto"), w));
    opts->addWidget(m_zoneSets);
    opts->addStretch(1);
    opts->addWidget(generate);
    l->addLayout(opts);
    auto* pages = named(new QTabWidget(w), "pagina_zona");
    m_zoneChart = named(new QChartView(pages), "zona_grafico");
    m_zoneChart->setMinimumHeight(260);
    auto* positionsPage = new QWidget(pages);
    auto* pl = new QHBoxLayout(positionsPage);
    m_zonePositions = named(new QTableWidget(0, 3, positionsPage), "zona_posicoes");
    m_zonePositions->setHorizontalHeaderLabels({ QStringLiteral("Concurso"), QStringLiteral("Dezenas"), QStringLiteral("Posição") });
    m_zonePositions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_zoneIntervals = named(new QTableWidget(0, 3, positionsPage), "zona_intervalos");
    m_zoneIntervals->setHorizontalHeaderLabels({ QStringLiteral("Posições de Intervalo"), QStringLiteral("Qtde"), QStringLiteral("%") });
    m_zoneIntervals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pl->addWidget(m_zonePositions, 3);
    pl->addWidget(m_zoneIntervals, 2);
    pages->addTab(m_zoneChart, QStringLiteral("Gráfico"));
    pages->addTab(positionsPage, QStringLiteral("Posições Premiadas"));
    l->addWidget(pages, 1);

    // The file of the combinations of chosen position intervals.
    auto* fileBox = new QGroupBox(QStringLiteral("Salvar Posição Combinação"), w);
    auto* fl = new QVBoxLayout(fileBox);
    auto* fileAbout = new QLabel(QStringLiteral("Salva as posições selecionadas de inicio e fim em um arquivo de TXT das "
                                                "combinações da Mega Sena\nPosição inicial mínima: 1\nPosição final "
                                                "máxima: 50.063.860"),
        fileBox);
    fileAbout->setWordWrap(true);
    fl->addWidget(fileAbout);
    auto* nameRow = new QHBoxLayout;
    m_zoneFile = named(new QLineEdit(fileBox), "nome_arquivo_fechado");
    m_zoneFile->setReadOnly(true);
    auto* chooseFile = named(new QPushButton(QStringLiteral("..."), fileBox), "bt_salvarcomb");
    chooseFile->setToolTip(QStringLiteral("Local Salvar Arquivo"));
    nameRow->addWidget(new QLabel(QStringLiteral("Informe o local a onde será salvo o arquivo"), fileBox));
    nameRow->addWidget(m_zoneFile, 1);
    nameRow->addWidget(chooseFile);
    fl->addLayout(nameRow);
    auto* fileRow = new QHBoxLayout;
    m_zoneFrom = named(new QSpinBox(fileBox), "zona_posicao_inicio");
    m_zoneTo = named(new QSpinBox(fileBox), "zona_posicao_fim");
    for (QSpinBox* box : { m_zoneFrom, m_zoneTo }) {
        box->setRange(1, int(TZonaPremiada::kTotal));
        box->setValue(1);
        box->setGroupSeparatorShown(true);
        box->setMinimumWidth(150);
    }
    auto* add = named(new QPushButton(QStringLiteral("Adicionar"), fileBox), "zona_adicionar");
    add->setToolTip(QStringLiteral("Adiciona posição inicio e fim"));
    auto* remove = named(new QPushButton(QStringLiteral("Remover"), fileBox), "zona_remover");
    remove->setToolTip(QStringLiteral("Deleta uma posição"));
    auto* write = named(new QPushButton(QStringLiteral("Processar Arquivo Posicionado"), fileBox), "zona_gerar_arquivo");
    write->setToolTip(QStringLiteral("Gera o arquivo posicionado"));
    fileRow->addWidget(new QLabel(QStringLiteral("Posição Inicio"), fileBox));
    fileRow->addWidget(m_zoneFrom);
    fileRow->addWidget(new QLabel(QStringLiteral("Posição Fim"), fileBox));
    fileRow->addWidget(m_zoneTo);
    fileRow->addWidget(add);
    fileRow->addWidget(remove);
    fileRow->addStretch(1);
    fileRow->addWidget(write);
    fl->addLayout(fileRow);
    m_fileIntervals = named(new QTableWidget(0, 2, fileBox), "zona_lista_posicoes");
    m_fileIntervals->setHorizontalHeaderLabels({ QStringLiteral(" Posição Inicio"), QStringLiteral(" Posição Fim") });
    m_fileIntervals->setMaximumHeight(120);
    m_fileIntervals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_fileIntervals->setSelectionBehavior(QAbstractItemView::SelectRows);
    fl->addWidget(m_fileIntervals);
    l->addWidget(fileBox);
    connect(generate, &QPushButton::clicked, this, [this] { gerarZona(); });
    connect(add, &QPushButton::clicked, this, [this] { adicionarIntervalo(m_zoneFrom->value(), m_zoneTo->value()); });
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = m_fileIntervals->currentRow();
        if (row < 0) {
            const MensagemEstatistica m = TZonaPremiada::semSelecao();
            messenger().simple(this, qs(m.titulo), qs(m.texto), static_cast<MsgKind>(m.tipo));
            return;
        }
        m_intervals.erase(m_intervals.begin() + row);
        m_fileIntervals->removeRow(row);
    });
    connect(chooseFile, &QPushButton::clicked, this, [this] {
        QString folder;
        folder = exportedGamesFolder();
        QString file = fileDialogs().saveFileName(
            this, QStringLiteral("Salvar"), folder + QLatin1Char('/'), QStringLiteral("Arquivo de Texto (*.txt)"));
        if (file.isEmpty())
            return;
        if (QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".txt");
        m_zoneFile->setText(file);
    });
    connect(write, &QPushButton::clicked, this, [this] {
        if (gravarPosicionado(m_zoneFile->text()))
            QDesktopServices::openUrl(QUrl::fromLocalFile(m_zoneFile->text()));
    });
    return w;
}

void EstatisticasPage::adicionarIntervalo(qint64 inicio, qint64 fim)
{
    if (const auto m = TZonaPremiada::verificarIntervalo(m_intervals, inicio, fim)) {
        messenger().simple(this, qs(m->titulo), qs(m->texto), static_cast<MsgKind>(m->tipo));
        return;
    }
    m_intervals.push_back({ inicio, fim });
    const int row = m_fileIntervals->rowCount();
    m_fileIntervals->insertRow(row);
    m_fileIntervals->setItem(row, 0, new QTableWidgetItem(QString::number(inicio)));
    m_fileIntervals->setItem(row, 1, new QTableWidgetItem(QString::number(fim)));
}

bool EstatisticasPage::gravarPosicionado(const QString& file)
{
    if (const auto m = TZonaPremiada::verificarArquivo(file.toStdString(), m_intervals)) {
        messenger().simple(this, qs(m->titulo), qs(m->texto), static_cast<MsgKind>(m->tipo));
        return false;
    }
    try {
        RunOptions options(QString::fromUtf8(TZonaPremiada::kCriandoArquivo));
        ProgressRunner::run(this, options, [&](Progress& p) {
            TZonaPremiada::gravarArquivo(pathFromUtf8(file.toStdString()), m_intervals, p);
        });
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    return true;
}

bool EstatisticasPage::gerarZona()
{
    JogoEstatistica jogo;
    std::vector<SorteioEstatistica> list;
    if (!drawsOfTab(6, 0, jogo, list))
        return false;
    ResultadoZona result;
    RunOptions options(QString::fromUtf8(TZonaPremiada::kAnalisando), false);
    ProgressRunner::run(this, options, [&](Progress&) { result = TZonaPremiada::gerar(list, m_zoneSets->currentText().toInt()); });
    m_zoneResult = result;
    {
        BusyFill busy(m_zonePositions, int(result.posicoes.size()));
        m_zonePositions->setRowCount(int(result.posicoes.size()));
        for (int i = 0; i < int(result.posicoes.size()); ++i) {
            const PosicaoSorteio& p = result.posicoes[std::size_t(i)];
            m_zonePositions->setItem(i, 0, new QTableWidgetItem(QString::number(p.concurso)));
            m_zonePositions->setItem(i, 1, new QTableWidgetItem(qs(p.dezenas)));
            m_zonePositions->setItem(i, 2, new QTableWidgetItem(QString::number(p.posicao)));
        }
    }
    m_zoneIntervals->setRowCount(int(result.intervalos.size()));
    auto* chart = new QChart;
    auto* pie = new QPieSeries;
    std::mt19937 shuffle(std::random_device {}());
    const std::vector<std::string> colours = TZonaPremiada::coresEmbaralhadas(shuffle);
    const double found = double(result.posicoes.size());
    std::vector<std::pair<int, int>> bySize; // slices largest first
    for (int i = 0; i < int(result.intervalos.size()); ++i) {
        const IntervaloZona& z = result.intervalos[std::size_t(i)];
        m_zoneIntervals->setItem(i, 0, new QTableWidgetItem(qs(z.texto())));
        m_zoneIntervals->setItem(i, 1, new QTableWidgetItem(QString::number(z.qtde)));
        m_zoneIntervals->setItem(i, 2, new QTableWidgetItem(percent(z.qtde, found)));
        bySize.emplace_back(int(z.qtde), i);
    }
    std::stable_sort(bySize.begin(), bySize.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [qtde, i] : bySize) {
        const IntervaloZona& z = result.intervalos[std::size_t(i)];
        QPieSlice* slice = pie->append(QStringLiteral("%1: %2").arg(qs(z.rotulo())).arg(z.qtde), z.qtde);
        if (i < int(colours.size()))
            slice->setColor(QColor(QStringLiteral("#") + qs(colours[std::size_t(i)])));
        slice->setLabelVisible(z.qtde > 0);
        slice->setLabelPosition(QPieSlice::LabelOutside);
    }
    if (!pie->slices().isEmpty()) {
        pie->slices().first()->setExploded(true);
        pie->slices().first()->setExplodeDistanceFactor(0.2);
    }
    pie->setPieSize(0.6);
    chart->addSeries(pie);
    chart->setTitle(QString::fromUtf8(TZonaPremiada::kTituloGrafico));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The legend lists each interval with its share of the draws found.
    for (QLegendMarker* marker : chart->legend()->markers(pie))
        if (auto* m = qobject_cast<QPieLegendMarker*>(marker))
            m->setLabel(QStringLiteral("%1 (%2%)").arg(m->slice()->label(), percent(m->slice()->value(), found)));
    QChart* old = m_zoneChart->chart();
    m_zoneChart->setChart(chart);
    delete old;
    return true;
}

QWidget* EstatisticasPage::buildLotomaniaTab()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(rangeRow(w, 8, "lotomania_selecao", "lotomania_inicio", "lotomania_fim"));
    {
        const QSignalBlocker quiet(m_ranges[8].game);
        m_ranges[8].game->clear();
        m_ranges[8].game->addItem(QStringLiteral("Lotomania"));
    }
    auto* about = new QLabel(
        QStringLiteral("Informa quais grupos de linhas e de colunas não sairám no concurso especificado da Lotomania."), w);
    about->setWordWrap(true);
    l->addWidget(about);
    auto* generate = named(new QPushButton(QStringLiteral("Processar"), w), "lotomania_gerar");
    auto* row = new QHBoxLayout;
    m_lotomaniaResult = resultLabel(w, "lotomania_resultado");
    row->addWidget(m_lotomaniaResult, 1);
    row->addWidget(generate, 0, Qt::AlignTop);
    l->addLayout(row);
    m_lotomaniaGrid = named(new QTableWidget(0, 5, w), "lotomania_linhas_colunas");
    m_lotomaniaGrid->setHorizontalHeaderLabels({ QStringLiteral("Concurso"), QStringLiteral("Linha"), QStringLiteral("Qtde\nLinha"),
        QStringLiteral("Coluna"), QStringLiteral("Qtde\nColuna") });
    m_lotomaniaGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(m_lotomaniaGrid, 1);
    connect(generate, &QPushButton::clicked, this, [this] { gerarLotomania(); });
    return w;
}

bool EstatisticasPage::gerarLotomania()
{
    const RangeBoxes& r = m_ranges[8];
    JogoEstatistica jogo;
    std::vector<SorteioEstatistica> list;
    if (!drawsOfTab(8, 0, jogo, list))
        return false;
    ResultadoLotomania result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(this, options,
        [&](Progress&) { result = TLinhasColunasLotomania::gerar(list, r.first->value(), r.last->value()); });
    m_lotomaniaRows = result.linhas;
    m_rangeFirst[8] = r.first->value();
    m_rangeLast[8] = r.last->value();
    BusyFill busy(m_lotomaniaGrid, int(result.linhas.size()));
    m_lotomaniaGrid->setRowCount(int(result.linhas.size()));
    for (int i = 0; i < int(result.linhas.size()); ++i) {
        const LinhaLotomania& row = result.linhas[std::size_t(i)];
        const QStringList cells { QString::number(row.concurso), qs(row.linhas), QString::number(row.qtdeLinhas),
            qs(row.colunas), QString::number(row.qtdeColunas) };
        // Platform colours are written blue byte first.
        const std::uint32_t bgr = row.cor() == CorLinhaLotomania::Verde ? TLinhasColunasLotomania::kVerde
            : row.cor() == CorLinhaLotomania::Laranja                  ? TLinhasColunasLotomania::kLaranja
                                                                        : 0;
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (bgr)
                item->setBackground(QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
            m_lotomaniaGrid->setItem(i, c, item);
        }
    }
    m_lotomaniaResult->setText(screenHtml(result.resultado));
    return true;
}


// --- Região Demarcada ------------------------------------------------------------------------------

namespace {

QColor regionColour(const std::string& name)
{
    const auto bgr = TRegiaoDemarcada::corNumero(name);
    if (!bgr)
        return Qt::white;
    return QColor(int(*bgr & 0xFF), int((*bgr >> 8) & 0xFF), int((*bgr >> 16) & 0xFF));
}

} // namespace

static QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(28, 14);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

QWidget* EstatisticasPage::buildRegionTab()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(rangeRow(w, 7, "regiao_selecao", "regiao_inicio", "regiao_fim"));
    auto* opts = new QHBoxLayout;
    m_regionColour = named(new QComboBox(w), "regiao_cor");
    m_regionColour->setIconSize(QSize(28, 14));
    int number = 0;
    for (const char* c : TRegiaoDemarcada::coresDisponiveis()) {
        const QString code = QString::fromUtf8(c);
        const QString text = number == 0 ? QStringLiteral("Branco (desmarca)") : QStringLiteral("Cor %1").arg(number);
        m_regionColour->addItem(swatch(regionColour(c)), text, code);
        ++number;
    }
    m_regionColour->setCurrentIndex(m_regionColour->count() > 1 ? 1 : 0);
    auto* generate = named(new QPushButton(QStringLiteral("Processar"), w), "regiao_gerar");
    auto* save = named(new QPushButton(QStringLiteral("Exportar Região Estudo"), w), "regiao_salvar");
    auto* open = named(new QPushButton(QStringLiteral("Importar Região Estudo"), w), "regiao_abrir");
    auto* clear = named(new QPushButton(QStringLiteral("Limpar Região"), w), "bt_limpar_regiao");
    opts->addWidget(new QLabel(QStringLiteral("Defina uma cor para demarcar a região"), w));
    opts->addWidget(m_regionColour);
    opts->addWidget(clear);
    opts->addStretch(1);
    opts->addWidget(generate);
    l->addLayout(opts);
    auto* studies = new QHBoxLayout;
    studies->addWidget(open);
    studies->addWidget(save);
    studies->addStretch(1);
    // Only the region report reads it.
    m_regionFullAnalysis = named(new QCheckBox(QStringLiteral("Incluir Ánalise Concurso Completo"), w), "check_analise_regiao");
    m_regionFullAnalysis->setChecked(true);
    studies->addWidget(m_regionFullAnalysis);
    l->addLayout(studies);
    auto* info = named(new QLabel(QStringLiteral("Clique nas dezenas para pintá-las com a cor escolhida. Pintar de "
                                                 "branco desmarca a dezena: o branco é a única cor que não forma região."),
                           w),
        "lbl_inforegiao");
    info->setWordWrap(true);
    l->addWidget(info);
    auto* body = new QHBoxLayout;
    m_regionBoard = named(new QWidget(w), "regiao_quadro");
    auto* boardLayout = new QGridLayout(m_regionBoard);
    boardLayout->setSpacing(2);
    m_regionRows = named(new QTableWidget(0, 3, w), "regiao_resultado");
    m_regionRows->setHorizontalHeaderLabels({ QStringLiteral("Concurso"), QStringLiteral("Cor\nRegião"), QStringLiteral("Pontos") });
    m_regionRows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_regionTotals = named(new QTableWidget(0, 3, w), "regiao_resultado_geral");
    m_regionTotals->setHorizontalHeaderLabels({ QStringLiteral("Cor\nRegião"), QStringLiteral("Qtde\nGeral"), QStringLiteral("%") });
    m_regionTotals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    body->addWidget(m_regionBoard, 0, Qt::AlignTop);
    body->addWidget(m_regionRows, 1);
    body->addWidget(m_regionTotals, 1);
    l->addLayout(body, 1);
    connect(m_ranges[7].game, &QComboBox::currentIndexChanged, this, [this] { rebuildRegionBoard(); });
    connect(generate, &QPushButton::clicked, this, [this] { gerarRegiao(); });
    connect(clear, &QPushButton::clicked, this, &EstatisticasPage::limparRegiao);
    connect(save, &QPushButton::clicked, this, [this] {
        if (const auto m = TRegiaoDemarcada::verificarRegioes(m_regionBoxes)) {
            messenger().simple(this, qs(m->titulo), qs(m->texto), static_cast<MsgKind>(m->tipo));
            return;
        }
        const QString file = fileDialogs().saveFileName(this, QStringLiteral("Exportar Região Estudo"), {},
            QStringLiteral("Arquivo de Região Estudo Vantrix (*.revt)"));
        if (!file.isEmpty())
            salvarEstudo(file.endsWith(QStringLiteral(".revt")) ? file : file + QStringLiteral(".revt"));
    });
    connect(open, &QPushButton::clicked, this, [this] {
        const QString file = fileDialogs().openFileName(this, QStringLiteral("Importar Região Estudo"), {},
            QStringLiteral("Arquivo de Região Estudo Vantrix (*.revt)"));
        if (!file.isEmpty())
            abrirEstudo(file);
    });
    rebuildRegionBoard();
    return w;
}

bool EstatisticasPage::incluirAnaliseCompleta() const
{
    return m_regionFullAnalysis->isChecked();
}

void EstatisticasPage::limparRegiao()
{
    rebuildRegionBoard();
    m_regionResult = {};
    m_regionList.clear();
    m_regionRows->setRowCount(0);
    m_regionTotals->setRowCount(0);
}

void EstatisticasPage::rebuildRegionBoard(const std::map<int, std::string>& colours)
{
    auto* grid = static_cast<QGridLayout*>(m_regionBoard->layout());
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    JogoEstatistica jogo;
    int perRow = 10;
    int first = 1;
    int last = 60;
    if (gameOfTab(7, jogo, &perRow)) {
        first = jogo.inicio;
        last = jogo.fim;
    }
    // A "coluna" of 0 puts every box in one row.
    const int columns = perRow > 0 ? perRow : 100;
    m_regionBoxes = TRegiaoDemarcada::tabuleiro(first, last, perRow, colours);
    for (std::size_t i = 0; i < m_regionBoxes.size(); ++i) {
        const CaixaRegiao& box = m_regionBoxes[i];
        auto* b = new QPushButton(qs(box.legenda), m_regionBoard);
        b->setObjectName(qs(box.nome));
        NumberBoard::makeCell(b);
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; padding: 0px; border: 1px solid black; }")
                             .arg(regionColour(box.cor).name()));
        const int index = int(i);
        connect(b, &QPushButton::clicked, this, [this, index] { pintarCaixa(m_regionBoxes[std::size_t(index)].caixa); });
        grid->addWidget(b, index / columns, index % columns);
    }
}

void EstatisticasPage::pintarCaixa(int box)
{
    const std::string colour = m_regionColour->currentData().toString().toStdString();
    for (CaixaRegiao& c : m_regionBoxes)
        if (c.caixa == box) {
            c.cor = colour;
            if (auto* b = m_regionBoard->findChild<QPushButton*>(qs(c.nome)))
                b->setStyleSheet(
                    QStringLiteral("QPushButton { background: %1; color: black; padding: 0px; border: 1px solid black; }")
                        .arg(regionColour(colour).name()));
        }
}

bool EstatisticasPage::gerarRegiao()
{
    if (const auto m = TRegiaoDemarcada::verificarRegioes(m_regionBoxes)) {
        messenger().simple(this, qs(m->titulo), qs(m->texto), static_cast<MsgKind>(m->tipo));
        return false;
    }
    JogoEstatistica jogo;
    std::vector<SorteioEstatistica> list;
    if (!drawsOfTab(7, 0, jogo, list))
        return false;
    ResultadoRegiao result;
    const std::vector<Regiao> regions = TRegiaoDemarcada::regioes(m_regionBoxes);
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(this, options, [&](Progress&) { result = TRegiaoDemarcada::processar(list, regions); });
    m_rangeFirst[7] = m_ranges[7].first->value();
    m_rangeLast[7] = m_ranges[7].last->value();
    m_regionResult = result;
    m_regionList = regions;
    BusyFill busy(m_regionRows, int(result.linhas.size()));
    m_regionRows->setRowCount(int(result.linhas.size()));
    for (int i = 0; i < int(result.linhas.size()); ++i) {
        const LinhaRegiao& row = result.linhas[std::size_t(i)];
        auto* contest = new QTableWidgetItem(QString::number(row.concurso));
        auto* colour = new QTableWidgetItem;
        colour->setBackground(regionColour(row.cor));
        colour->setToolTip(qs(row.cor));
        auto* points = new QTableWidgetItem(QString::number(row.qtde));
        if (TRegiaoDemarcada::linhaSombreada(row.concurso)) {
            contest->setBackground(QColor(0xDA, 0xDA, 0xDA));
            points->setBackground(QColor(0xDA, 0xDA, 0xDA));
        }
        m_regionRows->setItem(i, 0, contest);
        m_regionRows->setItem(i, 1, colour);
        m_regionRows->setItem(i, 2, points);
    }
    m_regionTotals->setRowCount(int(result.geral.size()));
    for (int i = 0; i < int(result.geral.size()); ++i) {
        const TotalRegiao& t = result.geral[std::size_t(i)];
        auto* colour = new QTableWidgetItem;
        colour->setBackground(regionColour(t.cor));
        colour->setToolTip(qs(t.cor));
        m_regionTotals->setItem(i, 0, colour);
        m_regionTotals->setItem(i, 1, new QTableWidgetItem(QString::number(t.qtde)));
        m_regionTotals->setItem(i, 2, new QTableWidgetItem(QString::number(t.porcentagem)));
    }
    return true;
}

bool EstatisticasPage::salvarEstudo(const QString& file)
{
    try {
        TRegiaoDemarcada::gravarEstudo(pathFromUtf8(file.toStdString()), m_regionBoxes, m_ranges[7].game->currentIndex());
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    return true;
}

bool EstatisticasPage::abrirEstudo(const QString& file)
{
    EstudoRegiao study;
    try {
        study = TRegiaoDemarcada::lerEstudo(pathFromUtf8(file.toStdString()));
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
        return false;
    }
    if (study.indiceJogo >= 0 && study.indiceJogo < m_ranges[7].game->count()) {
        const QSignalBlocker quiet(m_ranges[7].game);
        m_ranges[7].game->setCurrentIndex(study.indiceJogo);
    }
    refreshRange(7);
    rebuildRegionBoard(study.cores);
    return true;
}


// --- Ciclo das Dezenas and Dezenas Quentes e Frias ----------------------------------------------------

QWidget* EstatisticasPage::buildCycleTab()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(rangeRow(w, kAbaCiclo, "ciclo_selecao", "ciclo_inicio", "ciclo_fim"));
    auto* about = new QLabel(QStringLiteral("Um ciclo começa em um concurso e fecha no concurso em que todas as dezenas do "
                                            "jogo já saíram pelo menos uma vez desde o seu início; o concurso seguinte "
                                            "começa um novo ciclo. As dezenas que faltam no ciclo atual são as que ainda "
                                            "não saíram nele."),
        w);
    about->setWordWrap(true);
    auto* generate = named(new QPushButton(QStringLiteral("Processar"), w), "ciclo_gerar");
    auto* top = new QHBoxLayout;
    top->addWidget(about, 1);
    top->addWidget(generate, 0, Qt::AlignTop);
    l->addLayout(top);
    m_cycleCurrent = resultLabel(w, "ciclo_atual");
    m_cycleSummary = resultLabel(w, "ciclo_resumo");
    l->addWidget(m_cycleCurrent);
    l->addWidget(m_cycleSummary);
    m_cycleGrid = named(new QTableWidget(0, 6, w), "ciclo_grade");
    m_cycleGrid->setHorizontalHeaderLabels({ QStringLiteral("Ciclo"), QStringLiteral("Início"), QStringLiteral("Fim"),
        QStringLiteral("Sorteios"), QStringLiteral("Situação"), QStringLiteral("Dezenas que fecharam / que faltam") });
    m_cycleGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_cycleGrid->horizontalHeader()->setStretchLastSection(true);
    m_cycleGrid->setSortingEnabled(true);
    l->addWidget(m_cycleGrid, 1);
    connect(generate, &QPushButton::clicked, this, [this] { gerarCiclo(); });
    return w;
}

bool EstatisticasPage::gerarCiclo()
{
    JogoEstatistica jogo;
    std::unique_ptr<TSorteiosEstatistica> draws;
    std::vector<int> range;
    if (!readDraws(kAbaCiclo, 0, &range, jogo, draws))
        return false;
    ResultadoCiclos result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(this, options, [&](Progress&) { result = TCicloDezenas::gerar(*draws, jogo); });
    m_cycleResult = std::move(result);
    m_rangeFirst[kAbaCiclo] = range[0];
    m_rangeLast[kAbaCiclo] = range[1];
    {
        BusyFill busy(m_cycleGrid, int(m_cycleResult.ciclos.size()));
        m_cycleGrid->setSortingEnabled(false);
        m_cycleGrid->setRowCount(int(m_cycleResult.ciclos.size()));
        // Newest cycle first: the open one is what a player looks at.
        const int n = int(m_cycleResult.ciclos.size());
        for (int i = 0; i < n; ++i) {
            const CicloDezenas& c = m_cycleResult.ciclos[std::size_t(n - 1 - i)];
            m_cycleGrid->setItem(i, 0, numberItem(c.numero));
            m_cycleGrid->setItem(i, 1, numberItem(c.primeiroConcurso));
            m_cycleGrid->setItem(i, 2, numberItem(c.ultimoConcurso));
            m_cycleGrid->setItem(i, 3, numberItem(c.sorteios));
            m_cycleGrid->setItem(i, 4, new QTableWidgetItem(c.fechado ? QStringLiteral("Fechado") : QStringLiteral("Aberto")));
            m_cycleGrid->setItem(i, 5, new QTableWidgetItem(qs(TCicloDezenas::dezenasTexto(c.dezenas))));
            if (!c.fechado)
                for (int col = 0; col < 6; ++col)
                    m_cycleGrid->item(i, col)->setBackground(colourOf(jogo.corGrad));
        }
        m_cycleGrid->setSortingEnabled(true);
        m_cycleGrid->sortItems(0, Qt::DescendingOrder);
    }
    m_cycleCurrent->setText(QStringLiteral("<b>%1</b><br>%2")
                                .arg(qs(TCicloDezenas::titulo(jogo.nome, range[0], range[1])).toHtmlEscaped(),
                                    qs(TCicloDezenas::textoAtual(m_cycleResult)).toHtmlEscaped()));
    m_cycleSummary->setText(qs(TCicloDezenas::resumo(m_cycleResult)).toHtmlEscaped());
    return true;
}

QWidget* EstatisticasPage::buildHotColdTab()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(rangeRow(w, kAbaQuentesFrias, "quentes_selecao", "quentes_inicio", "quentes_fim"));
    auto* about = new QLabel(QStringLiteral("Quantas vezes cada dezena saiu nos últimos 10, 20, 50 e 100 concursos do "
                                            "período, ao lado do esperado por acaso (concursos × dezenas sorteadas ÷ "
                                            "dezenas do jogo). Acima do esperado em vermelho (quentes), abaixo em azul "
                                            "(frias). Clique no cabeçalho de uma coluna para ordenar."),
        w);
    about->setWordWrap(true);
    auto* generate = named(new QPushButton(QStringLiteral("Processar"), w), "quentes_gerar");
    auto* top = new QHBoxLayout;
    top->addWidget(about, 1);
    top->addWidget(generate, 0, Qt::AlignTop);
    l->addLayout(top);
    auto* windowRow = new QHBoxLayout;
    m_hotColdWindow = named(new QComboBox(w), "quentes_janela");
    for (int j : TQuentesFrias::kJanelas)
        m_hotColdWindow->addItem(QStringLiteral("Últimos %1 concursos").arg(j));
    windowRow->addWidget(new QLabel(QStringLiteral("Destaques de:"), w));
    windowRow->addWidget(m_hotColdWindow);
    windowRow->addStretch(1);
    l->addLayout(windowRow);
    m_hotColdSummary = resultLabel(w, "quentes_resumo");
    l->addWidget(m_hotColdSummary);
    m_hotColdGrid = named(new QTableWidget(0, 5, w), "quentes_grade");
    QStringList headers { QStringLiteral("Dezena") };
    for (int j : TQuentesFrias::kJanelas)
        headers << QStringLiteral("Últimos %1").arg(j);
    m_hotColdGrid->setHorizontalHeaderLabels(headers);
    m_hotColdGrid->verticalHeader()->setVisible(false);
    m_hotColdGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_hotColdGrid->setSortingEnabled(true);
    l->addWidget(m_hotColdGrid, 1);
    connect(generate, &QPushButton::clicked, this, [this] { gerarQuentesFrias(); });
    connect(m_hotColdWindow, &QComboBox::currentIndexChanged, this, [this] {
        if (m_hotColdShown)
            showHotCold();
    });
    return w;
}

bool EstatisticasPage::gerarQuentesFrias()
{
    JogoEstatistica jogo;
    std::unique_ptr<TSorteiosEstatistica> draws;
    std::vector<int> range;
    if (!readDraws(kAbaQuentesFrias, 0, &range, jogo, draws))
        return false;
    m_hotColdResult = TQuentesFrias::gerar(*draws, jogo);
    m_hotColdShown = true;
    m_rangeFirst[kAbaQuentesFrias] = range[0];
    m_rangeLast[kAbaQuentesFrias] = range[1];
    m_hotColdGrid->setSortingEnabled(false);
    QStringList headers { QStringLiteral("Dezena") };
    for (int j = 0; j < int(TQuentesFrias::kJanelas.size()); ++j)
        headers << qs(TQuentesFrias::cabecalho(m_hotColdResult, j));
    m_hotColdGrid->setHorizontalHeaderLabels(headers);
    m_hotColdGrid->setRowCount(int(m_hotColdResult.dezenas.size()));
    const QColor hot(0xFF, 0xC8, 0xC8);
    const QColor cold(0xC8, 0xDC, 0xFF);
    for (int i = 0; i < int(m_hotColdResult.dezenas.size()); ++i) {
        const QuenteFria& d = m_hotColdResult.dezenas[std::size_t(i)];
        m_hotColdGrid->setItem(i, 0, new QTableWidgetItem(qs(ListaDezenas::dezena(d.dezena))));
        for (int j = 0; j < int(d.qtde.size()); ++j) {
            auto* item = numberItem(d.qtde[std::size_t(j)]);
            const double expected = m_hotColdResult.esperado[std::size_t(j)];
            if (d.qtde[std::size_t(j)] > expected)
                item->setBackground(hot);
            else if (d.qtde[std::size_t(j)] < expected)
                item->setBackground(cold);
            m_hotColdGrid->setItem(i, j + 1, item);
        }
    }
    m_hotColdGrid->setSortingEnabled(true);
    m_hotColdGrid->sortItems(0, Qt::AscendingOrder);
    showHotCold();
    return true;
}

void EstatisticasPage::showHotCold()
{
    const int j = std::max(0, m_hotColdWindow->currentIndex());
    const std::string quentes = TCicloDezenas::dezenasTexto(TQuentesFrias::destaques(m_hotColdResult, j, true));
    const std::string frias = TCicloDezenas::dezenasTexto(TQuentesFrias::destaques(m_hotColdResult, j, false));
    m_hotColdSummary->setText(QStringLiteral("<b>Últimos %1 concursos</b> (esperado %2 vezes por dezena)<br>"
                                             "<b>Quentes:</b> %3<br><b>Frias:</b> %4")
                                  .arg(m_hotColdResult.sorteios[std::size_t(j)])
                                  .arg(qs(TQuentesFrias::decimal(m_hotColdResult.esperado[std::size_t(j)])), qs(quentes),
                                      qs(frias)));
}


// --- exports ----------------------------------------------------------------------------------------

bool EstatisticasPage::exportarAbaAtual(const QString& chosenFile)
{
    const int tab = openTab();
    const std::string game = m_ranges[tab].game ? m_ranges[tab].game->currentText().toStdString() : std::string();
    const int first = m_rangeFirst[tab];
    const int last = m_rangeLast[tab];
    TabelaExportacao t;
    bool empty = true;
    MensagemEstatistica vazio = TTextosEstatisticas::semConcursos();
    switch (tab) {
    case 0:
        empty = m_freqRows.empty();
        t = TExportacaoEstatisticas::frequencia(m_freqRows, game, first, last);
        break;
    case 1:
        empty = m_delayRows.empty();
        t = TExportacaoEstatisticas::atraso(m_delayRows, game, first, last);
        break;
    case 2:
        empty = m_groupRows.empty();
        t = TExportacaoEstatisticas::grupos(m_groupRows, game, first, last);
        break;
    case 3:
        empty = m_columnsResult.celulas.empty() || m_columnsResult.maximoH.empty();
        t = TExportacaoEstatisticas::colunas(m_columnsResult, game, first, last);
        break;
    case 5:
        empty = m_occurrenceRows.empty();
        vazio = TTextosEstatisticas::semOcorrencias();
        t = TExportacaoEstatisticas::ocorrencia(m_occurrenceRows, m_occurrenceSource.toStdString());
        break;
    case 6:
        empty = m_zoneResult.posicoes.empty();
        t = TZonaPremiada::exportacao(m_zoneResult);
        break;
    case 7:
        empty = m_regionResult.linhas.empty();
        vazio = { 1, "Sem dados para exportar", "Não há dados para exportar" };
        t = TRegiaoDemarcada::exportacao(m_regionResult, m_regionList, game, first, last);
        break;
    case 8:
        empty = m_lotomaniaRows.empty();
        vazio = { 1, "Sem dados para exportar", "Não há dados para exportar" };
        t = TLinhasColunasLotomania::exportacao(m_lotomaniaRows, first, last);
        break;
    case kAbaCiclo:
        empty = m_cycleResult.ciclos.empty();
        t = TCicloDezenas::exportacao(m_cycleResult, game, first, last);
        break;
    case kAbaQuentesFrias:
        empty = !m_hotColdShown;
        t = TQuentesFrias::exportacao(m_hotColdResult, game, first, last);
        break;
    default:
        if (m_patterns[tab].contests) {
            empty = m_patterns[tab].rows.empty();
            t = TPadroesEstatistica::exportacaoConcursos(m_patterns[tab].rows, medidaDaAba(tab), game, first, last,
                m_patterns[tab].divisor ? m_patterns[tab].divisor->value() : 2);
        }
    }
    return exportar(t, empty, vazio, chosenFile);
}

bool EstatisticasPage::exportarTotais(int tab, const QString& chosenFile)
{
    if (tab < 0 || tab >= kAbas || !m_patterns[tab].contests)
        return false;
    const PatternTab& p = m_patterns[tab];
    const std::string game = m_ranges[tab].game->currentText().toStdString();
    const TabelaExportacao t = TPadroesEstatistica::exportacaoTotais(
        p.sums, medidaDaAba(tab), game, m_rangeFirst[tab], m_rangeLast[tab], p.divisor ? p.divisor->value() : 2);
    return exportar(t, p.sums.empty(), TTextosEstatisticas::semConcursos(), chosenFile);
}

bool EstatisticasPage::exportar(
    const TabelaExportacao& t, bool empty, const MensagemEstatistica& vazio, const QString& chosenFile)
{
    if (empty || t.linhas.empty()) {
        messenger().simple(this, qs(vazio.titulo), qs(vazio.texto), static_cast<MsgKind>(vazio.tipo));
        return false;
    }
    ExportTable table;
    table.header = qs(t.cabecalho);
    for (const CampoExportacao& c : t.campos) {
        ExportColumn column { qs(c.nome), qs(c.nome), c.tamanho > 0 ? c.tamanho : 10 };
        for (const std::string& l : t.legendas)
            if (l.rfind(c.nome + "=", 0) == 0)
                column.caption = qs(l.substr(c.nome.size() + 1));
        for (const std::string& l : t.larguras)
            if (l.rfind(c.nome + "=", 0) == 0)
                column.width = std::atoi(l.substr(c.nome.size() + 1).c_str());
        table.columns.push_back(column);
    }
    for (const auto& row : t.linhas) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << qs(cell);
        table.rows.push_back(cells);
    }
    QString file = chosenFile;
    if (file.isEmpty()) {
        QString folder;
        folder = exportedGamesFolder();
        file = fileDialogs().saveFileName(this, QStringLiteral("Exportar"), folder + QLatin1Char('/') + qs(t.nomeArquivo) + QStringLiteral(".xlsx"),
            QStringLiteral("Planilha Excel (*.xlsx);;Arquivo CSV (*.csv);;Página HTML (*.html);;Arquivo PDF (*.pdf);;Arquivo de Texto (*.txt)"));
        if (file.isEmpty())
            return false;
        if (QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".xlsx");
    }
    QString error;
    if (!TableExport::write(table, file, &error)) {
        messenger().simple(this, QStringLiteral("Exportar"), error, MsgKind::Error);
        return false;
    }
    return true;
}

// --- the number picker's "Dezenas Mais Saem" -------------------------------------------------------

int EstatisticasPage::game() const
{
    return gameNumberOfText(m_ranges[0].game->currentText().toStdString()).value_or(kMegaSena);
}

int EstatisticasPage::draw() const
{
    const QString text = m_ranges[0].game->currentText();
    return game() == kDuplaSena ? (text.endsWith(QLatin1Char('2')) ? 2 : 1) : 0;
}

bool EstatisticasPage::isEmpty() const
{
    return m_freqRows.empty();
}

bool EstatisticasPage::orderedByNumber() const
{
    return m_freqOrder->currentIndex() == 0;
}

void EstatisticasPage::orderByFrequency()
{
    m_freqOrder->setCurrentIndex(1);
    jgos_est_ordgeralExecute();
}

QList<int> EstatisticasPage::numbers() const
{
    QList<int> out;
    for (const LinhaDezena& row : m_freqRows)
        out << row.dezena;
    return out;
}

} // namespace vtx::gui
