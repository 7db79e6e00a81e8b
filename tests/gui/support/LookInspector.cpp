/*
 * Checks a shown top-level window for layout and text problems and returns them as readable lines,
 * and saves screenshots on request. inspect() first measures the window's frame and minimum size
 * against m_available, then walks every visible, non-empty child that belongs to the same window.
 * For each child it checks that the widget lies inside the window, unless it sits in a scroll
 * viewport, and runs the checks for its class: text for mis-decoded accents or Qt's English
 * captions, needed text size against the room the widget has, drawn arrows and the look of
 * disabled icons. All checks append to one list, which inspect() prefixes with where and clears of
 * duplicates. shoot() writes a PNG only when VTX_SHOTS_DIR is set.
 */
#include "LookInspector.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QPainter>
#include <QToolBar>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

namespace vtxtest {

namespace {

// Qt's own English captions that a Portuguese program must never show.
const QStringList& englishDefaults()
{
    // These are compared with plain(text), so "&Cancel" or " Yes " match as well; only whole
    // captions count, not words inside a longer text.
    static const QStringList words = { QStringLiteral("Cancel"), QStringLiteral("Yes"), QStringLiteral("No"),
        QStringLiteral("Close"), QStringLiteral("Apply"), QStringLiteral("Save"), QStringLiteral("Open"),
        QStringLiteral("Look in:"), QStringLiteral("File name:"), QStringLiteral("Files of type:"),
        QStringLiteral("Undo"), QStringLiteral("Redo"), QStringLiteral("Cut"), QStringLiteral("Copy"),
        QStringLiteral("Paste"), QStringLiteral("Delete"), QStringLiteral("Select All"), QStringLiteral("Print"),
        QStringLiteral("Page Setup"), QStringLiteral("Options"), QStringLiteral("Help"), QStringLiteral("Reset"),
        QStringLiteral("Restore Defaults"), QStringLiteral("Discard"), QStringLiteral("Abort"),
        QStringLiteral("Retry"), QStringLiteral("Ignore"), QStringLiteral("Detail view"),
        QStringLiteral("List view"), QStringLiteral("Back"), QStringLiteral("Forward"), QStringLiteral("Parent Directory"),
        QStringLiteral("Create New Folder"), QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"),
        QStringLiteral("Date Modified"), QStringLiteral("Printer"), QStringLiteral("Properties"),
        QStringLiteral("Copies"), QStringLiteral("Orientation"), QStringLiteral("Portrait"),
        QStringLiteral("Landscape"), QStringLiteral("Margins"), QStringLiteral("Paper") };
    return words;
}

// Every '&' is removed, including a doubled "&&" that Qt shows as one '&', and surrounding spaces
// are trimmed.
QString plain(const QString& text)
{
    QString t = text;
    t.remove(QLatin1Char('&'));
    return t.trimmed();
}

QString describe(const QWidget* w)
{
    QString name = w->objectName();
    if (name.isEmpty()) {
        // An unnamed widget is shown by its nearest named ancestor, giving e.g. "QLabel (in
        // page)"; when no ancestor has a name the name part stays empty.
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (!p->objectName().isEmpty()) {
                name = QStringLiteral("(in %1)").arg(p->objectName());
                break;
            }
    }
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), name);
}

// Inside the viewport of a scrolling area a widget may lie beyond the window: the user scrolls to it.
bool scrolls(const QWidget* w, const QWidget* window)
{
    // Walks the ancestors below the window and asks whether any of them is the viewport of its
    // parent scroll area; one such viewport anywhere in the chain is enough.
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget()))
            if (area->viewport() == p)
                return true;
    return false;
}

