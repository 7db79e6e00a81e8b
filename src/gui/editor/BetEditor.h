#pragma once
// The bet editor of every page: one bet line per text line, line numbers in the margin, the line
// holding the cursor marked in yellow, undo, a modified mark and a word-wrap switch. Built on
// Scintilla so that a million lines load and scroll without per-line work on our side.

// QScintilla's headers use the bare signals/slots keywords, which this project switches off.
#if defined(QT_NO_KEYWORDS) && !defined(signals)
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots
#else
#include <Qsci/qsciscintilla.h>
#endif

#include <QStringList>
#include <string>
#include <string_view>

namespace vtx::gui {

class BetEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit BetEditor(QWidget* parent = nullptr);

    // The whole text; lines are separated by "\n" in what setText takes and by the editor's line
    // ends ("\r\n" by default) in what text() gives back.
    using QsciScintilla::setText;
    using QsciScintilla::text;
    // The same as UTF-8 bytes, without a round trip through QString (for engine input and output).
    std::string utf8Text() const;
    void setUtf8Text(std::string_view utf8);

    // Number of lines as the user sees them; an empty editor and a text ending in a line break
    // count no line for the empty tail.
    int lineCount() const;
    // Text of one line (0-based) without its line end.
    QString lineText(int line) const;
    // Every line without its line end; an empty trailing line is left out as in lineCount().
    QStringList lineList() const;

    // Display settings ("mostrarlinhas", "ativarmarcador"); repaints at once.
    void applyDisplaySettings(bool lineNumbers, bool marker);
    bool lineNumbersShown() const { return m_lineNumbers; }
    bool markerShown() const { return m_marker; }
    // Long lines wrap at the editor's edge; above kWrapLimit lines the editor does not wrap (wrapping
    // a million lines would keep the window busy for many seconds) until the text is short again.
    void setWordWrap(bool on);
    bool wordWrap() const { return m_wrapWanted; }
    static constexpr int kWrapLimit = 50'000;

    // Forgets the undo history (after loading a file the first undo must not empty the editor).
    void clearUndoHistory();

private:
    void updateMarginWidth();
    void applyWrap();

    bool m_lineNumbers = true;
    bool m_marker = true;
    int m_marginDigits = 0;
    bool m_wrapWanted = false;
};

} // namespace vtx::gui
