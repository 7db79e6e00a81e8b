/*
 * Builds and fills two statistics tabs: the Colunas grid of horizontal and vertical maxima, and
 * the Lotomania table of line and column groups. Each tab's button calls its gerar method. That
 * method reads the chosen game and contests through m_ranges, runs the engine calculation under
 * ProgressRunner, keeps the result in a member, records the shown range and redraws the widgets.
 * clear and exportacao work only on those stored results and the recorded range, so an export
 * always reflects the last successful generation, not the current box values.
 */
#include "gui/pages/estatisticas/LinesColumnsTabs.h"

#include "gui/pages/estatisticas/StatisticsWidgets.h"
#include "gui/services/ProgressRunner.h"
#include "print/reports/StatisticsReports.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vtx::gui {

using namespace statistics;

QWidget* LinesColumnsTabs::build(int tab)
{
    // Any tab number other than kColunas builds the Lotomania tab.
    return tab == kColunas ? buildColumns() : buildLotomania();
}

QWidget* LinesColumnsTabs::buildColumns()
{
    auto* tab = new QWidget;
    auto* l = new QVBoxLayout(tab);
    l->addWidget(m_ranges.rangeRow(tab, kColunas, "est_colunas_selecao", "colunas_concurso_inicio", "colunas_concurso_fim"));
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
    connect(generate, &QPushButton::clicked, this, [this] { gerarColunas(); });
    // Draws the blank grid of the tab's game so the layout is visible before any generation.
    buildColumnsGrid();
    return tab;
}

void LinesColumnsTabs::buildColumnsGrid(const ResultadoColunas* result, std::uint32_t corGrad)
{
    // Without a result, the grid comes from TColunasHV::grade for the tab's current game; if
    // gameOfTab fails, the default-constructed result is drawn instead.
    ResultadoColunas empty;
    if (!result) {
        JogoEstatistica jogo;
        if (m_ranges.gameOfTab(kColunas, jogo))
            empty = TColunasHV::grade(jogo);
        result = &empty;
    }
    const int rows = int(result->celulas.size());
    m_columnsGrid->clear();
    // One extra row and column hold the maxima, headed "Qtde": with 5 rows and 5 columns the table
    // is 6 by 6, row r's maximum in column 5 and column c's maximum in row 5.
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
        // The second bound keeps a row shorter than colunas from being indexed past its end.
        for (int c = 0; c < result->colunas && c < int(result->celulas[std::size_t(r)].size()); ++c) {
            auto* item = new QTableWidgetItem(qs(result->celulas[std::size_t(r)][std::size_t(c)]));
            item->setBackground(Qt::white);
            item->setTextAlignment(Qt::AlignCenter);
            m_columnsGrid->setItem(r, c, item);
        }
        // A missing horizontal maximum leaves that row's last cell empty rather than reading past
        // maximoH.
        if (r < int(result->maximoH.size()))
            maximum(r, result->colunas, result->maximoH[std::size_t(r)]);
    }
    // The bottom-right cell is never filled, since it pairs no row with any column.
    for (int c = 0; c < result->colunas && c < int(result->maximoV.size()); ++c)
        maximum(rows, c, result->maximoV[std::size_t(c)]);
}

bool LinesColumnsTabs::gerarColunas()
{
    JogoEstatistica jogo;
    std::unique_ptr<TSorteiosEstatistica> draws;
    std::vector<int> range;
    // On failure the earlier result, label and grid are left untouched; on success range holds the
    // first and last contest, used below.
    if (!m_ranges.readDraws(kColunas, 0, &range, jogo, draws))
        return false;
    ResultadoColunas result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoHorizontal), false);
    // The calculation writes into the local through the reference capture; the result is copied
    // into m_columnsResult afterwards, so the grid and exportacao read the same data.
    ProgressRunner::run(m_page, options, [&](Progress& p) { result = TColunasHV::gerar(*draws, jogo, &p); });
    m_columnsResult = result;
    // The recorded range is what exportacao later reports as first and last.
    m_ranges.markShown(kColunas, range[0], range[1]);
    buildColumnsGrid(&m_columnsResult, jogo.corGrad);
    m_columnsLabel->setText(qs(TTextosEstatisticas::tituloGrafico(jogo.nome, range[0], range[1])));
    return true;
}

