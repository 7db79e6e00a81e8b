/*
 * Builds and runs four statistics tabs: Frequência and Atrasos (a list and a bar chart), Grupos (a
 * list and a pie chart) and Ocorrência (counts read from a text file of bets). build creates one
 * tab's widgets and connects its controls. The gerar methods read the tab's draws through the
 * shared m_ranges, run the engine behind ProgressRunner, keep the resulting rows and record the
 * shown range with markShown. The kept rows (m_bars[].rows, m_groupRows, m_occurrenceRows) later
 * feed re-sorting, copying, export and the frequency numbers for the number picker. clear empties
 * the rows together with the widgets.
 */
#include "gui/pages/estatisticas/FrequencyTabs.h"

#include "core/settings/DataPaths.h"
#include "engine/statistics/TAtrasoDezenas.h"
#include "engine/statistics/TFrequenciaDezenas.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/pages/estatisticas/FlowRow.h"
#include "gui/pages/estatisticas/StatisticsWidgets.h"
#include "gui/services/AppContext.h"
#include "gui/services/ProgressRunner.h"
#include "print/reports/ReportPresenter.h"
#include "print/reports/StatisticsReports.h"

#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::gui {

using namespace statistics;

namespace {

// Each row's text is split on ';' into columns, so a text such as "05;120" fills the number column
// and the value column.
void showRows(QTreeWidget* list, const std::vector<LinhaDezena>& rows)
{
    list->clear();
    for (const LinhaDezena& row : rows) {
        const QString text = qs(row.texto());
        list->addTopLevelItem(new QTreeWidgetItem(text.split(QLatin1Char(';'))));
    }
}

} // namespace

QWidget* FrequencyTabs::build(int tab)
{
    // Every tab number other than the three named ones builds the Ocorrência tab.
    switch (tab) {
    case kFrequencia:
        return buildBars(tab,
            { "estatisticas_selecao", "conc_inicio", "conc_fim", "estatistica_qtde", "estatistica_tipoord", "jgos_est_gerar",
                "estatistica_quadro", "estatistica_grafico", "QTDE", "Quantidade", true });
    case kAtrasos:
        return buildBars(tab,
            { "estatistica_selecao_atraso", "conc_inicio_atraso", "conc_fim_atraso", "est_dz_atraso",
                "atraso_estatisticas", "jgos_atraso_gerar", "quadro_atrasos", "estatistica_atraso", "ATRASO", "Atraso",
                false });
    case kGrupos:
        return buildGroups();
    default:
        return buildOccurrence();
    }
}

QWidget* FrequencyTabs::buildBars(int tab, const BarsNames& names)
{
    // m_bars is indexed by tab here and by 0 or 1 in listOf, exportacao and the frequency methods,
    // which agree only while kFrequencia is 0 and kAtrasos is 1.
    BarsTab& b = m_bars[tab];
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(m_ranges.rangeRow(w, tab, names.game, names.first, names.last));
    auto* opts = new FlowRow;
    b.bars = named(new QSpinBox(w), names.bars);
    // The chart shows from 5 to 100 bars; resetControls puts this back to 5.
    b.bars->setRange(5, 100);
    QRadioButton* more = nullptr;
    QRadioButton* less = nullptr;
    // Only a tab built with withKind gets the more/less choice. Without it b.kind stays null,
    // which gerarBarras reads as "most" false. resetControls needs this group to exist on
    // Frequência.
    if (names.withKind) {
        b.kind = new QButtonGroup(w);
        more = named(new QRadioButton(QStringLiteral("dezenas que mais saem"), w), "estatistica_mais");
        less = named(new QRadioButton(QStringLiteral("dezenas que menos saem"), w), "estatistica_menos");
        // Id 0 is "mais saem"; gerarBarras tests checkedId() == 0 to ask the engine for the
        // numbers drawn most.
        b.kind->addButton(more, 0);
        b.kind->addButton(less, 1);
        more->setChecked(true);
    }
    b.order = named(new QComboBox(w), names.order);
    // Index 0 sorts by number and index 1 by value; ordenarBarras, frequencyByNumber and
    // orderFrequencyByCount rely on this order.
    b.order->addItems({ QStringLiteral("Dezena"), QString::fromUtf8(names.valueOrder) });
    auto* generate = named(new QPushButton(QStringLiteral("Gerar"), w), names.generate);
    opts->addWidget(new QLabel(QStringLiteral("Quantidade:"), w));
    opts->addWidget(b.bars);
    if (more) {
        opts->addWidget(more);
        opts->addWidget(less);
    }
    opts->addWidget(new QLabel(QStringLiteral("Ordenar:"), w));
    opts->addWidget(b.order);
    opts->addStretch();
    opts->addWidget(generate);
    l->addLayout(opts);
    auto* body = new QHBoxLayout;
    b.list = twoColumnList(w, names.list, QStringLiteral("DEZ"), QString::fromUtf8(names.valueHeader));
    b.chart = named(new QChartView(w), names.chart);
    body->addWidget(b.list);
    body->addWidget(b.chart, 1);
    l->addLayout(body, 1);
    // The lambdas capture the tab, so the same slots serve both bar tabs.
    connect(generate, &QPushButton::clicked, this, [this, tab] { gerarBarras(tab); });
    connect(b.order, &QComboBox::currentIndexChanged, this, [this, tab] { ordenarBarras(tab); });
    return w;
}

