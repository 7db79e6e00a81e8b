// The message dialog keeps the kind/result contract every caller relies on, and the scripted fake
// behaves like it.

#include "gui/services/AppContext.h"
#include "gui/services/QtMessenger.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

using namespace vtx::gui;

// Each test answers a real QtMessenger box from a vtxtest::onNextModal callback, which runs while
// the box is modal, and then reads the value that simple() or buttonLinks() returned; the last two
// tests check the scripted fake that FakeServices installs.
class TestMessenger : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the cancelSwitch passed to simple(), the object name of the button to click
    // and the MsgYes/MsgNo/MsgCancel value expected back; msg_cancelar is only tried with
    // cancelSwitch 0, the rows where a cancel button is expected.
    void questionAnswers_data()
    {
        QTest::addColumn<int>("cancelSwitch");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("expected");
        QTest::newRow("sim") << 1 << QStringLiteral("msg_sim") << int(MsgYes);
        QTest::newRow("nao") << 1 << QStringLiteral("msg_nao") << int(MsgNo);
        QTest::newRow("sim com cancelar") << 0 << QStringLiteral("msg_sim") << int(MsgYes);
        QTest::newRow("nao com cancelar") << 0 << QStringLiteral("msg_nao") << int(MsgNo);
        QTest::newRow("cancelar") << 0 << QStringLiteral("msg_cancelar") << int(MsgCancel);
    }
    void questionAnswers()
    {
        QFETCH(int, cancelSwitch);
        QFETCH(QString, button);
        QFETCH(int, expected);
        QtMessenger messenger;
        QStringList captions;
        bool clicked = false;
        // The captions are collected before the click, while the box and its buttons are still up;
        // empty captions are skipped so buttons without text do not count.
        vtxtest::onNextModal([&](QWidget* box) {
            for (auto* b : box->findChildren<QAbstractButton*>())
                if (!b->text().isEmpty())
                    captions << b->text();
            // clickButton's result is kept, so a button that could not be clicked fails on its own
            // at QVERIFY(clicked) instead of only showing up as a wrong answer.
            clicked = vtxtest::clickButton(box, button);
        });
        const int answer = messenger.simple(nullptr, QStringLiteral("Pergunta"), QStringLiteral("Continuar?"),
            MsgKind::Question, cancelSwitch);
        QVERIFY(clicked);
        QCOMPARE(answer, expected);
        QVERIFY(captions.contains(QStringLiteral("Sim")));
        QVERIFY(captions.contains(QStringLiteral("Não")));
        // The cancel caption must appear exactly when cancelSwitch is 0: row "sim" (1) must lack
        // it, row "cancelar" (0) must have it.
        QCOMPARE(captions.contains(QStringLiteral("Cancelar")), cancelSwitch == 0);
    }

    // cancelSwitch is left at its default here, and Escape on that question must come back as
    // MsgNo rather than MsgCancel.
    void escapeOnPlainQuestionMeansNo()
    {
        QtMessenger messenger;
        vtxtest::onNextModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QCOMPARE(messenger.simple(nullptr, QStringLiteral("P"), QStringLiteral("T"), MsgKind::Question),
            int(MsgNo));
    }

    // The kinds are given as plain ints and cast to MsgKind in the test; each must show the
    // QMessageBox icon in its row, e.g. 4 must give QMessageBox::Critical.
    void noticeOffersOnlyOkWithItsIcon_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::newRow("aviso") << 1 << int(QMessageBox::Warning);
        QTest::newRow("sucesso") << 3 << int(QMessageBox::Information);
        QTest::newRow("erro") << 4 << int(QMessageBox::Critical);
    }
    void noticeOffersOnlyOkWithItsIcon()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QtMessenger messenger;
        QStringList captions;
        int shownIcon = -1;
        QString text;
        vtxtest::onNextModal([&](QWidget* w) {
            // A window that is not a QMessageBox records icon -1 and empty text, so the
            // comparisons fail without touching a null pointer.
            auto* box = qobject_cast<QMessageBox*>(w);
            shownIcon = box ? int(box->icon()) : -1;
            text = box ? box->text() : QString();
            for (auto* b : w->findChildren<QAbstractButton*>())
                if (!b->text().isEmpty())
                    captions << b->text();
            vtxtest::clickButton(w, QStringLiteral("msg_ok"));
        });
        messenger.simple(
            nullptr, QStringLiteral("Título"), QStringLiteral("linha 1\r\nlinha 2"), MsgKind(kind));
        // A single caption "OK" means a notice offers no second button, whatever its kind.
        QCOMPARE(captions, QStringList { QStringLiteral("OK") });
        QCOMPARE(shownIcon, icon);
        // The text is passed with "\r\n" and must be shown with "\n" only: "linha 1\r\nlinha 2"
        // becomes "linha 1\nlinha 2".
        QCOMPARE(text, QStringLiteral("linha 1\nlinha 2"));
    }

    // Clicking msg_link_0 must return 200; clicking msg_link_1 or msg_fechar must return something
    // else, so here only the first link maps to 200.
    void commandLinks()
    {
        QtMessenger messenger;
        const QList<ButtonLink> links { { QStringLiteral("Ajuda / Suporte"),
                                            QStringLiteral("Abre uma página de ajuda referente ao plugin") },
            { QStringLiteral("Outro"), QStringLiteral("Outra coisa") } };
        vtxtest::onNextModal([](QWidget* w) { vtxtest::clickButton(w, QStringLiteral("msg_link_0")); });
        QCOMPARE(
            messenger.buttonLinks(nullptr, QStringLiteral("T"), QStringLiteral("X"), MsgKind::Notice, links),
            200);
        vtxtest::onNextModal([](QWidget* w) { vtxtest::clickButton(w, QStringLiteral("msg_link_1")); });
        QVERIFY(
            messenger.buttonLinks(nullptr, QStringLiteral("T"), QStringLiteral("X"), MsgKind::Notice, links)
            != 200);
        vtxtest::onNextModal([](QWidget* w) { vtxtest::clickButton(w, QStringLiteral("msg_fechar")); });
        QVERIFY(
            messenger.buttonLinks(nullptr, QStringLiteral("T"), QStringLiteral("X"), MsgKind::Notice, links)
            != 200);
    }

    void scriptedFakeAnswersInOrderAndRecords()
    {
        vtxtest::FakeServices fakes;
        // Queued answers are used in call order: the call titled "A" gets MsgNo and the call
        // titled "B" gets MsgCancel.
        fakes.messenger.enqueue({ MsgNo, MsgCancel });
        auto& m = messenger();
        // messenger() has to hand back the fake's own object, so every later call below is both
        // answered and recorded by it.
        QCOMPARE(&m, static_cast<Messenger*>(&fakes.messenger));
        QCOMPARE(m.simple(nullptr, QStringLiteral("A"), QStringLiteral("a"), MsgKind::Question), int(MsgNo));
        QCOMPARE(m.simple(nullptr, QStringLiteral("B"), QStringLiteral("b"), MsgKind::Question, 0),
            int(MsgCancel));
        // An exhausted queue answers yes, and links as "closed".
        QCOMPARE(m.simple(nullptr, QStringLiteral("C"), QStringLiteral("c"), MsgKind::Error), int(MsgYes));
        QVERIFY(m.buttonLinks(nullptr, QStringLiteral("D"), QStringLiteral("d"), MsgKind::Notice, {}) != 200);
        // Four calls were recorded (A, B, C and the buttonLinks call D); index 1 is B with
        // cancelSwitch 0 and index 2 is C with MsgKind::Error.
        QCOMPARE(fakes.messenger.count(), 4);
        QCOMPARE(fakes.messenger.messages()[1].cancelSwitch, 0);
        QCOMPARE(fakes.messenger.messages()[2].kind, MsgKind::Error);
        QVERIFY(fakes.messenger.contains(QStringLiteral("A"), QStringLiteral("a")));

        // showCancelledMessage goes through the same installed messenger, so its title, text and
        // kind can be read from last().
        showCancelledMessage(nullptr);
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Cancelado"));
        QCOMPARE(fakes.messenger.last().text, QStringLiteral("O processo atual foi cancelado"));
        QCOMPARE(fakes.messenger.last().kind, MsgKind::Notice);
    }

    void fakesAreRemovedAgain()
    {
        // The pointer is taken before any fakes exist, so the comparison after the inner block
        // shows that the destructor put back the earlier context.
        Messenger* before = appContext().messenger;
        {
            vtxtest::FakeServices fakes;
            QVERIFY(appContext().messenger == &fakes.messenger);
        }
        QCOMPARE(appContext().messenger, before);
    }
};

// QTEST_MAIN creates the application object that the widgets need and runs every private slot,
// feeding each test from the _data slot of the same name.
QTEST_MAIN(TestMessenger)
#include "tst_messenger.moc"
