/*
 * Builds the pattern tabs: each tab gets a range row, order and export controls, a contests grid,
 * a totals grid and a result label, whose pointers are stored in `m_tabs[tab]`. "Processar" calls
 * `gerar`, which reads the draws through `m_ranges`, runs the engine's pattern count and keeps its
 * rows and totals in the tab. The two order boxes re-sort those stored vectors in place and redraw
 * them without counting again. The range shown, the kept rows and sums, and the divisor then feed
 * the two exports (`exportacao` and `totais`).
 */
#include "gui/pages/estatisticas/PatternTabs.h"

#include "gui/pages/estatisticas/FlowRow.h"
#include "gui/pages/estatisticas/StatisticsWidgets.h"
#include "gui/services/ProgressRunner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vtx::gui {

using namespace statistics;

namespace {

// Converts each engine string in order, so the result can feed `addItems` or header labels
// directly; an empty vector gives an empty list.
QStringList texts(const std::vector<std::string>& items)
{
    QStringList out;
    for (const std::string& i : items)
        out << QString::fromStdString(i);
    return out;
}

void setCell(QTableWidget* grid, int row, int column, const QString& text)
{
    // Each call creates a fresh item, and the grid takes ownership of it, replacing whatever item
    // was in that cell.
    grid->setItem(row, column, new QTableWidgetItem(text));
}

void showPatternRows(QTableWidget* grid, const std::vector<LinhaPadrao>& rows, MedidaPadrao medida)
{
    // Row count follows the engine rows exactly, so a shorter result drops the extra rows left
    // over from an earlier run.
    grid->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const LinhaPadrao& l = rows[std::size_t(r)];
        // The first three columns are the same for every measure; the columns after them depend on
        // `medida`, and their layout has to line up with the headers from `colunasConcursos`.
        setCell(grid, r, 0, QString::number(l.concurso));
        setCell(grid, r, 1, QString::fromStdString(l.data));
        setCell(grid, r, 2, QString::fromStdString(l.dezenas));
        // Par/Ímpar fills three extra columns, the two regional measures fill one text column, and
        // every other measure fills one numeric column.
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
    // `c` walks the columns, so Par/Ímpar gives value, type, total and % (4 cells), the regional
    // measures give value, min, max, total and % (5), and the rest give value, total and % (3).
    // The last cell is the extra "%" header appended in `build`.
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
        // The share is taken against `draws`, the number of contests in the run, not against the
        // sum of the totals.
        setCell(grid, r, c, percent(t.total, draws));
    }
}

} // namespace

bool PatternTabs::isPatternTab(int tab)
{
    // Tab 4 and tabs 9 through 17 inclusive are pattern tabs; every other index belongs to another
    // family.
    return tab == 4 || (tab >= 9 && tab <= 17);
}

