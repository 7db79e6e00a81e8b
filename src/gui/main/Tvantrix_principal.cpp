#include "gui/main/Tvantrix_principal.h"
#include "gui/main/Workspace.h"
#include "print/listings/CheckMarksDocument.h"
#include "print/listings/ListingDocument.h"
#include "gui/services/DocumentFolders.h"
#include "gui/services/ProgressRunner.h"
#include <QAbstractItemView>
#include <QPainter>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSpinBox>
#include "gui/dialogs/Tform_bolao.h"
#include "print/pools/PoolReceipts.h"
#include "engine/pools/TBolao.h"
#include "core/betline/BetLine.h"
#include "gui/pages/combinacoes/CombinacoesPage.h"
#include "gui/pages/matrizes/MatrizesPage.h"
#include "gui/pages/jogodecolunas/JogoDeColunasPage.h"
#include "gui/widgets/NumberBoard.h"
#include "store/db/Database.h"
#include <QTreeWidget>
#include <QLineEdit>
#include "gui/dialogs/TFormTarefas.h"
#include "gui/pages/impressao_cartoes/TPageSetupDlg.h"
#include "gui/pages/impressao_cartoes/ImpressaoCartoesPage.h"
#include "gui/services/ModuleImport.h"
#include <QDesktopServices>
#include <QUrl>
#include <QCheckBox>
#include <QPushButton>
#include "gui/dialogs/Tform_programatualiza.h"
#include "net/update/TAtualizacaoPrograma.h"
#include "net/results/QtHttpFetcher.h"
#include <QThread>
#include "gui/services/OutputTextFile.h"
#include "print/exports/TableExport.h"
#include "gui/pages/estatisticas/EstatisticasPage.h"
#include "gui/pages/python/PythonPage.h"

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/settings/DataPaths.h"
#include "gui/dialogs/Tform_config.h"
#include "gui/dialogs/Tform_config_cartao.h"
#include "gui/dialogs/Tform_personalizador.h"
#include "gui/editor/BetEditor.h"
#include "gui/main/EditEnabling.h"
#include "gui/main/GroupBar.h"
#include "gui/main/HelpWindow.h"
#include "gui/main/MemoryIndicator.h"
#include "gui/main/ModuleTable.h"
#include "gui/main/ShellResources.h"
#include "gui/main/Tform_splash.h"
#include "gui/main/UpdateAlert.h"
#include "gui/main/UpdateReminder.h"
#include "gui/pages/ModulePage.h"
#include "gui/pages/PageFactory.h"
#include "gui/dialogs/update/Tform_atualizar_novo_resultados.h"
#include "gui/pages/resultados_loterias/ResultadosPage.h"
#include "gui/pages/simulacoes/SimulacoesPage.h"
#include "gui/services/ModuleImport.h"
#include "gui/services/AppContext.h"
#include "gui/services/TLoadingWait.h"
#include "gui/widgets/TeamMonthBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace vtx::gui {

