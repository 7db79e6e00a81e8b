// The three random-game pages driven through their object names: generation into the editor with
// distinct sorted cards, the refusals and their messages, pre-defined exact subsets, per-line counts
// and order, the number picker button, the month of Dia de Sorte and the totals on every input.

#include "gui/dialogs/Tform_seletor_jogos.h"
#include "gui/editor/BetEditor.h"
#include "gui/pages/aleatorios/AleatoriosPage.h"
#include "gui/pages/aleatorios_linha/AleatoriosLinhaPage.h"
#include "gui/pages/aleatorios_pre/AleatoriosPrePage.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"
#include "support/ShellDataRoot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

using namespace vtx::gui;

namespace {

template <class T> T* child(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("missing widget %s", name);
    return c;
}

void chooseGame(QWidget* page, const char* selector, const QString& game)
{
    auto* box = child<QComboBox>(page, selector);
    const int index = box->findText(game);
    QVERIFY2(index >= 0, qPrintable(game));
    box->setCurrentIndex(index);
}

// The lines of the editor; every card of the random generators is sorted, distinct tokens, and ends
// with one blank after its last number.
void verifySortedCard(const QString& line, int numbers)
{
    QVERIFY2(line.endsWith(QLatin1Char(' ')), qPrintable(line));
    const QStringList tokens = line.trimmed().split(QLatin1Char(' '));
    QCOMPARE(tokens.size(), numbers);
    QStringList sorted = tokens;
    sorted.sort();
    QCOMPARE(tokens, sorted);
    QCOMPARE(QSet<QString>(tokens.begin(), tokens.end()).size(), numbers);
}

} // namespace