MedidaPadrao PatternTabs::medidaDaAba(int tab)
{
    // Tab 17 and any other index not listed fall to the default case, so the caller must check
    // `isPatternTab` first.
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

QWidget* PatternTabs::build(int tab)
{
    const MedidaPadrao medida = medidaDaAba(tab);
    // Stores the widget pointers in the slot for this tab, so each later call (`gerar`, `clear`,
    // the exports) finds them through the same index.
    PatternTab& p = m_tabs[tab];
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    // The tab number is appended to every object name, so the same controls on different pattern
    // tabs keep distinct names.
    const QByteArray suffix = QByteArray::number(tab);
    l->addWidget(m_ranges.rangeRow(w, tab, ("padrao_selecao_" + suffix).constData(),
        ("padrao_inicio_" + suffix).constData(), ("padrao_fim_" + suffix).constData()));
    auto* opts = new FlowRow;
    // Only Múltiplos gets a divisor box; the other tabs leave `divisor` null, and `divisorOf` then
    // returns 2.
    if (medida == MedidaPadrao::Multiplos) {
        p.divisor = new QSpinBox(w);
        p.divisor->setObjectName(QStringLiteral("padrao_divisor"));
        p.divisor->setRange(2, 99);
        opts->addWidget(new QLabel(QStringLiteral("Múltiplos"), w));
        opts->addWidget(p.divisor);
    }
    p.order1 = new QComboBox(w);
    p.order1->setObjectName(QStringLiteral("padrao_ordem1_%1").arg(tab));
    // The initial item texts use divisor 2, which matches both the lower limit of the spin box and
    // what `divisorOf` returns without one.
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
    opts->addStretch();
    opts->addWidget(exportTotals);
    opts->addWidget(generate);
    l->addLayout(opts);
    // Exporting the totals is only signalled with the tab; the owner of this object does the
    // export, reading the data through `totais`.
    connect(exportTotals, &QPushButton::clicked, this, [this, tab] { Q_EMIT exportarTotaisPedido(tab); });
    auto* body = new QHBoxLayout;
    const QStringList contestHeaders = texts(TPadroesEstatistica::colunasConcursos(medida));
    p.contests = new QTableWidget(0, int(contestHeaders.size()), w);
    p.contests->setObjectName(QStringLiteral("padrao_concursos_%1").arg(tab));
    p.contests->setHorizontalHeaderLabels(contestHeaders);
    p.contests->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList totalHeaders = texts(TPadroesEstatistica::colunasTotais(medida));
    // The extra "%" column receives the share that `showPatternTotals` writes in its last cell.
    totalHeaders << QStringLiteral("%");
    p.totals = new QTableWidget(0, int(totalHeaders.size()), w);
    p.totals->setObjectName(QStringLiteral("padrao_totais_%1").arg(tab));
    p.totals->setHorizontalHeaderLabels(totalHeaders);
    p.totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    p.result = resultLabel(w, "padrao_resultado");
    // Renames the label that `resultLabel` created so that each tab's label has its own name.
    p.result->setObjectName(QStringLiteral("padrao_resultado_%1").arg(tab));
    p.result->setText(screenHtml(TPadroesEstatistica::kResultadoInicial));
    auto* right = new QVBoxLayout;
    right->addWidget(p.totals, 1);
    right->addWidget(p.result);
    body->addWidget(p.contests, 2);
    body->addLayout(right, 1);
    l->addLayout(body, 1);
    connect(generate, &QPushButton::clicked, this, [this, tab] { gerar(tab); });
    // Re-sorting works on the rows already kept in the tab, so changing the order never reads the
    // draws again; before the first run it sorts an empty vector.
    connect(p.order1, &QComboBox::currentIndexChanged, this, [this, tab, medida](int item) {
        PatternTab& t = m_tabs[tab];
        TPadroesEstatistica::ordenarConcursos(t.rows, medida, item);
        showPatternRows(t.contests, t.rows, medida);
    });
    connect(p.order2, &QComboBox::currentIndexChanged, this, [this, tab, medida](int item) {
        PatternTab& t = m_tabs[tab];
        TPadroesEstatistica::ordenarTotais(t.sums, medida, item);
        // The share is taken against the number of stored contest rows, the same count `gerar`
        // uses.
        showPatternTotals(t.totals, t.sums, medida, int(t.rows.size()));
    });
    // Only Múltiplos has a divisor box, so only that tab gets the renaming hook.
    if (p.divisor)
        connect(p.divisor, &QSpinBox::valueChanged, this, [this, tab](int divisor) { renameForDivisor(tab, divisor); });
    return w;
}

// The headers and order items name the divisor at once; the counts wait for "Processar".
void PatternTabs::renameForDivisor(int tab, int divisor)
{
    // Calls `colunasConcursos` and `colunasTotais` again with the new divisor, but only relabels
    // the headers; the cell values stay those of the divisor from the last run.
    const MedidaPadrao medida = medidaDaAba(tab);
    PatternTab& t = m_tabs[tab];
    t.contests->setHorizontalHeaderLabels(texts(TPadroesEstatistica::colunasConcursos(medida, divisor)));
    QStringList totals = texts(TPadroesEstatistica::colunasTotais(medida, divisor));
    totals << QStringLiteral("%");
    t.totals->setHorizontalHeaderLabels(totals);
    const std::vector<std::string> items1 = TPadroesEstatistica::itensOrdem1(medida, divisor);
    const std::vector<std::string> items2 = TPadroesEstatistica::itensOrdem2(medida, divisor);
    // Item texts are replaced in place, bounded by both lengths, so the current index and the sort
    // it stands for stay unchanged.
    for (int i = 0; i < t.order1->count() && i < int(items1.size()); ++i)
        t.order1->setItemText(i, qs(items1[std::size_t(i)]));
    for (int i = 0; i < t.order2->count() && i < int(items2.size()); ++i)
        t.order2->setItemText(i, qs(items2[std::size_t(i)]));
}

int PatternTabs::divisorOf(int tab) const
{
    // Falls back to 2 for every tab without a divisor box, so the engine and the exports always
    // receive a divisor.
    return m_tabs[tab].divisor ? m_tabs[tab].divisor->value() : 2;
}

bool PatternTabs::gerar(int tab)
{
    const MedidaPadrao medida = medidaDaAba(tab);
    PatternTab& p = m_tabs[tab];
    // The divisor is read before the work starts; a change while the work is running does not
    // affect this run.
    const int divisor = divisorOf(tab);
    JogoEstatistica jogo;
    std::vector<SorteioEstatistica> list;
    // `drawsOfTab` has already shown any message when it fails, so this only stops and leaves the
    // previous results on screen.
    if (!m_ranges.drawsOfTab(tab, 0, jogo, list))
        return false;
    // The range is read from the spin boxes after the draws were checked, and the same pair is
    // passed both to the engine and to `markShown`.
    const int first = m_ranges.boxes(tab).first->value();
    const int last = m_ranges.boxes(tab).last->value();
    ResultadoPadrao result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(m_page, options,
        [&](Progress&) { result = TPadroesEstatistica::gerar(list, jogo, medida, first, last, divisor); });
    // Records the range that was actually processed, which the exports print even if the spin
    // boxes change later.
    m_ranges.markShown(tab, first, last);
    p.rows = std::move(result.concursos);
    p.sums = std::move(result.totais);
    // A fresh run lists the contests newest first and the totals in their natural order.
    {
        // Without the blockers, moving the index back to 0 would fire the re-sort hooks and sort
        // the fresh rows a second time.
        const QSignalBlocker quiet1(p.order1);
        const QSignalBlocker quiet2(p.order2);
        p.order1->setCurrentIndex(0);
        p.order2->setCurrentIndex(0);
    }
    BusyFill busy(p.contests, int(p.rows.size()));
    showPatternRows(p.contests, p.rows, medida);
    showPatternTotals(p.totals, p.sums, medida, int(p.rows.size()));
    // An empty summary from the engine falls back to the initial text instead of leaving a blank
    // label.
    p.result->setText(result.resultado.empty() ? screenHtml(TPadroesEstatistica::kResultadoInicial)
                                               : screenHtml(result.resultado));
    return true;
}

void PatternTabs::clear(int tab)
{
    PatternTab& p = m_tabs[tab];
    // A tab that was never built has no widgets to clear.
    if (!p.contests)
        return;
    p.rows.clear();
    p.sums.clear();
    p.contests->setRowCount(0);
    p.totals->setRowCount(0);
    p.result->setText(screenHtml(TPadroesEstatistica::kResultadoInicial));
}

ExportacaoAba PatternTabs::exportacao(int tab) const
{
    ExportacaoAba e;
    // An unbuilt tab gives a default-constructed export.
    if (m_tabs[tab].contests) {
        e.vazia = m_tabs[tab].rows.empty();
        e.tabela = TPadroesEstatistica::exportacaoConcursos(m_tabs[tab].rows, medidaDaAba(tab), m_ranges.gameName(tab),
            m_ranges.shownFirst(tab), m_ranges.shownLast(tab), divisorOf(tab));
    }
    return e;
}

bool PatternTabs::totais(int tab, ExportacaoAba& out) const
{
    // Unlike the other accessors, this one checks the index bounds itself, so it can be called
    // with any tab number.
    if (tab < 0 || tab >= kAbas || !m_tabs[tab].contests)
        return false;
    const PatternTab& p = m_tabs[tab];
    out.vazia = p.sums.empty();
    out.tabela = TPadroesEstatistica::exportacaoTotais(p.sums, medidaDaAba(tab), m_ranges.gameName(tab),
        m_ranges.shownFirst(tab), m_ranges.shownLast(tab), divisorOf(tab));
    return true;
}

QAbstractItemView* PatternTabs::listaDeDezenas(int tab) const
{
    return m_tabs[tab].contests;
}

QStringList PatternTabs::selecao(int tab) const
{
    // Column 2 holds the numbers of each contest (see `showPatternRows`), so the selection lists
    // those numbers.
    return m_tabs[tab].contests ? rowLines(m_tabs[tab].contests, 2) : QStringList();
}

} // namespace vtx::gui