QWidget* FrequencyTabs::buildGroups()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    l->addWidget(m_ranges.rangeRow(tab, kGrupos, "est_grupos_selecao", "conc_inicio_grupos", "conc_fim_grupos"));
    auto* opts = new FlowRow;
    m_groupSize = named(new QSpinBox(tab), "est_dz_grupos");
    // A group size of 0 is allowed in the box; gerarGrupos checks it with verificarGrupo before
    // any work starts.
    m_groupSize->setRange(0, 100);
    m_groupSize->setValue(2);
    auto* limits = named(new QWidget(tab), "grlinhas");
    auto* ll = new QHBoxLayout(limits);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(new QLabel(QStringLiteral("Limite Resultados Grupos"), limits));
    m_groupLimit = new QButtonGroup(limits);
    // One radio button per entry of kLimites, with the index as its id, which gerarGrupos uses to
    // look the limit up.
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
    opts->addStretch();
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
    connect(generate, &QPushButton::clicked, this, [this] { gerarGrupos(); });
    return tab;
}

QWidget* FrequencyTabs::buildOccurrence()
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
    // The grid starts with no rows and is read-only; ordenarOcorrencia fills it.
    m_occurrenceGrid = named(new QTableWidget(0, 2, tab), "ocorrencia_dz");
    m_occurrenceGrid->setHorizontalHeaderLabels({ QStringLiteral(" Dezenas"), QStringLiteral(" Qtde \n Ocorrências") });
    m_occurrenceGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(m_occurrenceGrid, 1);
    connect(open, &QPushButton::clicked, this, &FrequencyTabs::escolherArquivo);
    connect(process, &QPushButton::clicked, this, [this] { processarOcorrencia(); });
    // Changing the order re-sorts the kept rows without reading the file again.
    connect(m_occurrenceOrder, &QComboBox::currentIndexChanged, this, &FrequencyTabs::ordenarOcorrencia);
    return tab;
}

bool FrequencyTabs::keepsRange(int tab) const
{
    // Ocorrência has no tree list, so it never counts as having results here.
    const QTreeWidget* list = listOf(tab);
    return list && list->topLevelItemCount() > 0;
}

QTreeWidget* FrequencyTabs::listOf(int tab) const
{
    return tab == kFrequencia ? m_bars[0].list : tab == kAtrasos ? m_bars[1].list : tab == kGrupos ? m_groupList : nullptr;
}

QAbstractItemView* FrequencyTabs::listaDeDezenas(int tab) const
{
    if (tab == kOcorrencia)
        return m_occurrenceGrid;
    return listOf(tab);
}

