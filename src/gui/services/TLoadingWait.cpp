/*
 * Shows and removes the busy indicator. show closes any earlier indicator, sets the wait cursor
 * unless told to keep it, and builds a frame holding a BusyAnimation and a bold label. It centres
 * the frame over the host, the visible main window or the primary screen, then paints it at once.
 * close deletes the frame and restores the cursor only when show set it.
 */
#include "gui/services/TLoadingWait.h"

#include "gui/services/AppContext.h"
#include "gui/services/BusyAnimation.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>

namespace vtx::gui {

TLoadingWait::TLoadingWait() = default;

TLoadingWait::~TLoadingWait()
{
    close();
}

void TLoadingWait::setText(const QString& text)
{
    m_text = text;
    if (m_label) {
        m_label->setText(text);
        // Uses repaint instead of update because the user-interface thread may be too busy to
        // handle a queued paint.
        m_label->repaint();
    }
}

void TLoadingWait::show(const QString& text)
{
    close();
    if (!text.isEmpty())
        m_text = text;
    if (!m_keepCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_cursorSet = true;
    }

    QWidget* host = m_host.data();
    // With a host, the frame is a child widget inside it; without one, it is a frameless tool
    // window of its own, made application-modal below.
    auto* frame = new QFrame(host, host ? Qt::Widget : (Qt::Tool | Qt::FramelessWindowHint));
    frame->setObjectName(QStringLiteral("TLoadingWait"));
    frame->setAttribute(Qt::WA_DeleteOnClose);
    if (!host)
        frame->setWindowModality(Qt::ApplicationModal);
    frame->setStyleSheet(QStringLiteral("#TLoadingWait { background: white; border: 2px solid #8c8c8c; }"));

    auto* animation = new BusyAnimation(m_kind, frame);
    m_label = new QLabel(m_text, frame);
    m_label->setObjectName(QStringLiteral("loading_texto"));
    QFont font = m_label->font();
    font.setBold(true);
    font.setPointSize(12);
    m_label->setFont(font);
    m_label->setStyleSheet(QStringLiteral("color: #6e6e6e; background: transparent;"));
    m_label->setWordWrap(true);

    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(10);
    layout->addWidget(animation);
    layout->addWidget(m_label, 1);
    // The width is fixed at kWidth, and the height is the animation's size hint plus 15 pixels.
    frame->setFixedSize(kWidth, animation->sizeHint().height() + 15);

    QRect area;
    if (host)
        area = host->rect();
    else if (!m_screenCentre && appContext().mainWindow && appContext().mainWindow->isVisible())
        area = appContext().mainWindow->frameGeometry();
    else if (auto* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    QRect geometry(QPoint(0, 0), frame->size());
    geometry.moveCenter(area.center());
    frame->move(geometry.topLeft());

    m_window = frame;
    animation->start();
    frame->show();
    frame->raise();
    // The caller is about to keep the user-interface thread busy: paint now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    frame->repaint();
}

void TLoadingWait::close()
{
    if (m_window) {
        m_window->close();
        // Deletes the window at once rather than waiting for the deferred WA_DeleteOnClose
        // deletion, so it is gone before close returns. Because m_window is a QPointer, a window
        // already destroyed is skipped.
        delete m_window.data();
    }
    m_window = nullptr;
    m_label = nullptr;
    if (m_cursorSet) {
        QApplication::restoreOverrideCursor();
        m_cursorSet = false;
    }
}

} // namespace vtx::gui