namespace {

QString qs(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const QString kTitle = QStringLiteral("Vantrix Studio 2.9");

// "Gerar Time / Mês" serves the generating pages whose selector shows Timemania or Dia de Sorte.
std::optional<int> teamMonthGameOf(ModulePage* page, int index)
{
    static constexpr int kPages[] = { 0, 1, 2, 3, 4, 7, 13, 14 };
    if (!page || std::find(std::begin(kPages), std::end(kPages), index) == std::end(kPages))
        return std::nullopt;
    const QComboBox* box = page->gameSelector();
    if (!box)
        return std::nullopt;
    const QByteArray text = box->currentText().toUtf8();
    const auto game
        = gameNumberOfText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (game && (*game == kTimemania || *game == kDiaDeSorte))
        return game;
    return std::nullopt;
}

// The program's message texts are written with "\r" line breaks; Qt wants "\n".
QString lines(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

// The style draws a dark icon as dark when it is off; an action that is off shows a faded icon.
QIcon withFadedDisabledState(const QIcon& source)
{
    QIcon icon;
    for (int size : { 16, 20, 24, 32 }) {
        const QPixmap on = source.pixmap(QSize(size, size));
        QPixmap off(on.size());
        off.fill(Qt::transparent);
        QPainter painter(&off);
        painter.setOpacity(0.3);
        painter.drawPixmap(0, 0, on);
        painter.end();
        icon.addPixmap(on, QIcon::Normal);
        icon.addPixmap(off, QIcon::Disabled);
    }
    return icon;
}

// Enter belongs to every text editor (bets, scripts, reports) and to lists that edit their cells.
bool insideTextEditor(QObject* obj)
{
    for (QObject* o = obj; o; o = o->parent())
        if (qobject_cast<QsciScintilla*>(o) || qobject_cast<QPlainTextEdit*>(o) || qobject_cast<QTextEdit*>(o)
            || qobject_cast<QAbstractItemView*>(o))
            return true;
    return false;
}

const char* const kResultsGames[] = { "Mega Sena", "Dupla Sena 1", "Dupla Sena 2", "Lotofácil", "Lotomania",
    "Quina", "TimeMania", "Dia de Sorte" };

} // namespace

Tvantrix_principal::Tvantrix_principal(Tform_splash* splash, QWidget* parent)
    : QMainWindow(parent)
    , m_splash(splash)
    , m_today(QDate::currentDate())
{
    initShellResources();
    setObjectName(QStringLiteral("vantrix_principal"));
    status(QStringLiteral("Iniciando o sistema ..."));

    // Keys reach the window before its controls (Enter, Esc, F3).
    qApp->installEventFilter(this);

    ini_config = std::make_unique<TVTXINI>(dataFile("config\\config.ini"));
    ini_impressao = std::make_unique<TVTXINI>(dataFile("config\\informacao_impressao.ini"));

    m_reminderTimer = new QTimer(this);
    m_reminderTimer->setObjectName(QStringLiteral("atualizador_info"));
    m_reminderTimer->setInterval(1000);
    connect(m_reminderTimer, &QTimer::timeout, this, &Tvantrix_principal::reminderTick);

    buildPages();
    buildMenu();
    buildToolbar();
    buildStatusBar();
    applyDisplaySettings();
    wireGameSelectors();
    loadTeamMonthBoxes();

    showPage(0);
    m_groupBar->selectModule(0);

    setWindowTitle(kTitle);
    setWindowIcon(QIcon(QStringLiteral(":/icons/vantrix.svg")));
    m_programPane->setText(kTitle);

    // The custom-game window exists hidden from the start.
    m_customGame = new Tform_personalizador(ini_config->FileName(), this);
    m_customGame->hide();

    if (auto* results = qobject_cast<ResultadosPage*>(page(kResultsPage))) {
        results->setContestOrder(ini_config->ReadInteger("config", "ordem_concurso", 0));
        results->openUpdateDialog
            = [this](QWidget* owner) { Tform_atualizar_novo_resultados::Executar(owner, *ini_config); };
    }
    if (auto* python = qobject_cast<PythonPage*>(page(kPythonPage))) {
        openScriptFile = [python](const QString& file) { return python->abrirArquivo(file); };
        savePythonScript = [python] { python->salvar(); };
    }
    // The statistics page offers the update of an empty base the same way.
    if (auto* statistics = qobject_cast<EstatisticasPage*>(page(kStatisticsPage))) {
        // The title follows the statistic chosen in the list, while the page is the shown one (a
        // workspace reset also moves the tab).
        connect(statistics, &EstatisticasPage::tituloAlterado, this, [this](const QString& text) {
            if (currentPage() == kStatisticsPage)
                titulo_ativo->setText(text);
        });
        connect(statistics, &EstatisticasPage::abrirModuloSolicitado, this, [this](int index) { openModuleFromMenu(index); });
        connect(statistics, &EstatisticasPage::atualizarResultadosSolicitado, this, [this](int) {
            openModuleFromMenu(kResultsPage);
            if (auto* results = qobject_cast<ResultadosPage*>(page(kResultsPage)))
                results->jgos_resultados_atualiza();
        });
    }
    // A simulation over an empty base offers the update: show the results module and run it there.
    if (auto* simulation = qobject_cast<SimulacoesPage*>(page(kSimulationPage))) {
        connect(simulation, &SimulacoesPage::atualizarResultadosSolicitado, this, [this](int) {
            openModuleFromMenu(kResultsPage);
            if (auto* results = qobject_cast<ResultadosPage*>(page(kResultsPage)))
                results->jgos_resultados_atualiza();
        });
    }

    m_workspace = new Workspace(this);
    backgroundUpdateCheck = [this] {
        const QString base = TAtualizacaoPrograma::baseUrl(*ini_config);
        verificacaoAutomatica([base] {
            QtHttpFetcher http(10000);
            return TAtualizacaoPrograma::codigoMaisNovo(http, base);
        });
    };

    appContext().mainWindow = this;
    appContext().progressBarColor = [this] { return gameColorOfShownPage(); };

    updateEditActions();
    m_memory->start();
    // Until it is shown by showMainWindow: a size that fits the smallest laptop screen.
    resize(1200, 680);
}

Tvantrix_principal::~Tvantrix_principal()
{
    qApp->removeEventFilter(this);
    if (appContext().mainWindow == this) {
        appContext().mainWindow = nullptr;
        appContext().progressBarColor = nullptr;
    }
}

void Tvantrix_principal::status(const QString& text)
{
    if (m_splash)
        m_splash->setStatus(text, Qt::black, false);
}

// --- building ---------------------------------------------------------------------------------

void Tvantrix_principal::buildPages()
{
    auto* central = new QWidget(this);
    auto* outer = new QHBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* splitter = new QSplitter(Qt::Horizontal, central);
    splitter->setChildrenCollapsible(false);
    outer->addWidget(splitter);

    m_groupBar = new GroupBar(splitter);
    connect(m_groupBar, &GroupBar::moduleActivated, this, &Tvantrix_principal::showPage);

    auto* right = new QWidget(splitter);
    auto* rlay = new QVBoxLayout(right);
    rlay->setContentsMargins(0, 0, 0, 0);
    rlay->setSpacing(0);
    titulo_ativo = new QLabel(right);
    titulo_ativo->setObjectName(QStringLiteral("titulo_ativo"));
    rlay->addWidget(titulo_ativo);
    paginas_modulos = new QStackedWidget(right);
    paginas_modulos->setObjectName(QStringLiteral("paginas_modulos"));
    rlay->addWidget(paginas_modulos, 1);

    for (int i = 0; i < kModuleCount; ++i) {
        // A page larger than the window scrolls instead of growing the window past the screen.
        auto* scroll = new QScrollArea(paginas_modulos);
        scroll->setObjectName(QStringLiteral("rolagem_pagina"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        ModulePage* p = createModulePage(i, scroll);
        scroll->setWidget(p);
        m_pages.append(p);
        paginas_modulos->addWidget(scroll);
        for (BetEditor* e : p->betEditors()) {
            connect(e, &QsciScintilla::textChanged, this, &Tvantrix_principal::updateEditActions);
            connect(e, &QsciScintilla::selectionChanged, this, &Tvantrix_principal::updateEditActions);
        }
    }
    splitter->addWidget(m_groupBar);
    splitter->addWidget(right);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({ 210, 990 });
    setCentralWidget(central);
}

QAction* Tvantrix_principal::addAction(
    QMenu* menu, const QString& name, const QString& text, const QString& shortcut, bool enabled)
{
    auto* a = new QAction(text, this);
    a->setObjectName(name);
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    a->setEnabled(enabled);
    const QString icon = QStringLiteral(":/icons/%1.svg").arg(name);
    if (QFileInfo::exists(icon))
        a->setIcon(withFadedDisabledState(QIcon(icon)));
    if (menu)
        menu->addAction(a);
    m_actions.insert(name, a);
    return a;
}

void Tvantrix_principal::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menu_programa"));

    // Page actions live on the window (the group bar and the menu actions run them).
    for (const ModuleInfo& m : moduleTable()) {
        QAction* a = addAction(nullptr, qs(m.pageAction), qs(m.title));
        QWidget::addAction(a);
        const int index = m.index;
        connect(a, &QAction::triggered, this, [this, index] { showPage(index); });
    }

    QMenu* arquivo = bar->addMenu(QStringLiteral("Arquivo"));
    arquivo->setObjectName(QStringLiteral("menu_arquivo"));
    // Workspace files, listings and slip printing arrive with their modules.
    addAction(arquivo, QStringLiteral("menu_novo"), QStringLiteral("Novo"), QStringLiteral("Ctrl+N"), false);
    addAction(
        arquivo, QStringLiteral("menu_abrir"), QStringLiteral("Abrir"), QStringLiteral("Ctrl+O"), false);
    addAction(
        arquivo, QStringLiteral("menu_salvar"), QStringLiteral("Salvar"), QStringLiteral("Ctrl+S"), false);
    addAction(arquivo, QStringLiteral("menu_salvarcomo"), QStringLiteral("Salvar Como ..."), {}, false);
    arquivo->addSeparator();
    QMenu* folha = arquivo->addMenu(QStringLiteral("Folha de Jogos"));
    folha->setObjectName(QStringLiteral("menu_folhajogos"));
    connect(addAction(folha, QStringLiteral("menu_visulizarimpressao"), QStringLiteral("Visualizar Folha de Jogos"), {}, false),
        &QAction::triggered, this, [this] { folhaDeJogos(true); });
    connect(addAction(folha, QStringLiteral("menu_configurarimpressora"), QStringLiteral("Configurar Impressora")),
        &QAction::triggered, this, [this] { configurarImpressora(this); });
    connect(addAction(folha, QStringLiteral("menu_cabecalhorodape"), QStringLiteral("Configurar Margem, Cabeçalho e Rodapé")),
        &QAction::triggered, this, [this] { configurarCabecalhoRodape(this); });
    connect(addAction(folha, QStringLiteral("menu_imprimirjogos"), QStringLiteral("Imprimir Folha de Jogos"), {}, false),
        &QAction::triggered, this, [this] { folhaDeJogos(false); });
    connect(addAction(arquivo, QStringLiteral("menu_imprimircartoes"), QStringLiteral("Imprimir Cartões"), {}, false),
        &QAction::triggered, this, &Tvantrix_principal::imprimirCartoesDoModulo);
    connect(addAction(arquivo, QStringLiteral("jgo_impressao_print_vtx"), QStringLiteral("Enviar Tarefas VTX (VTX Print)"), {},
                false),
        &QAction::triggered, this, &Tvantrix_principal::enviarTarefaVtx);
    arquivo->addSeparator();
    connect(addAction(arquivo, QStringLiteral("menu_sair"), QStringLiteral("Sair")), &QAction::triggered,
        this, &QWidget::close);

    QMenu* editar = bar->addMenu(QStringLiteral("Editar"));
    editar->setObjectName(QStringLiteral("menu_editar"));
    connect(addAction(editar, QStringLiteral("acao_desfazer"), QStringLiteral("Desfazer"),
                QStringLiteral("Ctrl+Z")),
        &QAction::triggered, this, [this] { runEdit([](BetEditor* e) { e->undo(); }); });
    connect(
        addAction(editar, QStringLiteral("acao_copiar"), QStringLiteral("Copiar"), QStringLiteral("Ctrl+C")),
        &QAction::triggered, this, [this] { runEdit([](BetEditor* e) { e->copy(); }); });
    connect(
        addAction(editar, QStringLiteral("acao_colar"), QStringLiteral("Colar"), QStringLiteral("Ctrl+V")),
        &QAction::triggered, this, [this] { runEdit([](BetEditor* e) { e->paste(); }); });
    connect(addAction(editar, QStringLiteral("acao_recortar"), QStringLiteral("Recortar"),
                QStringLiteral("Ctrl+X")),
        &QAction::triggered, this, [this] { runEdit([](BetEditor* e) { e->cut(); }); });
    connect(
        addAction(editar, QStringLiteral("acao_deletar"), QStringLiteral("Deletar"), QStringLiteral("Del")),
        &QAction::triggered, this, [this] { runEdit([](BetEditor* e) { e->removeSelectedText(); }); });
    connect(addAction(editar, QStringLiteral("acao_selecionartudo"), QStringLiteral("Selecionar Tudo"),
                QStringLiteral("Ctrl+A")),
        &QAction::triggered, this, [this] { runEdit([](BetEditor* e) { e->selectAll(true); }); });
    editar->addSeparator();
    connect(addAction(editar, QStringLiteral("acao_exportar"), QStringLiteral("Exportar ..."),
                QStringLiteral("Ctrl+E"), false),
        &QAction::triggered, this, [this] { exportarArquivo(); });
    connect(addAction(editar, QStringLiteral("acao_autoformatacao"), QStringLiteral("Auto Formatação"),
                QStringLiteral("Ctrl+F")),
        &QAction::triggered, this, &Tvantrix_principal::autoFormat);
    connect(addAction(editar, QStringLiteral("acao_gerar_time_mes"), QStringLiteral("Gerar Time / Mês"), {}, false),
        &QAction::triggered, this, [this] {
            updateEditActions();
            const auto game = teamMonthGameOf(page(currentPage()), currentPage());
            if (!editor_atual || !game || editor_atual->length() == 0)
                return;
            std::vector<std::string> in;
            for (const QString& line : editor_atual->lineList())
                in.push_back(line.toStdString());
            const auto out = TeamMonth::regenerate(in, teamMonthChoiceFor(this, *game), Random::shared());
            QString text;
            for (const std::string& line : out) {
                if (&line != &out.front())
                    text += QLatin1Char('\n');
                text += qs(line);
            }
            // One undo step brings the old names back.
            editor_atual->beginUndoAction();
            editor_atual->selectAll(true);
            editor_atual->replaceSelectedText(text);
            editor_atual->endUndoAction();
            editor_atual->setCursorPosition(0, 0);
            updateEditActions();
        });
    connect(addAction(editar, QStringLiteral("acao_apostar_site"), QStringLiteral("Apostar no Site Loterias Online da Caixa"),
                {}, false),
        &QAction::triggered, this, [this] { apostarNoSite(); });
    connect(editar, &QMenu::aboutToShow, this, &Tvantrix_principal::updateEditActions);
    // Scintilla keeps its own keys while it has the focus; the menu shortcuts serve the rest.
    for (const char* name : { "acao_desfazer", "acao_copiar", "acao_colar", "acao_recortar", "acao_deletar",
             "acao_selecionartudo", "acao_autoformatacao" })
        m_actions.value(QString::fromLatin1(name))->setShortcutContext(Qt::WindowShortcut);

    QMenu* modulos = bar->addMenu(QStringLiteral("Módulos"));
    modulos->setObjectName(QStringLiteral("menu_modulos"));
    const char* const submenus[] = { "Jogos", "Ánalise", "Resultados", "Apostar", "Programas", "Utilidades",
        "Interpretador", "Loteria Extra" };
    for (int g = 1; g <= kGroupCount; ++g) {
        QMenu* sub = modulos->addMenu(
            QIcon(QStringLiteral(":/icons/grupo_%1.svg").arg(g)), QString::fromUtf8(submenus[g - 1]));
        sub->setObjectName(QStringLiteral("menu_grupo_%1").arg(g));
        if (g == 3) {
            for (int tab = 0; tab < 8; ++tab) {
                QAction* a = addAction(
                    sub, QStringLiteral("menu_resultado_%1").arg(tab), QString::fromUtf8(kResultsGames[tab]));
                connect(a, &QAction::triggered, this, [this, tab] { openResults(tab); });
            }
            QAction* update = addAction(sub, QStringLiteral("menu_atualizar_resultados"),
                QStringLiteral("Atualizar Resultados pela Internet"));
            // The results module is shown first; its update reloads the page's rows afterwards.
            connect(update, &QAction::triggered, this, [this] {
                openModuleFromMenu(kResultsPage);
                if (auto* results = qobject_cast<ResultadosPage*>(page(kResultsPage)))
                    results->jgos_resultados_atualiza();
            });
            sub->addSeparator();
        }
        for (int index : groupItems(g)) {
            const ModuleInfo& m = moduleAt(index);
            if (m.menuAction.empty())
                continue;
            QAction* a = addAction(sub, qs(m.menuAction), qs(m.groupItem));
            a->setIcon(QIcon(QStringLiteral(":/icons/modulo_%1.svg").arg(qs(m.key))));
            connect(a, &QAction::triggered, this, [this, index] { openModuleFromMenu(index); });
        }
    }

    QMenu* pref = bar->addMenu(QStringLiteral("Preferência"));
    pref->setObjectName(QStringLiteral("menu_preferencia"));
    connect(addAction(pref, QStringLiteral("menu_configuracoes"), QStringLiteral("Configurações")),
        &QAction::triggered, this, &Tvantrix_principal::openPreferences);
    connect(addAction(pref, QStringLiteral("menu_config_cartao"),
                QStringLiteral("Configurações Parâmetros dos Jogos")),
        &QAction::triggered, this, &Tvantrix_principal::openPrices);
    connect(addAction(pref, QStringLiteral("menu_personalizado"),
                QStringLiteral("Exibir Configuração Modo Personalizado")),
        &QAction::triggered, this, &Tvantrix_principal::openCustomGame);

    QMenu* bolao = bar->addMenu(QStringLiteral("Bolão"));
    bolao->setObjectName(QStringLiteral("menu_bolao"));
    connect(addAction(bolao, QStringLiteral("menu_cotas_bolao"), QStringLiteral("Gerar Cotas de Bolões")),
        &QAction::triggered, this, [this] { gerarCotasBolao(); });
    connect(addAction(bolao, QStringLiteral("menu_pdf_conferencia"), QStringLiteral("Gera PDF com Marcações de Confêrencia")),
        &QAction::triggered, this, [this] { pdfMarcacoes(); });

    QMenu* plugins = bar->addMenu(QStringLiteral("Plugins"));
    plugins->setObjectName(QStringLiteral("menu_plugins"));
    addAction(
        plugins, QStringLiteral("menu_gerenciar_plugins"), QStringLiteral("Gerenciar Plugins"), {}, false);

    QMenu* extensao = bar->addMenu(QStringLiteral("Extensão"));
    extensao->setObjectName(QStringLiteral("menu_extensao"));
    addAction(
        extensao, QStringLiteral("menu_extensao_vtx"), QStringLiteral("Extensão VTX Apostas"), {}, false);

    QMenu* sobre = bar->addMenu(QStringLiteral("Sobre"));
    sobre->setObjectName(QStringLiteral("menu_sobre"));
    connect(addAction(sobre, QStringLiteral("menu_ajuda"), QStringLiteral("Ajuda"), QStringLiteral("F1")),
        &QAction::triggered, this, [this] { showHelp(); });
    connect(addAction(sobre, QStringLiteral("menu_versao"), QStringLiteral("Informações da Versão")),
        &QAction::triggered, this, &Tvantrix_principal::showVersionInfo);
    QMenu* visitar = sobre->addMenu(QStringLiteral("Visitar"));
    visitar->setObjectName(QStringLiteral("menu_visitar"));
    addAction(visitar, QStringLiteral("menu_site"), QStringLiteral("Site"), {}, false);
    connect(addAction(sobre, QStringLiteral("menu_verificar_atualizacoes"), QStringLiteral("Verificar Atualizações")),
        &QAction::triggered, this, &Tvantrix_principal::verificarAtualizacoes);

    const std::pair<const char*, const char*> icons[]
        = { { "menu_ajuda", "acao_ajuda" }, { "menu_sair", "acao_sair" }, { "menu_novo", "acao_novo" },
              { "menu_abrir", "acao_abrir" }, { "menu_salvar", "acao_salvar" },
              { "menu_configuracoes", "acao_config" }, { "menu_imprimircartoes", "acao_imprimir" } };
    for (const auto& [action, icon] : icons)
        m_actions.value(QString::fromLatin1(action))
            ->setIcon(QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(icon))));
}

void Tvantrix_principal::buildToolbar()
{
    m_toolbar = addToolBar(QStringLiteral("Ferramentas"));
    m_toolbar->setObjectName(QStringLiteral("barra_ferramentas"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(18, 18));
    for (const char* name : { "acao_desfazer", "acao_recortar", "acao_copiar", "acao_colar", "acao_deletar",
             "acao_selecionartudo", "acao_autoformatacao" })
        m_toolbar->addAction(m_actions.value(QString::fromLatin1(name)));
    m_toolbar->addSeparator();
    m_toolbar->addAction(m_actions.value(QStringLiteral("menu_ajuda")));
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);

    espaco_seletores = new QWidget(m_toolbar);
    espaco_seletores->setObjectName(QStringLiteral("espaco_seletores"));
    espaco_seletores->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_toolbar->addWidget(espaco_seletores);

    grade_seletores = new QWidget(m_toolbar);
    grade_seletores->setObjectName(QStringLiteral("grade_seletores"));
    auto* lay = new QHBoxLayout(grade_seletores);
    lay->setContentsMargins(0, 0, 5, 0);
    lay->setSpacing(6);
    m_teamBox = new QComboBox(grade_seletores);
    m_teamBox->setObjectName(QStringLiteral("time_coracao"));
    m_teamBox->setMinimumWidth(170);
    m_teamBox->setMaxVisibleItems(20);
    m_monthBox = new QComboBox(grade_seletores);
    m_monthBox->setObjectName(QStringLiteral("mes_diasorte"));
    m_monthBox->setMinimumWidth(120);
    m_monthBox->setMaxVisibleItems(13);
    lay->addWidget(new QLabel(QStringLiteral("Time Coração:"), grade_seletores));
    lay->addWidget(m_teamBox);
    lay->addSpacing(8);
    lay->addWidget(new QLabel(QStringLiteral("Mês Dia de Sorte:"), grade_seletores));
    lay->addWidget(m_monthBox);
    m_toolbar->addWidget(grade_seletores);
}

void Tvantrix_principal::buildStatusBar()
{
    QStatusBar* sb = statusBar();
    sb->setObjectName(QStringLiteral("barra_status"));
    m_programPane = new QLabel(sb);
    m_programPane->setObjectName(QStringLiteral("status_programa"));
    m_infoPane = new QLabel(sb);
    m_infoPane->setObjectName(QStringLiteral("status_informacao"));
    m_memory = new MemoryIndicator(sb);
    sb->addWidget(m_programPane);
    sb->addWidget(m_infoPane, 1);
    sb->addPermanentWidget(m_memory);
}

void Tvantrix_principal::loadTeamMonthBoxes()
{
    auto load = [](std::string_view rel) {
        try {
            return loadTeamMonthList(dataFile(rel));
        } catch (const std::exception&) {
            // A missing list leaves only the random choice; generation then picks nothing.
            return std::vector<std::string> { std::string(kAleatorio) };
        }
    };
    m_teams = load("config\\times.cps");
    m_months = load("config\\mes_diasorte.cps");

    auto fill = [this](QComboBox* box, const std::vector<std::string>& entries, const char* key) {
        const QSignalBlocker block(box);
        box->clear();
        for (const std::string& e : entries)
            box->addItem(QString::fromStdString(e));
        const int stored = ini_config->ReadInteger("InfoExtra", key, 0);
        box->setCurrentIndex(stored >= 0 && stored < box->count() ? stored : 0);
        connect(box, &QComboBox::currentIndexChanged, this, [this, key](int index) {
            if (index < 0)
                return;
            try {
                ini_config->WriteInteger("InfoExtra", key, index);
            } catch (const std::exception& e) {
                messenger().simple(this, kTitle, QString::fromStdString(e.what()), MsgKind::Error);
            }
        });
    };
    fill(m_teamBox, m_teams, "time_coracao");
    fill(m_monthBox, m_months, "mes_dia_sorte");
}

void Tvantrix_principal::wireGameSelectors()
{
    for (ModulePage* p : m_pages) {
        QComboBox* box = p->gameSelector();
        if (!box)
            continue;
        const QSignalBlocker block(box);
        box->clear();
        for (const std::string& entry : selectorEntries(std::string(p->info().key)))
            box->addItem(QString::fromStdString(entry));
        box->setCurrentIndex(0);
        connect(box, &QComboBox::currentTextChanged, this, [this](const QString& text) {
            // An import selects the source's game on the consumer; that is no request for the window.
            if (text == QStringLiteral("Personalizado") && !ModuleImport::importando()
                && !ini_config->ReadBool("Personalizado", "showcaixa", false))
                openCustomGame();
        });
    }
}

void Tvantrix_principal::applyDisplaySettings()
{
    const bool updates = ini_config->ReadBool("config", "ativaratualizacao", true);
    if (updates && !m_reminderTimer->isActive())
        m_reminderTimer->start();
    else if (!updates)
        m_reminderTimer->stop();

    const bool lineNumbers = ini_config->ReadBool("config", "mostrarlinhas", true);
    const bool marker = ini_config->ReadBool("config", "ativarmarcador", true);
    for (ModulePage* p : m_pages)
        for (BetEditor* e : p->betEditors())
            e->applyDisplaySettings(lineNumbers, marker);

    m_groupBar->setLayoutMode(ini_config->ReadInteger("config", "tipo_layout", 0));
    m_groupBar->setLook(ini_config->ReadInteger("config", "estilo_layout", 0));
}

// --- navigation -------------------------------------------------------------------------------

int Tvantrix_principal::currentPage() const
{
    return paginas_modulos->currentIndex();
}

ModulePage* Tvantrix_principal::page(int index) const
{
    return m_pages.value(index);
}

QAction* Tvantrix_principal::action(const QString& objectName) const
{
    return m_actions.value(objectName);
}

void Tvantrix_principal::highlightGroup(int group)
{
    m_groupBar->highlightGroup(group);
    if (abrir_grupo)
        m_groupBar->openGroup(group);
    abrir_grupo = false;
}

void Tvantrix_principal::showPage(int index)
{
    ModulePage* p = page(index);
    if (!p)
        return;
    modulo_atual = qs(p->info().key);
    paginas_modulos->setCurrentIndex(index);
    p->activated();
    titulo_ativo->setText(p->title());
    highlightGroup(p->info().group);
    m_groupBar->selectModule(index);
    updateEditActions();
}

void Tvantrix_principal::openModuleFromMenu(int index)
{
    const ModuleInfo& m = moduleAt(index);
    abrir_grupo = true;
    showPage(index);
    m_groupBar->openGroup(m.group);
    m_groupBar->selectModule(index);
    if (m.key == "meusjogos" || m.key == "jogodecolunas")
        m_groupBar->scrollToModule(index);
}

void Tvantrix_principal::openModule(const QString& key)
{
    // The registry opens modules through their menu actions; these two are opened otherwise.
    if (key == QStringLiteral("resultados_loterias") || key == QStringLiteral("python"))
        return;
    const QByteArray k = key.toUtf8();
    openModuleFromMenu(moduleIndex(std::string_view(k.constData(), static_cast<std::size_t>(k.size()))));
}

void Tvantrix_principal::openResults(int tab)
{
    if (auto* results = qobject_cast<ResultadosPage*>(page(kResultsPage)))
        results->selectTab(tab);
    openModuleFromMenu(kResultsPage);
}

// --- editing ----------------------------------------------------------------------------------

void Tvantrix_principal::updateEditActions()
{
    const int index = currentPage();
    ModulePage* p = page(index);
    if (p && index != kResultsPage && index != kStatisticsPage && index != kPythonPage)
        editor_atual = p->currentEditor();
    const bool pageHasEditor = editor_atual && p && p->currentEditor() == editor_atual;
    const bool readOnly = editor_atual && editor_atual->isReadOnly();
    const bool hasText = editor_atual && editor_atual->length() > 0;
    const EditEnabling e = EditEnabling::forPage(index, pageHasEditor, readOnly, hasText);
    auto set = [this](const char* name, bool on) {
        if (QAction* a = m_actions.value(QString::fromLatin1(name)))
            a->setEnabled(on);
    };
    set("acao_desfazer", e.undo);
    set("acao_copiar", e.copy);
    set("acao_colar", e.paste);
    set("acao_recortar", e.cut);
    set("acao_deletar", e.del);
    set("acao_selecionartudo", e.selectAll);
    set("acao_autoformatacao", e.autoFormat);
    const bool betsPage = betSourceOfPage(index) > 0;
    set("menu_imprimircartoes", betsPage && hasText && pageHasEditor);
    set("jgo_impressao_print_vtx", betsPage);
    set("acao_apostar_site", apostarHabilitado());
    static const QStringList listingPages { QStringLiteral("combinacoes"), QStringLiteral("aleatorios"),
        QStringLiteral("aleatorios_pre"), QStringLiteral("aleatorios_linha"), QStringLiteral("matrizes"),
        QStringLiteral("conferencia"), QStringLiteral("simulacoes"), QStringLiteral("filtros"),
        QStringLiteral("editor_matrizes"), QStringLiteral("impressao_cartoes"), QStringLiteral("tabuada"),
        QStringLiteral("meusjogos"), QStringLiteral("super_7"), QStringLiteral("fechamentos"), QStringLiteral("milionaria") };
    const bool listing = listingPages.contains(QString::fromUtf8(moduleAt(index).key.data(), qsizetype(moduleAt(index).key.size())));
    set("menu_visulizarimpressao", listing);
    set("menu_imprimirjogos", listing);
    set("acao_exportar", hasText && index != kResultsPage && index != kStatisticsPage && index != kPythonPage);
    set("acao_gerar_time_mes", hasText && p && editor_atual == p->currentEditor() && teamMonthGameOf(p, index));
}

void Tvantrix_principal::runEdit(const std::function<void(BetEditor*)>& fn)
{
    updateEditActions();
    if (!editor_atual)
        return;
    fn(editor_atual);
    updateEditActions();
}

void Tvantrix_principal::autoFormat()
{
    updateEditActions();
    QAction* a = m_actions.value(QStringLiteral("acao_autoformatacao"));
    if (!editor_atual || !a->isEnabled())
        return;
    TLoadingWait wait;
    wait.setHost(this);
    wait.show();
    const std::string text = editor_atual->utf8Text();
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        const bool last = end == std::string::npos;
        if (last)
            end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (last && line.empty())
            break;
        out += normalizeLineSpecial(line, true);
        if (!last)
            out += '\n';
        pos = end + 1;
    }
    // One undo step brings the typed text back.
    editor_atual->beginUndoAction();
    editor_atual->selectAll(true);
    editor_atual->replaceSelectedText(QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size())));
    editor_atual->endUndoAction();
    editor_atual->setCursorPosition(0, 0);
    wait.close();
    updateEditActions();
}