// Builds bet lines from the selection. Ocorrência gives one line of the numbers in its selected
// rows (column 0). Grupos gives one line per selected group, parsed from its space-separated
// column 1. Frequência and Atrasos give one line of the selected numbers.
QStringList FrequencyTabs::selecao(int tab) const
{
    if (tab == kOcorrencia) {
        QList<int> numbers;
        for (int row : selectedRows(m_occurrenceGrid))
            if (const QTableWidgetItem* item = m_occurrenceGrid->item(row, 0))
                numbers << item->text().toInt();
        return numbers.isEmpty() ? QStringList() : QStringList { betLine(numbers) };
    }
    QTreeWidget* list = listOf(tab);
    if (!list)
        return {};
    QList<QTreeWidgetItem*> chosen = list->selectedItems();
    std::sort(chosen.begin(), chosen.end(), [list](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return list->indexOfTopLevelItem(a) < list->indexOfTopLevelItem(b);
    });
    if (chosen.isEmpty())
        return {};
    if (tab == kGrupos) {
        QStringList lines;
        for (QTreeWidgetItem* item : chosen) {
            QList<int> numbers;
            for (const QString& n : item->text(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                numbers << n.toInt();
            lines << betLine(numbers);
        }
        return lines;
    }
    QList<int> numbers;
    for (QTreeWidgetItem* item : chosen)
        numbers << item->text(0).toInt();
    return { betLine(numbers) };
}

bool FrequencyTabs::gerarBarras(int tab)
{
    BarsTab& b = m_bars[tab];
    JogoEstatistica jogo;
    std::unique_ptr<TSorteiosEstatistica> draws;
    std::vector<int> range;
    // On failure nothing is cleared and the old results stay. On success, range[0] and range[1]
    // hold the first and last contest used for the title and markShown.
    if (!m_ranges.readDraws(tab, b.bars->value(), &range, jogo, draws))
        return false;
    clearChart(b.chart);
    // The two statistics differ only in the engine call.
    std::vector<LinhaDezena> rows;
    std::vector<LinhaDezena> bars;
    const int count = b.bars->value();
    const bool most = b.kind && b.kind->checkedId() == 0;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    // The lambda captures by reference, so the engine's rows and bars are moved out into these
    // locals once the run returns.
    ProgressRunner::run(m_page, options, [&](Progress& p) {
        if (tab == kFrequencia) {
            ResultadoFrequencia result = TFrequenciaDezenas::gerar(*draws, jogo, count, most, &p);
            rows = std::move(result.linhas);
            bars = std::move(result.barras);
        } else {
            ResultadoAtraso result = TAtrasoDezenas::gerar(*draws, jogo, count, &p);
            rows = std::move(result.linhas);
            bars = std::move(result.barras);
        }
    });
    // Only the list rows are kept, for re-sorting and export; the bar data is used just to draw
    // the chart.
    b.rows = std::move(rows);
    m_ranges.markShown(tab, range[0], range[1]);
    showRows(b.list, b.rows);
    {
        // Blocking signals keeps this index change from calling ordenarBarras, so the rows stay in
        // the engine's order while the box shows the value order.
        const QSignalBlocker quiet(b.order);
        b.order->setCurrentIndex(1);
    }
    showBars(b.chart, bars, colourOf(jogo.cor), qs(TTextosEstatisticas::tituloGrafico(jogo.nome, range[0], range[1])));
    return true;
}

void FrequencyTabs::ordenarBarras(int tab)
{
    BarsTab& b = m_bars[tab];
    if (b.rows.empty())
        return;
    ListaDezenas::ordenar(b.rows, b.order->currentIndex() == 0 ? OrdemLista::Dezena : OrdemLista::Valor);
    showRows(b.list, b.rows);
}

bool FrequencyTabs::gerarGrupos()
{
    JogoEstatistica jogo;
    // The group size is checked only when gameOfTab finds the tab's game; a message from
    // verificarGrupo stops the run before any draw is read.
    if (m_ranges.gameOfTab(kGrupos, jogo))
        if (const auto m = TTextosEstatisticas::verificarGrupo(jogo, m_groupSize->value())) {
            showMessage(m_page, *m);
            return false;
        }
    std::unique_ptr<TSorteiosEstatistica> draws;
    if (!m_ranges.readDraws(kGrupos, 0, nullptr, jogo, draws))
        return false;
    // With no radio checked, checkedId() is -1, which is clamped to 0, the first limit.
    const int limit = TGruposDezenas::kLimites[std::size_t(std::max(0, m_groupLimit->checkedId()))];
    ResultadoGrupos result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kAnalisandoGrupos), true);
    // The run can be stopped, but the runner shows no cancel message. The partial result is
    // displayed first, and the message follows from result.cancelado.
    options.showCancelled = false;
    try {
        ProgressRunner::run(m_page, options,
            [&](Progress& p) { result = TGruposDezenas::gerar(*draws, m_groupSize->value(), limit, &p); });
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(m_page, e);
        return false;
    }
    m_groupRows = result.linhas;
    m_ranges.markShown(kGrupos);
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
        // Slice i takes colour i modulo the palette size, so once the palette runs out the colours
        // repeat from the first.
        s->setColor(colourOf(TGruposDezenas::kCoresFatias[i % TGruposDezenas::kCoresFatias.size()]));
        s->setLabelVisible(true);
    }
    chart->addSeries(pie);
    chart->setTitle(qs(TTextosEstatisticas::tituloGrafico(jogo.nome, m_ranges.shownFirst(kGrupos), m_ranges.shownLast(kGrupos))));
    chart->legend()->setAlignment(Qt::AlignBottom);
    // The view gives up ownership of its previous chart, so it is deleted here after the swap.
    QChart* old = m_groupChart->chart();
    m_groupChart->setChart(chart);
    delete old;
    if (result.cancelado)
        showCancelledMessage(m_page);
    return true;
}

