#pragma once
// The main window: the module page list, the group bar, the main menu, the toolbar with the team
// and month boxes, the status bar with the memory indicator, and the program-wide objects the
// pages share (the two settings files, the team and month lists, the update reminder).

#include "core/settings/TVTXINI.h"
#include "gui/dialogs/HelpWindow.h"
#include "gui/main/UpdateAlert.h"

#include <QDate>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QSettings;
class QStackedWidget;
class QTimer;
class QToolBar;

class QDialog;

namespace vtx::gui {

class Workspace;
class BettingCommands;
class EditCommands;
class PoolCommands;
class PrintExportCommands;
class UpdateCommands;
class MainMenus;

class BetEditor;
class GroupBar;
class MemoryIndicator;
class ModulePage;
class Tform_personalizador;
class Tform_splash;

class Tvantrix_principal : public QMainWindow {
    Q_OBJECT
public:
    // What the first command-line argument led to.
    enum class StartFile { None, Workspace, Script, Matrix };

    // Builds the window in the start-up order; status lines go to `splash` when given.
    explicit Tvantrix_principal(Tform_splash* splash = nullptr, QWidget* parent = nullptr);
    ~Tvantrix_principal() override;

    // --- navigation -------------------------------------------------------------------------
    // The page action of a module: title, `modulo_atual`, the page, the group highlight.
    void showPage(int index);
    // The menu action of a module: like the page action, and the group bar opens the module's group
    // with the module's item selected.
    void openModuleFromMenu(int index);
    // Module registry: runs the module's menu action; "resultados_loterias" and "python" have none.
    void openModule(const QString& key);
    // The results menu items: page 8 with the tab of the game (0..7).
    void openResults(int tab);
    int currentPage() const;
    ModulePage* page(int index) const;
    GroupBar* groupBar() const { return m_groupBar; }
    QAction* action(const QString& objectName) const;
    // The workspace file of the File menu.
    Workspace* workspace() const { return m_workspace; }

    // --- editing ----------------------------------------------------------------------------
    // Chooses `editor_atual` from the shown page and refreshes the Edit menu's enabled state.
    void updateEditActions();
    // Runs "Auto Formatação" on the shown page's editor.
    void autoFormat();
    // "Exportar ...": the shown page's editor as text, or its bets as a table (spreadsheet, CSV,
    // HTML, PDF). `chosenFile` replaces the save dialog. False when nothing was written.
    bool exportarArquivo(const QString& chosenFile = {});
    // "Sobre" / "Verificar Atualizações": the update window, the reminder paused meanwhile.
    void verificarAtualizacoes();
    // The background check of the reminder: asks `newestCode` on a worker thread and shows the green
    // alert when a newer version exists.
    void verificacaoAutomatica(const std::function<int()>& newestCode);

    // The import source of a bets module's page (1..11), -1 for other pages.
    static int betSourceOfPage(int index);
    // The game of the shown page (its selector, or the page's own game); nullopt without one.
    std::optional<int> gameOfShownPage() const;
    // "Imprimir Cartões" from a bets module: the print page with that module's bets.
    void imprimirCartoesDoModulo();
    // "Enviar Tarefas VTX (VTX Print)".
    bool enviarTarefaVtx();
    // "Apostar no Site Loterias Online da Caixa": the bets on the clipboard and the operator's betting
    // page of the game in the browser (the "site_apostas" setting holds the site's address).
    bool apostarHabilitado() const;
    QString enderecoAposta() const;
    bool apostarNoSite();
    // "Gerar Cotas de Bolões": the pool dialog, then one receipt per quota to PDF (`chosenFile`
    // replaces the save dialog). False when refused or cancelled.
    bool gerarCotasBolao(const QString& chosenFile = {});
    // "Visualizar Folha de Jogos" / "Imprimir Folha de Jogos": the shown page's editor as a listing.
    bool folhaDeJogos(bool preview);
    bool listingPreviewWithoutPrinter = false; // tests preview without a printer installed
    // "Gera PDF com Marcações de Confêrencia": the form; true when a PDF was written.
    bool pdfMarcacoes();
    std::function<void(QDialog&)> pdfMarkerHook; // tests drive the form here
    // Tests fill the pool dialog here instead of showing it.
    std::function<void(QDialog&)> poolDialogHook;
    // Opens the betting page; the default browser when unset (tests watch it here).
    std::function<void(const QString&)> openBettingPage;

