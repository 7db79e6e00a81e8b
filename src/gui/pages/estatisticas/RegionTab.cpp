/*
 * Runs the Região Demarcada tab: a board of numbered buttons, one per box that
 * `TRegiaoDemarcada::tabuleiro` makes for the current game, is painted with the colour chosen in a
 * combo box. Each click updates `m_boxes`, and "Processar" turns those boxes into regions with
 * `regioes`, counts them over the selected draws and fills the per-contest grid and the totals
 * grid. The last result and its regions are kept for the table export and the PDF. Study files
 * save and restore the box colours with the game index, and the board is rebuilt whenever the game
 * changes or the region is cleared.
 */
#include "gui/pages/estatisticas/RegionTab.h"

#include "core/settings/DataPaths.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/pages/estatisticas/FlowRow.h"
#include "gui/pages/estatisticas/StatisticsWidgets.h"
#include "gui/services/AppContext.h"
#include "gui/services/ProgressRunner.h"
#include "gui/widgets/NumberBoard.h"
#include "print/reports/StatisticsReports.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vtx::gui {

using namespace statistics;

namespace {

QColor regionColour(const std::string& name)
{
    // The engine gives the colour as an optional number; a name it does not know comes back empty
    // and is shown as white.
    const auto bgr = TRegiaoDemarcada::corNumero(name);
    if (!bgr)
        return Qt::white;
    // The low byte is red, the next is green and the one after is blue: 0x0000FF gives (255, 0,
    // 0), which is pure red.
    return QColor(int(*bgr & 0xFF), int((*bgr >> 8) & 0xFF), int((*bgr >> 16) & 0xFF));
}

QIcon swatch(const QColor& colour)
{
    QPixmap pixmap(28, 14);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // The rectangle is drawn at width−1 and height−1 so that the one-pixel black border falls
    // inside the 28×14 pixmap.
    painter.drawRect(0, 0, pixmap.width() - 1, pixmap.height() - 1);
    return QIcon(pixmap);
}

QString boxStyle(const std::string& colour)
{
    // The colour goes in as a `#rrggbb` name, and the fixed black text and border keep the number
    // readable on any fill.
    return QStringLiteral("QPushButton { background: %1; color: black; padding: 0px; border: 1px solid black; }")
        .arg(regionColour(colour).name());
}

} // namespace

