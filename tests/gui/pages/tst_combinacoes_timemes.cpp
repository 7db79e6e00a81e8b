// "Gerar Time / Mês" from the Edit menu on the Combinações page: available only for Dia de Sorte and
// Timemania with text in the editor; it writes the toolbar box's month or club on every line,
// replacing an old one.

#include "gui/editor/BetEditor.h"
#include "gui/main/Tvantrix_principal.h"
#include "gui/pages/ModulePage.h"
#include "support/FakeServices.h"
#include "support/ShellDataRoot.h"

#include <QAction>
#include <QComboBox>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

using namespace vtx::gui;

class TestGerarTimeMes : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    std::unique_ptr<vtxtest::ShellDataRoot> data;
    std::unique_ptr<Tvantrix_principal> w;

    QAction* action() { return w->action(QStringLiteral("acao_gerar_time_mes")); }
    QComboBox* selector() { return w->page(0)->gameSelector(); }
    BetEditor* editor() { return w->page(0)->currentEditor(); }
    void choose(const QString& game)
    {
        selector()->setCurrentIndex(selector()->findText(game));
        QCOMPARE(selector()->currentText(), game);
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        fakes = std::make_unique<vtxtest::FakeServices>();
        data = std::make_unique<vtxtest::ShellDataRoot>(QStringLiteral(VTX_STAGED_DATA));
        QVERIFY(data->isValid());
        w = std::make_unique<Tvantrix_principal>();
        w->afterShow({}, std::nullopt);
        w->showPage(0);
    }
    void cleanup()
    {
        w.reset();
        data.reset();
        fakes.reset();
    }

    void availableOnlyForTeamAndMonthGamesWithText()
    {
        editor()->setText(QStringLiteral("01 02 03 04 05 06"));
        w->updateEditActions();
        QVERIFY(!action()->isEnabled()); // Mega Sena
        choose(QStringLiteral("Dia de Sorte"));
        editor()->setText(QStringLiteral("01 02 03 04 05 06 07"));
        w->updateEditActions();
        QVERIFY(action()->isEnabled());
        editor()->clear();
        w->updateEditActions();
        QVERIFY(!action()->isEnabled());
        w->showPage(12); // Tabuada: no game selector
        w->page(12)->currentEditor()->setText(QStringLiteral("6 x 1 = 6"));
        w->updateEditActions();
        QVERIFY(!action()->isEnabled());
    }

    void monthReplacesOrAppends()
    {
        choose(QStringLiteral("Dia de Sorte"));
        w->monthBox()->setCurrentIndex(3); // "Março"
        editor()->setText(QStringLiteral("01 02 03 04 05 06 07 | JANEIRO\n 08 09 10 11 12 13 14 "));
        w->updateEditActions();
        action()->trigger();
        QCOMPARE(editor()->lineList(),
            (QStringList { QStringLiteral("01 02 03 04 05 06 07 | MARÇO"),
                QStringLiteral("08 09 10 11 12 13 14 | MARÇO") }));
        // One undo brings the old text back.
        editor()->undo();
        QCOMPARE(editor()->lineList().first(), QStringLiteral("01 02 03 04 05 06 07 | JANEIRO"));
    }

    void randomClubPerLine()
    {
        choose(QStringLiteral("TimeMania"));
        w->teamBox()->setCurrentIndex(0); // "Aleatório"
        QStringList in;
        for (int i = 0; i < 40; ++i)
            in << QStringLiteral("01 02 03 04 05 06 07 08 09 10");
        editor()->setText(in.join(QLatin1Char('\n')));
        w->updateEditActions();
        action()->trigger();
        QSet<QString> clubs;
        for (const QString& l : editor()->lineList()) {
            QVERIFY(l.startsWith(QStringLiteral("01 02 03 04 05 06 07 08 09 10 | ")));
            const QString club = l.mid(32);
            QVERIFY(!club.isEmpty());
            QCOMPARE(club, club.toUpper());
            QVERIFY(w->teamBox()->findText(club, Qt::MatchFixedString) > 0);
            clubs.insert(club);
        }
        QVERIFY(clubs.size() > 1);
    }
};

QTEST_MAIN(TestGerarTimeMes)
#include "tst_combinacoes_timemes.moc"
