#include "gui/pages/filtros/FiltrosPage.h"
#include "gui/main/WorkspaceKeys.h"

#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "engine/filters/FilterEvaluator.h"
#include "engine/filters/FilterRun.h"
#include "engine/filters/TFiltroUtils.h"
#include "engine/filters/TFiltrosView.h"
#include "gui/dialogs/filtros/TFormListagemFiltros.h"
#include "gui/editor/BetEditor.h"
#include "gui/pages/aleatorios/GamePageSupport.h"
#include "gui/pages/filtros/TLyFiltro.h"
#include "gui/pages/filtros/TLyFiltroSeletor.h"
#include "gui/services/AppContext.h"
#include "gui/services/ModuleImport.h"
#include "gui/services/ProgressRunner.h"
#include "gui/services/StoreContestSource.h"
#include "gui/services/TLoadingWait.h"
#include "store/db/StoreError.h"
#include "store/db/TABSVTX.h"
#include "store/results/ResultsLimits.h"
#include "store/results/TDBResultadoLoterias.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace vtx::gui {

namespace {

// Contest numbers a source is asked for at most while looking for its stored draws.
constexpr int kMaiorConcurso = 100000;

QString qs(std::string_view utf8)
{
    return GamePageSupport::qs(utf8);
}

std::string utf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

// Folder of the last file saved by a dialog of this page since the program started.
QString g_lastSaveFolder;
QString g_lastOpenFolder;

QString documentsFolder(std::string_view name)
{
    try {
        return qs(pathToUtf8(documentsFile(name)));
    } catch (const std::exception&) {
        return {};
    }
}

QString withSuffix(const QString& path, const QString& suffix)
{
    return QFileInfo(path).suffix().isEmpty() ? path + suffix : path;
}

// The editor's text as lines the way a string list reads it: no line for an empty text or for
// the empty tail after a final line break.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::size_t stop = end;
        if (stop > start && text[stop - 1] == '\r')
            --stop;
        lines.emplace_back(text, start, stop - start);
        start = end + 1;
    }
    return lines;
}

enum ColunaArquivo { ColIcone = 0, ColArquivo, ColLocal };

} // namespace

