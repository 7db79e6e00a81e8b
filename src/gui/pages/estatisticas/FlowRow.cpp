/*
 * Lays out items left to right and wraps them onto further lines when the width runs out. The
 * items sit in m_items in the order they were added. A single routine, arrange, both measures the
 * height (heightForWidth) and places the items (setGeometry), so the height Qt reserves is the
 * height the applied layout uses. Spacers from addStretch split the spare width of their own line.
 * The same gap separates items on a line and the lines themselves.
 */
#include "gui/pages/estatisticas/FlowRow.h"

#include <QSpacerItem>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace vtx::gui {

FlowRow::FlowRow(QWidget* parent)
    : QLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowRow::~FlowRow()
{
    // The layout owns its items: takeAt hands each one back until the list is empty, then returns
    // null and the loop stops.
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowRow::addStretch()
{
    addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void FlowRow::addItem(QLayoutItem* item)
{
    m_items.append(item);
    // Invalidating makes the parent ask again for the size hint and height-for-width once an item
    // is added or taken.
    invalidate();
}

QLayoutItem* FlowRow::itemAt(int index) const
{
    // An index out of range gives null, which is how QLayout walks the items until it reaches the
    // end.
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QLayoutItem* FlowRow::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

int FlowRow::gap() const
{
    // A negative spacing means none was set, so the parent's style metric is used; without a
    // parent widget the gap falls back to 6 pixels.
    if (spacing() >= 0)
        return spacing();
    const QWidget* owner = parentWidget();
    return owner ? owner->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, owner) : 6;
}

int FlowRow::heightForWidth(int width) const
{
    // Measures only: with apply false no item moves, and the rect's zero height is never read.
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowRow::minimumSize() const
{
    // Wrapping lets each item stand on a line alone, so the minimum is the largest single
    // non-empty item, not the sum.
    QSize size;
    for (const QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

// As wide as all items on one line, as a horizontal box would ask.
QSize FlowRow::sizeHint() const
{
    int width = 0;
    int height = 0;
    int shown = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        width += item->sizeHint().width();
        height = std::max(height, item->sizeHint().height());
        ++shown;
    }
    const QMargins m = contentsMargins();
    // For example, three items of 50, 60 and 70 pixels with a gap of 6 ask for 180 + 2 × 6 = 192
    // pixels plus the margins.
    return QSize(width + std::max(0, shown - 1) * gap() + m.left() + m.right(), height + m.top() + m.bottom());
}

void FlowRow::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowRow::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const int space = gap();
    const int lineGap = space;
    int y = area.y();
    int index = 0;
    const int n = int(m_items.size());
    while (index < n) {
        // The items of one line: as many as fit, at least one.
        QList<QLayoutItem*> line;
        int used = 0;
        int height = 0;
        int placed = 0;
        for (; index < n; ++index) {
            QLayoutItem* item = m_items[index];
            // A stretch takes no room of its own (and counts as empty for Qt).
            if (item->spacerItem()) {
                line.append(item);
                continue;
            }
            if (item->isEmpty())
                continue;
            // An item wider than the area is clipped to the area, so it fills a line by itself.
            const int w = std::min(item->sizeHint().width(), area.width());
            // The first item of a line is always taken, so the outer loop advances even when that
            // item overflows. With an area of 200 and a gap of 6, items of 90, 90 and 30 give 90,
            // then 186, then 222 > 200, so the third item wraps.
            const int add = placed == 0 ? w : used + space + w;
            if (placed > 0 && add > area.width())
                break;
            used = add;
            ++placed;
            line.append(item);
            height = std::max(height, item->sizeHint().height());
        }
        int stretches = 0;
        for (QLayoutItem* item : line)
            stretches += item->spacerItem() ? 1 : 0;
        // The spare width is shared by integer division: 31 spare pixels over two stretches give
        // 15 each, and the last pixel is lost.
        const int spare = std::max(0, area.width() - used);
        if (apply) {
            int x = area.x();
            bool first = true;
            for (QLayoutItem* item : line) {
                if (item->spacerItem()) {
                    x += stretches > 0 ? spare / stretches : 0;
                    continue;
                }
                if (!first)
                    x += space;
                first = false;
                const QSize hint = item->sizeHint();
                const int w = std::min(hint.width(), area.width());
                const bool tall = item->expandingDirections() & Qt::Vertical;
                // Items that expand vertically take the full line height; the rest keep their hint
                // height and are centred on the line.
                const int h = tall ? height : std::min(hint.height(), height);
                item->setGeometry(QRect(x, y + (height - h) / 2, w, h));
                x += w;
            }
        }
        // The line gap is added only when more items follow, so no gap is left after the last
        // line.
        y += height + (index < n ? lineGap : 0);
    }
    // With no items the result is only the top and bottom margins.
    return y - area.y() + contentsMargins().top() + contentsMargins().bottom();
}

} // namespace vtx::gui
