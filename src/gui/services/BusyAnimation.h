#pragma once
// The small looping animation of the progress window and the busy indicator. Five looks, by kind:
// 0 blocks, 1 ripple, 2 search, 3 ellipsis, 4 gear.

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace vtx::gui {

class BusyAnimation : public QWidget {
    Q_OBJECT
public:
    explicit BusyAnimation(int kind = 0, QWidget* parent = nullptr);

    void setKind(int kind);
    int kind() const { return m_kind; }
    void setColor(const QColor& color);
    void start();
    void stop();
    bool isRunning() const { return m_timer.isActive(); }

    QSize sizeHint() const override { return { 48, 48 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_kind = 0;
    int m_frame = 0;
    QColor m_color { 0x3b, 0x6e, 0xa5 };
    QTimer m_timer;
};

} // namespace vtx::gui