FiltrosPage::FiltrosPage(QWidget* parent)
    : ModulePage(7, parent)
{
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Jogo:"), this));
    m_selecao = new QComboBox(this);
    m_selecao->setObjectName(QStringLiteral("filtro_selecao"));
    topo->addWidget(m_selecao);
    topo->addSpacing(12);
    topo->addWidget(new QLabel(QStringLiteral("Arquivo:"), this));
    m_arquivo = new QLineEdit(this);
    m_arquivo->setObjectName(QStringLiteral("filtro_arquivo"));
    m_arquivo->setReadOnly(true);
    topo->addWidget(m_arquivo, 1);
    m_fonte = new QToolButton(this);
    m_fonte->setObjectName(QStringLiteral("filtros_dropmenu"));
    m_fonte->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_fonte->setPopupMode(QToolButton::InstantPopup);
    topo->addWidget(m_fonte);
    pageLayout()->addLayout(topo);

    auto* corpo = new QHBoxLayout;
    // Left: the filter list and its buttons.
    auto* esquerda = new QVBoxLayout;
    auto* botoes = new QHBoxLayout;
    auto botao = [this, botoes](const char* name, const QString& text, const QString& hint) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(hint);
        botoes->addWidget(b);
        return b;
    };
    auto* adicionar
        = botao("BtnAdicionarFiltro", QStringLiteral("Adicionar"), QStringLiteral("Adicionar filtros"));
    auto* limpar = botao("BtnLimparFiltros", QStringLiteral("Limpar"), QStringLiteral("Limpa os filtros"));
    auto* carregar = botao("BtnCarregarFiltros", QStringLiteral("Carregar"),
        QStringLiteral("Carregar lista de filtros em um arquivo"));
    auto* salvar
        = botao("BtnSalvarFiltros", QStringLiteral("Salvar"), QStringLiteral("Salvar filtros em um arquivo"));
    botoes->addStretch(1);
    esquerda->addLayout(botoes);
    auto* dica = new QLabel(
        QStringLiteral("Para ativar ou desativar um filtro, clique no ícone de filtro desejado"), this);
    dica->setObjectName(QStringLiteral("LblInfoFiltro"));
    esquerda->addWidget(dica);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("ScrBoxFiltros"));
    m_scroll->setWidgetResizable(true);
    auto* conteudo = new QWidget(m_scroll);
    m_lista = new QVBoxLayout(conteudo);
    m_lista->setContentsMargins(2, 2, 2, 2);
    m_lista->addStretch(1);
    m_scroll->setWidget(conteudo);
    esquerda->addWidget(m_scroll, 1);

    m_exportar = new QCheckBox(QStringLiteral("Exportar Jogos Eliminados"), this);
    m_exportar->setObjectName(QStringLiteral("ChkExpJgoEliminados"));
    m_exportar->setToolTip(QStringLiteral("Exporta os jogos eliminados no formato TXT. \n"
                                          "Esse processo deve ser escolhido antes de iniciar a filtragem"));
    esquerda->addWidget(m_exportar);
    auto* contadores = new QHBoxLayout;
    m_cartoes = new QLabel(this);
    m_cartoes->setObjectName(QStringLiteral("filtro_total_cartoes"));
    m_eliminados = new QLabel(this);
    m_eliminados->setObjectName(QStringLiteral("filtro_eliminados"));
    m_reducao = new QLabel(this);
    m_reducao->setObjectName(QStringLiteral("filtro_reducao"));
    contadores->addWidget(m_cartoes);
    contadores->addWidget(m_eliminados);
    contadores->addWidget(m_reducao);
    contadores->addStretch(1);
    esquerda->addLayout(contadores);
    auto* acoes = new QHBoxLayout;
    m_lotes = new QCheckBox(QStringLiteral("Filtrar arquivos em lotes (arquivos em texto)"), this);
    m_lotes->setObjectName(QStringLiteral("ChkFiltroLotes"));
    m_filtrar = new QPushButton(QStringLiteral("Filtrar"), this);
    m_filtrar->setObjectName(QStringLiteral("filtro_bt_filtrar"));
    acoes->addWidget(m_lotes);
    acoes->addStretch(1);
    acoes->addWidget(m_filtrar);
    esquerda->addLayout(acoes);
    corpo->addLayout(esquerda, 1);

    // Right: the editor page and the batch page.
    m_paginas = new QStackedWidget(this);
    m_paginas->setObjectName(QStringLiteral("JvPgListFiltro"));
    auto* pagEditor = new QWidget(m_paginas);
    pagEditor->setObjectName(QStringLiteral("JVPagFiltro"));
    auto* pagEditorLayout = new QVBoxLayout(pagEditor);
    pagEditorLayout->setContentsMargins(0, 0, 0, 0);
    m_memo = addEditor(QStringLiteral("filtro_memo"), pagEditor);
    m_memo->setWordWrap(true);
    pagEditorLayout->addWidget(m_memo);
    m_paginas->addWidget(pagEditor);

    auto* pagLotes = new QWidget(m_paginas);
    pagLotes->setObjectName(QStringLiteral("JVPagFiltroLotes"));
    auto* lotes = new QVBoxLayout(pagLotes);
    auto* barraArquivos = new QHBoxLayout;
    auto ferramenta
        = [pagLotes, barraArquivos](const char* name, QStyle::StandardPixmap icon, const QString& hint) {
              auto* b = new QToolButton(pagLotes);
              b->setObjectName(QLatin1String(name));
              b->setIcon(pagLotes->style()->standardIcon(icon));
              b->setToolTip(hint);
              barraArquivos->addWidget(b);
              return b;
          };
    auto* addArq = ferramenta(
        "BtnAdicionarArquivo", QStyle::SP_FileDialogNewFolder, QStringLiteral("Adicionar arquivos TXT"));
    auto* delArq
        = ferramenta("BtnDeletarArquivo", QStyle::SP_TrashIcon, QStringLiteral("Deletar arquivo da lista"));
    auto* limparArq = ferramenta(
        "BtnLimparTudo", QStyle::SP_DialogResetButton, QStringLiteral("Limpar lista de arquivos"));
    barraArquivos->addStretch(1);
    m_totalArquivos = new QLabel(pagLotes);
    m_totalArquivos->setObjectName(QStringLiteral("LblTotalArqFiltro"));
    barraArquivos->addWidget(m_totalArquivos);
    lotes->addLayout(barraArquivos);
    m_grade = new QTableWidget(0, 3, pagLotes);
    m_grade->setObjectName(QStringLiteral("NxGridArqFiltros"));
    m_grade->setHorizontalHeaderLabels(
        { QString(), QStringLiteral(" Arquivo TXT"), QStringLiteral(" Local") });
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->verticalHeader()->hide();
    m_grade->horizontalHeader()->setSectionResizeMode(ColLocal, QHeaderView::Stretch);
    lotes->addWidget(m_grade, 1);
    lotes->addWidget(new QLabel(QStringLiteral("Nome arquivo filtrado (arquivo gerado)"), pagLotes));
    auto* saida = new QHBoxLayout;
    m_saida = new QLineEdit(pagLotes);
    m_saida->setObjectName(QStringLiteral("EdtArquivoFiltrado"));
    auto* escolherSaida = new QToolButton(pagLotes);
    escolherSaida->setObjectName(QStringLiteral("BtnArquivoFiltro"));
    escolherSaida->setText(QStringLiteral("..."));
    saida->addWidget(m_saida, 1);
    saida->addWidget(escolherSaida);
    lotes->addLayout(saida);
    lotes->addWidget(new QLabel(
        QStringLiteral("Caso o mesmo seja divido em linhas, o mesmo terá um prefixo de contador no nome."),
        pagLotes));
    auto* qtde = new QHBoxLayout;
    qtde->addWidget(new QLabel(QStringLiteral("Qtde de linhas (máx: 250000):"), pagLotes));
    m_linhasPorArquivo = new QSpinBox(pagLotes);
    m_linhasPorArquivo->setObjectName(QStringLiteral("SpnQtdeLinhasFiltro"));
    m_linhasPorArquivo->setRange(5000, 250000);
    m_linhasPorArquivo->setValue(5000);
    qtde->addWidget(m_linhasPorArquivo);
    qtde->addStretch(1);
    lotes->addLayout(qtde);
    lotes->addWidget(
        new QLabel(QStringLiteral("Determina a quantidade de linhas que cada arquivo filtrado terá na "
                                  "sua divisão. \nO valor mínimo é 5000 e o máximo é 250000."),
            pagLotes));
    m_paginas->addWidget(pagLotes);
    corpo->addWidget(m_paginas, 2);
    pageLayout()->addLayout(corpo, 1);

    auto* menu = new QMenu(m_fonte);
    ImportConsumer consumer;
    consumer.owner = this;
    consumer.moduleKey = "filtros";
    consumer.editor = m_memo;
    consumer.selector = m_selecao;
    consumer.setSourceLabel = [this](const QString& label) { m_arquivo->setText(label); };
    consumer.beforeImport = [this] { resetCounters(); };
    ModuleImport::fillMenu(
        menu, consumer, [this](int index) { return ModuleImport::mainWindowPages(this)(index); });
    m_fonte->setMenu(menu);

    GamePageSupport::fillSelector(m_selecao, "filtros");
    resetCounters();
    atualizarTotalArquivos();

    connect(m_selecao, &QComboBox::currentIndexChanged, this, &FiltrosPage::jgos_selecao_filtroExecute);
    connect(adicionar, &QPushButton::clicked, this, &FiltrosPage::BtnAdicionarFiltroClick);
    connect(limpar, &QPushButton::clicked, this, &FiltrosPage::BtnLimparFiltrosClick);
    connect(carregar, &QPushButton::clicked, this, &FiltrosPage::BtnCarregarFiltrosClick);
    connect(salvar, &QPushButton::clicked, this, &FiltrosPage::BtnSalvarFiltrosClick);
    connect(m_filtrar, &QPushButton::clicked, this, &FiltrosPage::jgos_filtro_filtrarExecute);
    connect(m_lotes, &QCheckBox::clicked, this, &FiltrosPage::ChkFiltroLotesClick);
    connect(addArq, &QToolButton::clicked, this, &FiltrosPage::BtnAdicionarArquivoClick);
    connect(delArq, &QToolButton::clicked, this, &FiltrosPage::BtnDeletarArquivoClick);
    connect(limparArq, &QToolButton::clicked, this, &FiltrosPage::BtnLimparTudoClick);
    connect(escolherSaida, &QToolButton::clicked, this, &FiltrosPage::BtnArquivoFiltroClick);
}

