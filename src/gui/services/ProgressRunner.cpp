/*
 * Runs one long operation at a time. run sets a global flag, binds the progress window to an
 * AtomicProgress, starts the work on a QThread and spins a local event loop until the thread
 * finishes. A 40 ms timer copies the total and position into the window and forwards a pressed
 * stop. Any exception caught on the worker is rethrown on the calling thread.
 */
#include "gui/services/ProgressRunner.h"

#include "gui/services/AppContext.h"
#include "gui/services/AtomicProgress.h"
#include "gui/services/Tform_progresso.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QThread>
#include <QTimer>
#include <exception>
#include <memory>
#include <stdexcept>

namespace vtx::gui {

namespace {
bool g_running = false;
constexpr int kRefreshMs = 40;

QWidget* ownerWindow(QWidget* owner)
{
    if (owner)
        return owner->window();
    return appContext().mainWindow.data();
}

QColor barColorFor(const RunOptions& options)
{
    if (options.barColor)
        return *options.barColor;
    if (appContext().progressBarColor)
        return appContext().progressBarColor();
    return {};
}
} // namespace

bool ProgressRunner::running()
{
    return g_running;
}

RunOutcome ProgressRunner::run(QWidget* owner, const RunOptions& options, const Work& work)
{
    if (g_running)
        throw std::logic_error("a long operation is already running");
    g_running = true;
    // Clears the flag on every way out of run, including the rethrown work exception, so a later
    // run is not refused.
    struct Guard {
        ~Guard() { g_running = false; }
    } guard;

    AtomicProgress progress;
    Tform_progresso window(ownerWindow(owner));
    window.bindProgress(&progress);
    window.setBarColor(barColorFor(options));
    window.start(options.title, options.stopAllowed, options.maximum);
    window.resetCancel();

    std::exception_ptr error;
    QEventLoop loop;
    // error is written only on the worker thread and read only after wait, so the two threads
    // never touch it at the same time.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        try {
            work(progress);
        } catch (...) {
            error = std::current_exception();
        }
    }));
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);

    std::int64_t shownTotal = -1;
    auto refresh = [&] {
        // An operation clears the flag when it starts; a stop pressed before that is applied again.
        if (window.cancelar_processo() && !progress.cancelled())
            progress.cancel();
        const auto total = progress.total();
        // A negative total is never shown. A total of 0 falls back to options.maximum: for
        // example, total 0 with maximum 0 keeps the percent bar.
        if (total != shownTotal && total >= 0) {
            shownTotal = total;
            window.setMaximum(total > 0 ? total : options.maximum);
        }
        window.setPosition(progress.done());
    };
    QTimer poll;
    poll.setInterval(kRefreshMs);
    QObject::connect(&poll, &QTimer::timeout, &window, refresh);
    poll.start();

    worker->start();
    // The progress window is modal, so only it takes input while this loop runs.
    if (!worker->isFinished())
        loop.exec();
    worker->wait();
    poll.stop();
    refresh();
    window.finish();

    if (error)
        std::rethrow_exception(error);

    RunOutcome outcome;
    outcome.cancelled = progress.cancelled();
    if (outcome.cancelled && options.showCancelled)
        showCancelledMessage(owner ? owner : ownerWindow(nullptr));
    return outcome;
}

void ProgressRunner::callOnUi(const std::function<void()>& fn)
{
    auto* app = QCoreApplication::instance();
    // Runs fn directly when there is no application or when already on its thread, since a
    // blocking queued call to the current thread would deadlock.
    if (!app || QThread::currentThread() == app->thread()) {
        fn();
        return;
    }
    QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
}

} // namespace vtx::gui
