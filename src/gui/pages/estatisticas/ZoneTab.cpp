#include "gui/pages/estatisticas/ZoneTab.h"

#include "core/settings/DataPaths.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/pages/estatisticas/FlowRow.h"
#include "gui/pages/estatisticas/StatisticsWidgets.h"
#include "gui/services/AppContext.h"
#include "gui/services/DocumentFolders.h"
#include "gui/services/ProgressRunner.h"
#include "print/reports/StatisticsReports.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

namespace vtx::gui {

using namespace statistics;

QWidget* ZoneTab::build(int)
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(m_ranges.rangeRow(w, kAba, "zona_selecao", "zona_inicio", "zona_fim"));
    // The statistic exists for Mega Sena only.
    {
        QComboBox* game = m_ranges.boxes(kAba).game;
        const QSignalBlocker quiet(game);
        game->clear();
        game->addItem(QStringLiteral("Mega Sena"));
    }
    auto* about = new QLabel(QStringLiteral("Processo que verificas as 50.063.860 de posições combinadas que ja "
                                            "saíram em relação ao sorteio da Mega Sena. Nesse conceito, temos uma "
                                            "tendência de qual região é mais premiada, divididas em 3 nivéis de "
                                            "conjuntos (5, 10, 20)"),
        w);
    about->setWordWrap(true);
    l->addWidget(about);
    auto* opts = new FlowRow;
    m_sets = named(new QComboBox(w), "zona_conjuntos");
    m_sets->addItems({ QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("20") });
    m_sets->setCurrentIndex(1);
    auto* generate = named(new QPushButton(QStringLiteral("Processar Estatística Zona Premiada"), w), "zona_gerar");
    opts->addWidget(new QLabel(QStringLiteral("Conjunto"), w));
    opts->addWidget(m_sets);
    auto* pdf = named(new QPushButton(QStringLiteral("Exportar Dados PDF"), w), "zona_exportar_pdf");
    pdf->setToolTip(QStringLiteral("Exportar os resultados em PDF"));
    opts->addStretch();
    opts->addWidget(pdf);
    opts->addWidget(generate);
    l->addLayout(opts);
    connect(pdf, &QPushButton::clicked, this, [this] { exportarPdf(); });
    auto* betRow = new FlowRow;
    m_bet = named(new QLineEdit(w), "zona_aposta");
    m_bet->setPlaceholderText(QStringLiteral("04 15 23 38 41 57"));
    auto* locate = named(new QPushButton(QStringLiteral("Posição da Aposta"), w), "zona_aposta_posicao");
    locate->setToolTip(QStringLiteral("Mostra em que posição e intervalo das combinações está a sua aposta"));
    betRow->addWidget(new QLabel(QStringLiteral("Minha aposta (6 dezenas):"), w));
    m_bet->setMinimumWidth(220);
    betRow->addWidget(m_bet);
    betRow->addWidget(locate);
    l->addLayout(betRow);
    m_betResult = resultLabel(w, "zona_aposta_resultado");
    m_betResult->hide(); // no empty gap until there is an answer
    l->addWidget(m_betResult);
    connect(locate, &QPushButton::clicked, this, [this] { posicaoAposta(m_bet->text()); });
    connect(m_bet, &QLineEdit::returnPressed, this, [this] { posicaoAposta(m_bet->text()); });
    auto* pages = named(new QTabWidget(w), "pagina_zona");
    m_chart = named(new QChartView(pages), "zona_grafico");
    m_chart->setMinimumHeight(260);
    auto* positionsPage = new QWidget(pages);
    auto* pl = new QHBoxLayout(positionsPage);
    m_positions = named(new QTableWidget(0, 3, positionsPage), "zona_posicoes");
    m_positions->setHorizontalHeaderLabels({ QStringLiteral("Concurso"), QStringLiteral("Dezenas"), QStringLiteral("Posição") });
    m_positions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_intervalGrid = named(new QTableWidget(0, 3, positionsPage), "zona_intervalos");
    m_intervalGrid->setHorizontalHeaderLabels(
        { QStringLiteral("Posições de Intervalo"), QStringLiteral("Qtde"), QStringLiteral("%") });
    m_intervalGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pl->addWidget(m_positions, 3);
    pl->addWidget(m_intervalGrid, 2);
    pages->addTab(m_chart, QStringLiteral("Gráfico"));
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
    m_file = named(new QLineEdit(fileBox), "nome_arquivo_fechado");
    m_file->setReadOnly(true);
    auto* chooseFile = named(new QPushButton(QStringLiteral("..."), fileBox), "bt_salvarcomb");
    chooseFile->setToolTip(QStringLiteral("Local Salvar Arquivo"));
    nameRow->addWidget(new QLabel(QStringLiteral("Informe o local a onde será salvo o arquivo"), fileBox));
    nameRow->addWidget(m_file, 1);
    nameRow->addWidget(chooseFile);
    fl->addLayout(nameRow);
    auto* fileRow = new QHBoxLayout;
    m_from = named(new QSpinBox(fileBox), "zona_posicao_inicio");
    m_to = named(new QSpinBox(fileBox), "zona_posicao_fim");
    for (QSpinBox* box : { m_from, m_to }) {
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
    fileRow->addWidget(m_from);
    fileRow->addWidget(new QLabel(QStringLiteral("Posição Fim"), fileBox));
    fileRow->addWidget(m_to);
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
    connect(generate, &QPushButton::clicked, this, [this] { gerar(); });
    connect(add, &QPushButton::clicked, this, [this] { adicionarIntervalo(m_from->value(), m_to->value()); });
    connect(remove, &QPushButton::clicked, this, &ZoneTab::removerIntervalo);
    connect(chooseFile, &QPushButton::clicked, this, &ZoneTab::escolherArquivo);
    connect(write, &QPushButton::clicked, this, [this] {
        if (gravarPosicionado(m_file->text()))
            QDesktopServices::openUrl(QUrl::fromLocalFile(m_file->text()));
    });
    return w;
}

void ZoneTab::removerIntervalo()
{
    const int row = m_fileIntervals->currentRow();
    if (row < 0) {
        showMessage(m_page, TZonaPremiada::semSelecao());
        return;
    }
    m_intervals.erase(m_intervals.begin() + row);
    m_fileIntervals->removeRow(row);
}

void ZoneTab::escolherArquivo()
{
    const QString folder = exportedGamesFolder();
    QString file = fileDialogs().saveFileName(
        m_page, QStringLiteral("Salvar"), folder + QLatin1Char('/'), QStringLiteral("Arquivo de Texto (*.txt)"));
    if (file.isEmpty())
        return;
    if (QFileInfo(file).suffix().isEmpty())
        file += QStringLiteral(".txt");
    m_file->setText(file);
}

void ZoneTab::adicionarIntervalo(qint64 inicio, qint64 fim)
{
    if (const auto m = TZonaPremiada::verificarIntervalo(m_intervals, inicio, fim)) {
        showMessage(m_page, *m);
        return;
    }
    m_intervals.push_back({ inicio, fim });
    const int row = m_fileIntervals->rowCount();
    m_fileIntervals->insertRow(row);
    m_fileIntervals->setItem(row, 0, new QTableWidgetItem(QString::number(inicio)));
    m_fileIntervals->setItem(row, 1, new QTableWidgetItem(QString::number(fim)));
}

bool ZoneTab::gravarPosicionado(const QString& file)
{
    if (const auto m = TZonaPremiada::verificarArquivo(file.toStdString(), m_intervals)) {
        showMessage(m_page, *m);
        return false;
    }
    try {
        RunOptions options(QString::fromUtf8(TZonaPremiada::kCriandoArquivo));
        ProgressRunner::run(m_page, options, [&](Progress& p) {
            TZonaPremiada::gravarArquivo(pathFromUtf8(file.toStdString()), m_intervals, p);
        });
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(m_page, e);
        return false;
    }
    return true;
}

bool ZoneTab::gerar()
{
    JogoEstatistica jogo;
    std::vector<SorteioEstatistica> list;
    if (!m_ranges.drawsOfTab(kAba, 0, jogo, list))
        return false;
    ResultadoZona result;
    RunOptions options(QString::fromUtf8(TZonaPremiada::kAnalisando), false);
    ProgressRunner::run(m_page, options, [&](Progress&) { result = TZonaPremiada::gerar(list, m_sets->currentText().toInt()); });
    m_result = result;
    {
        BusyFill busy(m_positions, int(result.posicoes.size()));
        m_positions->setRowCount(int(result.posicoes.size()));
        for (int i = 0; i < int(result.posicoes.size()); ++i) {
            const PosicaoSorteio& p = result.posicoes[std::size_t(i)];
            m_positions->setItem(i, 0, new QTableWidgetItem(QString::number(p.concurso)));
            m_positions->setItem(i, 1, new QTableWidgetItem(qs(p.dezenas)));
            m_positions->setItem(i, 2, new QTableWidgetItem(QString::number(p.posicao)));
        }
    }
    m_intervalGrid->setRowCount(int(result.intervalos.size()));
    auto* chart = new QChart;
    auto* pie = new QPieSeries;
    std::mt19937 shuffle(std::random_device {}());
    const std::vector<std::string> colours = TZonaPremiada::coresEmbaralhadas(shuffle);
    const double found = double(result.posicoes.size());
    std::vector<std::pair<int, int>> bySize; // slices largest first
    for (int i = 0; i < int(result.intervalos.size()); ++i) {
        const IntervaloZona& z = result.intervalos[std::size_t(i)];
        m_intervalGrid->setItem(i, 0, new QTableWidgetItem(qs(z.texto())));
        m_intervalGrid->setItem(i, 1, new QTableWidgetItem(QString::number(z.qtde)));
        m_intervalGrid->setItem(i, 2, new QTableWidgetItem(percent(z.qtde, found)));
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
    QChart* old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
    return true;
}

bool ZoneTab::posicaoAposta(const QString& aposta)
{
    const std::optional<CombinacaoMega> c = TZonaPremiada::lerAposta(aposta.trimmed().toStdString());
    if (!c) {
        showMessage(m_page, TZonaPremiada::apostaInvalida());
        return false;
    }
    const PosicaoAposta p
        = TZonaPremiada::posicaoAposta(*c, m_sets->currentText().toInt(), m_result.posicoes.empty() ? nullptr : &m_result);
    m_betResult->setText(qs(TZonaPremiada::textoAposta(p)).toHtmlEscaped());
    m_betResult->show();
    // The bet's interval stands out in the intervals grid.
    for (int row = 0; row < m_intervalGrid->rowCount(); ++row)
        for (int column = 0; column < m_intervalGrid->columnCount(); ++column)
            if (QTableWidgetItem* item = m_intervalGrid->item(row, column))
                item->setBackground(row == p.intervalo - 1 ? QBrush(QColor(0xFF, 0xF2, 0xA8)) : QBrush());
    return true;
}

bool ZoneTab::exportarPdf(const QString& file)
{
    if (m_result.posicoes.empty()) {
        showMessage(m_page, { 1, "Sem dados para exportar", "Não há dados para exportar" });
        return false;
    }
    const StatisticsRanges::RangeBoxes& r = m_ranges.boxes(kAba);
    return exportReportPdf(m_page,
        print::StatisticsReports::zonaPremiada(int(m_result.intervalos.size()), r.first->value(), r.last->value(), m_result),
        QStringLiteral("relatorio_zona_premiada"), file);
}

void ZoneTab::clear(int)
{
    m_result = {};
    m_positions->setRowCount(0);
    m_intervalGrid->setRowCount(0);
    m_betResult->clear();
    m_betResult->hide();
    clearChart(m_chart);
}

ExportacaoAba ZoneTab::exportacao(int) const
{
    ExportacaoAba e;
    e.vazia = m_result.posicoes.empty();
    e.tabela = TZonaPremiada::exportacao(m_result);
    return e;
}

QAbstractItemView* ZoneTab::listaDeDezenas(int) const
{
    return m_positions;
}

QStringList ZoneTab::selecao(int) const
{
    return rowLines(m_positions, 1);
}

} // namespace vtx::gui