bool FiltrosPage::runMainAction()
{
    m_filtrar->setFocus();
    jgos_filtro_filtrarExecute();
    return true;
}

void FiltrosPage::mostrar(const std::string& titulo, const std::string& texto, int tipo)
{
    messenger().simple(this, qs(titulo), qs(texto), static_cast<MsgKind>(tipo));
}

void FiltrosPage::resetCounters()
{
    m_cartoes->setText(QStringLiteral("Cartões:"));
    m_eliminados->setText(QStringLiteral("Eliminados:"));
    m_reducao->setText(QStringLiteral("Redução:"));
}

// ---- the filter list ---------------------------------------------------------------------------

std::vector<TFiltroInfo> FiltrosPage::filtros() const
{
    std::vector<TFiltroInfo> lista;
    lista.reserve(std::size_t(m_paineis.size()));
    for (const TLyFiltro* panel : m_paineis)
        lista.push_back(panel->Ler());
    return lista;
}

TLyFiltro* FiltrosPage::AdicionarPainel(const TFiltroInfo& info)
{
    TLyFiltro* panel = TLyFiltro::Criar(info, m_scroll->widget());
    if (auto* seletor = qobject_cast<TLyFiltroSeletor*>(panel))
        seletor->setGameText([this] { return m_selecao->currentText(); });
    connect(panel, &TLyFiltro::removerSolicitado, this, &FiltrosPage::RemoverPainel);
    m_lista->insertWidget(m_lista->count() - 1, panel); // before the closing stretch
    m_paineis.append(panel);
    panel->show();
    return panel;
}

