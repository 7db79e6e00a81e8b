/*
 * Lets a test arm a callback before blocking in exec(): an application-owned timer polls every 10
 * ms for the active modal widget and hands it to the callback once, and clickButton presses a
 * named button inside it.
 */
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace vtxtest {

void onNextModal(std::function<void(QWidget*)> action, int timeoutMs)
{
    auto* timer = new QTimer(qApp);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action = std::move(action), timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopped and deleted before the action runs, so a modal opened from inside the action
            // cannot trigger it a second time.
            timer->stop();
            timer->deleteLater();
            action(modal);
            return;
        }
        // Once the timeout passes, the timer just ends and the action never runs.
        if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

bool clickButton(QWidget* within, const QString& objectName)
{
    auto* button = within ? within->findChild<QAbstractButton*>(objectName) : nullptr;
    if (!button)
        return false;
    button->click();
    return true;
}

} // namespace vtxtest