int textWidth(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    // Multi-line text is as wide as its widest line, which is why each line is measured on its
    // own.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

void checkText(const QWidget* w, const QString& text, QStringList& faults)
{
    // U+00C3 and U+00C2 are the characters that UTF-8 accented letters start with when their bytes
    // are read as Latin-1, e.g. "ç" shows as "Ã§".
    if (text.contains(QChar(0x00C3)) || text.contains(QChar(0x00C2)))
        faults << QStringLiteral("%1: mis-decoded accents in \"%2\"").arg(describe(w), text.left(60));
    if (englishDefaults().contains(plain(text)))
        faults << QStringLiteral("%1: English text \"%2\"").arg(describe(w), plain(text));
}

void checkLabel(const QLabel* l, QStringList& faults)
{
    // Empty labels and labels showing a pixmap have no text to measure.
    if (l->text().isEmpty() || !l->pixmap().isNull())
        return;
    // contentsRect already excludes the frame; the label's margin is then removed from each side.
    const QRect cr = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    QString shown = l->text();
    // AutoText counts as rich when Qt::mightBeRichText says so, which is how QLabel itself decides
    // between the two.
    const bool rich = l->textFormat() == Qt::RichText
        || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
    if (l->wordWrap()) {
        // Wrapped text can only run short of height: heightForWidth at the current width is
        // compared with the height, with 2 px of slack, and labels with an Ignored vertical policy
        // are left out.
        if (l->heightForWidth(l->width()) > l->height() + 2 && l->sizePolicy().verticalPolicy() != QSizePolicy::Ignored)
            faults << QStringLiteral("%1: wrapped text needs %2 px of height, has %3 (\"%4\")")
                          .arg(describe(l))
                          .arg(l->heightForWidth(l->width()))
                          .arg(l->height())
                          .arg(l->text().left(40));
        return;
    }
    int need = 0;
    int needHeight = 0;
    if (rich) {
        // Rich text is laid out in a QTextDocument with the label's font and no document margin;
        // idealWidth is the width it needs without wrapping, and the plain text is kept for the
        // message.
        QTextDocument doc;
        doc.setDefaultFont(l->font());
        doc.setDocumentMargin(0);
        doc.setHtml(l->text());
        need = int(doc.idealWidth());
        needHeight = int(doc.size().height());
        shown = doc.toPlainText();
    } else {
        // A label that names a box shows its mnemonic underlined, without the "&".
        need = textWidth(l->fontMetrics(), l->buddy() ? plain(l->text()) : l->text());
        // The height is font height times the number of lines: text with two '\n' needs three line
        // heights.
        needHeight = l->fontMetrics().height() * int(l->text().count(QLatin1Char('\n')) + 1);
    }
    // Width is checked first, with 1 px of slack; height, with 3 px of slack, is only checked when
    // the width fits, so a label gets at most one line.
    if (need > cr.width() + 1)
        faults << QStringLiteral("%1: text needs %2 px, has %3 (\"%4\")")
                      .arg(describe(l))
                      .arg(need)
                      .arg(cr.width())
                      .arg(shown.left(40));
    else if (needHeight > cr.height() + 3)
        faults << QStringLiteral("%1: text needs %2 px of height, has %3 (\"%4\")")
                      .arg(describe(l))
                      .arg(needHeight)
                      .arg(cr.height())
                      .arg(shown.left(40));
}

void checkPushButton(const QPushButton* b, QStringList& faults)
{
    if (b->text().isEmpty())
        return;
    // The style option is filled as the button fills it to paint itself, so SE_PushButtonContents
    // is the room the current style leaves for caption and icon.
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    opt.features = b->isDefault() ? QStyleOptionButton::DefaultButton : QStyleOptionButton::None;
    if (b->isFlat())
        opt.features |= QStyleOptionButton::Flat;
    const QRect contents = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
    int need = textWidth(b->fontMetrics(), plain(b->text()));
    if (!b->icon().isNull())
        need += b->iconSize().width() + 4;
    const int needHeight = b->fontMetrics().height() * int(b->text().count(QLatin1Char('\n')) + 1);
    if (need > contents.width() + 1 || needHeight > contents.height() + 3)
        faults << QStringLiteral("%1: caption \"%2\" needs %3x%4 px, has %5x%6")
                      .arg(describe(b), plain(b->text()))
                      .arg(need)
                      .arg(needHeight)
                      .arg(contents.width())
                      .arg(contents.height());
}

void checkHintFits(const QWidget* w, const QString& text, QStringList& faults)
{
    if (text.isEmpty())
        return;
    // For check boxes and radio buttons sizeHint already includes the indicator and its spacing,
    // so comparing it with the real size covers caption and box together.
    const QSize hint = w->sizeHint();
    if (hint.width() > w->width() + 1 || hint.height() > w->height() + 2)
        faults << QStringLiteral("%1: \"%2\" needs %3x%4 px, has %5x%6")
                      .arg(describe(w), plain(text))
                      .arg(hint.width())
                      .arg(hint.height())
                      .arg(w->width())
                      .arg(w->height());
}

void checkTabs(const QTabBar* bar, QStringList& faults)
{
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const QString text = plain(bar->tabText(i));
        const int need = bar->fontMetrics().horizontalAdvance(text);
        // 8 px of the tab rect are left for the tab's own padding; hidden tabs are skipped.
        if (need > bar->tabRect(i).width() - 8)
            faults << QStringLiteral("%1: tab \"%2\" needs %3 px, has %4")
                          .arg(describe(bar), text)
                          .arg(need)
                          .arg(bar->tabRect(i).width());
    }
}