void FiltrosPage::RemoverPainel(TLyFiltro* panel)
{
    if (!m_paineis.removeOne(panel))
        return;
    panel->hide();
    m_lista->removeWidget(panel);
    // The click that asked for it is still being delivered to the panel.
    panel->deleteLater();
}

void FiltrosPage::RemoverTodos()
{
    while (!m_paineis.isEmpty())
        RemoverPainel(m_paineis.last());
}

void FiltrosPage::setFiltros(const std::vector<TFiltroInfo>& lista)
{
    RemoverTodos();
    for (const TFiltroInfo& info : lista)
        AdicionarPainel(info);
    aplicarTravas();
    m_scroll->verticalScrollBar()->setValue(0);
}

QString FiltrosPage::filtrosTexto() const
{
    return qs(TFiltrosView::FiltrosParaTexto(filtros()));
}

bool FiltrosPage::setFiltrosTexto(const QString& texto)
{
    const FilterListParse parse = TFiltrosView::TextoParaFiltros(utf8(texto));
    if (!parse.ok) {
        mostrar(parse.erro.titulo, parse.erro.texto, parse.erro.tipo);
        return false;
    }
    setFiltros(parse.filtros);
    return true;
}

void FiltrosPage::aplicarTravas()
{
    const int jogo = GamePageSupport::gameOf(m_selecao).value_or(0);
    std::vector<TFiltroInfo> lista = filtros();
    const std::vector<bool> travados = TFiltrosView::AplicarTravas(lista, jogo);
    for (int i = 0; i < m_paineis.size(); ++i) {
        if (std::size_t(i) < travados.size() && travados[std::size_t(i)])
            m_paineis[i]->Travar();
        else
            m_paineis[i]->Destravar();
    }
}

bool FiltrosPage::AdicionarFiltro(int filtro, std::uint32_t cor)
{
    const int jogo = GamePageSupport::gameOf(m_selecao).value_or(0);
    const std::vector<TFiltroInfo> lista = filtros();
    if (const auto msg = TFiltrosView::ChecarAdicao(filtro, jogo, lista)) {
        const int answer
            = messenger().simple(this, qs(msg->titulo), qs(msg->texto), static_cast<MsgKind>(msg->tipo));
        if (msg->tipo != 2 || answer != MsgYes)
            return false;
    }
    AdicionarPainel(TFiltrosView::NovoFiltro(filtro, cor));
    // The new panel is laid out after this event; scroll once it has its place.
    QTimer::singleShot(0, m_scroll, [scroll = m_scroll] {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    });
    return true;
}

void FiltrosPage::BtnAdicionarFiltroClick()
{
    if (const auto escolha = TFormListagemFiltros::Escolher(this, filtros()))
        AdicionarFiltro(escolha->filtro, escolha->cor);
}

