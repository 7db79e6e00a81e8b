#include "gui/main/Tform_splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace vtx::gui {

Tform_splash::Tform_splash(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("form_splash"));
    setWindowTitle(QStringLiteral("Vantrix Studio 2.9"));
    setAttribute(Qt::WA_StyledBackground);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 10);
    lay->setSpacing(4);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("ImgSplash"));
    m_image->setPixmap(QIcon(QStringLiteral(":/icons/splash.svg")).pixmap(QSize(520, 260)));
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("LblVersaoPrograma"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LblStatus"));
    for (QLabel* l : { m_version, m_status })
        l->setContentsMargins(16, 0, 16, 0);
    lay->addWidget(m_image);
    lay->addWidget(m_version);
    lay->addWidget(m_status);
    setStyleSheet(QStringLiteral("#form_splash{background:white;border:1px solid #cbd5e1;}"
                                 "#LblVersaoPrograma{color:#475569;}"));
    adjustSize();
    if (QScreen* s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void Tform_splash::setStatus(const QString& text, const QColor& colour, bool bold)
{
    m_status->setText(text);
    m_status->setStyleSheet(
        QStringLiteral("color:%1;font-weight:%2;")
            .arg(colour.name(), bold ? QStringLiteral("bold") : QStringLiteral("normal")));
    m_status->repaint();
}

QString Tform_splash::status() const
{
    return m_status->text();
}

void Tform_splash::setVersion(const QString& version)
{
    m_version->setText(version);
    m_version->repaint();
}

} // namespace vtx::gui
