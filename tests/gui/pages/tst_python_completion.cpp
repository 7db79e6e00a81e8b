// The Python page's completion list "Funções Pacote VTX": its columns, opening on "." and Ctrl+Space,
// narrowing as the word grows, the insertion of module, name and signature, the installed list, and
// a run stopped with "Parar" that is reported as cancelled rather than as a faulty script.

#include "gui/pages/python/PythonCompletionList.h"
#include "gui/pages/python/PythonPage.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"
#include "support/ShellDataRoot.h"

#define signals Q_SIGNALS
#define slots Q_SLOTS
#include <Qsci/qsciscintilla.h>
#undef signals
#undef slots

#include <QLabel>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>

using namespace vtx::gui;

namespace {

QStringList shown(PythonCompletionList& list)
{
    QStringList names;
    for (int i = 0; i < list.lista()->topLevelItemCount(); ++i)
        if (!list.lista()->topLevelItem(i)->isHidden())
            names << list.lista()->topLevelItem(i)->text(1);
    return names;
}

} // namespace

class TestPythonCompletion : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void entriesShowFunctionSignatureAndModule()
    {
        const QList<PythonFunction> f = PythonCompletionList::parse(QStringLiteral(
            " normalizar | (linha, ordenar=True) | formatar\r\nsem campos\n|(x)|m\ngerar|(dezenas, k)|combinacoes\n"));
        QCOMPARE(f.size(), 2);
        QCOMPARE(f.at(0).name, QStringLiteral("normalizar"));
        QCOMPARE(f.at(0).text, QStringLiteral("(linha, ordenar=True)"));
        QCOMPARE(f.at(0).module, QStringLiteral("formatar"));

        QsciScintilla editor;
        PythonCompletionList list(&editor, f);
        QCOMPARE(list.objectName(), QStringLiteral("SynCompProposalPython"));
        QCOMPARE(list.findChild<QLabel*>(QStringLiteral("LblTitulo"))->text(), QStringLiteral("Funções Pacote VTX"));
        QCOMPARE(list.width(), 500);
        QTreeWidgetItem* first = list.lista()->topLevelItem(0);
        QCOMPARE(first->text(0), QStringLiteral("function"));
        QCOMPARE(first->text(1), QStringLiteral("normalizar"));
        QVERIFY(first->font(1).bold());
        QCOMPARE(first->text(2), QStringLiteral("(linha, ordenar=True)"));
        QCOMPARE(first->text(3), QStringLiteral(" from vtx import formatar"));
        QCOMPARE(first->foreground(3).color(), QColor(0, 0x80, 0));
    }

    void typingNarrowsAndChoosingInsertsTheCall()
    {
        QsciScintilla editor;
        editor.resize(700, 400);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        PythonCompletionList list(&editor,
            PythonCompletionList::parse(QStringLiteral("normalizar|(linha)|formatar\ngerar|(dezenas, k)|combinacoes\n"
                                                       "grupos|(grupos, k)|combinacoes\n")));
        editor.setFocus();
        editor.setText(QStringLiteral("x = "));
        editor.setCursorPosition(0, 4);

        QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
        QVERIFY(list.isVisible());
        QCOMPARE(shown(list), QStringList({ QStringLiteral("normalizar"), QStringLiteral("gerar"), QStringLiteral("grupos") }));
        QTest::keyClicks(&editor, QStringLiteral("g"));
        QTRY_COMPARE(shown(list), QStringList({ QStringLiteral("gerar"), QStringLiteral("grupos") }));
        QTest::keyClicks(&editor, QStringLiteral("R"));
        QCOMPARE(list.palavra(), QStringLiteral("gR"));
        QTRY_COMPARE(shown(list), QStringList { QStringLiteral("grupos") });
        QTest::keyClick(&editor, Qt::Key_Down);
        QCOMPARE(list.lista()->currentItem()->text(1), QStringLiteral("grupos"));
        QTest::keyClick(&editor, Qt::Key_Tab);
        QVERIFY(!list.isVisible());
        QCOMPARE(editor.text(), QStringLiteral("x = combinacoes.grupos(grupos, k)"));
        int line = 0;
        int column = 0;
        editor.getCursorPosition(&line, &column);
        QCOMPARE(column, int(editor.text().size()));
        // One undo step takes the insertion back.
        editor.undo();
        QCOMPARE(editor.text(), QStringLiteral("x = gR"));

        // A dot opens the list on the word after it; Esc closes it; a word without match hides it.
        editor.setText(QString());
        QTest::keyClicks(&editor, QStringLiteral("vtx."));
        QTRY_VERIFY(list.isVisible());
        QCOMPARE(shown(list).size(), 3);
        QTest::keyClick(&editor, Qt::Key_Escape);
        QVERIFY(!list.isVisible());
        QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClicks(&editor, QStringLiteral("zz"));
        QTRY_VERIFY(!list.isVisible());
        editor.setText(QStringLiteral("a = (n"));
        editor.setCursorPosition(0, 6);
        QTest::keyClick(&editor, Qt::Key_Space, Qt::ControlModifier);
        QTest::keyClick(&editor, Qt::Key_Return);
        QCOMPARE(editor.text(), QStringLiteral("a = (formatar.normalizar(linha)"));
    }

    void pageUsesTheInstalledListAndStopIsNoScriptError()
    {
        vtxtest::FakeServices fakes;
        vtxtest::ShellDataRoot data(QStringLiteral(VTX_STAGED_DATA));
        PythonPage page;
        QVERIFY(page.completion());
        QVERIFY(!page.completion()->functions().isEmpty());
        QCOMPARE(page.completion()->functions().first().name, QStringLiteral("normalizar"));

        page.editor()->setText(QStringLiteral("import time\nprint('início')\ntime.sleep(60)\n"));
        vtxtest::onNextModal([](QWidget* progress) { QTimer::singleShot(300, progress, [progress] {
            vtxtest::clickButton(progress, QStringLiteral("botao_parar"));
        }); });
        QVERIFY(page.executar());
        QCOMPARE(fakes.messenger.count(), 1);
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Cancelado"));
        QCOMPARE(fakes.messenger.last().text, QStringLiteral("O processo atual foi cancelado"));
    }
};

QTEST_MAIN(TestPythonCompletion)
#include "tst_python_completion.moc"
