#include "gui/editor/BetEditor.h"

#include <QFontDatabase>

namespace vtx::gui {

namespace {
const QColor kMarkerYellow(0xff, 0xff, 0x80);
}

BetEditor::BetEditor(QWidget* parent)
    : QsciScintilla(parent)
{
    setUtf8(true);
    setEolMode(EolWindows);
    setWrapMode(WrapNone);
    setFolding(NoFoldStyle);
    setAutoIndent(false);
    setBraceMatching(NoBraceMatch);
    setAutoCompletionSource(AcsNone);
    // Plain text: no lexer, so nothing is styled per line.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(10);
    setFont(font);
    setMarginsFont(font);
    setMarginType(0, NumberMargin);
    setMarginsBackgroundColor(QColor(0xf0, 0xf0, 0xf0));
    setMarginsForegroundColor(QColor(0x80, 0x80, 0x80));
    for (int m = 1; m < 5; ++m)
        setMarginWidth(m, 0);
    setCaretLineBackgroundColor(kMarkerYellow);
    // The current line keeps its mark while focus is elsewhere, as a reading aid.
    SendScintilla(SCI_SETCARETLINEVISIBLEALWAYS, 1);
    // The horizontal bar appears only when a line is wider than the editor.
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);

    connect(this, &QsciScintilla::linesChanged, this, &BetEditor::updateMarginWidth);
    connect(this, &QsciScintilla::linesChanged, this, &BetEditor::applyWrap);
    applyDisplaySettings(true, true);
}

std::string BetEditor::utf8Text() const
{
    const long length = SendScintilla(SCI_GETLENGTH);
    // Scintilla hands out its own buffer (gap closed); copying it is one memcpy.
    const auto* data = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
    return data ? std::string(data, std::size_t(length)) : std::string();
}

void BetEditor::setUtf8Text(std::string_view utf8)
{
    // A million generated lines: the editor's change notices would convert the whole text for the
    // accessibility layer on the way (twice). They are held back while the text goes in, and the
    // editor's own signals are sent once afterwards.
    const long mask = SendScintilla(SCI_GETMODEVENTMASK);
    const int linesBefore = lines();
    SendScintilla(SCI_SETMODEVENTMASK, 0UL);
    if (wrapMode() != WrapNone)
        setWrapMode(WrapNone); // wrapped again below when the new text is short enough
    SendScintilla(SCI_BEGINUNDOACTION);
    SendScintilla(SCI_CLEARALL);
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.data());
    SendScintilla(SCI_ENDUNDOACTION);
    SendScintilla(SCI_SETMODEVENTMASK, static_cast<unsigned long>(mask));
    SendScintilla(SCI_GOTOPOS, 0UL);
    applyWrap();
    Q_EMIT textChanged();
    if (lines() != linesBefore)
        Q_EMIT linesChanged();
}

int BetEditor::lineCount() const
{
    const int n = lines();
    if (n > 0 && lineLength(n - 1) == 0)
        return n - 1;
    return n;
}

QString BetEditor::lineText(int line) const
{
    QString s = text(line);
    while (s.endsWith(QLatin1Char('\n')) || s.endsWith(QLatin1Char('\r')))
        s.chop(1);
    return s;
}

QStringList BetEditor::lineList() const
{
    QString all = text();
    all.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList list = all.split(QLatin1Char('\n'));
    if (!list.isEmpty() && list.last().isEmpty())
        list.removeLast();
    return list;
}

void BetEditor::applyDisplaySettings(bool lineNumbers, bool marker)
{
    m_lineNumbers = lineNumbers;
    m_marker = marker;
    setMarginLineNumbers(0, lineNumbers);
    m_marginDigits = 0;
    updateMarginWidth();
    setCaretLineVisible(marker);
    viewport()->update();
}

void BetEditor::setWordWrap(bool on)
{
    m_wrapWanted = on;
    applyWrap();
}

void BetEditor::applyWrap()
{
    const WrapMode mode = m_wrapWanted && lines() <= kWrapLimit ? WrapCharacter : WrapNone;
    if (mode != wrapMode())
        setWrapMode(mode);
}

void BetEditor::clearUndoHistory()
{
    SendScintilla(SCI_EMPTYUNDOBUFFER);
}

void BetEditor::updateMarginWidth()
{
    if (!m_lineNumbers) {
        setMarginWidth(0, 0);
        return;
    }
    int digits = 1;
    for (int n = lines(); n >= 10; n /= 10)
        ++digits;
    digits = std::max(digits, 3);
    if (digits == m_marginDigits)
        return;
    m_marginDigits = digits;
    setMarginWidth(0, QString(digits + 1, QLatin1Char('9')));
}

} // namespace vtx::gui
