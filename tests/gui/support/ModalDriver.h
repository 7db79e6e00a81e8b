#pragma once
// Drives modal dialogs in tests: the action runs from the event loop as soon as a modal window is
// shown, so the test can open the dialog with exec() right after arming it.

#include <QWidget>
#include <functional>

namespace vtxtest {

// Runs `action` on the next visible application-modal widget (waits up to timeoutMs).
void onNextModal(std::function<void(QWidget*)> action, int timeoutMs = 10000);

// Clicks the push button with this object name inside the widget; false when it is missing.
bool clickButton(QWidget* within, const QString& objectName);

} // namespace vtxtest