// --- keys -------------------------------------------------------------------------------------

bool Tvantrix_principal::handleEnter()
{
    ModulePage* p = page(currentPage());
    return p && p->runMainAction();
}

bool Tvantrix_principal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QMainWindow::eventFilter(watched, event);
    auto* w = static_cast<QWidget*>(watched);
    if (w->window() != this)
        return QMainWindow::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return QMainWindow::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!insideTextEditor(watched) && handleEnter())
            return true;
        break;
    case Qt::Key_Escape: {
        ModulePage* p = page(currentPage());
        if (p && p->hideListPanel())
            return true;
        close();
        return true;
    }
    case Qt::Key_F3:
        if (currentPage() == kStatisticsPage && page(kStatisticsPage)->toggleListPanel())
            return true;
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

QString Tvantrix_principal::showHelp()
{
    if (!m_help)
        m_help = new HelpWindow(QString::fromStdString(pathToUtf8(dataFile("help"))), this);
    ModulePage* p = page(currentPage());
    const QString shown = m_help->showTopic(p ? p->helpTopic() : QString());
    m_help->show();
    m_help->raise();
    return shown;
}

// --- showing and closing ----------------------------------------------------------------------

bool Tvantrix_principal::screenTooSmall(const QSize& screen)
{
    return screen.width() < 1024 && screen.height() < 768;
}