void FrequencyTabs::escolherArquivo()
{
    const QString file = fileDialogs().openFileName(
        m_page, QStringLiteral("Abrir"), QString(), QStringLiteral("Arquivo de Texto (*.txt)"));
    if (!file.isEmpty())
        m_occurrenceFile->setText(file);
}

bool FrequencyTabs::processarOcorrencia()
{
    // Surrounding blanks are trimmed. An empty path or a missing file shows a message, and nothing
    // is read.
    const QString file = m_occurrenceFile->text().trimmed();
    if (file.isEmpty()) {
        showMessage(m_page, TTextosEstatisticas::arquivoNaoSelecionado());
        return false;
    }
    if (!QFileInfo::exists(file)) {
        showMessage(m_page, TTextosEstatisticas::arquivoInexistente());
        return false;
    }
    try {
        // A bets file can hold millions of lines: read it behind the progress window.
        std::vector<LinhaOcorrencia> rows;
        RunOptions options(QStringLiteral("Verificando Ocorrências. Aguarde..."), false);
        ProgressRunner::run(m_page, options,
            [&](Progress&) { rows = TOcorrenciaDezenas::contarArquivo(pathFromUtf8(file.toStdString())); });
        // Rows and source are replaced only after the whole file has been read; an exception keeps
        // the previous ones.
        m_occurrenceRows = std::move(rows);
        m_occurrenceSource = file;
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(m_page, e);
        return false;
    }
    // The results are shown through the current sort choice, which also fills the grid.
    ordenarOcorrencia();
    return true;
}

void FrequencyTabs::ordenarOcorrencia()
{
    TOcorrenciaDezenas::ordenar(m_occurrenceRows,
        m_occurrenceOrder->currentIndex() == 0 ? OrdemOcorrencia::Dezenas : OrdemOcorrencia::QtdeOcorrencias);
    // The row count is set first, then every cell is replaced, so rows left from a longer earlier
    // result go away.
    m_occurrenceGrid->setRowCount(int(m_occurrenceRows.size()));
    for (int i = 0; i < int(m_occurrenceRows.size()); ++i) {
        m_occurrenceGrid->setItem(i, 0, new QTableWidgetItem(qs(ListaDezenas::dezena(m_occurrenceRows[std::size_t(i)].dezena))));
        m_occurrenceGrid->setItem(i, 1, new QTableWidgetItem(QString::number(m_occurrenceRows[std::size_t(i)].qtde)));
    }
}

bool FrequencyTabs::copiarSelecao(int tab)
{
    // Only tree lists can be copied, so Ocorrência always returns false here.
    QTreeWidget* list = listOf(tab);
    if (!list || list->selectedItems().isEmpty())
        return false;
    // The rows in list order, whatever order they were picked in.
    QList<QTreeWidgetItem*> chosen = list->selectedItems();
    std::sort(chosen.begin(), chosen.end(), [list](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return list->indexOfTopLevelItem(a) < list->indexOfTopLevelItem(b);
    });
    std::string text;
    if (tab == kGrupos) {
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
    showMessage(m_page, TTextosEstatisticas::copiado());
    return true;
}

bool FrequencyTabs::visualizarLista(int tab)
{
    // Only the two bar tabs have a list report; an empty list shows the "no contests" message
    // instead.
    if (tab != kFrequencia && tab != kAtrasos)
        return false;
    const BarsTab& b = m_bars[tab];
    if (b.list->topLevelItemCount() == 0) {
        showMessage(m_page, TTextosEstatisticas::semConcursos());
        return false;
    }
    // The rows in the order the list shows them.
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < b.list->topLevelItemCount(); ++i)
        rows.emplace_back(b.list->topLevelItem(i)->text(0), b.list->topLevelItem(i)->text(1));
    JogoEstatistica jogo;
    // When the game is not found, the report gets an invalid colour.
    const QColor colour = m_ranges.gameOfTab(tab, jogo) ? colourOf(jogo.cor) : QColor();
    const print::ReportDocument report = print::StatisticsReports::lista(
        tab == kFrequencia ? print::StatisticsReports::Frequencia : print::StatisticsReports::Atrasos,
        qs(m_ranges.gameName(tab)), m_ranges.shownFirst(tab), m_ranges.shownLast(tab), rows, colour);
    print::reportPresenter().preview(report, m_page);
    return true;
}

