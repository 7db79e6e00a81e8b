// Clipboard retries, the output text file and the busy indicator.

#include "gui/services/OutputTextFile.h"
#include "gui/services/QtClipboard.h"
#include "gui/services/TLoadingWait.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

using namespace vtx::gui;

class TestServices : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // failures counts the setter calls that return false before one succeeds, and attempts is the
    // number of calls expected: nine failures still copy on the tenth call, while 1000 failures
    // stop after 10 calls with finished(false).
    void clipboardRetriesUntilTheTextArrives_data()
    {
        QTest::addColumn<int>("failures");
        QTest::addColumn<int>("attempts");
        QTest::addColumn<bool>("copied");
        QTest::newRow("livre") << 0 << 1 << true;
        QTest::newRow("ocupado 3 vezes") << 3 << 4 << true;
        QTest::newRow("ocupado 9 vezes") << 9 << 10 << true;
        QTest::newRow("sempre ocupado") << 1000 << 10 << false;
    }
    void clipboardRetriesUntilTheTextArrives()
    {
        QFETCH(int, failures);
        QFETCH(int, attempts);
        QFETCH(bool, copied);
        int calls = 0;
        QString last;
        // The setter returns true from call failures + 1 on, and records the text so that every
        // attempt can be checked for the same string.
        QtClipboard board(
            [&](const QString& text) {
                last = text;
                return ++calls > failures;
            },
            1);
        QSignalSpy done(&board, &QtClipboard::finished);
        board.setText(QStringLiteral("01 02 03"));
        // finished may already have fired inside setText when the first call succeeds, so the
        // count is checked before waiting up to 5 s.
        QVERIFY(done.count() == 1 || done.wait(5000));
        QCOMPARE(done.count(), 1);
        QCOMPARE(done.first().first().toBool(), copied);
        QCOMPARE(calls, attempts);
        QCOMPARE(last, QStringLiteral("01 02 03"));
        // Giving up is final: nothing is tried afterwards.
        QTest::qWait(20); // UNAVOIDABLE: proves the absence of further attempts
        QCOMPARE(calls, attempts);
    }

    // "a" always fails and "b" succeeds at once; a single finished signal and seen == {a, b} show
    // that no retry of "a" ran after "b" was set.
    void newerCopySupersedesPendingRetries()
    {
        QStringList seen;
        QtClipboard board(
            [&](const QString& text) {
                seen << text;
                return text == QStringLiteral("b");
            },
            1);
        QSignalSpy done(&board, &QtClipboard::finished);
        board.setText(QStringLiteral("a"));
        board.setText(QStringLiteral("b"));
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(seen, (QStringList { QStringLiteral("a"), QStringLiteral("b") }));
    }

    void outputFileWritesWindows1252LinesWithoutTrailingBreak()
    {
        QTemporaryDir dir;
        const auto path = std::filesystem::path(dir.path().toStdString()) / "saida.txt";
        {
            QFile old(QString::fromStdString(path.string()));
            QVERIFY(old.open(QIODevice::WriteOnly));
            // The old contents are written first, so the comparison below shows that open()
            // replaces them instead of appending.
            old.write("conteúdo antigo que deve sumir\r\n");
        }
        OutputTextFile out;
        out.open(path);
        out.write("01 02 03", true);
        out.write("04 05 | AÇÚCAR", false);
        out.write("", false);
        out.close();
        QFile f(QString::fromStdString(path.string()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The expected bytes hold Ç and Ú as the single Windows-1252 bytes C7 and DA with "\r\n"
        // between the lines; the empty third write leaves nothing after the final "\r\n".
        QCOMPARE(f.readAll(),
            QByteArray("01 02 03\r\n04 05 | A\xC7\xDA"
                       "CAR\r\n"));
        // close() leaves the object closed, so isOpen() is false.
        QVERIFY(!out.isOpen());
    }

    void outputFileFailuresAreReported()
    {
        QTemporaryDir dir;
        OutputTextFile out;
        bool thrown = false;
        try {
            // The folder nao_existe is never created, so open() must throw a runtime_error whose
            // text names x.txt; a write on the unopened object then throws logic_error.
            out.open(std::filesystem::path(dir.path().toStdString()) / "nao_existe" / "x.txt");
        } catch (const std::runtime_error& e) {
            thrown = QString::fromUtf8(e.what()).contains(QStringLiteral("x.txt"));
        }
        QVERIFY(thrown);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, out.write("a", true));
    }

    void busyIndicatorShowsAndCloses()
    {
        TLoadingWait wait;
        // show() must set an application override cursor, and close() must remove it again; the
        // window width is compared with TLoadingWait::kWidth.
        wait.show();
        QVERIFY(wait.isShown());
        QWidget* w = wait.window();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->width(), TLoadingWait::kWidth);
        QVERIFY(QApplication::overrideCursor());
        auto* label = w->findChild<QLabel*>(QStringLiteral("loading_texto"));
        QCOMPARE(label->text(), QStringLiteral("Aguarde o processo ..."));
        wait.setText(QStringLiteral("Gerando Times ..."));
        QCOMPARE(label->text(), QStringLiteral("Gerando Times ..."));
        wait.close();
        QVERIFY(!wait.isShown());
        QVERIFY(!QApplication::overrideCursor());

        // Inside a host window, keeping the cursor.
        QWidget host;
        host.resize(600, 400);
        host.show();
        // setHost makes the window a child of host, and setKeepCursor(true) keeps show() from
        // setting an override cursor.
        wait.setHost(&host);
        wait.setKeepCursor(true);
        wait.show(QStringLiteral("Gerando Meses da Sorte ..."));
        QCOMPARE(wait.window()->parentWidget(), &host);
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(wait.window()->findChild<QLabel*>(QStringLiteral("loading_texto"))->text(),
            QStringLiteral("Gerando Meses da Sorte ..."));
    } // the destructor closes what is still shown
};

// QTEST_MAIN supplies the QApplication that the clipboard, the cursor and the widgets need.
QTEST_MAIN(TestServices)
#include "tst_services.moc"