void checkHeader(const QHeaderView* h, QStringList& faults)
{
    const QAbstractItemModel* m = h->model();
    if (!m)
        return;
    // Horizontal headers have one section per column, vertical ones one per row.
    const int n = h->orientation() == Qt::Horizontal ? m->columnCount() : m->rowCount();
    for (int s = 0; s < n; ++s) {
        if (h->isSectionHidden(s))
            continue;
        const QString text = m->headerData(s, h->orientation(), Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        const QFontMetrics fm(h->font());
        if (h->orientation() == Qt::Horizontal) {
            // Each horizontal section is compared with its own size; vertical sections all share
            // the header's width. Both get 6 px of padding.
            if (textWidth(fm, text) + 6 > h->sectionSize(s))
                faults << QStringLiteral("%1: header \"%2\" needs %3 px, has %4")
                              .arg(describe(h), text.simplified())
                              .arg(textWidth(fm, text) + 6)
                              .arg(h->sectionSize(s));
        } else if (textWidth(fm, text) + 6 > h->width()) {
            faults << QStringLiteral("%1: row header \"%2\" needs %3 px, has %4")
                          .arg(describe(h), text)
                          .arg(textWidth(fm, text) + 6)
                          .arg(h->width());
        }
    }
}

// A drawn arrow leaves pixels well apart from the box's own background (the commonest colour of
// its sub-control); a faint arrow of a step that is off still counts.
bool drawsSomething(const QImage& image, const QRect& area)
{
    // The box's own border runs along the sub-control's edge: only its inside is looked at.
    const QRect r = area.adjusted(2, 2, -2, -2).intersected(image.rect());
    // Less than 3×3 pixels left after trimming the border is too small to judge, and counts as
    // nothing drawn.
    if (r.width() < 3 || r.height() < 3)
        return false;
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y)];
    // The most frequent pixel colour in the area is taken as the background the arrow is drawn on.
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    // Pixels more than 40 away from the background's lightness (0–255) are marked, and 4 marked
    // pixels are enough, so a faint arrow still counts.
    const int bg = QColor(common).lightness();
    int marked = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (std::abs(QColor(image.pixel(x, y)).lightness() - bg) > 40)
                ++marked;
    return marked >= 4;
}

void checkComboArrow(QComboBox* c, QStringList& faults)
{
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = c->isEditable();
    opt.subControls = QStyle::SC_All;
    // The arrow's rect comes from the style for this combo's option, and the combo's own grabbed
    // image is searched there; the current text must also fit the edit field's width.
    const QRect arrow = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, c);
    const QImage image = c->grab().toImage();
    if (!drawsSomething(image, arrow))
        faults << QStringLiteral("%1: no visible drop-down arrow").arg(describe(c));
    const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const int need = c->fontMetrics().horizontalAdvance(c->currentText());
    if (need > field.width() + 1)
        faults << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(describe(c), c->currentText()).arg(need).arg(field.width());
}