void FiltrosPage::BtnLimparFiltrosClick()
{
    if (messenger().simple(this, QStringLiteral("Filtros"),
            QStringLiteral("Tem certeza que deseja apagar todos os filtros?"), MsgKind::Question)
        == MsgYes)
        RemoverTodos();
}

void FiltrosPage::BtnSalvarFiltrosClick()
{
    const std::vector<TFiltroInfo> lista = filtros();
    if (const auto msg = TFiltrosView::ChecarSalvar(lista)) {
        mostrar(msg->titulo, msg->texto, msg->tipo);
        return;
    }
    const QString folder = g_lastSaveFolder.isEmpty() ? documentsFolder("Meus Estudos") : g_lastSaveFolder;
    QString path = fileDialogs().saveFileName(
        this, QStringLiteral("Salvar"), folder, QStringLiteral("Arquivo de Filtros Vantrix Studio (*.fvtx)"));
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral(".fvtx"));
    g_lastSaveFolder = QFileInfo(path).absolutePath();
    try {
        TFiltrosView::SalvarArquivo(pathFromUtf8(utf8(path)), lista);
    } catch (const std::exception& e) {
        messenger().simple(this, QStringLiteral("Filtros"), QString::fromUtf8(e.what()), MsgKind::Error);
    }
}

void FiltrosPage::BtnCarregarFiltrosClick()
{
    const QString folder = g_lastOpenFolder.isEmpty() ? documentsFolder("Meus Estudos") : g_lastOpenFolder;
    const QString path = fileDialogs().openFileName(
        this, QStringLiteral("Abrir"), folder, QStringLiteral("Arquivo de Filtros Vantrix Studio (*.fvtx)"));
    if (path.isEmpty())
        return;
    g_lastOpenFolder = QFileInfo(path).absolutePath();
    const FilterFileLoad load = TFiltrosView::CarregarArquivo(pathFromUtf8(utf8(path)));
    if (!load.ok) {
        // A malformed list leaves the current one as it was.
        mostrar(load.erro.titulo, load.erro.texto, load.erro.tipo);
        return;
    }
    setFiltros(load.filtros);
}

void FiltrosPage::jgos_selecao_filtroExecute()
{
    m_arquivo->clear();
    aplicarTravas();
}

// ---- the run -----------------------------------------------------------------------------------

void FiltrosPage::ChkFiltroLotesClick()
{
    const bool lotes = m_lotes->isChecked();
    m_paginas->setCurrentIndex(lotes ? 1 : 0);
    m_arquivo->setEnabled(!lotes);
    m_fonte->setEnabled(!lotes);
}

void FiltrosPage::jgos_filtro_filtrarExecute()
{
    if (ProgressRunner::running())
        return;
    const bool lotes = m_lotes->isChecked();
    const std::vector<TFiltroInfo> lista = filtros();
    if (const auto msg = FilterRun::validar(
            lotes, utf8(m_arquivo->text()), std::size_t(m_grade->rowCount()), utf8(m_saida->text()), lista)) {
        mostrar(msg->titulo, msg->texto, msg->tipo);
        return;
    }
    const auto jogo = GamePageSupport::gameOf(m_selecao);
    if (!jogo)
        return;

    QString exportFile;
    if (m_exportar->isChecked()) {
        const QString folder
            = g_lastSaveFolder.isEmpty() ? documentsFolder("Jogos Exportados") : g_lastSaveFolder;
        exportFile = fileDialogs().saveFileName(
            this, QStringLiteral("Salvar"), folder, QStringLiteral("Arquivo de Texto (*.txt)"));
        if (exportFile.isEmpty())
            return;
        exportFile = withSuffix(exportFile, QStringLiteral(".txt"));
        g_lastSaveFolder = QFileInfo(exportFile).absolutePath();
    }
    resetCounters();
    try {
        if (lotes)
            executarLotes(*jogo, lista, exportFile);
        else
            executarEditor(*jogo, lista, exportFile);
    } catch (const std::exception& e) {
        GamePageSupport::showFailure(this, e);
    }
}

