// Long operations behind the progress window: stopping keeps what was made and ends with
// "Cancelado", the window stays responsive while the worker runs, failures reach the caller.

#include "gui/services/ProgressRunner.h"
#include "gui/services/Tform_progresso.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace vtx::gui;

namespace {
// Waits on the worker side for a condition the test sets from the window (bounded, never a fixed
// sleep that the result depends on).
template <class Pred> bool waitFor(Pred pred)
{
    // Up to 4000 checks 5 ms apart, about 20 seconds in all; the final pred() decides, so a
    // condition that never holds returns false instead of blocking.
    for (int i = 0; i < 4000 && !pred(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return pred();
}
} // namespace

// Each test calls ProgressRunner::run with a worker taking vtx::Progress and inspects the progress
// window from an onNextModal callback; the callback and the worker wait on each other through
// atomics, QTRY macros and waitFor.
class TestProgress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stopAtFirstStepKeepsPartialResultAndSaysCancelled()
    {
        vtxtest::FakeServices fakes;
        std::vector<int> made;
        std::atomic<int> steps { 0 };
        QString stopCaption;
        bool stopEnabledAfter = true;
        QString title;
        // The two sides take turns: the callback waits with QTRY_COMPARE until step 1 is counted,
        // then clicks stop; the worker, held at i == 0 by waitFor, sees cancelled() turn true and
        // goes on.
        vtxtest::onNextModal([&](QWidget* w) {
            title = w->findChild<QLabel*>(QStringLiteral("title_gerando"))->text();
            auto* stop = w->findChild<QPushButton*>(QStringLiteral("botao_parar"));
            QCOMPARE(stop->text(), QStringLiteral("Parar"));
            QCOMPARE(
                w->findChild<QLabel*>(QStringLiteral("tempo_operacao"))->text(), QStringLiteral("00:00:00"));
            QTRY_COMPARE(steps.load(), 1); // the first step is done
            stop->click();
            // The caption and enabled state are read right after the click, so "Parando ..." and
            // the disabled button must appear at once, not only when the worker ends.
            stopCaption = stop->text();
            stopEnabledAfter = stop->isEnabled();
        });
        const auto outcome
            = ProgressRunner::run(nullptr, { QStringLiteral("Gerando Combinações") }, [&](vtx::Progress& p) {
                  p.begin(100);
                  for (int i = 0; i < 100; ++i) {
                      // cancelled() is checked before each item is made: after the stop at i == 0
                      // the loop breaks at i == 1, leaving made == {0}.
                      if (p.cancelled())
                          break;
                      made.push_back(i);
                      p.step(i + 1);
                      ++steps;
                      if (i == 0)
                          waitFor([&] { return p.cancelled(); });
                  }
              });
        QVERIFY(outcome.cancelled);
        QCOMPARE(made, std::vector<int> { 0 });
        QCOMPARE(title, QStringLiteral("Gerando Combinações"));
        QCOMPARE(stopCaption, QStringLiteral("Parando ..."));
        QVERIFY(!stopEnabledAfter);
        // After a cancel the window is already closed when run() returns, and by default one
        // Notice titled "Cancelado" has been posted through the installed messenger.
        QVERIFY(Tform_progresso::current() == nullptr);
        QCOMPARE(fakes.messenger.count(), 1);
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Cancelado"));
        QCOMPARE(fakes.messenger.last().text, QStringLiteral("O processo atual foi cancelado"));
        QCOMPARE(fakes.messenger.last().kind, MsgKind::Notice);
    }

    void callerMayShowCancelledItself()
    {
        vtxtest::FakeServices fakes;
        vtxtest::onNextModal([](QWidget* w) { vtxtest::clickButton(w, QStringLiteral("botao_parar")); });
        RunOptions options { QStringLiteral("Filtrando") };
        // With showCancelled false the cancel is still reported in outcome.cancelled, but the
        // messenger gets no call.
        options.showCancelled = false;
        const auto outcome = ProgressRunner::run(nullptr, options, [](vtx::Progress& p) {
            // begin(0) gives no total; this worker only waits for the stop click.
            p.begin(0);
            waitFor([&] { return p.cancelled(); });
        });
        QVERIFY(outcome.cancelled);
        QCOMPARE(fakes.messenger.count(), 0);
    }

    void windowStaysResponsiveAndFollowsTheSteps()
    {
        vtxtest::FakeServices fakes;
        // The worker only finishes after the user-interface thread has run its timers meanwhile.
        std::atomic<int> ticks { 0 };
        // The timer lives on the UI thread, so ticks only grow while that thread keeps running its
        // event loop during run().
        QTimer uiTimer;
        uiTimer.setInterval(5);
        connect(&uiTimer, &QTimer::timeout, this, [&] { ++ticks; });
        uiTimer.start();

        int maximumSeen = -1;
        int valueSeen = -1;
        std::atomic<bool> checked { false };
        vtxtest::onNextModal([&](QWidget* w) {
            auto* bar = w->findChild<QProgressBar*>(QStringLiteral("progresso_barra"));
            // The worker's values reach the bar asynchronously, hence QTRY: maximum 5000 and value
            // 2500 must be shown while the worker is still held.
            QTRY_COMPARE(bar->maximum(), 5000);
            QTRY_COMPARE(bar->value(), 2500);
            maximumSeen = bar->maximum();
            valueSeen = bar->value();
            checked = true;
        });
        QString fromUi;
        QLabel target;
        const auto outcome
            = ProgressRunner::run(nullptr, { QStringLiteral("Conferindo") }, [&](vtx::Progress& p) {
                  p.begin(5000);
                  p.step(2500);
                  // The worker waits until the window was checked and at least 3 ticks arrived, so
                  // the values seen belong to step 2500 and not to the final 5000.
                  waitFor([&] { return checked.load() && ticks.load() >= 3; });
                  // callOnUi hands the lambda to the UI thread, where the QLabel may be changed;
                  // target must read "feito" once run() has returned.
                  ProgressRunner::callOnUi([&] { target.setText(QStringLiteral("feito")); });
                  p.step(5000);
              });
        QVERIFY(!outcome.cancelled);
        QVERIFY(ticks.load() >= 3);
        QCOMPARE(maximumSeen, 5000);
        QCOMPARE(valueSeen, 2500);
        QCOMPARE(target.text(), QStringLiteral("feito"));
        QCOMPARE(fakes.messenger.count(), 0);
        QVERIFY(!ProgressRunner::running());
    }

    void failureReachesTheCallerAndClosesTheWindow()
    {
        vtxtest::FakeServices fakes;
        bool thrown = false;
        try {
            // The exception thrown in the worker must leave run() as a std::runtime_error with its
            // text intact, and by then the window is closed, no run is active and nothing has been
            // posted.
            ProgressRunner::run(nullptr, { QStringLiteral("Gravando") },
                [](vtx::Progress&) { throw std::runtime_error("Erro de escrita no arquivo x.txt"); });
        } catch (const std::runtime_error& e) {
            thrown = QString::fromUtf8(e.what()).contains(QStringLiteral("x.txt"));
        }
        QVERIFY(thrown);
        QVERIFY(Tform_progresso::current() == nullptr);
        QVERIFY(!ProgressRunner::running());
        QCOMPARE(fakes.messenger.count(), 0);
    }

    void stopNotAllowedAndBarColour()
    {
        vtxtest::FakeServices fakes;
        bool stopEnabled = true;
        QColor colour;
        std::atomic<bool> seen { false };
        vtxtest::onNextModal([&](QWidget* w) {
            stopEnabled = w->findChild<QPushButton*>(QStringLiteral("botao_parar"))->isEnabled();
            colour = static_cast<Tform_progresso*>(w)->barColor();
            seen = true;
        });
        // The second value given to RunOptions is false, and the test expects botao_parar to be
        // disabled as a result.
        RunOptions options { QStringLiteral("Gerando Times ..."), false };
        options.barColor = QColor(0x20, 0x98, 0x69);
        // The worker waits until the callback has read the window, so run() cannot end and close
        // the window before it is inspected.
        ProgressRunner::run(nullptr, options, [&](vtx::Progress&) { waitFor([&] { return seen.load(); }); });
        QVERIFY(!stopEnabled);
        QCOMPARE(colour, QColor(0x20, 0x98, 0x69));

        // Without a colour of its own the run asks the application context (the shown page's game).
        appContext().progressBarColor = [] { return QColor(Qt::darkRed); };
        // seen is reused by the second run's worker and has to start false again.
        seen = false;
        vtxtest::onNextModal([&](QWidget* w) {
            colour = static_cast<Tform_progresso*>(w)->barColor();
            seen = true;
        });
        ProgressRunner::run(
            nullptr, { QStringLiteral("x") }, [&](vtx::Progress&) { waitFor([&] { return seen.load(); }); });
        QCOMPARE(colour, QColor(Qt::darkRed));
    }

    void elapsedTimeFormat_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << QStringLiteral("00:00:00");
        QTest::newRow("minuto") << qint64(61) << QStringLiteral("00:01:01");
        QTest::newRow("hora") << qint64(3661) << QStringLiteral("01:01:01");
        // The rows expect hours:minutes:seconds with two digits each: 61 gives "00:01:01", 3661
        // gives "01:01:01" and 86399 gives "23:59:59".
        QTest::newRow("dia") << qint64(86399) << QStringLiteral("23:59:59");
    }
    void elapsedTimeFormat()
    {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(Tform_progresso::formatElapsed(seconds), text);
    }

    void hugeTotalsStillMoveTheBar()
    {
        Tform_progresso window;
        // 50,063,860 × 1000 is about 5.0e10, beyond the int range of QProgressBar; the bar's
        // maximum must still be positive, and half the total must show as half the bar, compared
        // after integer division by 10.
        window.setMaximum(50'063'860LL * 1000);
        window.setPosition(50'063'860LL * 500);
        auto* bar = window.findChild<QProgressBar*>(QStringLiteral("progresso_barra"));
        QVERIFY(bar->maximum() > 0);
        QCOMPARE(bar->value() * 2 / 10, bar->maximum() / 10);
        // finish() is called on a window that was built directly here, without ProgressRunner.
        window.finish();
    }
};

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