Tvantrix_principal::StartFile Tvantrix_principal::afterShow(
    const QStringList& arguments, std::optional<QSize> screenSize)
{
    janela_ativada = false;
    ticks_lembrete = 0;

    StartFile started = StartFile::None;
    if (!arguments.isEmpty() && QFileInfo(arguments.first()).isFile()) {
        const QString file = arguments.first();
        const QString ext = QFileInfo(file).suffix().toLower();
        if (ext == QStringLiteral("vtxy")) {
            started = StartFile::Script;
            if (openScriptFile)
                openScriptFile(file);
            showPage(kPythonPage);
        } else if (ext == QStringLiteral("vtx")) {
            started = StartFile::Workspace;
            if (openWorkspaceFile)
                openWorkspaceFile(file);
            if (modulo_atual == QStringLiteral("resultados_loterias"))
                openResults(0);
        } else if (ext == QStringLiteral("mvt")) {
            started = StartFile::Matrix;
            openModuleFromMenu(moduleIndex("editor_matrizes"));
            if (openMatrixFile)
                openMatrixFile(file);
        }
    }

    lembrete_pendente = true;

    if (screenSize && screenTooSmall(*screenSize)) {
        if (ini_config->ReadBool("config", "mensagemvideo", true)) {
            messenger().simple(this, QStringLiteral("Configuração de Vídeo"),
                lines("Sua resolução de vídeo é menor do 1024 x 768,\rque é a configuração mínima "
                      "recomendada pelo "
                      "programa\r\rNeste caso o sistema vai tentar se adequar a sua resolução, "
                      "criando\rbarras de "
                      "rolagens para facilitar a navegação quando solicitado.\r\rSugerimos que procure a "
                      "documentação da sua placa de vídeo, vendo a\rpossibilidade de aumentar a sua "
                      "resolução."),
                MsgKind::Notice);
            try {
                ini_config->WriteBool("config", "mensagemvideo", false);
            } catch (const std::exception&) {
                // The warning simply shows again next time.
            }
        }
    }

    m_groupBar->openGroup(1);
    return started;
}