namespace {

bool precisaSorteios(const std::vector<TFiltroInfo>& lista)
{
    return std::any_of(lista.begin(), lista.end(), [](const TFiltroInfo& f) { return f.Ativo != 0 && f.Filtro == 7; });
}

// Every stored draw of the game from contest 1 to the newest (a base with holes still reaches its
// newest draws). Runs on the worker thread: the store is read in one ranged query on a connection
// of that thread; another source (a test's) is asked contest by contest.
TFiltroCJResultados carregarResultados(int jogo)
{
    TFiltroCJResultados resultados;
    ContestSource* source = appContext().contests;
    if (!source || jogo == kPersonalizado)
        return resultados;
    const bool store = dynamic_cast<StoreContestSource*>(source) != nullptr;
    auto load = [&](int draw, std::vector<std::string>& into) {
        if (store) {
            try {
                int newest = 0;
                {
                    TABSVTX conn;
                    if (!conn.Connected())
                        return;
                    newest = ResultsLimits::NewestContest(conn.Connection(), gameTable(jogo, draw == 2 ? 2 : 1));
                }
                if (newest <= 0)
                    return;
                TDBResultadoLoterias reader(jogo, draw == 2 ? 2 : 1);
                for (TInfoSorteio& s : reader.ReadRange(1, newest))
                    if (s.concurso != 0)
                        into.push_back(std::move(s.dezenas));
            } catch (const StoreError&) {
                into.clear(); // a base that cannot be read holds no draw
            }
            return;
        }
        const int count = source->contestCount(jogo, draw);
        into.reserve(std::size_t(std::max(count, 0)));
        int found = 0;
        for (int n = 1; found < count && n <= kMaiorConcurso; ++n)
            if (const auto c = source->contest(jogo, draw, n)) {
                into.push_back(utf8(c->numbers));
                ++found;
            }
    };
    if (jogo == kDuplaSena) {
        load(1, resultados.Sorteio1);
        load(2, resultados.Sorteio2);
    } else {
        load(0, resultados.Sorteio1);
    }
    return resultados;
}

void mostrarContadores(QLabel* cartoes, QLabel* eliminados, QLabel* reducao, const FilterCounters& c)
{
    cartoes->setText(qs(c.textoCartoes()));
    eliminados->setText(qs(c.textoEliminados()));
    reducao->setText(qs(c.textoReducao()));
}

RunOptions opcoesFiltragem()
{
    RunOptions options(QStringLiteral("Filtrando Cartões. Aguarde ..."), true);
    options.showCancelled = false; // the page shows it after the counters
    return options;
}

} // namespace

void FiltrosPage::exportar(const QString& exportFile, const std::string& texto)
{
    if (exportFile.isEmpty())
        return;
    if (const auto msg = FilterRun::exportar(pathFromUtf8(utf8(exportFile)), texto))
        mostrar(msg->titulo, msg->texto, msg->tipo);
}

void FiltrosPage::executarEditor(int jogo, const std::vector<TFiltroInfo>& lista, const QString& exportFile)
{
    const std::string editorTexto = m_memo->utf8Text();
    const bool exportando = !exportFile.isEmpty();
    TFiltroCasasHV casas = TFiltroUtils::CarregarCasas(jogo);
    EditorRun run;
    ProgressRunner::run(this, opcoesFiltragem(), [&](Progress& progress) {
        const std::vector<std::string> linhas = splitLines(editorTexto);
        // The stored draws are read behind the progress window, and only for a filter that uses them.
        const FilterEvaluator avaliador(
            lista, casas, jogo, precisaSorteios(lista) ? carregarResultados(jogo) : TFiltroCJResultados {});
        run = FilterRun::editor(linhas, avaliador, exportando, progress);
    });
    if (!run.ok) {
        mostrar(run.erro.titulo, run.erro.texto, run.erro.tipo);
        return;
    }
    mostrarContadores(m_cartoes, m_eliminados, m_reducao, run.contadores);
    if (run.cancelado) {
        const FilterMessage msg = FilterRun::mensagemCancelado();
        mostrar(msg.titulo, msg.texto, msg.tipo);
    }
    if (exportando)
        exportar(exportFile, FilterRun::textoEliminados(run.eliminados));

    TLoadingWait wait;
    wait.setText(QString());
    wait.show();
    std::string texto;
    std::size_t size = 0;
    for (const std::string& l : run.linhas)
        size += l.size() + 1;
    texto.reserve(size);
    for (std::size_t i = 0; i < run.linhas.size(); ++i) {
        if (i)
            texto += '\n';
        texto += run.linhas[i];
    }
    m_memo->clear();
    m_memo->setUtf8Text(texto);
    wait.close();
}

