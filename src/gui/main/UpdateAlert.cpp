#include "gui/main/UpdateAlert.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace vtx::gui {

UpdateAlert::UpdateAlert(Tone tone, const QString& text, QWidget* parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("alerta_atualizacao"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Atualização Vantrix Studio"));
    setProperty("tone", tone == Tone::Orange ? QStringLiteral("laranja") : QStringLiteral("verde"));
    setFrameShape(QFrame::StyledPanel);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(12, 8, 8, 12);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(windowTitle(), this);
    title->setObjectName(QStringLiteral("alerta_titulo"));
    auto* close = new QToolButton(this);
    close->setObjectName(QStringLiteral("alerta_fechar"));
    close->setText(QStringLiteral("✕"));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, &QWidget::close);
    head->addWidget(title, 1);
    head->addWidget(close);
    outer->addLayout(head);
    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("alerta_texto"));
    m_text->setWordWrap(false);
    outer->addWidget(m_text);
    const QString bg = tone == Tone::Orange ? QStringLiteral("#fff4e5") : QStringLiteral("#ecfdf3");
    const QString edge = tone == Tone::Orange ? QStringLiteral("#f97316") : QStringLiteral("#16a34a");
    setStyleSheet(
        QStringLiteral("#alerta_atualizacao{background:%1;border:1px solid %2;border-left:6px solid %2;}"
                       "#alerta_titulo{font-weight:bold;color:%2;}")
            .arg(bg, edge));
    QTimer::singleShot(kTimeoutMs, this, &QWidget::close);
}

QString UpdateAlert::text() const
{
    return m_text->text();
}

void UpdateAlert::popUp(QWidget* anchor)
{
    adjustSize();
    QScreen* screen = anchor ? anchor->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() - 16, area.bottom() - height() - 16);
    }
    show();
}

} // namespace vtx::gui
