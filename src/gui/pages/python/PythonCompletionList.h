#pragma once
// The completion list of the Python page, "Funções Pacote VTX": the functions of the program's "vtx"
// package with their signature and module. It opens on "." or Ctrl+Space, narrows to the entries
// whose name starts with the word being typed (a word ends at any of "()[]. "), and Tab, Enter or
// a click inserts module + "." + name + signature in place of that word.

#include <QFrame>
#include <QList>
#include <QString>

class QLabel;
class QTreeWidget;
class QsciScintilla;

namespace vtx::gui {

struct PythonFunction {
    QString name;
    QString text; // shown and inserted after the name, e.g. "(linha, ordenar=True)"
    QString module;
};

class PythonCompletionList : public QFrame {
    Q_OBJECT
public:
    static constexpr int kVisibleLines = 7;
    static constexpr int kWidth = 500;

    PythonCompletionList(QsciScintilla* editor, QList<PythonFunction> functions);

    // One entry per line: name | text | module (trimmed); lines without three fields are skipped.
    static QList<PythonFunction> parse(const QString& fileText);

    const QList<PythonFunction>& functions() const { return m_functions; }
    // Opens the list at the caret, narrowed to the word before it; false when nothing matches.
    bool abrir();
    // Inserts the chosen entry (the selected one when -1) and closes the list.
    void escolher(int row = -1);
    QTreeWidget* lista() const { return m_list; }
    // The word before the caret that the list narrows to.
    QString palavra() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void filtrar();

    QsciScintilla* m_editor;
    QList<PythonFunction> m_functions;
    QLabel* m_title;
    QTreeWidget* m_list;
};

} // namespace vtx::gui
