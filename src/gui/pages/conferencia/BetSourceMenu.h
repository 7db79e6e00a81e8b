#pragma once
// Where the checking and simulation pages take their bets from, on top of the shared module import:
// the button's drop-down menu offers "Arquivo de Texto" and the producing modules, the chosen source
// is named in the page's source field (the file path or the module's tag) and its lines are copied
// into the page's editor. What the page adds is a copy of the lines as imported: once the page wrote
// its report into the editor, that copy stands in for the editor, so a second run checks bets, not the
// report, and the source check compares the bets, not the report.

#include "gui/services/ModuleImport.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QLineEdit;
class QToolButton;
class QWidget;

namespace vtx::gui {

class BetEditor;

class BetSourceMenu : public QObject {
    Q_OBJECT
public:
    // `moduleKey` names the consuming page ("conferencia", "simulacoes"); `selector` is its game
    // selector: a module import selects the module's game on it (running the page's game-change
    // handler) before the lines are copied.
    BetSourceMenu(QWidget* page, std::string_view moduleKey, QToolButton* button, QLineEdit* sourceField,
        BetEditor* memo, QComboBox* selector);

    // The producing pages; the main window's by default. Tests put their own.
    void setPageLookup(ModuleImport::PageLookup pages) { m_pages = std::move(pages); }

    // "Arquivo de Texto": the file dialog, then the file's bet lines into the editor.
    bool importTextFile();
    // A producing module by its tag ("[Combinacoes]"). False when refused, unknown or empty.
    bool importModule(const QString& tag);

    // The source field names a text file ("...txt", any case).
    bool isTextFile() const;
    // The bets: the editor's lines, or the lines as imported once the editor shows a report.
    QStringList bets() const;
    // The source check before a run, with the bets as imported when a report is shown. True when it
    // differs (and the "Arquivo de origem diferente" notice was shown).
    bool sourceChanged() const;
    // The page replaced the editor's bets by its report.
    void setReportShown() { m_reportShown = true; }
    // Another game was chosen: the copy of the old game's bets is gone with its source.
    void forget();

Q_SIGNALS:
    // After a source was chosen and the editor filled.
    void imported();

private:
    ImportConsumer consumer();
    // The producing module's lines now, when the source is a module; nullopt otherwise.
    std::optional<QStringList> moduleLines() const;

    QWidget* m_page;
    std::string_view m_moduleKey;
    QLineEdit* m_field;
    BetEditor* m_memo;
    QComboBox* m_selector;
    ModuleImport::PageLookup m_pages;
    QStringList m_imported; // the lines as imported
    bool m_reportShown = false;
};

} // namespace vtx::gui
