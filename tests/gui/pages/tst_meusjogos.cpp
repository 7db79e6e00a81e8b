// Meus Jogos driven through its object names: "Auto Completar" fills short lines only, "Importar
// TXT" goes through the file dialog and reads Windows-1252 CR LF files, "Remover Dezenas" deletes
// the caret's line, "Adicionar Dezenas" appends the picker's numbers (with a month for Dia de
// Sorte), and the totals follow every edit.

#include "gui/dialogs/Tform_seletor_jogos.h"
#include "gui/editor/BetEditor.h"
#include "gui/pages/meusjogos/MeusJogosPage.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"
#include "support/ShellDataRoot.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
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

QString totalCards(QWidget* page)
{
    return child<QLabel>(page, "meus_jgos_totalcartao")->text();
}
} // namespace

class TestMeusJogos : public QObject {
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

    void autoCompleteFillsShortLinesOnly()
    {
        MeusJogosPage page;
        auto* memo = child<BetEditor>(&page, "meus_jogos_memo");
        auto* complete = child<QPushButton>(&page, "RzBtnCompletar");

        complete->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Informe dezenas ou um jogo"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Não há dezenas ou jogos para realizar o processo de auto completar. Importe um "
                           "arquivo TXT ou cole as dezenas"));

        child<QSpinBox>(&page, "meus_jgos_qtdedezcart")->setValue(8);
        const QString full = QStringLiteral("04 09 15 22 31 40 47 58");
        memo->setText(QStringLiteral("01 02 03\n") + full);
        QCOMPARE(totalCards(&page), QStringLiteral("Total Cartão: 2"));
        QCOMPARE(child<QLabel>(&page, "meus_jogos_total")->text(), QStringLiteral("Total R$: 336,00"));
        fakes->messenger.clear();
        complete->click();
        QCOMPARE(fakes->messenger.count(), 0);
        const QStringList lines = memo->lineList();
        QCOMPARE(lines.size(), 2);
        const QStringList tokens = lines[0].trimmed().split(QLatin1Char(' '));
        QCOMPARE(tokens.size(), 8);
        QCOMPARE(QSet<QString>(tokens.begin(), tokens.end()).size(), 8);
        QStringList sorted = tokens;
        sorted.sort();
        QCOMPARE(tokens, sorted);
        for (const char* kept : { "01", "02", "03" })
            QVERIFY(tokens.contains(QLatin1String(kept)));
        for (const QString& t : tokens)
            QVERIFY(t.toInt() >= 1 && t.toInt() <= 60);
        QCOMPARE(lines[1].trimmed(), full);

        // Blank lines are no cards; numbers outside the game stop the completion with the line named.
        memo->setText(QStringLiteral("01 02 03\n\n\n01 02 61 62\n"));
        QCOMPARE(totalCards(&page), QStringLiteral("Total Cartão: 2"));
        complete->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Dezenas inválidas"));
        QVERIFY(fakes->messenger.last().text.startsWith(QStringLiteral("Linha 4: A dezena 61")));
        QCOMPARE(memo->lineList().first(), QStringLiteral("01 02 03"));
    }

    void autoCompleteIsOffForSuperSeteAndMilionaria()
    {
        MeusJogosPage page;
        auto* box = child<QComboBox>(&page, "comb_meusjogos");
        auto* complete = child<QPushButton>(&page, "RzBtnCompletar");
        for (const char* game : { "Super Sete", "Milionária", "Quina" }) {
            box->setCurrentIndex(box->findText(QString::fromUtf8(game)));
            QCOMPARE(complete->isEnabled(), QByteArray(game) == "Quina");
        }
    }

    // A +Milionária multiple bet costs the simple bets it holds: 6 + 2 is R$ 6,00, 7 numbers with 3
    // trevos are C(7,6) x C(3,2) = 21 simple bets, R$ 126,00.
    void milionariaLinesCostWhatTheyHold()
    {
        MeusJogosPage page;
        auto* box = child<QComboBox>(&page, "comb_meusjogos");
        box->setCurrentIndex(box->findText(QStringLiteral("Milionária")));
        child<BetEditor>(&page, "meus_jogos_memo")
            ->setText(QStringLiteral("01 02 03 04 05 06 | 1 2\n01 02 03 04 05 06 07 | 1 2 3\n"));
        QCOMPARE(totalCards(&page), QStringLiteral("Total Cartão: 2"));
        QCOMPARE(child<QLabel>(&page, "meus_jogos_total")->text(), QStringLiteral("Total R$: 132,00"));
    }

    void importReplacesTheEditorThroughTheFileDialog()
    {
        MeusJogosPage page;
        auto* memo = child<BetEditor>(&page, "meus_jogos_memo");
        memo->setText(QStringLiteral("99 98"));
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("jogos.txt"));
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // Windows-1252 ("MARÇO" with 0xC7) and CR LF, as the program writes its bet files.
            out.write("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n13 14 15 16 17 18 | MAR\xC7O");
        }
        fakes->fileDialogs.setNextFileName(file);
        child<QPushButton>(&page, "RzBtnImportar")->click();
        const QStringList lines = memo->lineList();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QStringLiteral("01 02 03 04 05 06"));
        QCOMPARE(lines[2], QStringLiteral("13 14 15 16 17 18 | MARÇO"));
        QCOMPARE(totalCards(&page), QStringLiteral("Total Cartão: 3"));

        // Cancelling the dialog keeps the editor.
        child<QPushButton>(&page, "RzBtnImportar")->click();
        QCOMPARE(memo->lineCount(), 3);
        QCOMPARE(fakes->fileDialogs.captions().size(), 2);
    }

    void removeDeletesTheCaretLine()
    {
        MeusJogosPage page;
        auto* memo = child<BetEditor>(&page, "meus_jogos_memo");
        auto* remove = child<QPushButton>(&page, "bt_remove");
        QVERIFY(!remove->isEnabled());
        memo->setText(QStringLiteral("01 02 03 04 05 06\n07 08 09 10 11 12\n13 14 15 16 17 18"));
        memo->setCursorPosition(1, 3);
        QVERIFY(remove->isEnabled());
        remove->click();
        QCOMPARE(memo->lineList(),
            QStringList({ QStringLiteral("01 02 03 04 05 06"), QStringLiteral("13 14 15 16 17 18") }));
        QCOMPARE(totalCards(&page), QStringLiteral("Total Cartão: 2"));
        memo->setCursorPosition(1, 0); // the last line
        remove->click();
        QCOMPARE(memo->lineList(), QStringList({ QStringLiteral("01 02 03 04 05 06") }));
        QCOMPARE(totalCards(&page), QStringLiteral("Total Cartão: 1"));
    }

    void addAppendsThePickedNumbersWithAMonth()
    {
        MeusJogosPage page;
        auto* box = child<QComboBox>(&page, "comb_meusjogos");
        box->setCurrentIndex(box->findText(QStringLiteral("Dia de Sorte")));
        auto* memo = child<BetEditor>(&page, "meus_jogos_memo");
        memo->setText(QStringLiteral("01 02 03 04 05 06 07 | MAIO"));
        int required = -1;
        vtxtest::onNextModal([&](QWidget* w) {
            auto* picker = qobject_cast<Tform_seletor_jogos*>(w);
            QVERIFY(picker);
            required = picker->requiredCount();
            for (int n : { 3, 8, 13, 21, 25, 30, 31 })
                picker->cell(n)->click();
            picker->accept();
        });
        child<QPushButton>(&page, "bt_add")->click();
        QCOMPARE(required, 7); // the page's "Qtde Dezenas Por Cartão"
        const QStringList lines = memo->lineList();
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[1].startsWith(QStringLiteral("03 08 13 21 25 30 31 | ")), qPrintable(lines[1]));
        const QString month = lines[1].mid(lines[1].indexOf(QLatin1Char('|')) + 2);
        QVERIFY(!month.isEmpty());
        QCOMPARE(month, month.toUpper());
        QCOMPARE(totalCards(&page), QStringLiteral("Total Cartão: 2"));

        // A cancelled picker adds nothing.
        vtxtest::onNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        child<QPushButton>(&page, "bt_add")->click();
        QCOMPARE(memo->lineCount(), 2);
    }
};

QTEST_MAIN(TestMeusJogos)
#include "tst_meusjogos.moc"
