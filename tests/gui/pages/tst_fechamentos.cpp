// Fechamentos through its object names: the board of each game, the totals, full and partial
// closures, the refusal, typed numbers, the clipboard and "Conferir" without cards.

#include "gui/editor/BetEditor.h"
#include "gui/pages/fechamentos/FechamentosPage.h"
#include "gui/widgets/TFechamentos.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"
#include "support/ShellDataRoot.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QtTest>
#include <memory>

using namespace vtx::gui;

namespace {
// Looks a descendant up by object name and stops the whole run with qFatal when it is absent, so a
// renamed widget fails at once, with its name, instead of being dereferenced as null later on.
template <class T> T* child(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("missing widget %s", name);
    return c;
}
// Every total below is checked as the label's full displayed text, prefix included, so a change in
// wording fails the test just as a wrong number does.
QString text(QWidget* w, const char* label)
{
    return child<QLabel>(w, label)->text();
}
// findText returns -1 for a name the selector lacks, and setCurrentIndex(-1) clears the selection
// instead of failing here, so a misspelt game shows up only in the checks that follow.
void chooseGame(FechamentosPage& page, const char* game)
{
    auto* s = child<QComboBox>(&page, "comb_seletor_fechamentos");
    s->setCurrentIndex(s->findText(QString::fromUtf8(game)));
}
} // namespace

class TestFechamentos : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    std::unique_ptr<vtxtest::ShellDataRoot> data;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Each test gets fresh fakes and freshly staged data, so messenger history, clipboard text and
    // queued file-dialog answers never carry over from one test to the next.
    void init()
    {
        fakes = std::make_unique<vtxtest::FakeServices>();
        data = std::make_unique<vtxtest::ShellDataRoot>(QStringLiteral(VTX_STAGED_DATA));
        QVERIFY(data->isValid());
    }
    // Released in reverse order of creation.
    void cleanup()
    {
        data.reset();
        fakes.reset();
    }

    void boardsPerGame()
    {
        FechamentosPage page;
        // Cell count per game; the loop switches games on one page, so the board must follow every
        // change of selection.
        const struct {
            const char* game;
            int cells;
        } cases[] = { { "Mega Sena", 60 }, { "Lotofácil", 25 }, { "Dia de Sorte", 31 }, { "Quina", 80 } };
        for (const auto& c : cases) {
            chooseGame(page, c.game);
            QCOMPARE(page.board()->cellCount(), c.cells);
        }
        // Back on Mega Sena the closure-size box is capped at 6 and starts there, so the default
        // closure is a full six-number bet.
        chooseGame(page, "Mega Sena");
        auto* k = child<QSpinBox>(&page, "SpnFechamento");
        QCOMPARE(k->maximum(), 6);
        QCOMPARE(k->value(), 6);
    }

    void closuresTotalsAndRefusal()
    {
        FechamentosPage page;
        chooseGame(page, "Mega Sena");
        auto* memo = child<BetEditor>(&page, "memo_fechamento");
        // Six numbers, exactly one Mega Sena bet: generating with them is refused with the message
        // checked next.
        for (const char* n : { "01", "05", "12", "20", "33", "41" })
            page.board()->cellClick(QString::fromLatin1(n));
        child<QPushButton>(&page, "botao_gerar_fechamento")->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Fechamento"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Não há dezenas suficiente para fechar este fechamento"));

        // Eight numbers chosen give C(8,6) = 8·7/2 = 28 combinations; at closure size 6 each
        // combination is one card, so both totals read 28.
        page.board()->cellClick(QStringLiteral("47"));
        page.board()->cellClick(QStringLiteral("50"));
        QCOMPARE(text(&page, "LblFechamento"), QStringLiteral("Total Selecionadas(s): 8"));
        QCOMPARE(text(&page, "LblFechamentoTotalCombinacao"), QStringLiteral("Total Combinações: 28"));
        QCOMPARE(text(&page, "LblFechamentoTotalCartao"), QStringLiteral("Total Cartão: 28"));
        // Lowering the closure to 4 leaves the combination total at 28 but cuts the cards to 15,
        // and generating writes one card per line, each still six numbers.
        child<QSpinBox>(&page, "SpnFechamento")->setValue(4);
        QCOMPARE(text(&page, "LblFechamentoTotalCombinacao"), QStringLiteral("Total Combinações: 28"));
        QCOMPARE(text(&page, "LblFechamentoTotalCartao"), QStringLiteral("Total Cartão: 15"));
        child<QPushButton>(&page, "botao_gerar_fechamento")->click();
        QCOMPARE(memo->lineCount(), 15);
        QCOMPARE(memo->lineText(0).split(QLatin1Char(' ')).size(), 6);

        child<QPushButton>(&page, "PngBitBtn3")->click(); // outside a main window: nothing to hand on
        // Clearing empties both the board and the memo; "Conferir" then has no games left and
        // warns with the message checked below.
        child<QPushButton>(&page, "bt_limpar_fechamento")->click();
        QCOMPARE(page.board()->chosenCount(), 0);
        QCOMPARE(memo->length(), 0);
        child<QPushButton>(&page, "PngBitBtn3")->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Fechamento"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Não há jogos para conferir"));
    }

    void typedNumbersAndClipboard()
    {
        FechamentosPage page;
        chooseGame(page, "Mega Sena");
        // With nothing chosen, copying only reports "Não selecionadas" through the messenger.
        child<QPushButton>(&page, "BtnCopiarDezenas")->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Não selecionadas"));

        // The handler runs on the next modal dialog, the one the BtnInputDezenas click opens, so
        // it is set up before that click.
        vtxtest::onNextModal([](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Vantrix Studio 2.9"));
            child<QLineEdit>(w, "entrada")->setText(QStringLiteral("12 5 61"));
            vtxtest::clickButton(w, QStringLiteral("BtnSelecionar"));
        });
        child<QPushButton>(&page, "BtnInputDezenas")->click();
        // "12 5 61" becomes 12 and 05: 5 is zero-padded, 61 lies beyond Mega Sena's 60 cells and
        // is dropped, and typed order is kept.
        QCOMPARE(page.board()->chosen(), QStringList({ QStringLiteral("12"), QStringLiteral("05") }));
        child<QPushButton>(&page, "BtnCopiarDezenas")->click();
        // The copy is sorted ascending and space-joined, unlike the typed order shown by chosen()
        // above.
        QCOMPARE(fakes->clipboard.text(), QStringLiteral("05 12"));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Dezenas copiadas"));
    }
};

QTEST_MAIN(TestFechamentos)
#include "tst_fechamentos.moc"
