// The number picker: the board follows the game's range, the required count decides whether "OK"
// closes, every way of generating marks what it should, and contests come from the results store.

#include "core/catalog/Games.h"
#include "gui/dialogs/Tform_seletor_jogos.h"
#include "gui/services/StoreContestSource.h"
#include "store/db/TABSVTX.h"
#include "store/results/ResultsWriter.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"
#include "support/TempSettings.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

using namespace vtx::gui;

namespace {

// Serves contests from an in-memory map keyed by contest number. The game and draw arguments are
// ignored, and the count is the map size. Gaps in the numbering therefore still count: keys 1, 2
// and 4 give a count of 3 even though contest 3 has no entry.
class FakeContests final : public ContestSource {
public:
    QMap<int, StoredContest> contests;
    int contestCount(int, int) override { return int(contests.size()); }
    // An absent number yields nullopt, which the picker reports as "Concurso Inexistente" (see
    // contestImport, where contest 3 is asked for and missing).
    std::optional<StoredContest> contest(int, int, int number) override
    {
        if (!contests.contains(number))
            return std::nullopt;
        return contests.value(number);
    }
};

// Frequency source whose number list depends on one flag: byNumber while sortedByNumber holds,
// byFrequency after orderByFrequency has cleared it. isEmpty looks only at byNumber, so byNumber
// must be non-empty for the picker to treat statistics as present.
class FakeFrequency final : public FrequencySource {
public:
    int gameNumber = vtx::kMegaSena;
    int drawNumber = 0;
    QList<int> byNumber;
    QList<int> byFrequency;
    bool sortedByNumber = true;
    // Counts orderByFrequency calls, so mostFrequent can check that the picker asked for the
    // frequency order exactly once.
    int reorders = 0;
    int game() const override { return gameNumber; }
    int draw() const override { return drawNumber; }
    bool isEmpty() const override { return byNumber.isEmpty(); }
    bool orderedByNumber() const override { return sortedByNumber; }
    void orderByFrequency() override
    {
        sortedByNumber = false;
        ++reorders;
    }
    QList<int> numbers() const override { return sortedByNumber ? byNumber : byFrequency; }
};

// Finds a named descendant of type T and aborts the whole run with qFatal when it is missing, so a
// renamed widget stops the tests instead of leading to a null dereference.
template <class T> T* child(QWidget* w, const QString& name)
{
    auto* c = w->findChild<T*>(name);
    if (!c)
        qFatal("missing widget %s", qPrintable(name));
    return c;
}

// Sets the "n_dezenas" spin box. In sequentialAndRandom, setting it to 0 also moves the mode to
// the sequential radio button.
void setCount(QWidget* picker, int n)
{
    child<QSpinBox>(picker, QStringLiteral("n_dezenas"))->setValue(n);
}
// Clicks the radio button named "g_02_" plus the mode value, so the mode enum values must match
// those name suffixes.
void chooseMode(QWidget* picker, int mode)
{
    child<QRadioButton>(picker, QStringLiteral("g_02_%1").arg(mode))->click();
}
void pressGenerate(QWidget* picker)
{
    child<QPushButton>(picker, QStringLiteral("botao_gerar"))->click();
}

} // namespace

// Each test builds its own FakeServices, so the message log starts empty per test; m_settings
// supplies the temporary settings file every picker is built with.
class TestSeletor : public QObject {
    Q_OBJECT