    // --- settings ---------------------------------------------------------------------------
    TVTXINI& iniConfig() { return *ini_config; }
    TVTXINI& iniImpressao() { return *ini_impressao; }
    // Applies "ativaratualizacao", "mostrarlinhas", "ativarmarcador", "tipo_layout", "estilo_layout".
    void applyDisplaySettings();
    // Team and month entries ("Aleatório" first) for bet generation.
    const std::vector<std::string>& teamEntries() const { return m_teams; }
    const std::vector<std::string>& monthEntries() const { return m_months; }
    QComboBox* teamBox() const { return m_teamBox; }
    QComboBox* monthBox() const { return m_monthBox; }

    // --- showing the window -----------------------------------------------------------------
    // Steps run once the window is shown: the start file, the reminder flag, the resolution
    // warning (skipped when no screen size is given) and group 1 open.
    StartFile afterShow(const QStringList& arguments, std::optional<QSize> screenSize);
    static bool screenTooSmall(const QSize& screen);

    // Hooks that later modules fill. Each returns true when it handled the file.
    std::function<bool(const QString&)> openWorkspaceFile;
    std::function<bool(const QString&)> openScriptFile;
    std::function<bool(const QString&)> openMatrixFile;
    // Asked on close when the workspace has unsaved changes; false keeps the window open.
    std::function<bool()> workspaceCloseQuery;
    // Saves the Python page's script; asked on close.
    std::function<void()> savePythonScript;
    // The background update check started on the 25th reminder tick.
    std::function<void()> backgroundUpdateCheck;

    // --- update reminder --------------------------------------------------------------------
    void reminderTick();
    QTimer* reminderTimer() const { return m_reminderTimer; }
    // The settings store holding "LastUpdate"; the window owns the default one.
    void setUpdateStore(QSettings* store);
    void setToday(const QDate& today) { m_today = today; }
    UpdateAlert* lastAlert() const { return m_lastAlert; }
    MemoryIndicator* memoryIndicator() const { return m_memory; }
    HelpWindow* helpWindow() const { return m_help; }
    Tform_personalizador* customGameWindow() const { return m_customGame; }
    // F1: the help page of the shown module; returns the topic shown.
    QString showHelp();

    // --- main-window state ------------------------------------------------------------------
    QString modulo_atual = QStringLiteral("combinacoes");
    std::unique_ptr<TVTXINI> ini_config;
    std::unique_ptr<TVTXINI> ini_impressao;
    Workspace* m_workspace = nullptr;
    QString m_lastExportFolder;
    bool cancelar_processo = false;
    bool reiniciar_programa = false;
    bool abrir_grupo = false;
    BetEditor* editor_atual = nullptr;
    bool janela_ativada = false;
    bool lembrete_pendente = false;
    int ticks_lembrete = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void status(const QString& text);
    void buildPages();
    void buildStatusBar();
    void loadTeamMonthBoxes();
    void wireGameSelectors();
    void highlightGroup(int group);
    void runEdit(const std::function<void(BetEditor*)>& fn);
    bool handleEnter();
    QColor gameColorOfShownPage() const;
    void layoutSelectors();
    void showVersionInfo();
    void openPreferences();
    void openPrices();
    void openCustomGame();

    Tform_splash* m_splash = nullptr;
    QStackedWidget* paginas_modulos = nullptr;
    QLabel* titulo_ativo = nullptr;
    GroupBar* m_groupBar = nullptr;
    QToolBar* m_toolbar = nullptr;
    QWidget* grade_seletores = nullptr;
    QWidget* espaco_seletores = nullptr;
    QComboBox* m_teamBox = nullptr;
    QComboBox* m_monthBox = nullptr;
    QLabel* m_programPane = nullptr;
    QLabel* m_infoPane = nullptr;
    MemoryIndicator* m_memory = nullptr;
    QTimer* m_reminderTimer = nullptr;
    QPointer<HelpWindow> m_help;
    Tform_personalizador* m_customGame = nullptr;
    QPointer<UpdateAlert> m_lastAlert;
    QList<ModulePage*> m_pages;
    std::vector<std::string> m_teams;
    std::vector<std::string> m_months;
    QSettings* m_updateStore = nullptr;
    QDate m_today;

    // The menu families (see their classes); they work on the window's state.
    friend class BettingCommands;
    friend class MainMenus;
    friend class EditCommands;
    friend class PoolCommands;
    friend class PrintExportCommands;
    friend class UpdateCommands;
    std::unique_ptr<MainMenus> m_menus;
    std::unique_ptr<EditCommands> m_edit;
    std::unique_ptr<PrintExportCommands> m_printExport;
    std::unique_ptr<PoolCommands> m_pools;
    std::unique_ptr<BettingCommands> m_betting;
    std::unique_ptr<UpdateCommands> m_updates;
};

// Shows the main window as the start-up does.
void showMainWindow(Tvantrix_principal& window);

} // namespace vtx::gui
