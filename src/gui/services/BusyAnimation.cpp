#include "gui/services/BusyAnimation.h"

#include <QPainter>
#include <QtMath>

namespace vtx::gui {

namespace {
constexpr int kFrames = 24;
}

BusyAnimation::BusyAnimation(int kind, QWidget* parent)
    : QWidget(parent)
{
    setKind(kind);
    setFixedSize(sizeHint());
    m_timer.setInterval(60);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_frame = (m_frame + 1) % kFrames;
        update();
    });
}

void BusyAnimation::setKind(int kind)
{
    m_kind = (kind >= 0 && kind <= 4) ? kind : 0;
    update();
}

void BusyAnimation::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void BusyAnimation::start()
{
    m_timer.start();
}

void BusyAnimation::stop()
{
    m_timer.stop();
}

void BusyAnimation::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(4, 4, -4, -4);
    const QPointF centre = box.center();
    const qreal radius = box.width() / 2;
    const qreal phase = qreal(m_frame) / kFrames;

    switch (m_kind) {
    case 0: { // blocks lighting up one after the other around a 3x3 square
        static constexpr int order[8][2]
            = { { 0, 0 }, { 1, 0 }, { 2, 0 }, { 2, 1 }, { 2, 2 }, { 1, 2 }, { 0, 2 }, { 0, 1 } };
        const qreal cell = box.width() / 3;
        const int lit = m_frame % 8;
        for (int i = 0; i < 8; ++i) {
            QColor c = m_color;
            c.setAlphaF(i == lit ? 1.0 : 0.25);
            p.fillRect(QRectF(box.left() + order[i][0] * cell + 1, box.top() + order[i][1] * cell + 1,
                           cell - 2, cell - 2),
                c);
        }
        break;
    }
    case 1: // ripple: two circles growing and fading
        for (int i = 0; i < 2; ++i) {
            const qreal t = std::fmod(phase + i * 0.5, 1.0);
            QColor c = m_color;
            c.setAlphaF(1.0 - t);
            p.setPen(QPen(c, 3));
            p.drawEllipse(centre, radius * t, radius * t);
        }
        break;
    case 2: { // search: a lens circling
        const qreal a = phase * 2 * M_PI;
        const QPointF lens = centre + QPointF(std::cos(a), std::sin(a)) * radius * 0.3;
        p.setPen(QPen(m_color, 3));
        p.drawEllipse(lens, radius * 0.4, radius * 0.4);
        p.drawLine(lens + QPointF(radius * 0.28, radius * 0.28), lens + QPointF(radius * 0.6, radius * 0.6));
        break;
    }
    case 3: // ellipsis: three dots pulsing in turn
        for (int i = 0; i < 3; ++i) {
            QColor c = m_color;
            c.setAlphaF((m_frame / 8) % 3 == i ? 1.0 : 0.3);
            p.setPen(Qt::NoPen);
            p.setBrush(c);
            p.drawEllipse(
                QPointF(box.left() + box.width() * (i + 0.5) / 3, centre.y()), radius * 0.18, radius * 0.18);
        }
        break;
    default: { // gear: spokes turning
        p.translate(centre);
        p.rotate(phase * 360);
        for (int i = 0; i < 12; ++i) {
            QColor c = m_color;
            c.setAlphaF(0.2 + 0.8 * i / 11.0);
            p.setPen(QPen(c, 4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(0, -radius * 0.45), QPointF(0, -radius));
            p.rotate(30);
        }
        break;
    }
    }
}

} // namespace vtx::gui
