// The Super Sete and +Milionária selectors: the rules of "OK" in their order with their texts, the
// answer's text form (cell codes in column order; "numbers | trevos"), the import of a stored draw,
// and the number-board request that dispatches to them.

#include "core/catalog/Games.h"
#include "gui/dialogs/TFormSelecaoSuperSete.h"
#include "gui/dialogs/TFormSeletorMilionaria.h"
#include "gui/dialogs/Tform_seletor_jogos.h"
#include "gui/widgets/SpecialBoards.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"
#include "support/TempSettings.h"

#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

using namespace vtx::gui;

namespace {

// Answers only for the game id in game: every other id gets a count of 0 and nullopt. The initial
// −1 matches no game until a test sets it.
class FakeContests final : public ContestSource {
public:
    QMap<int, StoredContest> contests;
    int game = -1;
    int contestCount(int g, int) override { return g == game ? int(contests.size()) : 0; }
    std::optional<StoredContest> contest(int g, int, int number) override
    {
        if (g != game || !contests.contains(number))
            return std::nullopt;
        return contests.value(number);
    }
};

// Same lookup as in the other picker tests, taking a C string; a missing widget aborts the run
// through qFatal.
template <class T> T* child(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("missing widget %s", name);
    return c;
}

} // namespace

class TestSpecialPickers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Codes are two digits whose tens digit names the column (1 to 7); required 0 takes any count.
    // Row "empty column" has 6 codes against 7 required, yet the column message comes first. A
    // 14-number bet allows two per column, a 15-number bet allows three, and a bet with one code
    // per column and 8 required fails the count check.
    void superSeteOkRules_data()
    {
        QTest::addColumn<int>("required");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("one per column") << 0 << QStringLiteral("12 20 31 45 59 60 77") << QString() << QString();
        QTest::newRow("empty column") << 7 << QStringLiteral("12 20 31 45 59 60") << QStringLiteral("Coluna sem Dezenas")
                                      << QStringLiteral(
                                             "É necessário que pelo todas as colunas tenha pelo menos uma dezena escolhida");
        QTest::newRow("3 in a column of a 14") << 14 << QStringLiteral("10 11 12 20 21 30 31 40 41 50 51 60 61 70")
                                               << QStringLiteral("Máximo Dezenas Coluna")
                                               << QStringLiteral("O limite máximo são 2 dezenas por coluna, pois é um "
                                                                 "jogo de 14 dezenas participantes");
        QTest::newRow("3 in a column of a 15") << 15 << QStringLiteral("10 11 12 20 21 30 31 40 41 50 51 60 61 70 71")
                                               << QString() << QString();
        QTest::newRow("count differs") << 8 << QStringLiteral("10 20 30 40 50 60 70") << QStringLiteral("Qtde Solicitada")
                                       << QStringLiteral("A quantidade de dezenas não confere com a quantidade "
                                                         "solicitada de 8 número(s)");
    }
    void superSeteOkRules()
    {
        QFETCH(int, required);
        QFETCH(QString, cells);
        QFETCH(QString, title);
        QFETCH(QString, text);
        vtxtest::FakeServices fakes;
        TFormSelecaoSuperSete dialog(required);
        dialog.board()->choose(cells);
        dialog.show();
        child<QPushButton>(&dialog, "BtnOK")->click();
        // OK is accepted exactly when the row expects no message; otherwise the last message must
        // carry the row's title and text.
        QCOMPARE(dialog.result() == QDialog::Accepted, title.isEmpty());
        if (title.isEmpty()) {
            // Codes in column order, whatever order they were chosen in.
            QCOMPARE(dialog.selectionText(), cells);
        } else {
            QCOMPARE(fakes.messenger.last().title, title);
            QCOMPARE(fakes.messenger.last().text, text);
        }
    }

    // The stored draw replaces the chosen 10 20, and the total label shows 7. The box maximum
    // equals the source's count, 1.
    void superSeteImportsAStoredDraw()
    {
        vtxtest::FakeServices fakes;
        FakeContests contests;
        contests.game = vtx::kSuperSete;
        contests.contests.insert(1, { QStringLiteral("13 25 30 41 59 62 77"), {} });
        fakes.setContests(&contests);
        TFormSelecaoSuperSete dialog;
        dialog.board()->choose(QStringLiteral("10 20"));
        auto* n = child<QSpinBox>(&dialog, "n_concurso");
        QCOMPARE(n->maximum(), 1);
        n->setValue(1);
        child<QPushButton>(&dialog, "BtnImportar")->click();
        QCOMPARE(dialog.board()->codes(), QStringLiteral("13 25 30 41 59 62 77"));
        QCOMPARE(child<QLabel>(&dialog, "LblTotal")->text(), QStringLiteral("Total Selecionada(s): 7"));

        // With the map cleared, importing the same contest shows "Concurso Inexistente" and leaves
        // the board's 7 choices as they were.
        contests.contests.clear();
        child<QPushButton>(&dialog, "BtnImportar")->click();
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Concurso Inexistente"));
        QCOMPARE(fakes.messenger.last().text, QStringLiteral("O concurso mencionado não existe nos resultados!"));
        QCOMPARE(dialog.board()->total(), 7);
    }

    // Bets read "numbers | trevos". Plain mode needs exactly 6 numbers and two trevos; multiple
    // mode needs more than 6 numbers and more than two trevos, with a separate message for each
    // side.
    void milionariaOkRules_data()
    {
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<QString>("bet");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << false << QStringLiteral("01 12 23 34 45 50 | 1 6") << QString() << QString();
        QTest::newRow("plain, 7 numbers") << false << QStringLiteral("01 12 23 34 45 50 02 | 1 6")
                                          << QStringLiteral("Dezenas") << QStringLiteral("Selecione 6 dezenas");
        QTest::newRow("plain, 3 trevos") << false << QStringLiteral("01 12 23 34 45 50 | 1 2 6")
                                         << QStringLiteral("Trevos") << QStringLiteral("Selecione dois trevos");
        QTest::newRow("multiple") << true << QStringLiteral("01 02 12 23 34 45 50 | 1 2 6") << QString() << QString();
        QTest::newRow("multiple, 6 numbers") << true << QStringLiteral("01 12 23 34 45 50 | 1 2 6")
                                             << QStringLiteral("Dezenas") << QStringLiteral("Selecione mais que 6 dezenas");
        QTest::newRow("multiple, 2 trevos") << true << QStringLiteral("01 02 12 23 34 45 50 | 1 2")
                                            << QStringLiteral("Trevos") << QStringLiteral("Selecione mais que dois trevos");
    }
    void milionariaOkRules()
    {
        QFETCH(bool, multiple);
        QFETCH(QString, bet);
        QFETCH(QString, title);
        QFETCH(QString, text);
        vtxtest::FakeServices fakes;
        TFormSeletorMilionaria dialog(multiple);
        dialog.board()->choose(bet);
        dialog.show();
        child<QPushButton>(&dialog, "BtnOK")->click();
        QCOMPARE(dialog.result() == QDialog::Accepted, title.isEmpty());
        if (title.isEmpty()) {
            // When OK is accepted, the selection text equals the bet exactly as it was chosen.
            QCOMPARE(dialog.selectionText(), multiple ? QStringLiteral("01 02 12 23 34 45 50 | 1 2 6") : bet);
        } else {
            QCOMPARE(fakes.messenger.last().title, title);
            QCOMPARE(fakes.messenger.last().text, text);
        }
    }

    void requestDispatchesToTheGamesOwnSelectors()
    {
        vtxtest::FakeServices fakes;
        vtxtest::TempSettings settings;
        FakeContests contests;
        contests.game = vtx::kMilionaria;
        // Contest 3 stores its trevos zero-filled ("02 05"); after import and OK the answer lists
        // them as "2 5" after the bar.
        contests.contests.insert(3, { QStringLiteral("05 10 15 20 25 30"), QStringLiteral("02 05") });
        fakes.setContests(&contests);

        // A stored draw's zero-filled trevos come back as single digits.
        vtxtest::onNextModal([](QWidget* w) {
            child<QSpinBox>(w, "n_concurso")->setValue(3);
            vtxtest::clickButton(w, QStringLiteral("BtnImportar"));
            vtxtest::clickButton(w, QStringLiteral("BtnOK"));
        });
        PickResult r = Tform_seletor_jogos::PickNumbers(nullptr, settings.file(), QStringLiteral("Milionária"), {}, 0);
        QVERIFY(r.accepted);
        QCOMPARE(r.numbers, QStringLiteral("05 10 15 20 25 30 | 2 5"));

        // The current bet is preselected; cancelling answers nothing.
        QString shown;
        vtxtest::onNextModal([&](QWidget* w) {
            // The Super Sete request opens a TFormSelecaoSuperSete preselected with the current
            // bet. "79 10 21 32 43 54 65" is shown in column order, with 79 last, and Cancel makes
            // the result not accepted.
            shown = static_cast<TFormSelecaoSuperSete*>(w)->board()->codes();
            vtxtest::clickButton(w, QStringLiteral("BtnCancelar"));
        });
        r = Tform_seletor_jogos::PickNumbers(
            nullptr, settings.file(), QStringLiteral("Super Sete"), QStringLiteral("79 10 21 32 43 54 65"), 0);
        QVERIFY(!r.accepted);
        QCOMPARE(shown, QStringLiteral("10 21 32 43 54 65 79"));
    }
};

QTEST_MAIN(TestSpecialPickers)
#include "tst_special_pickers.moc"
