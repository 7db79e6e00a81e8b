// The bet editor: display settings, line access, undo and the modified mark, and a million lines.

#include "gui/editor/BetEditor.h"

#include <QSignalSpy>
#include <QTest>

using namespace vtx::gui;

// Each test builds its own editor, so no setting carries over between tests.
class TestBetEditor : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Margin 0 holds the line numbers. applyDisplaySettings(false, false) hides them (width 0),
    // the marker and the caret line, and (true, true) brings them back.
    void displaySettingsSwitchLineNumbersAndMarker()
    {
        BetEditor editor;
        QVERIFY(editor.marginLineNumbers(0));
        QVERIFY(editor.marginWidth(0) > 0);
        editor.applyDisplaySettings(false, false);
        QVERIFY(!editor.marginLineNumbers(0));
        QCOMPARE(editor.marginWidth(0), 0);
        QVERIFY(!editor.markerShown());
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE), 0L);
        editor.applyDisplaySettings(true, true);
        QVERIFY(editor.marginWidth(0) > 0);
        QCOMPARE(editor.SendScintilla(QsciScintillaBase::SCI_GETCARETLINEVISIBLE), 1L);
        editor.setWordWrap(true);
        QVERIFY(editor.wordWrap());
        editor.setWordWrap(false);
        QVERIFY(!editor.wordWrap());
    }

    // A trailing line break adds no empty line, and CRLF splits lines the same way as LF.
    void linesAndTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("vazio") << QString() << 0;
        QTest::newRow("uma") << QStringLiteral("01 02 03") << 1;
        QTest::newRow("quebra final") << QStringLiteral("01 02\n03 04\n") << 2;
        QTest::newRow("crlf") << QStringLiteral("01 02\r\n03 04\r\n05 06") << 3;
    }
    void linesAndTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        BetEditor editor;
        editor.setText(text);
        QCOMPARE(editor.lineCount(), count);
        QCOMPARE(int(editor.lineList().size()), count);
        if (count > 0) {
            QCOMPARE(editor.lineText(0), editor.lineList().first());
            // lineText returns the line without its line break.
            QVERIFY(!editor.lineText(0).contains(QLatin1Char('\n')));
        }
    }

    void utf8RoundTripAndUndo()
    {
        BetEditor editor;
        QSignalSpy modified(&editor, &QsciScintilla::modificationChanged);
        // The UTF-8 text comes back byte for byte, CRLF included, and setting it marks the editor
        // modified.
        editor.setUtf8Text("01 02 | AÇÚCAR\r\n03 04");
        QCOMPARE(editor.utf8Text(), std::string("01 02 | AÇÚCAR\r\n03 04"));
        QCOMPARE(editor.lineText(0), QStringLiteral("01 02 | AÇÚCAR"));
        QVERIFY(editor.isModified());
        QVERIFY(modified.count() >= 1);

        // A loaded file starts clean and cannot be undone away.
        editor.clearUndoHistory();
        editor.setModified(false);
        QVERIFY(!editor.isUndoAvailable());
        editor.insertAt(QStringLiteral("\r\n05 06"), 1, 5);
        QVERIFY(editor.isModified());
        QCOMPARE(editor.lineCount(), 3);
        editor.undo();
        QCOMPARE(editor.lineCount(), 2);
        QVERIFY(!editor.isModified());
    }

    void millionLines()
    {
        QString text;
        // Each line is 19 characters: 15 for "01 02 03 04 05 ", two digits and CRLF. Reserving 20
        // per line avoids reallocation.
        text.reserve(1'000'000 * 20);
        for (int i = 0; i < 1'000'000; ++i)
            text += QStringLiteral("01 02 03 04 05 %1\r\n").arg(i % 60, 2, 10, QLatin1Char('0'));
        BetEditor editor;
        editor.setText(text);
        QCOMPARE(editor.lineCount(), 1'000'000);
        // The last line has i = 999999, and 999999 % 60 = 39.
        QCOMPARE(editor.lineText(999'999), QStringLiteral("01 02 03 04 05 39"));
        // The margin grew for seven-digit line numbers.
        QVERIFY(editor.marginWidth(0) > 0);
        // The text is all ASCII, so its UTF-8 byte count equals the QString length.
        QCOMPARE(editor.utf8Text().size(), std::size_t(text.size()));
    }
};

// The class is declared in this file, so its moc output is included here.
QTEST_MAIN(TestBetEditor)
#include "tst_beteditor.moc"