QWidget* RegionTab::build(int)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(m_ranges.rangeRow(w, kAba, "regiao_selecao", "regiao_inicio", "regiao_fim"));
    auto* opts = new FlowRow;
    // Each item keeps the engine's colour code as its data, and that code is what `pintarCaixa`
    // writes into the boxes.
    m_colour = named(new QComboBox(w), "regiao_cor");
    m_colour->setIconSize(QSize(28, 14));
    int number = 0;
    for (const char* c : TRegiaoDemarcada::coresDisponiveis()) {
        const QString code = QString::fromUtf8(c);
        // The first entry is the unmarking white; the ones after it are numbered from 1.
        const QString text = number == 0 ? QStringLiteral("Branco (desmarca)") : QStringLiteral("Cor %1").arg(number);
        m_colour->addItem(swatch(regionColour(c)), text, code);
        ++number;
    }
    // Starts on the first real colour, so a click paints at once, unless white is the only colour.
    m_colour->setCurrentIndex(m_colour->count() > 1 ? 1 : 0);
    auto* generate = named(new QPushButton(QStringLiteral("Processar"), w), "regiao_gerar");
    auto* save = named(new QPushButton(QStringLiteral("Exportar Região Estudo"), w), "regiao_salvar");
    auto* open = named(new QPushButton(QStringLiteral("Importar Região Estudo"), w), "regiao_abrir");
    auto* clearButton = named(new QPushButton(QStringLiteral("Limpar Região"), w), "bt_limpar_regiao");
    opts->addWidget(new QLabel(QStringLiteral("Defina uma cor para demarcar a região"), w));
    opts->addWidget(m_colour);
    opts->addWidget(clearButton);
    opts->addStretch();
    opts->addWidget(generate);
    l->addLayout(opts);
    auto* studies = new FlowRow;
    studies->addWidget(open);
    studies->addWidget(save);
    auto* pdf = named(new QPushButton(QStringLiteral("Exportar Dados PDF"), w), "bt_exportar_regiao");
    pdf->setToolTip(QStringLiteral("Exportar os resultados em PDF"));
    studies->addWidget(pdf);
    studies->addStretch();
    // Only the region report reads it.
    m_fullAnalysis = named(new QCheckBox(QStringLiteral("Incluir Ánalise Concurso Completo"), w), "check_analise_regiao");
    m_fullAnalysis->setChecked(true);
    studies->addWidget(m_fullAnalysis);
    l->addLayout(studies);
    auto* info = named(new QLabel(QStringLiteral("Clique nas dezenas para pintá-las com a cor escolhida. Pintar de "
                                                 "branco desmarca a dezena: o branco é a única cor que não forma região."),
                           w),
        "lbl_inforegiao");
    info->setWordWrap(true);
    l->addWidget(info);
    auto* body = new QHBoxLayout;
    m_board = named(new QWidget(w), "regiao_quadro");
    auto* boardLayout = new QGridLayout(m_board);
    boardLayout->setSpacing(2);
    m_rows = named(new QTableWidget(0, 3, w), "regiao_resultado");
    m_rows->setHorizontalHeaderLabels({ QStringLiteral("Concurso"), QStringLiteral("Cor\nRegião"), QStringLiteral("Pontos") });
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_totals = named(new QTableWidget(0, 3, w), "regiao_resultado_geral");
    m_totals->setHorizontalHeaderLabels({ QStringLiteral("Cor\nRegião"), QStringLiteral("Qtde\nGeral"), QStringLiteral("%") });
    m_totals->setEditTriggers(QAbstractItemView::NoEditTriggers);
    body->addWidget(m_board, 0, Qt::AlignTop);
    body->addWidget(m_rows, 1);
    body->addWidget(m_totals, 1);
    l->addLayout(body, 1);
    // After the range row's own reaction, which empties the results of the old game.
    connect(m_ranges.boxes(kAba).game, &QComboBox::currentIndexChanged, this, [this] { rebuildBoard(); });
    connect(generate, &QPushButton::clicked, this, [this] { gerar(); });
    connect(clearButton, &QPushButton::clicked, this, &RegionTab::limpar);
    connect(save, &QPushButton::clicked, this, &RegionTab::pedirSalvar);
    connect(open, &QPushButton::clicked, this, &RegionTab::pedirAbrir);
    connect(pdf, &QPushButton::clicked, this, [this] { exportarPdf(); });
    // The first board is drawn from the game selected when the tab is built.
    rebuildBoard();
    return w;
}

void RegionTab::pedirSalvar()
{
    // Invalid regions stop the save before the dialog opens, so no file is written with them.
    if (const auto m = TRegiaoDemarcada::verificarRegioes(m_boxes)) {
        showMessage(m_page, *m);
        return;
    }
    const QString file = fileDialogs().saveFileName(m_page, QStringLiteral("Exportar Região Estudo"), {},
        QStringLiteral("Arquivo de Região Estudo Vantrix (*.revt)"));
    if (!file.isEmpty())
        salvarEstudo(file.endsWith(QStringLiteral(".revt")) ? file : file + QStringLiteral(".revt"));
}

void RegionTab::pedirAbrir()
{
    const QString file = fileDialogs().openFileName(m_page, QStringLiteral("Importar Região Estudo"), {},
        QStringLiteral("Arquivo de Região Estudo Vantrix (*.revt)"));
    if (!file.isEmpty())
        abrirEstudo(file);
}

bool RegionTab::incluirAnaliseCompleta() const
{
    return m_fullAnalysis->isChecked();
}

void RegionTab::limpar()
{
    // Unlike `clear`, this also repaints the whole board with no colours, which wipes the regions
    // being drawn.
    rebuildBoard();
    m_result = {};
    m_regions.clear();
    m_rows->setRowCount(0);
    m_totals->setRowCount(0);
}