void Tvantrix_principal::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        janela_ativada = true;
    QMainWindow::changeEvent(event);
}

void Tvantrix_principal::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    layoutSelectors();
}

void Tvantrix_principal::layoutSelectors()
{
    // The selector strip keeps to the right end of the toolbar; the spacer takes the rest.
    if (m_toolbar && grade_seletores)
        grade_seletores->setMaximumWidth(std::max(0, m_toolbar->width() - 5));
}

void Tvantrix_principal::closeEvent(QCloseEvent* event)
{
    ModulePage* python = page(kPythonPage);
    if (python && python->hasUnsavedChanges()) {
        const int answer = messenger().simple(this, QStringLiteral("Python"),
            QStringLiteral("O script foi modificado. Deseja salvar as alterações?"), MsgKind::Question, 0);
        if (answer == MsgCancel) {
            event->ignore();
            return;
        }
        if (answer == MsgYes && savePythonScript)
            savePythonScript();
    }
    m_memory->stop();
    const bool mayClose = workspaceCloseQuery ? workspaceCloseQuery() : true;
    if (auto* results = qobject_cast<ResultadosPage*>(page(kResultsPage))) {
        try {
            ini_config->WriteInteger("config", "ordem_concurso", results->contestOrder());
        } catch (const std::exception&) {
            // Closing must not be stopped by a read-only settings file.
        }
    }
    if (!mayClose) {
        m_memory->start();
        event->ignore();
        return;
    }
    m_reminderTimer->stop();
    if (m_help)
        m_help->close();
    if (reiniciar_programa)
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
    event->accept();
}

// --- update reminder --------------------------------------------------------------------------

void Tvantrix_principal::setUpdateStore(QSettings* store)
{
    m_updateStore = store;
}

