#pragma once

// A row of controls that wraps onto the next line when the tab is narrower than the row, instead of
// making the tab scroll sideways. On a wide tab it reads like a horizontal box: items left to
// right, and a stretch (addStretch) pushes what follows it to the line's right end.

#include <QLayout>
#include <QList>

namespace vtx::gui {

class FlowRow : public QLayout {
public:
    explicit FlowRow(QWidget* parent = nullptr);
    ~FlowRow() override;

    void addStretch();
    void addItem(QLayoutItem* item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    // Lays the items out in `rect` (placing them when `apply`); the height used.
    int arrange(const QRect& rect, bool apply) const;
    int gap() const;

    QList<QLayoutItem*> m_items;
};

} // namespace vtx::gui
