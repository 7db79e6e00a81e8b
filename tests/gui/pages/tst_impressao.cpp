// Imprimir Cartões through its object names: a text file as the source sets the print range, the
// refusals in order, slips written to PDF (with the paper notice), and blank Surpresinha slips.

#include "gui/editor/BetEditor.h"
#include "gui/pages/impressao_cartoes/ImpressaoCartoesPage.h"
#include "gui/services/ModuleImport.h"
#include "support/FakeServices.h"
#include "support/ShellDataRoot.h"

#include <QComboBox>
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
template <class T> T* child(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("missing widget %s", name);
    return c;
}
} // namespace

class TestImpressao : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    std::unique_ptr<vtxtest::ShellDataRoot> data;
    QTemporaryDir dir;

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

    void textFileRefusalsAndPdf()
    {
        ImpressaoCartoesPage page;
        auto* selector = child<QComboBox>(&page, "impressao_selecao");
        selector->setCurrentIndex(selector->findText(QStringLiteral("Mega Sena")));
        QVERIFY(child<QComboBox>(&page, "layout_volante")->count() > 0);

        QVERIFY(!page.imprimir(ImpressaoCartoesPage::Pdf, dir.filePath(QStringLiteral("x.pdf"))));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Defina um tipo de jogo"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Defina um tipo de jogo para ser imprimido!"));

        const QString bets = dir.filePath(QStringLiteral("apostas.txt"));
        {
            QFile f(bets);
            QVERIFY(f.open(QIODevice::WriteOnly));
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

        child<QSpinBox>(&page, "impressao_inicio")->setValue(4);
        child<QSpinBox>(&page, "impressao_fim")->setValue(2);
        QVERIFY(!page.imprimir(ImpressaoCartoesPage::Pdf, dir.filePath(QStringLiteral("x.pdf"))));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Inicio maior que fim"));

        child<QSpinBox>(&page, "impressao_inicio")->setValue(1);
        child<QSpinBox>(&page, "impressao_fim")->setValue(4);
        const QString pdf = dir.filePath(QStringLiteral("volantes.pdf"));
        QVERIFY(page.imprimir(ImpressaoCartoesPage::Pdf, pdf));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Compatibilidade"));
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }

    void blankSurpresinhaSlips()
    {
        ImpressaoCartoesPage page;
        auto* selector = child<QComboBox>(&page, "impressao_selecao");
        selector->setCurrentIndex(selector->findText(QStringLiteral("Mega Sena")));
        auto* surpresinha = child<QComboBox>(&page, "surpresinha");
        if (surpresinha->count() < 2)
            QSKIP("the installed Mega Sena layout offers no Surpresinha");
        surpresinha->setCurrentIndex(1);
        page.setSurpresinhaAnswer(3, 6);
        const QString pdf = dir.filePath(QStringLiteral("surpresinha.pdf"));
        QVERIFY(page.imprimir(ImpressaoCartoesPage::Pdf, pdf));
        QVERIFY(QFileInfo(pdf).size() > 1000);
    }
};

QTEST_MAIN(TestImpressao)
#include "tst_impressao.moc"
