#pragma once
// The system clipboard. Another program may hold it for a moment, so a text that did not arrive is
// tried again, up to ten times half a second apart, without blocking the window; after the tenth
// attempt the copy is silently given up.

#include "gui/services/Clipboard.h"

#include <QObject>
#include <functional>

namespace vtx::gui {

class QtClipboard final : public QObject, public Clipboard {
    Q_OBJECT
public:
    static constexpr int kAttempts = 10;
    static constexpr int kIntervalMs = 500;

    // One attempt: true when the text is on the clipboard afterwards.
    using Attempt = std::function<bool(const QString&)>;

    explicit QtClipboard(QObject* parent = nullptr);
    // Tests replace the attempt and shorten the interval.
    QtClipboard(Attempt attempt, int intervalMs, QObject* parent = nullptr);

    void setText(const QString& text) override;
    QString text() const override;

Q_SIGNALS:
    // Emitted once per copy request: true when it arrived, false when given up.
    void finished(bool copied);

private:
    void tryAgain(const QString& text, int attempt, quint64 request);

    Attempt m_attempt;
    int m_intervalMs;
    quint64 m_request = 0;
};

} // namespace vtx::gui