class TestAleatorios : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    std::unique_ptr<vtxtest::ShellDataRoot> data;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        fakes = std::make_unique<vtxtest::FakeServices>();
        data = std::make_unique<vtxtest::ShellDataRoot>(QStringLiteral(VTX_STAGED_DATA));
        QVERIFY(data->isValid());
    }
    void cleanup()
    {
        data.reset();
        fakes.reset();
    }

    void randomCardsAreDistinctSortedAndTotalled()
    {
        AleatoriosPage page;
        QCOMPARE(
            child<QComboBox>(&page, "aleatorios_seletorjogos")->currentText(), QStringLiteral("Mega Sena"));
        auto* k = child<QSpinBox>(&page, "aleatorios_qtdedezcartao");
        QCOMPARE(k->minimum(), 6);
        QCOMPARE(k->maximum(), 20);
        QCOMPARE(k->value(), 6);
        child<QSpinBox>(&page, "aleatorios_cartao")->setValue(10);
        QCOMPARE(child<QLabel>(&page, "aleatorios_totalcartao")->text(), QStringLiteral("Total Cartão: 10"));
        QCOMPARE(child<QLabel>(&page, "aleatorios_total_real")->text(), QStringLiteral("Total R$: 60,00"));
        k->setValue(7); // every input refreshes the totals: 10 x 42,00
        QCOMPARE(child<QLabel>(&page, "aleatorios_total_real")->text(), QStringLiteral("Total R$: 420,00"));
        k->setValue(6);

        child<QPushButton>(&page, "jgos_aleat_gerar_aleatorios")->click();
        auto* memo = child<BetEditor>(&page, "aleatorios_memo");
        const QStringList lines = memo->lineList();
        QCOMPARE(lines.size(), 10);
        for (const QString& l : lines)
            verifySortedCard(l, 6);
        QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), 10);
        QCOMPARE(fakes->messenger.count(), 0);

        // Changing the game empties the editor and takes the new game's limits.
        chooseGame(&page, "aleatorios_seletorjogos", QStringLiteral("Lotofácil"));
        QCOMPARE(memo->lineCount(), 0);
        QCOMPARE(k->minimum(), 15);
        QCOMPARE(k->value(), 15);
    }

    void refusalsLeaveTheEditorAlone_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("more than the closed combination")
            << 50063861 << QStringLiteral("Limite Superado")
            << QStringLiteral("A quantidade definida para geração dos jogos, é superior ao número de uma "
                              "combinação fechada.");
        QTest::newRow("no cards") << 0 << QStringLiteral("Quantidade de cartões")
                                  << QStringLiteral("Informa a quantidade de cartões que deseja gerar");
    }
    void refusalsLeaveTheEditorAlone()
    {
        QFETCH(int, cards);
        QFETCH(QString, title);
        QFETCH(QString, text);
        AleatoriosPage page;
        auto* memo = child<BetEditor>(&page, "aleatorios_memo");
        memo->setText(QStringLiteral("01 02 03 04 05 06"));
        child<QSpinBox>(&page, "aleatorios_cartao")->setValue(cards);
        QVERIFY(page.runMainAction());
        QCOMPARE(fakes->messenger.count(), 1);
        QCOMPARE(fakes->messenger.last().title, title);
        QCOMPARE(fakes->messenger.last().text, text);
        QCOMPARE(memo->text(), QStringLiteral("01 02 03 04 05 06"));
    }

    void stoppedRunKeepsDistinctCardsAndSaysCancelled()
    {
        AleatoriosPage page;
        child<QSpinBox>(&page, "aleatorios_cartao")->setValue(20000000);
        QString title;
        vtxtest::onNextModal([&](QWidget* w) {
            title = child<QLabel>(w, "title_gerando")->text();
            child<QPushButton>(w, "botao_parar")->click();
        });
        page.runMainAction();
        QCOMPARE(title, QStringLiteral("Gerando Cartões Aleatórios. Aguarde"));
        // Twenty million cards are asked about first (the messenger answers yes), then stopped.
        QCOMPARE(fakes->messenger.count(), 2);
        QCOMPARE(fakes->messenger.messages().first().title, QStringLiteral("Geração grande"));
        QVERIFY(fakes->messenger.messages().first().text.contains(QStringLiteral("20.000.000 cartões")));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Cancelado"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("O processo atual foi cancelado"));
        const QStringList lines = child<BetEditor>(&page, "aleatorios_memo")->lineList();
        QVERIFY(lines.size() < 20000000);
        QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), lines.size());
    }

    void aRunOfMillionsRunsOnlyWhenThePlayerAgrees()
    {
        AleatoriosPage page;
        child<QSpinBox>(&page, "aleatorios_cartao")->setValue(3000000);
        fakes->messenger.enqueue(2); // "Não"
        page.runMainAction();
        QCOMPARE(fakes->messenger.count(), 1);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Geração grande"));
        QVERIFY(fakes->messenger.last().text.contains(QStringLiteral("3.000.000 cartões")));
        QVERIFY(fakes->messenger.last().text.contains(QStringLiteral("R$ ")));
        QCOMPARE(child<BetEditor>(&page, "aleatorios_memo")->lineList().size(), 0);
    }

    void diaDeSorteCardsCarryAnUpperCaseMonth()
    {
        AleatoriosPage page;
        chooseGame(&page, "aleatorios_seletorjogos", QStringLiteral("Dia de Sorte"));
        child<QSpinBox>(&page, "aleatorios_cartao")->setValue(40);
        child<QPushButton>(&page, "jgos_aleat_gerar_aleatorios")->click();
        const QStringList months = { QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"),
            QStringLiteral("MARÇO"), QStringLiteral("ABRIL"), QStringLiteral("MAIO"), QStringLiteral("JUNHO"),
            QStringLiteral("JULHO"), QStringLiteral("AGOSTO"), QStringLiteral("SETEMBRO"),
            QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"), QStringLiteral("DEZEMBRO") };
        const QStringList lines = child<BetEditor>(&page, "aleatorios_memo")->lineList();
        QCOMPARE(lines.size(), 40);
        QSet<QString> seen;
        for (const QString& l : lines) {
            const int bar = l.indexOf(QStringLiteral(" | "));
            QVERIFY2(bar > 0, qPrintable(l));
            verifySortedCard(l.left(bar + 1), 7);
            const QString month = l.mid(bar + 3);
            QVERIFY2(months.contains(month), qPrintable(l));
            seen.insert(month);
        }
        // "Aleatório" draws a month per card: 40 cards with one month only is practically impossible.
        QVERIFY(seen.size() > 1);
    }

    void preDefinedSubsetsAndRefusals()
    {
        AleatoriosPrePage page;
        auto* numbers = child<QLineEdit>(&page, "aleatoriospre_dezenas");
        auto* cards = child<QSpinBox>(&page, "aleatoriospre_qtdecartao");
        auto* memo = child<BetEditor>(&page, "aleatoriospre_memo");
        auto* generate = child<QPushButton>(&page, "jgos_aleat_pre_gerar");

        generate->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Dezenas não selecionadas"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Informe as dezenas para inicar o processo"));

        numbers->setText(QStringLiteral("01 02 03 04 05 06"));
        cards->setValue(1);
        generate->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Quantidade incompleta"));

        numbers->setText(QStringLiteral("10 20 30 40 50 60 05"));
        cards->setValue(8);
        generate->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Limite Superado"));
        QCOMPARE(memo->lineCount(), 0);

        fakes->messenger.clear();
        cards->setValue(7);
        generate->click();
        QCOMPARE(fakes->messenger.count(), 0);
        const QStringList lines = memo->lineList();
        QCOMPARE(lines.size(), 7);
        QSet<QString> subsets;
        for (const QString& l : lines) {
            verifySortedCard(l, 6);
            subsets.insert(l.trimmed());
        }
        // Exactly the seven 6-subsets of the seven numbers: each leaves out a different one.
        QCOMPARE(subsets.size(), 7);
        for (const QString& s : subsets)
            for (const QString& t : s.split(QLatin1Char(' ')))
                QVERIFY(QStringLiteral("05 10 20 30 40 50 60").split(QLatin1Char(' ')).contains(t));
        QCOMPARE(
            child<QLabel>(&page, "aleatoriospre_total_cartao")->text(), QStringLiteral("Total Cartão: 7"));
        QCOMPARE(child<QLabel>(&page, "aleatoriospre_total_real")->text(), QStringLiteral("Total R$: 42,00"));

        // Typed numbers outside the game, repeated or not numbers at all make no card.
        for (const QString& typed : { QStringLiteral("61 62 63 64 65 66 99 abc"), QStringLiteral("01 01 02 03 04 05 06"),
                 QStringLiteral("01 02 03 04 05 06 abc") }) {
            numbers->setText(typed);
            cards->setValue(3);
            generate->click();
            QCOMPARE(fakes->messenger.last().title, QStringLiteral("Dezenas inválidas"));
            QCOMPARE(memo->lineList().size(), 7); // the last good cards stay
        }

        // A game change empties the numbers and the editor.
        child<QComboBox>(&page, "aleatoriospre_seletor")->setCurrentIndex(1);
        QVERIFY(numbers->text().isEmpty());
        QCOMPARE(memo->lineCount(), 0);
    }

    void boardButtonOpensThePickerWithTheCurrentNumbers()
    {
        AleatoriosPrePage page;
        auto* numbers = child<QLineEdit>(&page, "aleatoriospre_dezenas");
        numbers->setText(QStringLiteral("05 12"));
        bool preselected = false;
        vtxtest::onNextModal([&](QWidget* w) {
            auto* picker = qobject_cast<Tform_seletor_jogos*>(w);
            QVERIFY(picker);
            preselected = picker->isMarked(5) && picker->isMarked(12) && picker->markedCount() == 2;
            picker->cell(33)->click();
            picker->accept();
        });
        child<QPushButton>(&page, "aleatoriospre_btdez")->click();
        QVERIFY(preselected);
        QCOMPARE(numbers->text(), QStringLiteral("05 12 33"));
    }

    void perLineCardsComeFromTheirBaseLinesInOrder()
    {
        AleatoriosLinhaPage page;
        auto* lineSize = child<QSpinBox>(&page, "aleatorioslinha_qdedezcartao");
        QCOMPARE(lineSize->minimum(), 6);
        QCOMPARE(lineSize->maximum(), 60); // up to the game's last number
        lineSize->setValue(10);
        child<QSpinBox>(&page, "aleatorioslinha_qtdecartao")->setValue(3);
        child<QSpinBox>(&page, "aleatorioslinha_qtdecartlinha")->setValue(4);
        QCOMPARE(
            child<QLabel>(&page, "aleatorioslinha_total_cartao")->text(), QStringLiteral("Total Cartão: 12"));

        child<QPushButton>(&page, "jgos_aleatorios_linha_gerar2")->click();
        const QStringList base = child<BetEditor>(&page, "aleatorioslinha_linhas")->lineList();
        QCOMPARE(base.size(), 3);
        for (const QString& l : base)
            verifySortedCard(l, 10);
        QCOMPARE(child<QProgressBar>(&page, "aleatorioslinha_barraprogresso")->value(), 0);

        child<QPushButton>(&page, "jgos_aleatorios_linha_gerar")->click();
        const QStringList cards = child<BetEditor>(&page, "aleatorioslinha_memo")->lineList();
        QCOMPARE(cards.size(), 12);
        for (int i = 0; i < cards.size(); ++i) {
            verifySortedCard(cards[i], 6);
            const QStringList from = base[i / 4].trimmed().split(QLatin1Char(' '));
            for (const QString& t : cards[i].trimmed().split(QLatin1Char(' ')))
                QVERIFY2(from.contains(t), qPrintable(cards[i] + QStringLiteral(" / ") + base[i / 4]));
        }
        QCOMPARE(fakes->messenger.count(), 0);
    }

    void perLineRefusals()
    {
        AleatoriosLinhaPage page;
        auto* memo = child<BetEditor>(&page, "aleatorioslinha_memo");
        memo->setText(QStringLiteral("keep"));
        page.runMainAction();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Definição de jogos de linha"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Falta definir os jogos aleatórios de linha no quadro acima!"));

        child<QSpinBox>(&page, "aleatorioslinha_qdedezcartao")->setValue(10);
        child<BetEditor>(&page, "aleatorioslinha_linhas")
            ->setText(QStringLiteral("01 02 03 04 05 06 07 08 09 10 \n11 12 13 14 15 16 17 18 19 20 "));
        child<QSpinBox>(&page, "aleatorioslinha_quantidadedezenascartao")->setValue(10);
        page.runMainAction();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Defina mais dezenas"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral(
                "Para definir os jogos aleatórios por linha, você não pode definir apenas 10 por linha,  "
                "pois cada linha terá que ser feita um aleatório. Sugerimos que defina mais dezenas"));
        QCOMPARE(memo->text(), QStringLiteral("keep"));
    }
};

QTEST_MAIN(TestAleatorios)
#include "tst_aleatorios.moc"