void FiltrosPage::executarLotes(int jogo, const std::vector<TFiltroInfo>& lista, const QString& exportFile)
{
    TFiltroCasasHV casas = TFiltroUtils::CarregarCasas(jogo);
    BatchRequest pedido;
    pedido.arquivos = arquivos();
    pedido.saida = utf8(m_saida->text());
    pedido.linhasPorArquivo = m_linhasPorArquivo->value();
    pedido.exportar = !exportFile.isEmpty();
    BatchRun run;
    ProgressRunner::run(this, opcoesFiltragem(), [&](Progress& progress) {
        const FilterEvaluator avaliador(
            lista, casas, jogo, precisaSorteios(lista) ? carregarResultados(jogo) : TFiltroCJResultados {});
        run = FilterRun::lotes(pedido, avaliador, progress);
    });
    if (!run.ok) {
        mostrar(run.erro.titulo, run.erro.texto, run.erro.tipo);
        return;
    }
    mostrarContadores(m_cartoes, m_eliminados, m_reducao, run.contadores);
    if (pedido.exportar)
        exportar(exportFile, run.eliminados);
}

// ---- the batch's files -------------------------------------------------------------------------

TListaFiltroArquivo FiltrosPage::arquivos() const
{
    TListaFiltroArquivo lista;
    for (int row = 0; row < m_grade->rowCount(); ++row) {
        TFiltroArquivo a;
        a.Arquivo = utf8(m_grade->item(row, ColArquivo)->text());
        a.Local = utf8(m_grade->item(row, ColLocal)->text());
        lista.push_back(std::move(a));
    }
    return lista;
}

void FiltrosPage::atualizarTotalArquivos()
{
    m_totalArquivos->setText(QStringLiteral("Total de Arquivo(s): %1").arg(m_grade->rowCount()));
}

void FiltrosPage::AdicionarArquivos(const QStringList& caminhos)
{
    TListaFiltroArquivo lista = arquivos();
    const std::size_t antes = lista.size();
    std::vector<std::string> novos;
    for (const QString& c : caminhos)
        novos.push_back(utf8(QFileInfo(c).absoluteFilePath()));
    TFiltrosView::AdicionarArquivos(lista, novos);
    for (std::size_t i = antes; i < lista.size(); ++i) {
        const int row = m_grade->rowCount();
        m_grade->insertRow(row);
        auto* icone = new QTableWidgetItem;
        icone->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
        m_grade->setItem(row, ColIcone, icone);
        m_grade->setItem(row, ColArquivo, new QTableWidgetItem(qs(lista[i].Arquivo)));
        m_grade->setItem(row, ColLocal, new QTableWidgetItem(qs(lista[i].Local)));
    }
    if (m_grade->rowCount() > 0)
        m_grade->selectRow(m_grade->rowCount() - 1);
    atualizarTotalArquivos();
}

void FiltrosPage::BtnAdicionarArquivoClick()
{
    const QString folder = g_lastOpenFolder.isEmpty() ? documentsFolder("Meus Estudos") : g_lastOpenFolder;
    const QStringList escolhidos = fileDialogs().openFileNames(
        this, QStringLiteral("Abrir"), folder, QStringLiteral("Arquivo de Texto (*.txt)"));
    if (escolhidos.isEmpty())
        return;
    g_lastOpenFolder = QFileInfo(escolhidos.last()).absolutePath();
    AdicionarArquivos(escolhidos);
}

void FiltrosPage::BtnDeletarArquivoClick()
{
    const QList<QTableWidgetItem*> selected = m_grade->selectedItems();
    if (selected.isEmpty())
        return;
    const int row = selected.first()->row();
    if (messenger().simple(this, QStringLiteral("Arquivos"),
            QStringLiteral("Deseja remover este arquivo da lista?"), MsgKind::Question)
        != MsgYes)
        return;
    m_grade->removeRow(row);
    atualizarTotalArquivos();
}

void FiltrosPage::BtnLimparTudoClick()
{
    if (m_grade->rowCount() == 0)
        return;
    if (messenger().simple(this, QStringLiteral("Arquivos"),
            QStringLiteral("Deseja limpar a lista de arquivos?"), MsgKind::Question)
        != MsgYes)
        return;
    m_grade->setRowCount(0);
    atualizarTotalArquivos();
}