void Tvantrix_principal::reminderTick()
{
    ++ticks_lembrete;
    if (ticks_lembrete == 5 && lembrete_pendente) {
        if (!m_updateStore)
            m_updateStore = UpdateReminder::openStore(this);
        const QDate last = UpdateReminder::readLastUpdate(*m_updateStore, m_today);
        if (UpdateReminder::reminderDue(last, m_today)) {
            showReminderAlert();
            UpdateReminder::storeLastUpdate(*m_updateStore, m_today);
        }
        lembrete_pendente = false;
    }
    if (ticks_lembrete >= 25) {
        ticks_lembrete = 0;
        m_reminderTimer->stop();
        if (backgroundUpdateCheck)
            backgroundUpdateCheck();
    }
}

void Tvantrix_principal::showReminderAlert()
{
    // The notification sound needs an audio back-end the program does not link; the system bell
    // stands in for it.
    QApplication::beep();
    auto* alert = new UpdateAlert(UpdateAlert::Tone::Orange,
        lines("Prezado Usuário\r\rHá mais de 30 dias você não verifica se existe\ruma atualização do Vantrix "
              "Studio.\r\rClique no menu Sobre | Verificar Atualizações\rpara verificar a possibilidade de "
              "uma nova "
              "versão"),
        this);
    m_lastAlert = alert;
    alert->popUp(this);
}

// --- small commands ---------------------------------------------------------------------------

