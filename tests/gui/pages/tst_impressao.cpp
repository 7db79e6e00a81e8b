// Imprimir Cartões through its object names: a text file as the source sets the print range, the
// refusals in order, slips written to PDF (with the paper notice), and blank Surpresinha slips.

#include "gui/editor/BetEditor.h"
#include "gui/pages/impressao_cartoes/AvisoPdf.h"
#include "gui/pages/impressao_cartoes/ImpressaoCartoesPage.h"
#include "gui/services/ModuleImport.h"
#include "core/catalog/Games.h"
#include "print/slips/TConfigImpressaoCartao.h"
#include "support/FakeServices.h"
#include "support/ShellDataRoot.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace vtx::gui;

namespace {
// Looks up a descendant by object name and stops the whole test run with qFatal when it is absent,
// so a renamed widget fails loudly instead of handing a null pointer to the checks that follow.
template <class T> T* child(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("missing widget %s", name);
    return c;
}
} // namespace

// Each slot drives a real ImpressaoCartoesPage with no window shown; Qt Test calls init and
// cleanup around every test, so services and staged data are rebuilt for each one.
class TestImpressao : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    // Recreated in init for every test, so layout measures saved by one test never reach the next.
    std::unique_ptr<vtxtest::ShellDataRoot> data;
    // One temporary directory serves the whole run; tests reuse file names inside it, so earlier
    // files may still be there.
    QTemporaryDir dir;
    // Paths handed to pdfOpener, in call order; cleared in init so each test starts from an empty
    // list.
    QStringList opened;

    // Writes the bets as a text file and makes it the page's source.
    void useBets(ImpressaoCartoesPage& page, const QByteArray& lines)
    {
        // The same apostas.txt is rewritten on every call, and Truncate keeps a shorter second
        // list from carrying the tail of a longer first one.
        const QString bets = dir.filePath(QStringLiteral("apostas.txt"));
        {
            QFile f(bets);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(lines);
        }
        // The consumer connects the import to the page's memo, game selector and source-name box;
        // afterImport selects the full range 1..count, so after a two-line file the range is 1 to
        // 2.
        ImportConsumer consumer;
        consumer.owner = &page;
        consumer.moduleKey = "impressao_cartoes";
        consumer.editor = child<BetEditor>(&page, "impressao_memo");
        consumer.selector = child<QComboBox>(&page, "impressao_selecao");
        // These lambdas capture the page by reference, so the consumer must not outlive the page.
        consumer.setSourceLabel = [&](const QString& l) { child<QLineEdit>(&page, "impressao_nomejogo")->setText(l); };
        consumer.afterImport = [&](int count) {
            child<QSpinBox>(&page, "impressao_inicio")->setValue(1);
            child<QSpinBox>(&page, "impressao_fim")->setValue(count);
        };
        // Queues the path so the fake file dialog returns it and no dialog waits for a user.
        fakes->fileDialogs.setNextFileName(bets);
        // A failing QVERIFY here returns only from this helper; the calling test keeps running but
        // is already marked failed.
        QVERIFY(ModuleImport::ImportInto(ImportTexto, consumer, {}));
    }