void FiltrosPage::BtnArquivoFiltroClick()
{
    const QString folder = g_lastSaveFolder.isEmpty() ? documentsFolder("Meus Estudos") : g_lastSaveFolder;
    QString path = fileDialogs().saveFileName(
        this, QStringLiteral("Salvar"), folder, QStringLiteral("Arquivo de Texto (*.txt)"));
    if (path.isEmpty())
        return;
    path = withSuffix(path, QStringLiteral(".txt"));
    g_lastSaveFolder = QFileInfo(path).absolutePath();
    m_saida->setText(QFileInfo(path).absoluteFilePath());
}

QString FiltrosPage::ArquivosParaTexto() const
{
    return qs(TFiltrosView::ArquivosParaTexto(arquivos()));
}

void FiltrosPage::TextoParaArquivos(const QString& texto)
{
    QStringList caminhos;
    for (const std::string& c : TFiltrosView::TextoParaArquivos(utf8(texto)))
        caminhos << qs(c);
    AdicionarArquivos(caminhos);
}


void FiltrosPage::saveWorkspace(vtx::IniDocument& doc) const
{
    WorkspaceWriter w(doc, "FILTRO");
    w.control("filtroarquivo", m_arquivo);
    w.text("filtros_selecionados", filtrosTexto());
    w.control("jogoselecionado", m_selecao);
    w.control("filtro_cartoes", m_cartoes);
    w.control("filtro_eliminados", m_eliminados);
    w.control("filtro_reducao", m_reducao);
    w.control("filtro_lotes_arquivo_filtrado", m_saida);
    w.control("filtro_lotes_total_linhas", m_linhasPorArquivo);
    w.text("filtro_lotes_arquivos", ArquivosParaTexto());
    w.control("filtro_lotes", m_lotes);
    w.control("exportar_eliminado", m_exportar);
}

void FiltrosPage::loadWorkspace(const vtx::IniDocument& doc, int code)
{
    const WorkspaceReader r(doc, "FILTRO", code);
    // Files of version 71 and older keep their filters in older keys of the same section.
    const QString lista = code > 71 ? r.text("filtros_selecionados")
                                    : qs(TFiltrosView::ConverterFiltrosAntigos(doc));
    if (lista.isEmpty() || !setFiltrosTexto(lista))
        setFiltros({});
    selectGameIndex(m_selecao, r.game(), [this] { jgos_selecao_filtroExecute(); });
    m_arquivo->setText(r.text("filtroarquivo"));
    m_saida->setText(r.text("filtro_lotes_arquivo_filtrado"));
    m_linhasPorArquivo->setValue(r.integer("filtro_lotes_total_linhas", 5000));
    m_grade->setRowCount(0);
    TextoParaArquivos(r.text("filtro_lotes_arquivos"));
    atualizarTotalArquivos();
    m_lotes->setChecked(r.boolean("filtro_lotes", false));
    m_exportar->setChecked(r.boolean("exportar_eliminado", false));
    ChkFiltroLotesClick();
    m_cartoes->setText(r.text("filtro_cartoes", QStringLiteral("Cartões: ")));
    m_eliminados->setText(r.text("filtro_eliminados", QStringLiteral("Eliminados: ")));
    m_reducao->setText(r.text("filtro_reducao", QStringLiteral("Redução: ")));
}

void FiltrosPage::resetWorkspace()
{
    setFiltros({});
    m_exportar->setChecked(false);
    selectGameIndex(m_selecao, 0, [this] { jgos_selecao_filtroExecute(); });
    m_arquivo->clear();
    resetCounters();
    m_grade->setRowCount(0);
    atualizarTotalArquivos();
    m_saida->clear();
    m_linhasPorArquivo->setValue(5000);
    m_lotes->setChecked(false);
    ChkFiltroLotesClick();
}

bool FiltrosPage::differsFromStart() const
{
    return !filtros().empty() || m_grade->rowCount() > 0 || !m_saida->text().isEmpty()
        || !m_arquivo->text().isEmpty() || m_lotes->isChecked() || m_linhasPorArquivo->value() > 5000
        || m_exportar->isChecked();
}

} // namespace vtx::gui
