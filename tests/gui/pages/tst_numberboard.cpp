// The shared number board: cells named after their position, captions, the four states with their
// colours and clickability, the game's range (cell "00" only for a board ending at 99), clicks,
// and numbers typed on the keyboard over every board.

#include "gui/widgets/NumberBoard.h"
#include "gui/widgets/SpecialBoards.h"
#include "gui/widgets/TFechamentos.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using vtx::gui::NumberBoard;
using State = NumberBoard::CellState;

class TestNumberBoard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesAndCaptionsFollowTheBoardOrder()
    {
        NumberBoard board(QStringLiteral("comb_bt_"));
        for (int position = 1; position <= 100; ++position) {
            auto* b = board.findChild<QPushButton*>(QStringLiteral("comb_bt_%1").arg(position));
            QVERIFY(b);
            QCOMPARE(b->text(), QStringLiteral("%1").arg(position % 100, 2, 10, QLatin1Char('0')));
            QCOMPARE(board.cell(position % 100), b);
        }
        QCOMPARE(board.findChild<QPushButton*>(QStringLiteral("comb_bt_100"))->text(), QStringLiteral("00"));
    }

    void rangeDecidesWhichCellsCanBeClicked_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<QList<int>>("inside");
        QTest::addColumn<QList<int>>("outside");
        QTest::newRow("Mega Sena 1-60") << 1 << 60 << QList<int> { 1, 30, 60 } << QList<int> { 0, 61, 99 };
        QTest::newRow("Lotomania 00-99") << 0 << 99 << QList<int> { 0, 1, 99 } << QList<int> {};
        QTest::newRow("Lotofacil 1-25") << 1 << 25 << QList<int> { 1, 25 } << QList<int> { 0, 26, 80 };
        QTest::newRow("starts at 5") << 5 << 50 << QList<int> { 5, 50 } << QList<int> { 0, 1, 4, 51 };
    }
    void rangeDecidesWhichCellsCanBeClicked()
    {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QList<int>, inside);
        QFETCH(QList<int>, outside);
        NumberBoard board(QStringLiteral("x_"));
        board.setRange(first, last);
        for (int n : inside) {
            QCOMPARE(board.state(n), State::Free);
            QVERIFY(board.cell(n)->isEnabled());
        }
        for (int n : outside) {
            QCOMPARE(board.state(n), State::OutOfRange);
            QVERIFY(!board.cell(n)->isEnabled());
            // A range cell cannot be forced into another state.
            board.setState(n, State::Chosen);
            QCOMPARE(board.state(n), State::OutOfRange);
        }
    }

    void statesHaveTheirColours()
    {
        NumberBoard board(QStringLiteral("x_"));
        board.setRange(1, 60);
        board.setState(2, State::Chosen);
        board.setState(3, State::Other);
        board.resize(board.sizeHint());
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        auto background = [&](int n) {
            const QImage img = board.cell(n)->grab().toImage();
            return QColor(img.pixel(3, 3));
        };
        QCOMPARE(background(1), QColor(Qt::white));
        QCOMPARE(background(2), QColor(Qt::black));
        QCOMPARE(background(3), QColor(0xa0, 0xa0, 0xa0));
        QCOMPARE(background(61), QColor(Qt::red));
        // Cell 0 out of range keeps a white cell and shows its caption in red.
        QCOMPARE(background(0), QColor(Qt::white));
        const QImage zero = board.cell(0)->grab().toImage();
        bool redText = false;
        for (int y = 0; y < zero.height() && !redText; ++y)
            for (int x = 0; x < zero.width() && !redText; ++x) {
                const QColor c(zero.pixel(x, y));
                redText = c.red() > 200 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(redText);
    }

    void onlyFreeAndChosenCellsReportClicks()
    {
        NumberBoard board(QStringLiteral("x_"));
        board.setRange(1, 60);
        board.setState(3, State::Other);
        QSignalSpy clicks(&board, &NumberBoard::cellClicked);
        board.cell(1)->click();
        board.cell(3)->click();
        board.cell(61)->click();
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), 1);
        QCOMPARE(board.state(1), State::Free); // the page decides

        board.setAutoToggle(true);
        board.cell(7)->click();
        QCOMPARE(board.state(7), State::Chosen);
        board.cell(7)->click();
        QCOMPARE(board.state(7), State::Free);
    }

    void numbersTypedOnTheKeyboardClickTheirCells()
    {
        NumberBoard board(QStringLiteral("x_"));
        board.setRange(1, 60);
        board.setAutoToggle(true);
        board.setState(9, State::Other);
        QSignalSpy clicks(&board, &NumberBoard::cellClicked);
        QTest::keyClicks(&board, QStringLiteral("0742"));
        QCOMPARE(board.numbers(State::Chosen), (QList<int> { 7, 42 }));
        // Out of the range, taken by another row, or cut by Backspace: nothing.
        QTest::keyClicks(&board, QStringLiteral("6109"));
        QTest::keyClicks(&board, QStringLiteral("1"));
        QTest::keyClick(&board, Qt::Key_Backspace);
        QTest::keyClicks(&board, QStringLiteral("07"));
        QCOMPARE(board.numbers(State::Chosen), (QList<int> { 42 }));
        QCOMPARE(clicks.count(), 3);

        vtx::gui::TFechamentos closure;
        closure.buildBoard(10, 10, 100);
        QTest::keyClicks(&closure, QStringLiteral("050500"));
        QCOMPARE(closure.chosen(), (QStringList { QStringLiteral("00") }));

        vtx::gui::TFormLayoutS7 seven;
        QTest::keyClicks(&seven, QStringLiteral("1379"));
        QVERIFY(seven.isChosen(1, 3));
        QVERIFY(seven.isChosen(7, 9));
        QCOMPARE(seven.total(), 2);

        vtx::gui::TFormLayoutML plus;
        QTest::keyClicks(&plus, QStringLiteral("50t3"));
        QCOMPARE(plus.numbers(), (QList<int> { 50 }));
        QCOMPARE(plus.trevos(), (QList<int> { 3 }));
    }

    void bulkChangesAndListing()
    {
        NumberBoard board(QStringLiteral("x_"));
        board.setRange(0, 99);
        board.setState(QList<int> { 0, 5, 42 }, State::Chosen);
        QCOMPARE(board.numbers(State::Chosen), (QList<int> { 5, 42, 0 }));
        board.replaceState(State::Chosen, State::Other);
        QCOMPARE(board.numbers(State::Other), (QList<int> { 5, 42, 0 }));
        QVERIFY(!board.cell(42)->isEnabled());
        board.clear();
        QCOMPARE(board.numbers(State::Free).size(), 100);
    }
};

QTEST_MAIN(TestNumberBoard)
#include "tst_numberboard.moc"