QWidget* LinesColumnsTabs::buildLotomania()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(m_ranges.rangeRow(w, kLotomania, "lotomania_selecao", "lotomania_inicio", "lotomania_fim"));
    {
        QComboBox* game = m_ranges.boxes(kLotomania).game;
        // Replacing the items would otherwise emit the combo box's change signals while the list
        // holds no Lotomania entry.
        const QSignalBlocker quiet(game);
        game->clear();
        game->addItem(QStringLiteral("Lotomania"));
    }
    auto* about = new QLabel(
        QStringLiteral("Informa quais grupos de linhas e de colunas não sairám no concurso especificado da Lotomania."), w);
    about->setWordWrap(true);
    l->addWidget(about);
    auto* generate = named(new QPushButton(QStringLiteral("Processar"), w), "lotomania_gerar");
    auto* pdf = named(new QPushButton(QStringLiteral("Exportar Dados PDF"), w), "bt_exportar_lotomania");
    pdf->setToolTip(QStringLiteral("Exportar os resultados em PDF"));
    auto* row = new QHBoxLayout;
    m_lotomaniaResult = resultLabel(w, "lotomania_resultado");
    row->addWidget(m_lotomaniaResult, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(generate);
    buttons->addWidget(pdf);
    buttons->addStretch(1);
    row->addLayout(buttons);
    l->addLayout(row);
    m_lotomaniaGrid = named(new QTableWidget(0, 5, w), "lotomania_linhas_colunas");
    m_lotomaniaGrid->setHorizontalHeaderLabels({ QStringLiteral("Concurso"), QStringLiteral("Linha"),
        QStringLiteral("Qtde\nLinha"), QStringLiteral("Coluna"), QStringLiteral("Qtde\nColuna") });
    m_lotomaniaGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(m_lotomaniaGrid, 1);
    connect(generate, &QPushButton::clicked, this, [this] { gerarLotomania(); });
    connect(pdf, &QPushButton::clicked, this, [this] { exportarPdfLotomania(); });
    return w;
}

bool LinesColumnsTabs::gerarLotomania()
{
    // The reference stays valid for the lambda below, which reads the first and last boxes when
    // the calculation runs.
    const StatisticsRanges::RangeBoxes& r = m_ranges.boxes(kLotomania);
    JogoEstatistica jogo;
    std::vector<SorteioEstatistica> list;
    if (!m_ranges.drawsOfTab(kLotomania, 0, jogo, list))
        return false;
    ResultadoLotomania result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(m_page, options,
        [&](Progress&) { result = TLinhasColunasLotomania::gerar(list, r.first->value(), r.last->value()); });
    m_lotomania = result;
    m_ranges.markShown(kLotomania);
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

bool LinesColumnsTabs::exportarPdfLotomania(const QString& file)
{
    // Only a table left by gerarLotomania can be exported; before the first run, or after clear,
    // the user gets the message instead.
    if (m_lotomania.linhas.empty()) {
        showMessage(m_page, { 1, "Sem dados para exportar", "Não há dados para exportar" });
        return false;
    }
    const StatisticsRanges::RangeBoxes& r = m_ranges.boxes(kLotomania);
    // The contest numbers come from the boxes as they are now, while the rows come from the last
    // generation.
    return exportReportPdf(m_page, print::StatisticsReports::lotomania(r.first->value(), r.last->value(), m_lotomania),
        QStringLiteral("relatorio_lotomania_linhas_colunas"), file);
}

void LinesColumnsTabs::clear(int tab)
{
    if (tab == kColunas) {
        m_columnsResult = {};
        m_columnsLabel->clear();
        // Rebuilding without a result brings back the blank grid of the tab's current game instead
        // of an empty table.
        buildColumnsGrid();
    } else {
        m_lotomania = {};
        m_lotomaniaGrid->setRowCount(0);
        m_lotomaniaResult->clear();
    }
}

ExportacaoAba LinesColumnsTabs::exportacao(int tab) const
{
    ExportacaoAba e;
    const int first = m_ranges.shownFirst(tab);
    const int last = m_ranges.shownLast(tab);
    if (tab == kColunas) {
        // The Colunas export counts as empty when either the cells or the horizontal maxima are
        // missing.
        e.vazia = m_columnsResult.celulas.empty() || m_columnsResult.maximoH.empty();
        e.tabela = TExportacaoEstatisticas::colunas(m_columnsResult, m_ranges.gameName(tab), first, last);
    } else {
        e.vazia = m_lotomania.linhas.empty();
        // Only the Lotomania branch sets its own empty message; the Colunas branch keeps the
        // default one of ExportacaoAba.
        e.vazio = { 1, "Sem dados para exportar", "Não há dados para exportar" };
        e.tabela = TLinhasColunasLotomania::exportacao(m_lotomania.linhas, first, last);
    }
    return e;
}

} // namespace vtx::gui
