#pragma once
// Copying the bets of a producing module (or of a text file) into the editor of a consuming page
// (Filtros, Conferência, Simulações, Imprimir Cartões), and the check that such a copy still matches
// its source. The consumer describes itself with a ImportConsumer; the producing pages are found
// through a lookup by page index (the main window's pages in production, a test's pages otherwise).

#include <QList>
#include <QString>
#include <functional>
#include <string_view>

class QComboBox;
class QMenu;
class QWidget;

namespace vtx::gui {

class BetEditor;
class ModulePage;

// Sources as `origem_importacao` numbers them.
enum ImportSource : int {
    ImportTexto = 0,
    ImportCombinacoes = 1,
    ImportAleatorios = 2,
    ImportAleatoriosPre = 3,
    ImportAleatoriosLinha = 4,
    ImportMatrizes = 5,
    ImportFiltros = 6,
    ImportMeusJogos = 7,
    ImportJogoDeColunas = 8,
    ImportSuperSete = 9,
    ImportFechamentos = 10,
    ImportMilionaria = 11,
};

struct ImportSourceEntry {
    int source;
    QString caption; // menu item
    QString tag; // source label after the import; empty for the text file
    std::string_view moduleKey; // producing module; empty for the text file
};

struct ImportConsumer {
    QWidget* owner = nullptr; // the consuming page
    std::string_view moduleKey; // "filtros", "conferencia", "simulacoes", "impressao_cartoes"
    BetEditor* editor = nullptr;
    QComboBox* selector = nullptr; // set to the source's game, with its change handler running
    std::function<void(const QString&)> setSourceLabel;
    // After the lines arrived (the print page sets its range to 1..lines); may be empty.
    std::function<void(int lines)> afterImport;
    // Before anything else (the Filtros counters are reset by every import); may be empty.
    std::function<void()> beforeImport;
};

class ModuleImport {
public:
    ModuleImport() = delete;

    using PageLookup = std::function<ModulePage*(int pageIndex)>;

    // The menu items in menu order ("Arquivo de Texto" first).
    static const QList<ImportSourceEntry>& entries();
    static QString sourceTag(int source);
    // The source whose tag the label is; -1 for a file path or anything else.
    static int sourceOfTag(const QString& label);

    // The pages of the main window that holds `widget`; answers null when there is none.
    static PageLookup mainWindowPages(const QWidget* widget);

    // True while an import is under way (selecting "Personalizado" then opens no custom-game window).
    static bool importando();

    // Fills a drop-down menu with the source items; each is enabled, when the menu opens, only when
    // its module's editor holds text ("Filtros" never on the Filtros page).
    static void fillMenu(QMenu* menu, const ImportConsumer& consumer, const PageLookup& pages);
    static bool sourceAvailable(int source, const ImportConsumer& consumer, const PageLookup& pages);

    // The import. False when refused or cancelled (nothing changed then).
    static bool ImportInto(int source, const ImportConsumer& consumer, const PageLookup& pages);
    // Loads a text file as exactly its bet lines (no empty tail line) into the consumer's editor.
    static bool importFile(const QString& path, const ImportConsumer& consumer);

    // True when the label names one of the first eight sources and that module's game differs from
    // the consumer's (compared by game, both known), its first line's number count (when not 0) or
    // its line count (when not 0) differs from the consumer's. A file path never differs.
    static bool CheckSource(const QString& label, const QString& consumerGame, int consumerNumbers,
        int consumerLines, const PageLookup& pages);
    // CheckSource and, when it differs, the "Arquivo de origem diferente" notice. True when it differs.
    static bool checkSourceAndWarn(QWidget* owner, const QString& label, const QString& consumerGame,
        int consumerNumbers, int consumerLines, const PageLookup& pages);

    // Numbers in the numbers part (before any "|") of an editor's first line.
    static int numbersOfFirstLine(const BetEditor* editor);
};

} // namespace vtx::gui