void RegionTab::rebuildBoard(const std::map<int, std::string>& colours)
{
    // Deletes both each button and its layout item, since `takeAt` only detaches them; otherwise
    // the old buttons would stay on the board.
    auto* grid = static_cast<QGridLayout*>(m_board->layout());
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    JogoEstatistica jogo;
    // The defaults, 1 to 60 with ten per row, are used only when the tab's game cannot be read.
    int perRow = 10;
    int first = 1;
    int last = 60;
    if (m_ranges.gameOfTab(kAba, jogo, &perRow)) {
        first = jogo.inicio;
        last = jogo.fim;
    }
    // A "coluna" of 0 puts every box in one row.
    const int columns = perRow > 0 ? perRow : 100;
    // `tabuleiro` receives the raw `perRow`, zero included; only the grid placement below uses the
    // adjusted value.
    m_boxes = TRegiaoDemarcada::tabuleiro(first, last, perRow, colours);
    for (std::size_t i = 0; i < m_boxes.size(); ++i) {
        const CaixaRegiao& box = m_boxes[i];
        auto* b = new QPushButton(qs(box.legenda), m_board);
        b->setObjectName(qs(box.nome));
        NumberBoard::makeCell(b);
        b->setStyleSheet(boxStyle(box.cor));
        const int index = int(i);
        // The lambda looks up the box number by index when it is clicked, so it reads the box from
        // the current `m_boxes`; the buttons are recreated on each rebuild together with the
        // vector.
        connect(b, &QPushButton::clicked, this, [this, index] { pintarCaixa(m_boxes[std::size_t(index)].caixa); });
        // Places the boxes row by row; with 10 per row, index 23 goes to row 2, column 3.
        grid->addWidget(b, index / columns, index % columns);
    }
}

void RegionTab::pintarCaixa(int box)
{
    // The colour comes from the item data (the engine's code), not from the visible "Cor N" text.
    const std::string colour = m_colour->currentData().toString().toStdString();
    // Every entry with that box number is repainted, and its button is found by the object name
    // given in `rebuildBoard`.
    for (CaixaRegiao& c : m_boxes)
        if (c.caixa == box) {
            c.cor = colour;
            if (auto* b = m_board->findChild<QPushButton*>(qs(c.nome)))
                b->setStyleSheet(boxStyle(colour));
        }
}

bool RegionTab::gerar()
{
    // Checks the regions before any draws are read, so an invalid board costs no database read.
    if (const auto m = TRegiaoDemarcada::verificarRegioes(m_boxes)) {
        showMessage(m_page, *m);
        return false;
    }
    JogoEstatistica jogo;
    std::vector<SorteioEstatistica> list;
    if (!m_ranges.drawsOfTab(kAba, 0, jogo, list))
        return false;
    ResultadoRegiao result;
    // The regions are taken from the board at the moment of processing, and the same vector is
    // kept for the table export.
    const std::vector<Regiao> regions = TRegiaoDemarcada::regioes(m_boxes);
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(m_page, options, [&](Progress&) { result = TRegiaoDemarcada::processar(list, regions); });
    // Records the spin box range used, so the exports print this run's range.
    m_ranges.markShown(kAba);
    m_result = result;
    m_regions = regions;
    BusyFill busy(m_rows, int(result.linhas.size()));
    m_rows->setRowCount(int(result.linhas.size()));
    for (int i = 0; i < int(result.linhas.size()); ++i) {
        const LinhaRegiao& row = result.linhas[std::size_t(i)];
        auto* contest = new QTableWidgetItem(QString::number(row.concurso));
        auto* colour = new QTableWidgetItem;
        colour->setBackground(regionColour(row.cor));
        colour->setToolTip(qs(row.cor));
        auto* points = new QTableWidgetItem(QString::number(row.qtde));
        // Only the contest and points cells are shaded; the colour cell keeps the region colour as
        // its background.
        if (TRegiaoDemarcada::linhaSombreada(row.concurso)) {
            contest->setBackground(QColor(0xDA, 0xDA, 0xDA));
            points->setBackground(QColor(0xDA, 0xDA, 0xDA));
        }
        m_rows->setItem(i, 0, contest);
        m_rows->setItem(i, 1, colour);
        m_rows->setItem(i, 2, points);
    }
    m_totals->setRowCount(int(result.geral.size()));
    for (int i = 0; i < int(result.geral.size()); ++i) {
        const TotalRegiao& t = result.geral[std::size_t(i)];
        auto* colour = new QTableWidgetItem;
        colour->setBackground(regionColour(t.cor));
        colour->setToolTip(qs(t.cor));
        m_totals->setItem(i, 0, colour);
        m_totals->setItem(i, 1, new QTableWidgetItem(QString::number(t.qtde)));
        // The percentage is written as the engine gives it, with no formatting.
        m_totals->setItem(i, 2, new QTableWidgetItem(QString::number(t.porcentagem)));
    }
    return true;
}