QColor Tvantrix_principal::gameColorOfShownPage() const
{
    ModulePage* p = page(currentPage());
    QComboBox* box = p ? p->gameSelector() : nullptr;
    if (!box)
        return {};
    const QByteArray text = box->currentText().toUtf8();
    const auto game
        = gameNumberOfText(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    if (!game)
        return {};
    const std::uint32_t rgb = ini_config->ReadColor(gameName(*game), "cor", 0xFFFFFF);
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

void Tvantrix_principal::showVersionInfo()
{
    messenger().simple(this, QStringLiteral("Informações da Versão"),
        QStringLiteral("Vantrix Studio 2.9\nVersão: 2.9.5.830\n\nEstúdio de apostas das loterias federais."),
        MsgKind::Notice);
}

void Tvantrix_principal::openPreferences()
{
    Tform_config dialog(ini_config->FileName(), this);
    connect(&dialog, &Tform_config::applied, this, &Tvantrix_principal::applyDisplaySettings);
    dialog.exec();
}

void Tvantrix_principal::openPrices()
{
    Tform_config_cartao dialog(ini_config->FileName(), this);
    dialog.exec();
}

void Tvantrix_principal::openCustomGame()
{
    if (!m_customGame)
        m_customGame = new Tform_personalizador(ini_config->FileName(), this);
    m_customGame->show();
    m_customGame->raise();
}

// --- exports ----------------------------------------------------------------------------------

bool Tvantrix_principal::exportarArquivo(const QString& chosenFile)
{
    updateEditActions();
    const int index = currentPage();
    if (!editor_atual || editor_atual->length() == 0 || index == kResultsPage || index == kStatisticsPage
        || index == kPythonPage)
        return false;
    QString folder = m_lastExportFolder;
    if (folder.isEmpty()) {
        folder = exportedGamesFolder();
    }
    const ModuleInfo& module = moduleAt(index);
    const QString display = QString::fromUtf8(module.displayName.data(), qsizetype(module.displayName.size()));
    const QString baseName = TableExport::fileNameOf(display.isEmpty() ? QString::fromUtf8(module.key.data(), qsizetype(module.key.size())) : display);
    // Reports (checking, simulation), matrices and tables are saved as text; bets may take other forms.
    bool plainText = index == moduleIndex("conferencia") || index == kSimulationPage || index == moduleIndex("editor_matrizes")
        || index == moduleIndex("tabuada");
    if (!plainText) {
        const int answer = messenger().buttonLinks(this, QStringLiteral("Exportar"),
            QStringLiteral("Defina o tipo de exportação"), MsgKind::Question,
            { { QStringLiteral("Exportar TXT comum (padrão do sistema)"), {} },
                { QStringLiteral("Exportar em outros formatos customizados"), {} } });
        if (answer != 200 && answer != 201)
            return false;
        plainText = answer == 200;
    }
    QString file = chosenFile;
    if (file.isEmpty()) {
        file = plainText ? fileDialogs().saveFileName(this, QStringLiteral("Exportar"), folder + QLatin1Char('/') + baseName + QStringLiteral(".txt"),
                               QStringLiteral("Arquivo de Texto (*.txt)"))
                         : fileDialogs().saveFileName(this, QStringLiteral("Exportar"), folder + QLatin1Char('/') + baseName + QStringLiteral(".xlsx"),
                               QStringLiteral("Planilha Excel (*.xlsx);;Arquivo CSV (*.csv);;Página HTML (*.html);;Arquivo PDF (*.pdf);;Arquivo de Texto (*.txt)"));
    }
    if (file.isEmpty())
        return false;
    if (QFileInfo(file).suffix().isEmpty())
        file += plainText ? QStringLiteral(".txt") : QStringLiteral(".xlsx");
    m_lastExportFolder = QFileInfo(file).absolutePath();
    QString error;
    bool ok = false;
    {
        TLoadingWait wait;
        wait.setHost(this);
        wait.show();
        if (plainText) {
            try {
                OutputTextFile out;
                out.open(pathFromUtf8(file.toStdString()));
                bool first = true;
                for (const QString& line : editor_atual->lineList()) {
                    out.write(line.toStdString(), first);
                    first = false;
                }
                out.close();
                ok = true;
            } catch (const std::exception&) {
                error = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file);
            }
        } else {
            ok = TableExport::write(TableExport::bets(editor_atual->lineList(), display), file, &error);
        }
    }
    if (!ok)
        messenger().simple(this, QStringLiteral("Exportar"), error, MsgKind::Error);
    return ok;
}

// --- program update -----------------------------------------------------------------------------

void Tvantrix_principal::verificacaoAutomatica(const std::function<int()>& newestCode)
{
    // Every failure reads as version 0: no alert, nothing else.
    QPointer<Tvantrix_principal> self(this);
    QThread* worker = QThread::create([self, newestCode] {
        const int newest = newestCode ? newestCode() : 0;
        if (newest <= TAtualizacaoPrograma::kCodeVersion)
            return;
        QMetaObject::invokeMethod(qApp, [self] {
            if (!self)
                return;
            QApplication::beep();
            auto* alert = new UpdateAlert(UpdateAlert::Tone::Green,
                lines("Prezado Usuário\r\rJá se encontra disponível para download uma nova\rversão do Vantrix "
                      "Studio.\r\rClique no menu Sobre | Verificar Atualizações para\rmaiores informações."),
                self);
            alert->setWindowTitle(QStringLiteral("Atualização Vantrix Studio"));
            self->m_lastAlert = alert;
            alert->popUp(self);
        });
    });
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void Tvantrix_principal::verificarAtualizacoes()
{
    m_reminderTimer->stop();
    {
        Tform_programatualiza window(TAtualizacaoPrograma::baseUrl(*ini_config), this);
        window.exec();
    }
    if (ini_config->ReadBool("config", "ativaratualizacao", true))
        m_reminderTimer->start();
}

// --- bets leaving for the print page, "VTX Print" and the operator's site ---------------------

int Tvantrix_principal::betSourceOfPage(int index)
{
    static const std::pair<const char*, int> sources[] = { { "combinacoes", ImportCombinacoes },
        { "aleatorios", ImportAleatorios }, { "aleatorios_pre", ImportAleatoriosPre },
        { "aleatorios_linha", ImportAleatoriosLinha }, { "matrizes", ImportMatrizes }, { "filtros", ImportFiltros },
        { "meusjogos", ImportMeusJogos }, { "jogodecolunas", ImportJogoDeColunas }, { "super_7", ImportSuperSete },
        { "fechamentos", ImportFechamentos }, { "milionaria", ImportMilionaria } };
    for (const auto& [key, source] : sources)
        if (moduleIndex(key) == index)
            return source;
    return -1;
}

std::optional<int> Tvantrix_principal::gameOfShownPage() const
{
    const int index = currentPage();
    if (index == moduleIndex("super_7"))
        return kSuperSete;
    if (index == moduleIndex("milionaria"))
        return kMilionaria;
    ModulePage* p = page(index);
    QComboBox* box = p ? p->gameSelector() : nullptr;
    return box ? gameNumberOfText(box->currentText().toStdString()) : std::nullopt;
}

bool Tvantrix_principal::apostarHabilitado() const
{
    const int index = currentPage();
    ModulePage* p = page(index);
    BetEditor* editor = p ? p->currentEditor() : nullptr;
    const bool hasText = editor && editor->length() > 0;
    if (index == moduleIndex("super_7") || index == moduleIndex("fechamentos") || index == moduleIndex("milionaria"))
        return hasText;
    if (betSourceOfPage(index) < 0)
        return false;
    const auto game = gameOfShownPage();
    return hasText && game && *game != kPersonalizado;
}

void Tvantrix_principal::imprimirCartoesDoModulo()
{
    const int source = betSourceOfPage(currentPage());
    if (source < 0)
        return;
    const int printIndex = moduleIndex("impressao_cartoes");
    auto* printPage = qobject_cast<ImpressaoCartoesPage*>(page(printIndex));
    if (!printPage)
        return;
    openModuleFromMenu(printIndex);
    printPage->importFrom(source);
}

bool Tvantrix_principal::enviarTarefaVtx()
{
    static const char* const words[] = { "megasena", "quina", "duplasena", "lotomania", "lotofacil", "timemania",
        "diasorte", "supersete", "milionaria" };
    const auto game = gameOfShownPage();
    ModulePage* p = page(currentPage());
    BetEditor* editor = p ? p->currentEditor() : nullptr;
    if (!game || *game < 0 || *game > 8 || !editor)
        return false;
    if (editor->text().trimmed().isEmpty()) {
        messenger().simple(this, QStringLiteral("Tarefa de Impressão"),
            QStringLiteral("É necessário ter um jogo criado para enviar para tarefa"), MsgKind::Success);
        return false;
    }
    TFormTarefas window(QString::fromStdString(pathToUtf8(dataRoot())), QString::fromLatin1(words[*game]),
        editor->lineList(), this);
    return window.exec() == QDialog::Accepted;
}

QString Tvantrix_principal::enderecoAposta() const
{
    static const char* const words[] = { "mega-sena", "quina", "dupla-sena", "lotomania", "lotofacil", "timemania",
        "dia-de-sorte", "super-sete", "mais-milionaria" };
    const auto game = gameOfShownPage();
    if (!game || *game < 0 || *game > 8)
        return {};
    QString base = QString::fromStdString(ini_config->ReadString("config", "site_apostas", "https://www.loteriasonline.caixa.gov.br"));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/silce-web/#/") + QString::fromLatin1(words[*game]);
}

bool Tvantrix_principal::apostarNoSite()
{
    updateEditActions();
    if (!apostarHabilitado())
        return false;
    BetEditor* editor = page(currentPage())->currentEditor();
    const QString address = enderecoAposta();
    if (address.isEmpty())
        return false;
    if (!ini_config->ReadBool("Config", "msg_aposta", false)) {
        QDialog notice(this);
        notice.setObjectName(QStringLiteral("TFormApostar"));
        notice.setWindowTitle(QStringLiteral("Apostar"));
        auto* text = new QLabel(QStringLiteral("Para iniciar sua aposta, é necessário ter instalado a extensão para o Chrome \"VTX "
                                               "Apostas\". Clique na extensão e cole as dezenas."),
            &notice);
        text->setWordWrap(true);
        auto* hide = new QCheckBox(QStringLiteral("Não exibir essa mensagem novamente"), &notice);
        hide->setObjectName(QStringLiteral("ChkNaoExibir"));
        auto* go = new QPushButton(QStringLiteral("Apostar"), &notice);
        go->setObjectName(QStringLiteral("BtnApostar"));
        connect(go, &QPushButton::clicked, &notice, &QDialog::accept);
        auto* layout = new QVBoxLayout(&notice);
        layout->addWidget(text);
        layout->addWidget(hide);
        layout->addWidget(go, 0, Qt::AlignRight);
        if (notice.exec() != QDialog::Accepted)
            return false;
        try {
            ini_config->WriteBool("Config", "msg_aposta", hide->isChecked());
        } catch (const std::exception&) {
            // The notice simply shows again next time.
        }
    }
    clipboard().setText(editor->text());
    if (openBettingPage)
        openBettingPage(address);
    else
        QDesktopServices::openUrl(QUrl(address));
    return true;
}

// --- pools ----------------------------------------------------------------------------------------

bool Tvantrix_principal::gerarCotasBolao(const QString& chosenFile)
{
    const int index = currentPage();
    const QString key = QString::fromUtf8(moduleAt(index).key.data(), qsizetype(moduleAt(index).key.size()));
    static const QStringList supported { QStringLiteral("combinacoes"), QStringLiteral("aleatorios"),
        QStringLiteral("aleatorios_pre"), QStringLiteral("aleatorios_linha"), QStringLiteral("matrizes"),
        QStringLiteral("jogodecolunas"), QStringLiteral("meusjogos") };
    static const QStringList reports { QStringLiteral("conferencia"), QStringLiteral("simulacoes"), QStringLiteral("filtros"),
        QStringLiteral("resultados_loterias"), QStringLiteral("estatisticas"), QStringLiteral("editor_matrizes"),
        QStringLiteral("impressao_cartoes"), QStringLiteral("tabuada") };
    if (reports.contains(key)) {
        messenger().simple(this, QStringLiteral("Módulo Incompatível"),
            QStringLiteral("Este módulo não é compatível para a geração de Cotas de Bolões. Defina um módulo que contenha jogos"),
            MsgKind::Notice);
        return false;
    }
    ModulePage* p = page(index);
    BetEditor* editor = p ? p->currentEditor() : nullptr;
    if (!supported.contains(key) || !editor || editor->length() == 0) {
        messenger().simple(this, QStringLiteral("Sem Dados"),
            QStringLiteral("O módulo ativo não há dados para a Geração de Cotas de Bolões!"), MsgKind::Notice);
        return false;
    }
    ModuloBolao module = TBolao::aleatorios();
    if (key == QStringLiteral("combinacoes")) {
        auto* comb = qobject_cast<CombinacoesPage*>(p);
        std::vector<std::string> rows;
        if (comb)
            for (const QString& row : comb->groupTexts())
                rows.push_back(row.toStdString());
        module = TBolao::combinacoes(rows, comb ? comb->numbersPerGroup() : 0);
    } else if (key == QStringLiteral("aleatorios_pre")) {
        if (auto* field = p->findChild<QLineEdit*>(QStringLiteral("aleatoriospre_dezenas")))
            module.dezenas = field->text().toStdString();
    } else if (key == QStringLiteral("matrizes")) {
        auto* matrizes = qobject_cast<MatrizesPage*>(p);
        QStringList chosen;
        if (matrizes)
            for (int n : matrizes->board()->numbers(NumberBoard::CellState::Chosen))
                chosen << NumberBoard::caption(n);
        chosen.sort();
        if (chosen.isEmpty())
            messenger().simple(this, QStringLiteral("Não selecionadas"),
                QStringLiteral("Nenhuma dezena foi selecionada. Por favor escolha as dezenas"), MsgKind::Notice);
        module.dezenas = chosen.join(QLatin1Char(' ')).toStdString();
        auto* list = p->findChild<QTreeWidget*>(QStringLiteral("matrizes_listamatrizes"));
        module.premiacao = list && list->currentItem() ? list->currentItem()->text(1).toStdString() : std::string();
    } else if (key == QStringLiteral("jogodecolunas")) {
        std::vector<ColumnGrid> columns;
        if (auto* colunas = qobject_cast<JogoDeColunasPage*>(p))
            for (int c = 1; c <= colunas->columnsInUse(); ++c)
                columns.push_back(colunas->columnGrid(c));
        module = TBolao::colunas(columns);
    }
    const QString numbers = QString::fromStdString(module.dezenas);
    const QString rule = QString::fromStdString(module.premiacao);
    const QString groups = QString::fromStdString(module.grupos);
    std::vector<std::string> bets;
    for (const QString& line : editor->lineList())
        bets.push_back(line.toStdString());
    QComboBox* selector = p->gameSelector();
    Tform_bolao dialog(selector ? selector->currentText() : QString(), numbers, rule,
        TBolao::colunasOferecidas(bets.empty() ? std::string() : bets.front()), this);
    if (poolDialogHook)
        poolDialogHook(dialog);
    else if (dialog.exec() != QDialog::Accepted)
        return false;
    if (dialog.result() != QDialog::Accepted)
        return false;
    DadosBolao dados = dialog.dados();
    dados.grupos = groups.toStdString();
    std::vector<CotaBolao> cotas;
    QString file = chosenFile;
    {
        TLoadingWait wait;
        wait.setHost(this);
        wait.show();
        cotas = TBolao::cotas(dados, bets);
        if (Database::isRegistered(Database::kPools)) {
            QString error;
            PoolReceipts::gravarTabela(Database::connection(Database::kPools), cotas, &error);
        }
    }
    if (file.isEmpty()) {
        QString folder;
        folder = exportedGamesFolder();
        file = fileDialogs().saveFileName(this, QStringLiteral("Gerar Cotas de Bolões"), folder, QStringLiteral("Arquivo PDF (*.pdf)"));
        if (file.isEmpty())
            return false;
        if (QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".pdf");
    }
    QString error;
    if (!PoolReceipts::writePdf(cotas, dialog.linhasCorte(), dados.negrito, file, &error)) {
        messenger().simple(this, QStringLiteral("Gerar Cotas de Bolões"), error, MsgKind::Error);
        return false;
    }
    if (chosenFile.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return true;
}

// --- listings and the check-marks PDF --------------------------------------------------------------

bool Tvantrix_principal::folhaDeJogos(bool preview)
{
    updateEditActions();
    ModulePage* p = page(currentPage());
    BetEditor* editor = p ? p->currentEditor() : nullptr;
    if (!editor)
        return false;
    std::vector<std::string> lines;
    for (const QString& line : editor->lineList())
        lines.push_back(line.toStdString());
    const ListingDocument listing(std::move(lines));
    QPrinter printer(QPrinter::HighResolution);
    if (preview) {
        if (QPrinterInfo::availablePrinterNames().isEmpty() && !listingPreviewWithoutPrinter) {
            messenger().simple(this, QStringLiteral("Impressora"),
                QStringLiteral("Nenhuma impressora instalada ou selecionada como padrão. Configure uma impressora para continuar"),
                MsgKind::Notice);
            return false;
        }
        QPrintPreviewDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Visualizar Impressão"));
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* target) { listing.print(*target); });
        dialog.exec();
        return true;
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    listing.print(printer);
    return true;
}

bool Tvantrix_principal::pdfMarcacoes()
{
    QDialog form(this);
    form.setObjectName(QStringLiteral("Tform_pdf_marcador"));
    form.setWindowTitle(QStringLiteral("Gera PDF com Marcações de Confêrencia"));
    auto* file = new QLineEdit(&form);
    file->setObjectName(QStringLiteral("arq_jogo_txt"));
    auto* pick = new QPushButton(QStringLiteral("..."), &form);
    pick->setObjectName(QStringLiteral("b01"));
    auto* drawn = new QLineEdit(&form);
    drawn->setObjectName(QStringLiteral("dezenas_sorteadas"));
    auto* title = new QLineEdit(&form);
    title->setObjectName(QStringLiteral("titulo_conferencia"));
    auto* minimum = new QSpinBox(&form);
    minimum->setObjectName(QStringLiteral("marcar_pontos"));
    minimum->setRange(0, 100);
    minimum->setValue(4);
    auto* generate = new QPushButton(QStringLiteral("&Gerar PDF"), &form);
    generate->setObjectName(QStringLiteral("BtnGerarPdf"));
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(new QLabel(QStringLiteral("Informe o arquivo de seu jogo (Formato TXT)"), &form));
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(file, 1);
    fileRow->addWidget(pick);
    layout->addLayout(fileRow);
    layout->addWidget(new QLabel(
        QStringLiteral("Informe as dezenas sorteadas com dois algarismo, contendo espaço entre as dezenas (XX XX)"), &form));
    layout->addWidget(drawn);
    layout->addWidget(new QLabel(QStringLiteral("Título da Conferência:"), &form));
    layout->addWidget(title);
    auto* minRow = new QHBoxLayout;
    minRow->addWidget(new QLabel(QStringLiteral("Marcar Cartões Maior Igual"), &form));
    minRow->addWidget(minimum);
    minRow->addStretch(1);
    layout->addLayout(minRow);
    layout->addWidget(generate, 0, Qt::AlignRight);
    connect(pick, &QPushButton::clicked, &form, [&] {
        const QString chosen = fileDialogs().openFileName(&form, QStringLiteral("Abrir"), {}, QStringLiteral("Arquivo de Texto (*.txt)"));
        if (!chosen.isEmpty())
            file->setText(chosen);
    });
    QString written;
    connect(generate, &QPushButton::clicked, &form, [&] {
        bool missing = false;
        for (QLineEdit* e : { file, drawn, title }) {
            const bool empty = e->text().trimmed().isEmpty();
            e->setStyleSheet(empty ? QStringLiteral("background: #FFD7D7;") : QString());
            missing = missing || empty;
        }
        if (missing) {
            messenger().simple(&form, QStringLiteral("Preencha Corretamente"),
                QStringLiteral("O(s) campo(s) em vermelho devem ser preeenchido(s)!"), MsgKind::Notice);
            return;
        }
        CheckMarksInput input;
        try {
            input.linhas = ListingDocument::lerArquivo(pathFromUtf8(file->text().toStdString()));
        } catch (const std::exception& e) {
            messenger().simple(&form, QStringLiteral("Gera PDF"), QString::fromStdString(e.what()), MsgKind::Error);
            return;
        }
        input.sorteadas = drawn->text().trimmed().toStdString();
        input.titulo = title->text().toStdString();
        input.minimo = minimum->value();
        std::optional<CheckMarksDocument> doc;
        RunOptions options(QStringLiteral("Conferindo e criando PDF ..."));
        options.showCancelled = false;
        const RunOutcome outcome = ProgressRunner::run(&form, options, [&](Progress& p) { doc = CheckMarksDocument::montar(input, &p); });
        if (outcome.cancelled || !doc) {
            showCancelledMessage(&form);
            return;
        }
        const auto pdf = CheckMarksDocument::arquivoPdf(pathFromUtf8(file->text().toStdString()));
        QString error;
        if (!doc->writePdf(pdf, &error)) {
            messenger().simple(&form, QStringLiteral("Gera PDF"), error, MsgKind::Error);
            return;
        }
        written = QString::fromStdString(pathToUtf8(pdf));
        messenger().simple(&form, QStringLiteral("Processo Concluído"),
            QStringLiteral("O processo foi concluído com sucesso. O arquivo PDF se encontra na mesma pasta do arquivo TXT"),
            MsgKind::Notice);
        form.accept();
    });
    if (pdfMarkerHook)
        pdfMarkerHook(form);
    else
        form.exec();
    if (written.isEmpty())
        return false;
    if (!pdfMarkerHook)
        QDesktopServices::openUrl(QUrl::fromLocalFile(written));
    return true;
}

void showMainWindow(Tvantrix_principal& window)
{
    // A laptop screen (1366x768 and smaller) gets the whole screen; a larger one a comfortable window
    // in its middle. Never larger than what the screen offers.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1366, 728);
    if (available.width() <= 1366 || available.height() <= 768) {
        window.showMaximized();
        return;
    }
    const QSize size(std::min(1360, available.width() - 40), std::min(860, available.height() - 60));
    window.resize(size);
    window.move(available.center() - QPoint(size.width() / 2, size.height() / 2));
    window.show();
}

} // namespace vtx::gui
