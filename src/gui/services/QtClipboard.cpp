/*
 * Copies text to the system clipboard with retries. setText numbers each request and makes the
 * first attempt at once. A failed attempt schedules the next one with a single-shot timer until
 * kAttempts is reached, and finished reports the outcome.
 */
#include "gui/services/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>

namespace vtx::gui {

namespace {

bool systemAttempt(const QString& text)
{
    auto* board = QGuiApplication::clipboard();
    if (!board)
        return false;
    board->setText(text);
    // Reading the text back is how an attempt learns whether the copy took hold.
    return board->text() == text;
}

} // namespace

QtClipboard::QtClipboard(QObject* parent)
    : QtClipboard(systemAttempt, kIntervalMs, parent)
{
}

QtClipboard::QtClipboard(Attempt attempt, int intervalMs, QObject* parent)
    : QObject(parent)
    , m_attempt(std::move(attempt))
    , m_intervalMs(intervalMs)
{
}

void QtClipboard::setText(const QString& text)
{
    // A newer copy supersedes the retries of an older one.
    tryAgain(text, 1, ++m_request);
}

void QtClipboard::tryAgain(const QString& text, int attempt, quint64 request)
{
    // A retry of a superseded request stops here and emits nothing.
    if (request != m_request)
        return;
    if (m_attempt(text)) {
        Q_EMIT finished(true);
        return;
    }
    if (attempt >= kAttempts) {
        Q_EMIT finished(false);
        return;
    }
    QTimer::singleShot(
        m_intervalMs, this, [this, text, attempt, request] { tryAgain(text, attempt + 1, request); });
}

QString QtClipboard::text() const
{
    auto* board = QGuiApplication::clipboard();
    return board ? board->text() : QString();
}

} // namespace vtx::gui
