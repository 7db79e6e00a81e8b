#include "gui/pages/estatisticas/CycleHotColdTabs.h"

#include "gui/pages/estatisticas/StatisticsWidgets.h"
#include "gui/services/ProgressRunner.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace vtx::gui {

using namespace statistics;

QWidget* CycleHotColdTabs::build(int tab)
{
    return tab == kAbaCiclo ? buildCycle() : buildHotCold();
}

QWidget* CycleHotColdTabs::buildCycle()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(m_ranges.rangeRow(w, kAbaCiclo, "ciclo_selecao", "ciclo_inicio", "ciclo_fim"));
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

bool CycleHotColdTabs::gerarCiclo()
{
    JogoEstatistica jogo;
    std::unique_ptr<TSorteiosEstatistica> draws;
    std::vector<int> range;
    if (!m_ranges.readDraws(kAbaCiclo, 0, &range, jogo, draws))
        return false;
    ResultadoCiclos result;
    RunOptions options(QString::fromUtf8(TTextosEstatisticas::kVerificandoDezenas), false);
    ProgressRunner::run(m_page, options, [&](Progress&) { result = TCicloDezenas::gerar(*draws, jogo); });
    m_cycleResult = std::move(result);
    m_ranges.markShown(kAbaCiclo, range[0], range[1]);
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

QWidget* CycleHotColdTabs::buildHotCold()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    l->addWidget(m_ranges.rangeRow(w, kAbaQuentesFrias, "quentes_selecao", "quentes_inicio", "quentes_fim"));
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

bool CycleHotColdTabs::gerarQuentesFrias()
{
    JogoEstatistica jogo;
    std::unique_ptr<TSorteiosEstatistica> draws;
    std::vector<int> range;
    if (!m_ranges.readDraws(kAbaQuentesFrias, 0, &range, jogo, draws))
        return false;
    m_hotColdResult = TQuentesFrias::gerar(*draws, jogo);
    m_hotColdShown = true;
    m_ranges.markShown(kAbaQuentesFrias, range[0], range[1]);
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

void CycleHotColdTabs::showHotCold()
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

void CycleHotColdTabs::clear(int tab)
{
    if (tab == kAbaCiclo) {
        m_cycleResult = {};
        m_cycleGrid->setRowCount(0);
        m_cycleSummary->clear();
        m_cycleCurrent->clear();
    } else {
        m_hotColdResult = {};
        m_hotColdShown = false;
        m_hotColdGrid->setRowCount(0);
        m_hotColdSummary->clear();
    }
}

ExportacaoAba CycleHotColdTabs::exportacao(int tab) const
{
    ExportacaoAba e;
    const std::string game = m_ranges.gameName(tab);
    const int first = m_ranges.shownFirst(tab);
    const int last = m_ranges.shownLast(tab);
    if (tab == kAbaCiclo) {
        e.vazia = m_cycleResult.ciclos.empty();
        e.tabela = TCicloDezenas::exportacao(m_cycleResult, game, first, last);
    } else {
        e.vazia = !m_hotColdShown;
        e.tabela = TQuentesFrias::exportacao(m_hotColdResult, game, first, last);
    }
    return e;
}

QAbstractItemView* CycleHotColdTabs::listaDeDezenas(int tab) const
{
    return tab == kAbaCiclo ? m_cycleGrid : m_hotColdGrid;
}

// A cycle row gives the numbers that closed it (or, open, those still missing); the hot and cold
// grid gives one line of the selected numbers.
QStringList CycleHotColdTabs::selecao(int tab) const
{
    if (tab == kAbaCiclo)
        return rowLines(m_cycleGrid, 5);
    const QStringList numbers = rowLines(m_hotColdGrid, 0);
    if (numbers.isEmpty())
        return {};
    QList<int> all;
    for (const QString& n : numbers)
        all << n.toInt();
    return { betLine(all) };
}

} // namespace vtx::gui