void checkSpinArrows(QAbstractSpinBox* s, QStringList& faults)
{
    if (s->buttonSymbols() == QAbstractSpinBox::NoButtons)
        return;
    QStyleOptionSpinBox opt;
    opt.initFrom(s);
    opt.buttonSymbols = s->buttonSymbols();
    opt.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    // Both steps are marked as enabled so that the style returns both rects even when the value
    // sits at a limit; an arrow drawn faint in the grab still passes drawsSomething.
    opt.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QImage image = s->grab().toImage();
    const QRect up = s->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxUp, s);
    const QRect down = s->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxDown, s);
    if (!drawsSomething(image, up) || !drawsSomething(image, down))
        faults << QStringLiteral("%1: no visible step arrows").arg(describe(s));
    // The largest value must fit where the value is typed.
    if (auto* spin = qobject_cast<QSpinBox*>(s)) {
        const QRect field = s->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, s);
        // The maximum is formatted as the box shows it, with the group separators of its locale
        // when those are shown, then given the prefix and suffix; 4 px are added for padding.
        const QString value = spin->isGroupSeparatorShown() ? spin->locale().toString(spin->maximum())
                                                            : QString::number(spin->maximum());
        const QString widest = spin->prefix() + value + spin->suffix();
        const int need = s->fontMetrics().horizontalAdvance(widest) + 4;
        if (need > field.width() + 1)
            faults << QStringLiteral("%1: value \"%2\" needs %3 px, has %4")
                          .arg(describe(s), widest)
                          .arg(need)
                          .arg(field.width());
    }
}

// Ink of an icon: how much dark, opaque paint it puts down.
double ink(const QImage& image)
{
    double total = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Each pixel adds alpha × (1 − lightness): an opaque black pixel adds 1, a white or
            // fully transparent one adds 0.
            const QColor c = image.pixelColor(x, y);
            total += c.alphaF() * (1.0 - c.lightnessF());
        }
    return total;
}

// A tool bar button whose action is off must look off: its icon lighter than when on.
void checkDisabledIcon(const QToolButton* t, QStringList& faults)
{
    // Only disabled buttons that have an icon and sit directly on a QToolBar are checked.
    if (t->isEnabled() || t->icon().isNull() || !qobject_cast<QToolBar*>(t->parentWidget()))
        return;
    const QImage on = t->icon().pixmap(t->iconSize(), QIcon::Normal).toImage();
    const QImage off = t->icon().pixmap(t->iconSize(), QIcon::Disabled).toImage();
    // The disabled pixmap may carry at most 60% of the normal pixmap's ink: with a normal ink of
    // 100, a disabled ink of 70 is reported.
    if (ink(off) > 0.6 * ink(on))
        faults << QStringLiteral("%1: disabled, but drawn like an enabled button").arg(describe(t));
}

} // namespace