    vtxtest::TempSettings m_settings;

private Q_SLOTS:
    // Each row gives the first and last enabled cell of a game and whether cell 0 is usable;
    // Lotomania (0 to 99) is the only row that enables it.
    void boardFollowsTheGameRange_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::addColumn<bool>("zeroEnabled");
        QTest::newRow("Mega Sena") << QStringLiteral("Mega Sena") << 1 << 60 << false;
        QTest::newRow("Lotomania") << QStringLiteral("Lotomania") << 0 << 99 << true;
        QTest::newRow("Lotofácil") << QStringLiteral("Lotofácil") << 1 << 25 << false;
        QTest::newRow("Dupla Sena 2") << QStringLiteral("Dupla Sena 2") << 1 << 50 << false;
    }
    // Walks every cell from 1 to 99: Mega Sena enables 1 to 60 only, so cell 61 is disabled, and
    // the spin box maximum equals the last cell (60).
    void boardFollowsTheGameRange()
    {
        QFETCH(QString, game);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(bool, zeroEnabled);
        vtxtest::FakeServices fakes;
        Tform_seletor_jogos picker(m_settings.file(), game);
        QCOMPARE(picker.windowTitle(), QStringLiteral("Seletor de Dezenas"));
        QCOMPARE(child<QLabel>(&picker, QStringLiteral("titulo"))->text(),
            QStringLiteral("Seletor de Jogos ") + game);
        // Cell 0 is checked outside the loop, which starts at 1, and it is labelled "00" whatever
        // the game.
        QCOMPARE(picker.isCellEnabled(0), zeroEnabled);
        for (int n = 1; n < 100; ++n)
            QCOMPARE(picker.isCellEnabled(n), n >= first && n <= last);
        QCOMPARE(picker.cell(0)->text(), QStringLiteral("00"));
        QCOMPARE(child<QSpinBox>(&picker, QStringLiteral("n_dezenas"))->maximum(), last);
        // Lotomania ends at 99, so it has no cell past the range; for the other games the first
        // cell after the range must carry the red colour in its style sheet.
        if (last < 99)
            QVERIFY(picker.cell(last + 1)->styleSheet().contains(QStringLiteral("#d32f2f")));
    }

    // Required count 6 with 5, 7 and 6 marks: only the exact count passes, so too many marks fail
    // just like too few. Required 0 accepts any count, including none and unpadded tokens like
    // "1".
    void requiredCountDecidesOk_data()
    {
        QTest::addColumn<int>("required");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("5 de 6") << 6 << QStringLiteral("01 02 03 04 05") << false;
        QTest::newRow("7 de 6") << 6 << QStringLiteral("01 02 03 04 05 06 07") << false;
        QTest::newRow("6 de 6") << 6 << QStringLiteral("01 02 03 04 05 06") << true;
        QTest::newRow("livre, nenhuma") << 0 << QString() << true;
        QTest::newRow("livre, 9") << 0 << QStringLiteral("1 2 3 4 5 6 7 8 9") << true;
    }
    void requiredCountDecidesOk()
    {
        QFETCH(int, required);
        QFETCH(QString, marked);
        QFETCH(bool, accepted);
        vtxtest::FakeServices fakes;
        Tform_seletor_jogos picker(m_settings.file(), QStringLiteral("Mega Sena"));
        picker.setRequiredCount(required);
        picker.markNumbers(marked);
        // The dialog is shown first so that isVisible afterwards tells whether OK closed it.
        picker.show();
        child<QPushButton>(&picker, QStringLiteral("botao_ok"))->click();
        QCOMPARE(picker.result() == QDialog::Accepted, accepted);
        QCOMPARE(picker.isVisible(), !accepted);
        // A mismatch leaves the dialog open and sends exactly one notice; an accepted pick sends
        // none.
        QCOMPARE(fakes.messenger.count(), accepted ? 0 : 1);
        if (!accepted) {
            QCOMPARE(fakes.messenger.last().title, QStringLiteral("Qtde Dezenas Por Cartão"));
            QCOMPARE(fakes.messenger.last().text,
                QStringLiteral("A quantidade de dezenas escolhidas não foi a definida no campo Qtde Dezenas "
                               "Por Cartão"));
            QCOMPARE(fakes.messenger.last().kind, MsgKind::Notice);
        }
    }

    void currentNumbersAndClicks()
    {
        vtxtest::FakeServices fakes;
        Tform_seletor_jogos picker(m_settings.file(), QStringLiteral("Mega Sena"));
        // 70 is outside the game, "00" has no cell in it; the special part is no number.
        picker.markNumbers(QStringLiteral("05 10 70 00 | JANEIRO"));
        QCOMPARE(picker.markedCount(), 2);
        auto* counter = child<QLabel>(&picker, QStringLiteral("num_escolhidos"));
        QCOMPARE(counter->text(), QStringLiteral("2"));
        // Clicks toggle: 7 becomes marked and 5 unmarked, so the count goes 2 + 1 − 1 = 2. The
        // result text is zero-padded in cell order ("07 10").
        picker.cell(7)->click();
        picker.cell(5)->click();
        picker.cell(80)->click(); // disabled: nothing happens
        QCOMPARE(counter->text(), QStringLiteral("2"));
        QVERIFY(picker.isMarked(7) && !picker.isMarked(5) && picker.isMarked(10));
        QVERIFY(picker.cell(7)->styleSheet().contains(QStringLiteral("background: black")));
        QCOMPARE(picker.pickResult().numbers, QStringLiteral("07 10"));
        // The clear button drops every mark and resets the counter label to "0".
        child<QPushButton>(&picker, QStringLiteral("botao_limpar"))->click();
        QCOMPARE(picker.markedCount(), 0);
        QCOMPARE(counter->text(), QStringLiteral("0"));
    }

    void sequentialAndRandom()
    {
        vtxtest::FakeServices fakes;
        Tform_seletor_jogos mega(m_settings.file(), QStringLiteral("Mega Sena"));
        // Sequential mode with a count of 5 marks the first five cells of the range, 01 to 05.
        chooseMode(&mega, Tform_seletor_jogos::Sequential);
        setCount(&mega, 5);
        pressGenerate(&mega);
        QCOMPARE(mega.pickResult().numbers, QStringLiteral("01 02 03 04 05"));

        // Count 0 switches to the sequential mode and marks the whole range.
        chooseMode(&mega, Tform_seletor_jogos::Random);
        setCount(&mega, 0);
        QVERIFY(child<QRadioButton>(&mega, QStringLiteral("g_02_1"))->isChecked());
        // While the count is 0, choosing Random again does not stick: the sequential button stays
        // checked.
        chooseMode(&mega, Tform_seletor_jogos::Random);
        QVERIFY(child<QRadioButton>(&mega, QStringLiteral("g_02_1"))->isChecked());
        pressGenerate(&mega);
        QCOMPARE(mega.markedCount(), 60);
        QCOMPARE(child<QLabel>(&mega, QStringLiteral("num_escolhidos"))->text(), QStringLiteral("60"));

        // Random: as many distinct numbers as asked, all inside the range, replacing the marks.
        setCount(&mega, 6);
        chooseMode(&mega, Tform_seletor_jogos::Random);
        // Twenty random rounds each give six tokens inside 1 to 60. markedCount staying at 6 shows
        // that duplicates were not drawn (a repeated cell would mark fewer) and that earlier marks
        // were replaced rather than added to.
        for (int round = 0; round < 20; ++round) {
            pressGenerate(&mega);
            QCOMPARE(mega.markedCount(), 6);
            const auto tokens = mega.pickResult().numbers.split(QLatin1Char(' '));
            QCOMPARE(tokens.size(), 6);
            for (const auto& t : tokens)
                QVERIFY(t.toInt() >= 1 && t.toInt() <= 60);
        }

        // A range that starts at 0 counts from 01; the whole Lotomania range includes 00 first.
        Tform_seletor_jogos lotomania(m_settings.file(), QStringLiteral("Lotomania"));
        // Sequential counting from 01 skips 00 even though it is in range; with a count of 0, all
        // 100 cells are marked and 00 leads the text.
        chooseMode(&lotomania, Tform_seletor_jogos::Sequential);
        setCount(&lotomania, 3);
        pressGenerate(&lotomania);
        QCOMPARE(lotomania.pickResult().numbers, QStringLiteral("01 02 03"));
        setCount(&lotomania, 0);
        pressGenerate(&lotomania);
        QCOMPARE(lotomania.markedCount(), 100);
        QVERIFY(lotomania.pickResult().numbers.startsWith(QStringLiteral("00 01 ")));
    }

    void mostFrequent()
    {
        // With no frequency source registered, generating shows the "sem base de dados" message
        // and clears the earlier marks 01 02, leaving 0.
        vtxtest::FakeServices fakes;
        {
            Tform_seletor_jogos picker(m_settings.file(), QStringLiteral("Mega Sena"));
            picker.markNumbers(QStringLiteral("01 02"));
            setCount(&picker, 3);
            chooseMode(&picker, Tform_seletor_jogos::MostFrequent);
            pressGenerate(&picker);
            QCOMPARE(
                fakes.messenger.last().title, QStringLiteral("Análise de estatísticas sem base de dados"));
            QCOMPARE(fakes.messenger.last().text,
                QStringLiteral("Por favor faça uma analise no módulo estatísticas de frequência para gerar "
                               "os números!"));
            QCOMPARE(picker.markedCount(), 0);
        }

        FakeFrequency frequency;
        frequency.byNumber = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
        // The frequency order starts 42, 7, 33, which a count of 3 turns into "07 33 42" below.
        frequency.byFrequency = { 42, 7, 33, 10, 5, 53 };
        fakes.setFrequency(&frequency);

        // A source for Quina against a Mega Sena picker gives "Jogo selecionado diferente" and no
        // marks. reorders stays 0 here, since it reads 1 after the next, matching press.
        frequency.gameNumber = vtx::kQuina;
        Tform_seletor_jogos mega(m_settings.file(), QStringLiteral("Mega Sena"));
        setCount(&mega, 3);
        chooseMode(&mega, Tform_seletor_jogos::MostFrequent);
        pressGenerate(&mega);
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Jogo selecionado diferente"));
        QCOMPARE(mega.markedCount(), 0);

        frequency.gameNumber = vtx::kMegaSena;
        // With the game matching, the picker calls orderByFrequency once and takes the first three
        // numbers (42, 7, 33), which come out in cell order as "07 33 42".
        pressGenerate(&mega);
        QCOMPARE(frequency.reorders, 1);
        QCOMPARE(mega.pickResult().numbers, QStringLiteral("07 33 42"));

        // Dupla Sena: the draw must match as well.
        frequency.gameNumber = vtx::kDuplaSena;
        // Same game, Dupla Sena, but draw 1 against the picker for draw 2: exactly one new
        // mismatch message.
        frequency.drawNumber = 1;
        Tform_seletor_jogos second(m_settings.file(), QStringLiteral("Dupla Sena 2"));
        setCount(&second, 2);
        chooseMode(&second, Tform_seletor_jogos::MostFrequent);
        const int before = fakes.messenger.count();
        pressGenerate(&second);
        QCOMPARE(fakes.messenger.count(), before + 1);
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Jogo selecionado diferente"));
        // Unregisters the local source before it goes out of scope.
        fakes.setFrequency(nullptr);
    }

    void customGameHasNoStatisticsNorContests()
    {
        vtxtest::FakeServices fakes;
        FakeContests contests;
        contests.contests.insert(1, { QStringLiteral("01 02"), {} });
        fakes.setContests(&contests);
        // A custom game disables the frequency radio button and the contest group even though a
        // contest source with one contest is registered.
        Tform_seletor_jogos picker(m_settings.file(), QStringLiteral("Personalizado"));
        QVERIFY(!child<QRadioButton>(&picker, QStringLiteral("g_02_2"))->isEnabled());
        QVERIFY(!child<QGroupBox>(&picker, QStringLiteral("g_03"))->isEnabled());
        fakes.setContests(nullptr);
    }

    void contestImport()
    {
        vtxtest::FakeServices fakes;
        FakeContests contests;
        fakes.setContests(&contests);
        {
            Tform_seletor_jogos empty(m_settings.file(), QStringLiteral("Mega Sena"));
            // An empty source leaves the contest number box and the import button disabled.
            QVERIFY(!child<QSpinBox>(&empty, QStringLiteral("n_concurso"))->isEnabled());
            QVERIFY(!child<QPushButton>(&empty, QStringLiteral("botao_importar"))->isEnabled());
        }
        // Keys 1, 2 and 4 make the count 3, so the box maximum and its default are 3, a number
        // with no stored contest.
        contests.contests.insert(1, { QStringLiteral("05 12 33 41 52 60"), {} });
        contests.contests.insert(
            2, { QStringLiteral("01 02 03 04 05 06 07 08 09 10"), QStringLiteral("FLAMENGO/RJ") });
        contests.contests.insert(4, { QStringLiteral("11 12 13 14 15 16 17"), QStringLiteral("MARÇO") });

        Tform_seletor_jogos time(m_settings.file(), QStringLiteral("TimeMania"));
        auto* box = child<QSpinBox>(&time, QStringLiteral("n_concurso"));
        QCOMPARE(box->maximum(), 3);
        QCOMPARE(box->value(), 3); // the last contest
        // Importing contest 2 replaces the marks 70 71 with its ten numbers and, for TimeMania,
        // keeps its extra text.
        time.markNumbers(QStringLiteral("70 71"));
        box->setValue(2);
        child<QPushButton>(&time, QStringLiteral("botao_importar"))->click();
        QCOMPARE(time.markedCount(), 10);
        QCOMPARE(time.pickResult().extra, QStringLiteral("FLAMENGO/RJ"));
        QCOMPARE(child<QLabel>(&time, QStringLiteral("num_escolhidos"))->text(), QStringLiteral("10"));

        // Contest 3 is missing: the picker shows the message and clears every mark, leaving 0.
        box->setValue(3);
        child<QPushButton>(&time, QStringLiteral("botao_importar"))->click();
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Concurso Inexistente"));
        QCOMPARE(
            fakes.messenger.last().text, QStringLiteral("O concurso mencionado não existe nos resultados!"));
        QCOMPARE(time.markedCount(), 0);

        // Other games keep no extra text.
        Tform_seletor_jogos mega(m_settings.file(), QStringLiteral("Mega Sena"));
        child<QSpinBox>(&mega, QStringLiteral("n_concurso"))->setValue(2);
        child<QPushButton>(&mega, QStringLiteral("botao_importar"))->click();
        QCOMPARE(mega.pickResult().extra, QString());
        QCOMPARE(mega.markedCount(), 10);
        fakes.setContests(nullptr);
    }

    void contestImportFromTheResultsStore()
    {
        // Works on a copy in a temporary directory, so the upsert below writes only to the copy;
        // the test is skipped when the staged database is absent.
        QTemporaryDir dir;
        const auto staged = vtx::resolveDataPath(
            std::filesystem::path(VTX_STAGED_DATA), "resultados\\base_dados_universal.vbd");
        if (!std::filesystem::exists(staged))
            QSKIP("staged results database not built");
        const auto file = std::filesystem::path(dir.path().toStdString()) / "base.vbd";
        std::filesystem::copy_file(staged, file);
        {
            vtx::TABSVTX conn(file);
            QVERIFY(conn.Connected());
            vtx::ContestRow a;
            a.table = "dia_sorte";
            a.concurso = 1;
            a.data = "19/05/2018";
            a.dezenas = "01 05 08 14 18 19 30";
            a.extra = "MAIO";
            vtx::ContestRow b = a;
            b.concurso = 2;
            b.dezenas = "03 09 10 16 21 26 31";
            b.extra = "JULHO";
            // Two dia_sorte rows are written, so the picker below defaults to contest 2, the last,
            // and importing 1 returns its numbers and extra text with no messages.
            vtx::ResultsWriter::upsert(conn.Connection(), { a, b });
        }
        vtxtest::FakeServices fakes;
        StoreContestSource store(file);
        fakes.setContests(&store);
        Tform_seletor_jogos picker(m_settings.file(), QStringLiteral("Dia de Sorte"));
        auto* box = child<QSpinBox>(&picker, QStringLiteral("n_concurso"));
        QCOMPARE(box->value(), 2);
        box->setValue(1);
        child<QPushButton>(&picker, QStringLiteral("botao_importar"))->click();
        QCOMPARE(picker.pickResult().numbers, QStringLiteral("01 05 08 14 18 19 30"));
        QCOMPARE(picker.pickResult().extra, QStringLiteral("MAIO"));
        QCOMPARE(fakes.messenger.count(), 0);
        fakes.setContests(nullptr);
    }

    void pickNumbersWholeUse()
    {
        vtxtest::FakeServices fakes;
        // OK returns the marked numbers in cell order.
        vtxtest::onNextModal([](QWidget* w) {
            auto* picker = static_cast<Tform_seletor_jogos*>(w);
            picker->cell(9)->click();
            vtxtest::clickButton(w, QStringLiteral("botao_ok"));
        });
        auto r = Tform_seletor_jogos::PickNumbers(
            nullptr, m_settings.file(), QStringLiteral("Lotomania"), QStringLiteral("50 00 03"), 4);
        QVERIFY(r.accepted);
        QCOMPARE(r.numbers, QStringLiteral("00 03 09 50"));

        // Esc cancels: both outputs empty.
        vtxtest::onNextModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        r = Tform_seletor_jogos::PickNumbers(
            nullptr, m_settings.file(), QStringLiteral("Quina"), QStringLiteral("01 02"), 0);
        QVERIFY(!r.accepted);
        QVERIFY(r.numbers.isEmpty() && r.extra.isEmpty());

        // The page's Dupla Sena draw names the game.
        QString title;
        // Passing draw 2 for "Dupla Sena" makes the title read "Dupla Sena 2".
        vtxtest::onNextModal([&](QWidget* w) {
            title = w->findChild<QLabel*>(QStringLiteral("titulo"))->text();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        Tform_seletor_jogos::PickNumbers(nullptr, m_settings.file(), QStringLiteral("Dupla Sena"), {}, 0, 2);
        QCOMPARE(title, QStringLiteral("Seletor de Jogos Dupla Sena 2"));

        // Super Sete and +Milionária go to their own picker.
        QString asked;
        // Super Sete is routed to the handler set here, which gets the game name; its PickResult
        // is returned unchanged. Passing {} afterwards removes the handler again.
        Tform_seletor_jogos::setSpecialPicker([&](QWidget*, const QString& game, const QString&, int) {
            asked = game;
            return PickResult { true, QStringLiteral("11 22"), {} };
        });
        r = Tform_seletor_jogos::PickNumbers(nullptr, m_settings.file(), QStringLiteral("Super Sete"), {}, 0);
        QCOMPARE(asked, QStringLiteral("Super Sete"));
        QCOMPARE(r.numbers, QStringLiteral("11 22"));
        Tform_seletor_jogos::setSpecialPicker({});
    }
};

QTEST_MAIN(TestSeletor)
#include "tst_seletor.moc"