bool RegionTab::salvarEstudo(const QString& file)
{
    try {
        // The study stores the game combo's index next to the boxes; `abrirEstudo` restores the
        // game from that same index.
        TRegiaoDemarcada::gravarEstudo(pathFromUtf8(file.toStdString()), m_boxes, m_ranges.boxes(kAba).game->currentIndex());
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(m_page, e);
        return false;
    }
    return true;
}

bool RegionTab::abrirEstudo(const QString& file)
{
    EstudoRegiao study;
    try {
        study = TRegiaoDemarcada::lerEstudo(pathFromUtf8(file.toStdString()));
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(m_page, e);
        return false;
    }
    QComboBox* game = m_ranges.boxes(kAba).game;
    // An index outside the combo's range is ignored, and the board is then built for whatever game
    // is already selected.
    if (study.indiceJogo >= 0 && study.indiceJogo < game->count()) {
        // Blocking the combo keeps its change hooks from firing: `rebuildBoard` would paint the
        // board empty and the range row would run its own refresh. Both steps are done by hand
        // below, the board with the colours from the file.
        const QSignalBlocker quiet(game);
        game->setCurrentIndex(study.indiceJogo);
    }
    m_ranges.refresh(kAba);
    rebuildBoard(study.cores);
    return true;
}

bool RegionTab::exportarPdf(const QString& file)
{
    // With no processed result there is nothing to report, so the message is shown and no dialog
    // opens.
    if (m_result.linhas.empty()) {
        showMessage(m_page, { 1, "Sem dados para exportar", "Não há dados para exportar" });
        return false;
    }
    // The colour list is the board as it is now; the counts are those of the last processing.
    const StatisticsRanges::RangeBoxes& r = m_ranges.boxes(kAba);
    const print::ReportDocument report = print::StatisticsReports::regiao(r.game->currentText(), r.first->value(),
        r.last->value(), TRegiaoDemarcada::regioes(m_boxes), m_result, incluirAnaliseCompleta());
    // An empty `file` lets `exportReportPdf` ask for the name; a given path skips the dialog.
    return exportReportPdf(m_page, report, QStringLiteral("relatorio_regiao_demarcada"), file);
}

void RegionTab::clear(int)
{
    // Clears only the results; the colours painted on the board stay in place.
    m_result = {};
    m_regions.clear();
    m_rows->setRowCount(0);
    m_totals->setRowCount(0);
}

ExportacaoAba RegionTab::exportacao(int) const
{
    ExportacaoAba e;
    e.vazia = m_result.linhas.empty();
    // The empty-result message is set every time; the caller reads it only when `vazia` is true.
    e.vazio = { 1, "Sem dados para exportar", "Não há dados para exportar" };
    e.tabela = TRegiaoDemarcada::exportacao(m_result, m_regions, m_ranges.gameName(kAba), m_ranges.shownFirst(kAba),
        m_ranges.shownLast(kAba));
    return e;
}

} // namespace vtx::gui