QStringList LookInspector::inspect(QWidget* window, const QString& where) const
{
    QStringList faults;
    // The frame geometry includes the title bar and borders, so the whole window is compared with
    // the available area.
    const QRect frame = window->frameGeometry();
    if (frame.width() > m_available.width() || frame.height() > m_available.height())
        faults << QStringLiteral("window %1x%2 larger than the screen's %3x%4")
                      .arg(frame.width())
                      .arg(frame.height())
                      .arg(m_available.width())
                      .arg(m_available.height());
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize());
    // The least size is the larger of minimumSizeHint and minimumSize, and 30 px of the screen's
    // height are kept back.
    if (least.width() > m_available.width() || least.height() > m_available.height() - 30)
        faults << QStringLiteral("window needs at least %1x%2, the screen offers %3x%4")
                      .arg(least.width())
                      .arg(least.height())
                      .arg(m_available.width())
                      .arg(m_available.height() - 30);
    checkText(window, window->windowTitle(), faults);

    // The window's own rect grown by 1 px on every side, as tolerance for children placed right on
    // the edge.
    const QRect inside = window->rect().adjusted(-1, -1, 1, 1);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Hidden widgets, widgets that belong to another top-level window and menus are skipped,
        // and so are widgets of zero width or height.
        if (!w->isVisible() || w->window() != window || qobject_cast<QMenu*>(w))
            continue;
        if (w->width() <= 0 || w->height() <= 0)
            continue;
        if (!scrolls(w, window)) {
            const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
            if (!inside.contains(r))
                faults << QStringLiteral("%1 lies outside its window (%2,%3 %4x%5 in %6x%7)")
                              .arg(describe(w))
                              .arg(r.x())
                              .arg(r.y())
                              .arg(r.width())
                              .arg(r.height())
                              .arg(window->width())
                              .arg(window->height());
        }
        // Only the first branch whose qobject_cast succeeds runs for a widget, so each widget gets
        // the checks of one class only.
        if (auto* l = qobject_cast<QLabel*>(w)) {
            checkText(w, l->text(), faults);
            checkLabel(l, faults);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            checkText(w, b->text(), faults);
            checkPushButton(b, faults);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            const QString text = static_cast<QAbstractButton*>(w)->text();
            checkText(w, text, faults);
            checkHintFits(w, text, faults);
        } else if (auto* t = qobject_cast<QToolButton*>(w)) {
            checkText(w, t->text(), faults);
            checkDisabledIcon(t, faults);
            // Text is only measured on buttons that show text and have no icon; 4 px are added for
            // padding and no slack is given.
            if (t->toolButtonStyle() != Qt::ToolButtonIconOnly && !t->text().isEmpty() && t->icon().isNull()) {
                const int need = textWidth(t->fontMetrics(), plain(t->text())) + 4;
                const int needHeight = t->fontMetrics().height() * int(t->text().count(QLatin1Char('\n')) + 1);
                if (need > t->width() || needHeight > t->height())
                    faults << QStringLiteral("%1: caption \"%2\" needs %3x%4 px, has %5x%6")
                                  .arg(describe(t), plain(t->text()))
                                  .arg(need)
                                  .arg(needHeight)
                                  .arg(t->width())
                                  .arg(t->height());
            }
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            checkText(w, g->title(), faults);
            // 20 px on top of the title's width leave room for the group box's frame around the
            // title.
            const int need = g->fontMetrics().horizontalAdvance(plain(g->title())) + 20;
            if (!g->title().isEmpty() && need > g->width())
                faults << QStringLiteral("%1: title \"%2\" needs %3 px, has %4")
                              .arg(describe(g), plain(g->title()))
                              .arg(need)
                              .arg(g->width());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                checkText(w, bar->tabText(i), faults);
            checkTabs(bar, faults);
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            // Qt's file dialog sizes its own columns; the user widens them.
            if (!qobject_cast<QFileDialog*>(window))
                checkHeader(h, faults);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < c->count(); ++i)
                checkText(w, c->itemText(i), faults);
            checkComboArrow(c, faults);
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) {
            checkSpinArrows(s, faults);
        }
    }
    for (QString& f : faults)
        f.prepend(where + QStringLiteral(": "));
    // where is prefixed before duplicates are removed, so identical lines coming from several
    // widgets appear only once.
    faults.removeDuplicates();
    return faults;
}

void LookInspector::shoot(QWidget* window, const QString& name)
{
    // With VTX_SHOTS_DIR unset or empty nothing is written at all.
    const QString dir = qEnvironmentVariable("VTX_SHOTS_DIR");
    if (dir.isEmpty())
        return;
    // mkpath also creates any missing parent folders.
    QDir().mkpath(dir);
    QString file = name;
    // Slashes and spaces become underscores so that the name stays one file inside that folder:
    // "main/Tab one" is saved as "main_Tab_one.png".
    file.replace(QLatin1Char('/'), QLatin1Char('_'));
    file.replace(QLatin1Char(' '), QLatin1Char('_'));
    window->grab().save(QDir(dir).filePath(file + QStringLiteral(".png")));
}

} // namespace vtxtest
