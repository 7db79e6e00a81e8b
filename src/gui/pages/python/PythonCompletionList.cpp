#include "gui/pages/python/PythonCompletionList.h"

// QScintilla's headers use the bare signals/slots keywords, which this project switches off.
#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vtx::gui {

namespace {

bool delimiter(QChar c)
{
    return QStringLiteral("()[]. \t\r\n").contains(c);
}

} // namespace

QList<PythonFunction> PythonCompletionList::parse(const QString& fileText)
{
    QList<PythonFunction> out;
    for (const QString& line : fileText.split(QLatin1Char('\n'))) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() < 3 || f[0].trimmed().isEmpty())
            continue;
        out.append({ f[0].trimmed(), f[1].trimmed(), f[2].trimmed() });
    }
    return out;
}

PythonCompletionList::PythonCompletionList(QsciScintilla* editor, QList<PythonFunction> functions)
    : QFrame(editor)
    , m_editor(editor)
    , m_functions(std::move(functions))
{
    setObjectName(QStringLiteral("SynCompProposalPython"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    m_title = new QLabel(QStringLiteral("Funções Pacote VTX"), this);
    m_title->setObjectName(QStringLiteral("LblTitulo"));
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);
    m_title->setContentsMargins(4, 2, 4, 2);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("LstFuncoes"));
    m_list->setColumnCount(4);
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setIndentation(0);
    m_list->setUniformRowHeights(true);
    m_list->setFocusPolicy(Qt::NoFocus);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_list->header()->setStretchLastSection(true);
    for (int i = 0; i < m_functions.size(); ++i) {
        const PythonFunction& f = m_functions.at(i);
        auto* item = new QTreeWidgetItem(m_list, { QStringLiteral("function"), f.name, f.text,
                                                     QStringLiteral(" from vtx import ") + f.module });
        item->setData(0, Qt::UserRole, i);
        QFont name = item->font(1);
        name.setBold(true);
        item->setFont(1, name);
        item->setForeground(3, QColor(0x00, 0x80, 0x00));
        item->setForeground(0, QColor(0x00, 0x00, 0x80));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(m_title);
    layout->addWidget(m_list);
    const int rowHeight = QFontMetrics(m_list->font()).height() + 4;
    resize(kWidth, m_title->sizeHint().height() + rowHeight * kVisibleLines + 6);
    hide();

    connect(m_list, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        escolher(m_list->indexOfTopLevelItem(item));
    });
    m_editor->installEventFilter(this);
    // A click elsewhere in the text closes the list.
    connect(m_editor, &QsciScintilla::selectionChanged, this, [this] {
        if (m_editor->hasSelectedText())
            hide();
    });
}

QString PythonCompletionList::palavra() const
{
    int line = 0;
    int column = 0;
    m_editor->getCursorPosition(&line, &column);
    const QString text = m_editor->text(line).left(column);
    int start = int(text.size());
    while (start > 0 && !delimiter(text.at(start - 1)))
        --start;
    return text.mid(start);
}

void PythonCompletionList::filtrar()
{
    const QString word = palavra();
    QTreeWidgetItem* first = nullptr;
    for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_list->topLevelItem(i);
        const bool match = item->text(1).startsWith(word, Qt::CaseInsensitive);
        item->setHidden(!match);
        if (match && !first)
            first = item;
    }
    if (!first) {
        hide();
        return;
    }
    if (!m_list->currentItem() || m_list->currentItem()->isHidden())
        m_list->setCurrentItem(first);
}

bool PythonCompletionList::abrir()
{
    if (m_functions.isEmpty())
        return false;
    m_list->setCurrentItem(nullptr);
    show();
    filtrar();
    if (!isVisible())
        return false;
    // Just below the caret, kept inside the editor.
    const long pos = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const int x = int(m_editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos));
    const int y = int(m_editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos))
        + int(m_editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL, 0L));
    const QPoint at = m_editor->viewport()->mapTo(m_editor, QPoint(x, y));
    move(std::max(0, std::min(at.x(), m_editor->width() - width())), std::max(0, std::min(at.y(), m_editor->height() - height())));
    raise();
    return true;
}

void PythonCompletionList::escolher(int row)
{
    QTreeWidgetItem* item = row >= 0 ? m_list->topLevelItem(row) : m_list->currentItem();
    hide();
    if (!item)
        return;
    const PythonFunction& f = m_functions.at(item->data(0, Qt::UserRole).toInt());
    const int typed = int(palavra().size());
    int line = 0;
    int column = 0;
    m_editor->getCursorPosition(&line, &column);
    m_editor->beginUndoAction();
    if (typed > 0) {
        m_editor->setSelection(line, column - typed, line, column);
        m_editor->removeSelectedText();
    }
    m_editor->insert(f.module + QLatin1Char('.') + f.name + f.text);
    m_editor->endUndoAction();
    // The caret goes after the inserted text.
    const long pos = m_editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const QByteArray inserted = (f.module + QLatin1Char('.') + f.name + f.text).toUtf8();
    m_editor->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, pos + long(inserted.size()));
}

bool PythonCompletionList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_editor || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Space && (key->modifiers() & Qt::ControlModifier)) {
        abrir();
        return true;
    }
    if (isVisible()) {
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            escolher();
            return true;
        case Qt::Key_Escape:
            hide();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            QTreeWidgetItem* current = m_list->currentItem();
            const bool down = key->key() == Qt::Key_Down || key->key() == Qt::Key_PageDown;
            const int steps = key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown ? kVisibleLines : 1;
            for (int i = 0; i < steps && current; ++i) {
                QTreeWidgetItem* next = down ? m_list->itemBelow(current) : m_list->itemAbove(current);
                if (next)
                    current = next;
            }
            m_list->setCurrentItem(current);
            return true;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Home:
        case Qt::Key_End:
            hide();
            break;
        default:
            break;
        }
    }
    // The key reaches the editor after this filter: the word is read once it has been typed.
    if (isVisible())
        QTimer::singleShot(0, this, [this] {
            if (isVisible())
                filtrar();
        });
    if (key->text() == QStringLiteral(".")) {
        // The dot is typed first; the list opens on the word that follows it.
        QTimer::singleShot(0, this, [this] { abrir(); });
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace vtx::gui
