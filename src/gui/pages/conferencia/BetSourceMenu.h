#pragma once
// Where the checking and simulation pages take their bets from: a text file, or a copy of another
// module's editor. The button's drop-down menu offers "Arquivo de Texto" and the producing modules;
// the chosen source is named in the page's source field (the file path or the module's tag) and its
// lines are copied into the page's editor.

#include <QObject>
#include <QString>
#include <QStringList>

class QComboBox;
class QLineEdit;
class QMenu;
class QToolButton;
class QWidget;

namespace vtx::gui {

class BetEditor;

struct BetSourceModule {
    QString menuText; // "Combinações"
    QString tag; // "[Combinacoes]"
    QString editorName; // "comb_memo"
    bool checked; // one of the sources whose copy is compared with the module before a run
};

class BetSourceMenu : public QObject {
    Q_OBJECT
public:
    // `selector` is the consuming page's game selector: a module import selects the module's game
    // on it (running the page's game-change handler) before the lines are copied.
    BetSourceMenu(
        QWidget* page, QToolButton* button, QLineEdit* sourceField, BetEditor* memo, QComboBox* selector);

    static const QList<BetSourceModule>& modules();
    static const BetSourceModule* moduleOfTag(const QString& tag);

    // "Arquivo de Texto": a .txt file is loaded into the editor and its path becomes the source.
    // False when the dialog was cancelled or the file could not be read.
    bool importTextFile();
    // A producing module: its game is selected and its editor's lines copied. False when the module's
    // editor is not found or is empty.
    bool importModule(const QString& tag);

    // The source field names a text file ("...txt", any case).
    bool isTextFile() const;
    // The bets: the editor's lines for a text file, the module's current lines for a tag (the
    // copy when the module cannot be reached). Once the page wrote its report into the editor, the
    // lines as imported stand in for the editor, so a second run checks bets, not the report.
    QStringList bets() const;
    // True when the copy no longer matches its module: the module's game differs from the page's,
    // or the numbers of its first line or its line count differ from the copy's (a count of 0 on
    // the module's side is not compared). A file never differs. The copy is compared as imported,
    // not as the editor shows it after a report.
    bool sourceChanged() const;
    // The page replaced the editor's bets by its report.
    void setReportShown() { m_reportShown = true; }

    // The editor of another module of the window, by object name; null when absent.
    BetEditor* findEditor(const QString& editorName) const;

Q_SIGNALS:
    // After a source was chosen and the editor filled.
    void imported();

private:
    void refreshMenu();

    QWidget* m_page;
    QToolButton* m_button;
    QLineEdit* m_field;
    BetEditor* m_memo;
    QComboBox* m_selector;
    QMenu* m_menu;
    QString m_lastFolder;
    QStringList m_imported; // the lines as imported
    bool m_reportShown = false;
};

} // namespace vtx::gui