private Q_SLOTS:
    // Test mode sends QStandardPaths lookups to test locations for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        // A fresh set of fakes per test means queued answers and recorded messages start empty.
        fakes = std::make_unique<vtxtest::FakeServices>();
        // VTX_STAGED_DATA must be defined at build time; an invalid root fails the test at this
        // point.
        data = std::make_unique<vtxtest::ShellDataRoot>(QStringLiteral(VTX_STAGED_DATA));
        QVERIFY(data->isValid());
        opened.clear();
        // Replaces opening a PDF with recording its path, so a test can check whether the user's
        // answer led to an open.
        pdfOpener() = [this](const QString& f) { opened.append(f); };
    }
    void cleanup()
    {
        // Resets in reverse order of creation.
        data.reset();
        fakes.reset();
    }

    void textFileRefusalsAndPdf()
    {
        ImpressaoCartoesPage page;
        auto* selector = child<QComboBox>(&page, "impressao_selecao");
        selector->setCurrentIndex(selector->findText(QStringLiteral("Mega Sena")));
        QVERIFY(child<QComboBox>(&page, "layout_volante")->count() > 0);

        // Nothing is imported yet, so printing is refused with this message and returns false.
        QVERIFY(!page.imprimir(ImpressaoCartoesPage::Pdf, dir.filePath(QStringLiteral("x.pdf"))));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Defina um tipo de jogo"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Defina um tipo de jogo para ser imprimido!"));

        const QString bets = dir.filePath(QStringLiteral("apostas.txt"));
        {
            QFile f(bets);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Four CRLF lines of six numbers each, so afterImport sets the end of the range to 4,
            // as checked below.
            f.write("01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n13 14 15 16 17 18\r\n19 20 21 22 23 24\r\n");
        }
        ImportConsumer consumer;
        consumer.owner = &page;
        consumer.moduleKey = "impressao_cartoes";
        consumer.editor = child<BetEditor>(&page, "impressao_memo");
        consumer.selector = selector;
        consumer.setSourceLabel = [&](const QString& l) { child<QLineEdit>(&page, "impressao_nomejogo")->setText(l); };
        consumer.afterImport = [&](int lines) {
            child<QSpinBox>(&page, "impressao_inicio")->setValue(1);
            child<QSpinBox>(&page, "impressao_fim")->setValue(lines);
        };
        fakes->fileDialogs.setNextFileName(bets);
        QVERIFY(ModuleImport::ImportInto(ImportTexto, consumer, {}));
        QCOMPARE(child<QSpinBox>(&page, "impressao_fim")->value(), 4);

        // Start 4 with end 2 is the next refusal the page checks for.
        child<QSpinBox>(&page, "impressao_inicio")->setValue(4);
        child<QSpinBox>(&page, "impressao_fim")->setValue(2);
        QVERIFY(!page.imprimir(ImpressaoCartoesPage::Pdf, dir.filePath(QStringLiteral("x.pdf"))));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Inicio maior que fim"));

        child<QSpinBox>(&page, "impressao_inicio")->setValue(1);
        child<QSpinBox>(&page, "impressao_fim")->setValue(4);
        const QString pdf = dir.filePath(QStringLiteral("volantes.pdf"));
        fakes->messenger.clear();
        // Two queued answers for two dialogs in turn: 1 accepts the Compatibilidade notice and 2
        // declines opening the PDF, which is why two messages are counted and nothing is opened.
        fakes->messenger.enqueue({ 1, 2 });
        QVERIFY(page.imprimir(ImpressaoCartoesPage::Pdf, pdf));
        QCOMPARE(fakes->messenger.count(), 2);
        QCOMPARE(fakes->messenger.messages().at(0).title, QStringLiteral("Compatibilidade"));
        // The written file is named and may be opened at once; "no" leaves it closed.
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("PDF Gerado"));
        QVERIFY(fakes->messenger.last().text.contains(QDir::toNativeSeparators(pdf)));
        QVERIFY(opened.isEmpty());
        // More than 1000 bytes is taken as proof that slips were written, not just an empty PDF.
        QVERIFY(QFileInfo(pdf).size() > 1000);
        // Answering 1 to both dialogs makes the page pass the same, overwritten path to the
        // opener.
        fakes->messenger.enqueue({ 1, 1 });
        QVERIFY(page.imprimir(ImpressaoCartoesPage::Pdf, pdf));
        QCOMPARE(opened, QStringList { pdf });
    }

    void badLinesAreRefusedByNumberBeforePrinting()
    {
        ImpressaoCartoesPage page;
        auto* selector = child<QComboBox>(&page, "impressao_selecao");
        selector->setCurrentIndex(selector->findText(QStringLiteral("Mega Sena")));
        useBets(page, "01 02 03 04 05 06\r\nabc def\r\n01 02 03 04 05 99\r\n");
        const QString pdf = dir.filePath(QStringLiteral("ruim.pdf"));
        // Lines are checked before anything is written, so the refused run leaves no PDF behind.
        QVERIFY(!page.imprimir(ImpressaoCartoesPage::Pdf, pdf));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Linha Inválida"));
        QVERIFY(fakes->messenger.last().text.startsWith(QStringLiteral("A linha 2 (\"abc def\")")));
        QVERIFY(!QFileInfo::exists(pdf));
        child<QSpinBox>(&page, "impressao_inicio")->setValue(3);
        QVERIFY(!page.imprimir(ImpressaoCartoesPage::Visualizar));
        QVERIFY(fakes->messenger.last().text.contains(QStringLiteral("o número 99 não existe no volante")));
    }

    void monthsAndClubsFollowTheInstalledLists()
    {
        ImpressaoCartoesPage page;
        auto* selector = child<QComboBox>(&page, "impressao_selecao");
        selector->setCurrentIndex(selector->findText(QStringLiteral("Dia de Sorte")));
        // Month names in different letter case are both accepted; the test expects the two bets to
        // fit on a single card.
        useBets(page, "01 02 03 04 05 06 07 | DEZEMBRO\r\n08 09 10 11 12 13 14 | Março\r\n");
        QVERIFY(page.imprimir(ImpressaoCartoesPage::Pdf, dir.filePath(QStringLiteral("dia.pdf"))));
        QCOMPARE(page.lastCardCount(), 1);

        selector->setCurrentIndex(selector->findText(QStringLiteral("TimeMania")));
        // A second import replaces the first; the club name is padded with spaces, and ALEATÓRIO
        // is the entry the page refuses as not in the list of clubs.
        useBets(page, "01 02 03 04 05 06 07 08 09 10 | YPIRANGA         /RS\r\n"
                      "01 02 03 04 05 06 07 08 09 10 | ALEATÓRIO\r\n");
        // Ending at 1 prints only the club line, which passes; widening the range to 2 brings in
        // the refused line.
        child<QSpinBox>(&page, "impressao_fim")->setValue(1);
        QVERIFY(page.imprimir(ImpressaoCartoesPage::Pdf, dir.filePath(QStringLiteral("time.pdf"))));
        child<QSpinBox>(&page, "impressao_fim")->setValue(2);
        QVERIFY(!page.imprimir(ImpressaoCartoesPage::Pdf, dir.filePath(QStringLiteral("time2.pdf"))));
        QVERIFY(fakes->messenger.last().text.contains(QStringLiteral("A linha 2")));
        QVERIFY(fakes->messenger.last().text.contains(QStringLiteral("não está na lista de times")));
    }

    void measuresAreSavedPerLayoutAndA4PrintsWithout()
    {
        ImpressaoCartoesPage page;
        auto* selector = child<QComboBox>(&page, "impressao_selecao");
        selector->setCurrentIndex(selector->findText(QStringLiteral("Mega Sena")));
        auto* top = child<QDoubleSpinBox>(&page, "impressao_topo");
        auto* left = child<QDoubleSpinBox>(&page, "impressao_esquerda");
        auto* scaleX = child<QDoubleSpinBox>(&page, "impressao_escala_x");
        auto* measures = child<QGroupBox>(&page, "grupo_impressao");
        QVERIFY(measures->title().startsWith(QStringLiteral("Medidas ")));
        // Scale is entered as a percentage and stored as a fraction: 101.5 in the box is read back
        // below as 1.015.
        top->setValue(0.4);
        left->setValue(-0.15);
        scaleX->setValue(101.5);

        // "No" keeps the file as it was.
        fakes->messenger.enqueue(2);
        QVERIFY(!page.impressao_btsalvarClick());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Salvar Definições?"));
        QVERIFY(fakes->messenger.last().text.startsWith(QStringLiteral("Tem certeza que deseja salvar as definições do jogo da ")));
        const auto ini = vtx::TConfigImpressaoCartao::arquivoPadrao();
        QCOMPARE(vtx::TConfigImpressaoCartao::LerLayout(ini, vtx::kMegaSena, 0).topo, 0.0);
        fakes->messenger.enqueue(1);
        QVERIFY(page.impressao_btsalvarClick());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Definições Salvas"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("As definições foram salvas com sucesso!"));
        const vtx::TLayoutImpressao saved = vtx::TConfigImpressaoCartao::LerLayout(ini, vtx::kMegaSena, 0);
        QCOMPARE(saved.topo, 0.4);
        QCOMPARE(saved.esquerda, -0.15);
        QCOMPARE(saved.escalaX, 1.015);

        // Plain paper: no calibration, the box disabled; back on slips the saved values return.
        auto* paper = child<QComboBox>(&page, "tipo_papel");
        // Index 1 is plain paper: measures show 0 and their box is disabled; going back to index 0
        // restores the saved 0.4 and 101.5.
        paper->setCurrentIndex(1);
        QCOMPARE(top->value(), 0.0);
        QVERIFY(!measures->isEnabled());
        paper->setCurrentIndex(0);
        QCOMPARE(top->value(), 0.4);
        QCOMPARE(scaleX->value(), 101.5);
        QVERIFY(measures->isEnabled());

        fakes->messenger.enqueue(1);
        // Saves the current layout, index 0, as the default for Mega Sena.
        QVERIFY(page.bt_salvar_layoutClick());
        QCOMPARE(vtx::TConfigImpressaoCartao::LayoutPadrao(ini, vtx::kMegaSena), 0);

        const QString pdf = dir.filePath(QStringLiteral("calibracao.pdf"));
        // 2 declines opening the calibration PDF, which is still written and announced.
        fakes->messenger.enqueue(2);
        QVERIFY(page.imprimirCalibracao(ImpressaoCartoesPage::Pdf, pdf));
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("PDF Gerado"));
    }

    void quinaTakesWhatItsLayoutStates()
    {
        ImpressaoCartoesPage page;
        auto* selector = child<QComboBox>(&page, "impressao_selecao");
        selector->setCurrentIndex(selector->findText(QStringLiteral("Quina")));
        // A 15-number bet and an 8-number bet; the test expects one card from the two.
        useBets(page, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15\r\n01 02 03 04 05 06 07 08\r\n");
        QVERIFY(page.imprimir(ImpressaoCartoesPage::Pdf, dir.filePath(QStringLiteral("quina.pdf"))));
        QCOMPARE(page.lastCardCount(), 1);
    }

    void blankSurpresinhaSlips()
    {
        ImpressaoCartoesPage page;
        auto* selector = child<QComboBox>(&page, "impressao_selecao");
        selector->setCurrentIndex(selector->findText(QStringLiteral("Mega Sena")));
        auto* surpresinha = child<QComboBox>(&page, "surpresinha");
        // Index 0 is taken as the no-Surpresinha entry, so fewer than two entries means this
        // layout has nothing to test.
        if (surpresinha->count() < 2)
            QSKIP("the installed Mega Sena layout offers no Surpresinha");
        surpresinha->setCurrentIndex(1);
        // Sets the answers the page would otherwise ask for; with 3 here, three blank slips are
        // expected.
        page.setSurpresinhaAnswer(3, 6);
        const QString pdf = dir.filePath(QStringLiteral("surpresinha.pdf"));
        QVERIFY(page.imprimir(ImpressaoCartoesPage::Pdf, pdf));
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QCOMPARE(page.lastCardCount(), 3);
        // The card's count boxes stop at 15: a Surpresinha of 16 cannot be marked.
        page.setSurpresinhaAnswer(1, 16);
        const QString none = dir.filePath(QStringLiteral("surpresinha16.pdf"));
        // 16 is refused with a Surpresinha message before any file is created.
        QVERIFY(!page.imprimir(ImpressaoCartoesPage::Pdf, none));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Surpresinha"));
        QVERIFY(!QFileInfo::exists(none));
    }
};

// QTEST_MAIN builds the application the widgets need, and the moc include is required because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestImpressao)
#include "tst_impressao.moc"