int FrequencyTabs::imprimirGrafico(int tab, QPagedPaintDevice& device)
{
    const QTreeWidget* list = listOf(tab);
    // Ocorrência has neither list nor chart here, so it shows the message and prints 0 pages.
    QChartView* chart = tab == kGrupos ? m_groupChart : tab == kFrequencia || tab == kAtrasos ? m_bars[tab].chart : nullptr;
    if (!list || !chart || list->topLevelItemCount() == 0) {
        showMessage(m_page, TTextosEstatisticas::semConcursos());
        return 0;
    }
    // A chart never shown yet (another tab is open) is drawn at a readable size.
    if (!chart->isVisible())
        chart->resize(chart->size().expandedTo(QSize(900, 560)));
    // The chart's own title is preferred; a chart without one gets a title built from the game and
    // the shown range.
    const QString title = chart->chart() && !chart->chart()->title().isEmpty()
        ? chart->chart()->title()
        : qs(TTextosEstatisticas::tituloGrafico(m_ranges.gameName(tab), m_ranges.shownFirst(tab), m_ranges.shownLast(tab)));
    return print::StatisticsReports::imprimirGrafico(device, chart->grab().toImage(), title);
}

void FrequencyTabs::clear(int tab)
{
    // The default case is Ocorrência, which also forgets the file the counts came from.
    switch (tab) {
    case kFrequencia:
    case kAtrasos:
        m_bars[tab].list->clear();
        m_bars[tab].rows.clear();
        clearChart(m_bars[tab].chart);
        break;
    case kGrupos:
        m_groupList->clear();
        m_groupRows.clear();
        clearChart(m_groupChart);
        break;
    default:
        m_occurrenceRows.clear();
        m_occurrenceSource.clear();
        m_occurrenceGrid->setRowCount(0);
    }
}

void FrequencyTabs::resetControls()
{
    // Only the Frequência controls are reset: order by number, 5 bars and "mais saem".
    BarsTab& f = m_bars[0];
    f.order->setCurrentIndex(0);
    f.bars->setValue(5);
    f.kind->button(0)->setChecked(true);
}

ExportacaoAba FrequencyTabs::exportacao(int tab) const
{
    const std::string game = m_ranges.gameName(tab);
    const int first = m_ranges.shownFirst(tab);
    const int last = m_ranges.shownLast(tab);
    ExportacaoAba e;
    switch (tab) {
    case kFrequencia:
        // Every tab sets vazia from its kept rows. Only Ocorrência sets its own empty message, and
        // its table carries the source file name.
        e.vazia = m_bars[0].rows.empty();
        e.tabela = TExportacaoEstatisticas::frequencia(m_bars[0].rows, game, first, last);
        break;
    case kAtrasos:
        e.vazia = m_bars[1].rows.empty();
        e.tabela = TExportacaoEstatisticas::atraso(m_bars[1].rows, game, first, last);
        break;
    case kGrupos:
        e.vazia = m_groupRows.empty();
        e.tabela = TExportacaoEstatisticas::grupos(m_groupRows, game, first, last);
        break;
    default:
        e.vazia = m_occurrenceRows.empty();
        e.vazio = TTextosEstatisticas::semOcorrencias();
        e.tabela = TExportacaoEstatisticas::ocorrencia(m_occurrenceRows, m_occurrenceSource.toStdString());
    }
    return e;
}

bool FrequencyTabs::frequencyByNumber() const
{
    return m_bars[0].order->currentIndex() == 0;
}

void FrequencyTabs::orderFrequencyByCount()
{
    // When the index was already 1 no signal fires, so the explicit call makes sure the rows are
    // sorted by count either way.
    m_bars[0].order->setCurrentIndex(1);
    ordenarBarras(kFrequencia);
}

QList<int> FrequencyTabs::frequencyNumbers() const
{
    // The numbers follow the current order of the kept rows, by number or by count.
    QList<int> out;
    for (const LinhaDezena& row : m_bars[0].rows)
        out << row.dezena;
    return out;
}

} // namespace vtx::gui
