// The Tabuada page: the two modes and their panels, the lines of one value and of a range, and the
// refusals that leave the editor alone, and tables too large for the editor written to a file.

#include "gui/editor/BetEditor.h"
#include "gui/pages/tabuada/TabuadaPage.h"
#include "support/FakeServices.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace vtx::gui;

class TestTabuada : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    std::unique_ptr<TabuadaPage> page;

    template <class T> T* w(const char* name)
    {
        auto* found = page->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("missing widget %s", name);
        return found;
    }
    QStringList lines() const { return page->currentEditor()->lineList(); }

private Q_SLOTS:
    void init()
    {
        fakes = std::make_unique<vtxtest::FakeServices>();
        page = std::make_unique<TabuadaPage>();
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }
    void cleanup()
    {
        page.reset();
        fakes.reset();
    }

    void modesSwitchPanelsAndCaption()
    {
        QVERIFY(w<QRadioButton>("tab_gerax")->isChecked());
        QCOMPARE(w<QGroupBox>("tab_geral")->title(), QStringLiteral("Geração (X)"));
        QVERIFY(w<QWidget>("grupox")->isVisible());
        QVERIFY(!w<QWidget>("grupoxy")->isVisible());
        for (const char* box : { "tab_x", "tab_xx", "tab_yy" })
            QCOMPARE(w<QSpinBox>(box)->value(), 0);
        w<QRadioButton>("tab_geraxy")->click();
        QCOMPARE(w<QGroupBox>("tab_geral")->title(), QStringLiteral("Geração (X) à (Y)"));
        QVERIFY(!w<QWidget>("grupox")->isVisible());
        QVERIFY(w<QWidget>("grupoxy")->isVisible());
    }

    void oneValueTables_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<QStringList>("expected");
        QStringList six;
        for (const char* l : { "6 x 1 = 6", "6 x 2 = 15", "6 x 3 = 20", "6 x 4 = 15", "6 x 5 = 6" })
            six << QString::fromLatin1(l);
        QTest::newRow("6") << 6 << six;
        QTest::newRow("1 writes nothing") << 1 << QStringList {};
    }
    void oneValueTables()
    {
        QFETCH(int, x);
        QFETCH(QStringList, expected);
        page->currentEditor()->setText(QStringLiteral("velho"));
        w<QSpinBox>("tab_x")->setValue(x);
        w<QPushButton>("tabuadabt_gerar")->click();
        QCOMPARE(lines(), expected);
        QCOMPARE(fakes->messenger.count(), 0);
    }

    void sixtyUsesThousandsPoints()
    {
        w<QSpinBox>("tab_x")->setValue(60);
        QVERIFY(page->runMainAction());
        QCOMPARE(lines().size(), 59);
        QCOMPARE(lines().at(5), QStringLiteral("60 x 6 = 50.063.860"));
    }

    void rangeTables()
    {
        w<QRadioButton>("tab_geraxy")->click();
        w<QSpinBox>("tab_xx")->setValue(3);
        w<QSpinBox>("tab_yy")->setValue(4);
        w<QPushButton>("tabuadabt_gerar")->click();
        QCOMPARE(page->currentEditor()->text(),
            QStringLiteral("3 x 1 = 3\n3 x 2 = 3\n\n4 x 1 = 4\n4 x 2 = 6\n4 x 3 = 4\n"));
    }

    void refusals_data()
    {
        QTest::addColumn<bool>("range");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("text");
        QTest::newRow("X is 0") << false << 0 << 0
                                << QStringLiteral("Defina um valor inicial para a Tabuada de Combinações");
        QTest::newRow("Y below X") << true << 5 << 4 << QStringLiteral("O valor final é menor que o inicial");
        QTest::newRow("Y equals X") << true << 5 << 5
                                    << QStringLiteral(
                                           "Defina um valor inicial para a Tabuada de Combinações");
    }
    void refusals()
    {
        QFETCH(bool, range);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, text);
        if (range)
            w<QRadioButton>("tab_geraxy")->click();
        w<QSpinBox>(range ? "tab_xx" : "tab_x")->setValue(x);
        w<QSpinBox>("tab_yy")->setValue(y);
        page->currentEditor()->setText(QStringLiteral("velho"));
        w<QPushButton>("tabuadabt_gerar")->click();
        QCOMPARE(fakes->messenger.count(), 1);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Valor Não Definido"));
        QCOMPARE(fakes->messenger.last().text, text);
        QCOMPARE(page->currentEditor()->text(), QStringLiteral("velho"));
    }

    void tablesLargerThanTheEditorGoToAFile()
    {
        // 2 to 450: about 9 MB of digits, more than the editor is given.
        w<QRadioButton>("tab_geraxy")->click();
        w<QSpinBox>("tab_xx")->setValue(2);
        w<QSpinBox>("tab_yy")->setValue(450);
        page->currentEditor()->setText(QStringLiteral("velho"));

        fakes->messenger.enqueue(2); // "Não": nothing is made
        w<QPushButton>("tabuadabt_gerar")->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Tabuada grande"));
        QCOMPARE(page->currentEditor()->text(), QStringLiteral("velho"));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tabuada"));
        fakes->fileDialogs.setNextFileName(file);
        fakes->messenger.clear();
        w<QPushButton>("tabuadabt_gerar")->click();
        QCOMPARE(fakes->messenger.count(), 2);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Tabuada gravada"));
        QCOMPARE(page->currentEditor()->text(), QStringLiteral("velho"));
        QFile written(file + QStringLiteral(".txt"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray head = written.read(40);
        QVERIFY(head.startsWith("2 x 1 = 2\r\n\r\n3 x 1 = 3\r\n"));
        QVERIFY(written.size() > 8 * 1024 * 1024);
    }
};

QTEST_MAIN(TestTabuada)
#include "tst_tabuada.moc"
