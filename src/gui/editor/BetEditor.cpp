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

    connect(this, &QsciScintilla::linesChanged, this, &BetEditor::updateMarginWidth);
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
    const std::string copy(utf8); // Scintilla needs a terminated string
    SendScintilla(SCI_SETTEXT, copy.c_str());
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
    setWrapMode(on ? WrapCharacter : WrapNone);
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
