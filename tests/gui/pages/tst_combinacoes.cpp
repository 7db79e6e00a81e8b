// The Combinações page driven through its object names: the board per game, group and fixed row
// editing, limits and refusals, totals, generation into the editor and into split files with the
// "Arquivo existente" question, block paging, random groups, deletions and the groups export.

#include "core/text/TextCodec.h"
#include "gui/editor/BetEditor.h"
#include "gui/pages/combinacoes/CombinacoesPage.h"
#include "gui/widgets/DesktopOpen.h"
#include "support/FakeServices.h"
#include "support/ShellDataRoot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace vtx::gui;
using State = NumberBoard::CellState;

class TestCombinacoes : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    std::unique_ptr<vtxtest::ShellDataRoot> data;
    std::unique_ptr<CombinacoesPage> page;
    QStringList opened;

    template <class T> T* w(const char* name)
    {
        auto* found = page->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("missing widget %s", name);
        return found;
    }
    QPushButton* cell(int number)
    {
        return w<QPushButton>(qPrintable(QStringLiteral("comb_bt_%1").arg(number == 0 ? 100 : number)));
    }
    void clickCells(std::initializer_list<int> numbers)
    {
        for (int n : numbers)
            cell(n)->click();
    }
    void clickRow(int row)
    {
        auto* list = w<QTreeWidget>("comb_dezenas");
        const QRect r = list->visualItemRect(list->topLevelItem(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    void clickFixed()
    {
        auto* list = w<QTreeWidget>("comb_dezenas_fixas");
        const QRect r = list->visualItemRect(list->topLevelItem(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    void chooseGame(const char* name)
    {
        auto* box = w<QComboBox>("comb_seletor_jogos");
        const int i = box->findText(QString::fromUtf8(name));
        QVERIFY(i >= 0);
        box->setCurrentIndex(i);
    }
    // n groups of 3 consecutive numbers starting at 11 (11 12 13, 14 15 16, ...).
    void fillGroups(int n, int perGroup = 3)
    {
        w<QSpinBox>("comb_dezenas_grupos")->setValue(perGroup);
        w<QSpinBox>("comb_quantidade_grupos")->setValue(n);
        int next = 11;
        for (int row = 0; row < n; ++row) {
            clickRow(row);
            for (int i = 0; i < perGroup; ++i)
                cell(next++)->click();
        }
    }
    QString docs(const QString& rel) const
    {
        return QString::fromUtf8(qgetenv("VANTRIX_DOCUMENTS")) + QLatin1Char('/') + rel;
    }
    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        fakes = std::make_unique<vtxtest::FakeServices>();
        data = std::make_unique<vtxtest::ShellDataRoot>(QStringLiteral(VTX_STAGED_DATA));
        QVERIFY(data->isValid());
        opened.clear();
        setSystemOpener([this](const QString& path) { opened << path; });
        page = std::make_unique<CombinacoesPage>();
        page->resize(1100, 800);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    }

    void cleanup()
    {
        page.reset();
        setSystemOpener({});
        data.reset();
        fakes.reset();
    }

    void boardFollowsTheGameRange()
    {
        QCOMPARE(w<QComboBox>("comb_seletor_jogos")->currentText(), QStringLiteral("Mega Sena"));
        QCOMPARE(cell(0)->text(), QStringLiteral("00"));
        QVERIFY(!cell(0)->isEnabled());
        QVERIFY(cell(60)->isEnabled());
        QVERIFY(!cell(61)->isEnabled());
        QCOMPARE(page->board()->state(61), State::OutOfRange);
        chooseGame("Lotomania");
        QVERIFY(cell(0)->isEnabled());
        QVERIFY(cell(99)->isEnabled());
        // "00" joins a group like any other number and sorts first.
        w<QSpinBox>("comb_dezenas_grupos")->setValue(3);
        clickRow(0);
        clickCells({ 99, 0, 50 });
        QCOMPARE(page->groupRowTexts().first(), QStringLiteral("1;00 50 99"));
        QCOMPARE(page->board()->state(0), State::Chosen);
        chooseGame("Lotofácil");
        QVERIFY(cell(25)->isEnabled());
        QVERIFY(!cell(26)->isEnabled());
    }

    void cellClickNeedsARow()
    {
        cell(5)->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Definição de grupos/dezenasfixas"));
        QCOMPARE(page->board()->state(5), State::Free);
        QCOMPARE(page->groupRowTexts(), QStringList { QStringLiteral("1;") });
    }

    void editingGroupAndFixedRows()
    {
        w<QSpinBox>("comb_dezenas_grupos")->setValue(3);
        w<QSpinBox>("comb_quantidade_grupos")->setValue(2);
        QCOMPARE(page->groupRowTexts(), (QStringList { QStringLiteral("1;"), QStringLiteral("2;") }));

        clickRow(0);
        clickCells({ 5, 3, 1 });
        QCOMPARE(page->groupRowTexts().first(), QStringLiteral("1;01 03 05"));
        QCOMPARE(w<QLabel>("comb_dez_esc")->text(), QStringLiteral("3"));
        QCOMPARE(page->board()->state(3), State::Chosen);

        // The group is full: the fourth number is refused and stays free.
        cell(7)->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Quantidade completada"));
        QCOMPARE(page->board()->state(7), State::Free);
        QCOMPARE(page->groupRowTexts().first(), QStringLiteral("1;01 03 05"));

        // A chosen cell clicked again leaves the row.
        cell(3)->click();
        QCOMPARE(page->groupRowTexts().first(), QStringLiteral("1;01 05"));
        QCOMPARE(w<QLabel>("comb_dez_esc")->text(), QStringLiteral("2"));

        // Another row: the first row's numbers turn grey and cannot be clicked.
        clickRow(1);
        QCOMPARE(w<QLabel>("comb_dez_esc")->text(), QStringLiteral("0"));
        QCOMPARE(page->board()->state(1), State::Other);
        QVERIFY(!cell(1)->isEnabled());
        clickCells({ 40, 2 });
        QCOMPARE(page->groupRowTexts().at(1), QStringLiteral("2;02 40"));

        // The fixed row has no limit.
        clickFixed();
        QCOMPARE(page->board()->state(40), State::Other);
        clickCells({ 10, 20, 30, 50, 60 });
        QCOMPARE(page->fixedRowText(), QStringLiteral("10 20 30 50 60"));
        QCOMPARE(w<QLabel>("comb_dez_esc")->text(), QStringLiteral("5"));
        QVERIFY(w<QPushButton>("combft_clear_dzfix")->isEnabled());

        // Back to row 1: its numbers are black again and editable.
        clickRow(0);
        QCOMPARE(page->board()->state(1), State::Chosen);
        QCOMPARE(page->board()->state(10), State::Other);
        cell(9)->click();
        QCOMPARE(page->groupRowTexts().first(), QStringLiteral("1;01 05 09"));

        // Clearing the fixed row frees its cells and keeps the row being edited intact.
        fakes->messenger.enqueue(1);
        w<QPushButton>("combft_clear_dzfix")->click();
        QCOMPARE(page->fixedRowText(), QString());
        QCOMPARE(page->board()->state(10), State::Free);
        cell(9)->click();
        QCOMPARE(page->groupRowTexts().first(), QStringLiteral("1;01 05"));
    }

    void shrinkingTheListFreesTheDeletedRows()
    {
        fillGroups(5, 2); // 11 12 | 13 14 | 15 16 | 17 18 | 19 20
        w<QSpinBox>("comb_quantidade_grupos")->setValue(3);
        QCOMPARE(page->groupRowTexts(),
            (QStringList {
                QStringLiteral("1;11 12"), QStringLiteral("2;13 14"), QStringLiteral("3;15 16") }));
        for (int n : { 17, 18, 19, 20 }) {
            QCOMPARE(page->board()->state(n), State::Free);
            QVERIFY(cell(n)->isEnabled());
        }
        QVERIFY(page->board()->state(15) != State::Free);
    }

    void totalsFollowEveryInput()
    {
        QCOMPARE(w<QLabel>("comb_total_cartao")->text(), QStringLiteral("Total Cartão: 1"));
        w<QSpinBox>("comb_quantidade_grupos")->setValue(60);
        w<QSpinBox>("comb_dezenas_cartao")->setValue(6);
        QCOMPARE(w<QLabel>("comb_total_cartao")->text(), QStringLiteral("Total Cartão: 50063860"));
        // 1 group of 6 per card: price of 6 numbers (6,00) for every card.
        QCOMPARE(w<QLabel>("comb_total_real")->text(), QStringLiteral("Total R$: 300.383.160,00"));

        // One fixed number, 3 per group, 2 groups per card: the price of 7 numbers (42,00).
        w<QSpinBox>("comb_quantidade_grupos")->setValue(4);
        w<QSpinBox>("comb_dezenas_cartao")->setValue(2);
        w<QSpinBox>("comb_dezenas_grupos")->setValue(3);
        clickFixed();
        cell(1)->click();
        QCOMPARE(w<QLabel>("comb_total_cartao")->text(), QStringLiteral("Total Cartão: 6"));
        QCOMPARE(w<QLabel>("comb_total_real")->text(), QStringLiteral("Total R$: 252,00"));

        // Counts beyond 64 bits are shown as reals, never an error.
        w<QSpinBox>("comb_quantidade_grupos")->setValue(99);
        w<QSpinBox>("comb_dezenas_cartao")->setValue(49);
        QVERIFY(w<QLabel>("comb_total_cartao")->text().startsWith(QStringLiteral("Total Cartão: 5,04")));
        QVERIFY(w<QLabel>("comb_total_cartao")->text().contains(QLatin1Char('E')));
    }

    void generatesIntoTheEditor()
    {
        fillGroups(4); // 11 12 13 | 14 15 16 | 17 18 19 | 20 21 22
        w<QSpinBox>("comb_dezenas_cartao")->setValue(2);
        clickFixed();
        clickCells({ 2, 1 });
        w<QPushButton>("comb_bt_gerar")->click();
        const QStringList lines = page->currentEditor()->lineList();
        QCOMPARE(lines.size(), 6);
        QCOMPARE(lines.first(), QStringLiteral("01 02 11 12 13 14 15 16"));
        QCOMPARE(lines.last(), QStringLiteral("01 02 17 18 19 20 21 22"));
        for (const QString& l : lines)
            QCOMPARE(l.split(QLatin1Char(' ')).size(), 8);
        QCOMPARE(fakes->messenger.count(), 0);

        // More groups per card than groups: one card with every group.
        w<QSpinBox>("comb_dezenas_cartao")->setValue(9);
        w<QPushButton>("comb_bt_gerar")->click();
        QCOMPARE(page->currentEditor()->lineList(),
            QStringList { QStringLiteral("01 02 11 12 13 14 15 16 17 18 19 20 21 22") });
    }

    void refusalsLeaveThePageAlone_data()
    {
        QTest::addColumn<bool>("fillRows");
        QTest::addColumn<bool>("split");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("title");
        QTest::newRow("blank row") << false << false << QString() << 1
                                   << QStringLiteral("Linha(s) de grupo(s) em branco");
        QTest::newRow("no name") << true << true << QString() << 10 << QStringLiteral("Nome arquivo");
        QTest::newRow("one line") << true << true << QStringLiteral("X") << 1
                                  << QStringLiteral("Quantidade de linhas de arquivo");
    }
    void refusalsLeaveThePageAlone()
    {
        QFETCH(bool, fillRows);
        QFETCH(bool, split);
        QFETCH(QString, name);
        QFETCH(int, lines);
        QFETCH(QString, title);
        if (fillRows)
            fillGroups(2);
        else
            w<QSpinBox>("comb_quantidade_grupos")->setValue(2);
        w<QCheckBox>("div_comb")->setChecked(split);
        w<QLineEdit>("nome_arquivo_comb")->setText(name);
        w<QSpinBox>("divisao_comb")->setValue(lines);
        const QStringList rows = page->groupRowTexts();
        page->currentEditor()->setText(QStringLiteral("antes"));
        w<QPushButton>("comb_bt_gerar")->click();
        QCOMPARE(fakes->messenger.count(), 1);
        QCOMPARE(fakes->messenger.last().title, title);
        QCOMPARE(page->groupRowTexts(), rows);
        QCOMPARE(page->currentEditor()->text(), QStringLiteral("antes"));
        QVERIFY(!QFile::exists(docs(QStringLiteral("Arquivo De Combinacoes/X0000.txt"))));
    }

    void splitFilesAndBlockPaging()
    {
        fillGroups(5, 1); // 5 groups, 2 per card: 10 cards
        w<QSpinBox>("comb_dezenas_cartao")->setValue(2);
        w<QCheckBox>("div_comb")->setChecked(true);
        w<QLineEdit>("nome_arquivo_comb")->setText(QStringLiteral("X"));
        w<QSpinBox>("divisao_comb")->setValue(3);
        fakes->messenger.enqueue(2); // do not open the folder
        w<QPushButton>("comb_bt_gerar")->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Divisão de arquivos com sucesso"));
        QVERIFY(opened.isEmpty());

        const QString folder = docs(QStringLiteral("Arquivo De Combinacoes/"));
        QCOMPARE(page->splitFiles().size(), std::size_t(4));
        const QList<int> counts { 3, 3, 3, 1 };
        for (int i = 0; i < 4; ++i) {
            const QByteArray bytes
                = readAll(folder + QStringLiteral("X%1.txt").arg(i, 4, 10, QLatin1Char('0')));
            QCOMPARE(int(bytes.count("\r\n")) + 1, counts[i]);
            QVERIFY(!bytes.endsWith('\n'));
        }
        QVERIFY(!QFile::exists(folder + QStringLiteral("X0004.txt")));
        QCOMPARE(readAll(folder + QStringLiteral("X0000.txt")), QByteArray("11 12\r\n11 13\r\n11 14"));

        // The editor shows the first block; only "next" is available.
        QCOMPARE(page->currentEditor()->lineList(),
            (QStringList { QStringLiteral("11 12"), QStringLiteral("11 13"), QStringLiteral("11 14") }));
        QCOMPARE(page->blockPosition(), 0);
        auto* next = w<QPushButton>("combft_nextcomb");
        auto* back = w<QPushButton>("combft_backcomb");
        QVERIFY(next->isEnabled());
        QVERIFY(!back->isEnabled());
        next->click();
        next->click();
        next->click();
        QCOMPARE(page->blockPosition(), 3);
        QCOMPARE(page->currentEditor()->lineList(), QStringList { QStringLiteral("14 15") });
        QVERIFY(!next->isEnabled());
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(page->currentEditor()->lineList().first(), QStringLiteral("12 15"));

        // A shorter series of the same name: "Arquivo existente" first; no leaves everything.
        w<QSpinBox>("divisao_comb")->setValue(5);
        fakes->messenger.clear();
        fakes->messenger.enqueue(2);
        w<QPushButton>("comb_bt_gerar")->click();
        QCOMPARE(fakes->messenger.count(), 1);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Arquivo existente"));
        QCOMPARE(page->blockPosition(), 2);
        QCOMPARE(readAll(folder + QStringLiteral("X0003.txt")), QByteArray("14 15"));

        // Yes: two files of 5 are rewritten, the older X0002 and X0003 stay; yes opens the folder.
        fakes->messenger.enqueue({ 1, 1 });
        w<QPushButton>("comb_bt_gerar")->click();
        QCOMPARE(page->splitFiles().size(), std::size_t(2));
        QCOMPARE(int(readAll(folder + QStringLiteral("X0001.txt")).count("\r\n")), 4);
        QCOMPARE(readAll(folder + QStringLiteral("X0003.txt")), QByteArray("14 15"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(QDir(opened.first()).canonicalPath(), QDir(folder).canonicalPath());
        QCOMPARE(page->blockPosition(), 0);
    }

    void nineCardsMakeExactlyThreeFiles()
    {
        fillGroups(9, 1);
        w<QCheckBox>("div_comb")->setChecked(true);
        w<QLineEdit>("nome_arquivo_comb")->setText(QStringLiteral("N"));
        w<QSpinBox>("divisao_comb")->setValue(3);
        fakes->messenger.enqueue(2);
        w<QPushButton>("comb_bt_gerar")->click();
        const QString folder = docs(QStringLiteral("Arquivo De Combinacoes/"));
        QVERIFY(QFile::exists(folder + QStringLiteral("N0002.txt")));
        QVERIFY(!QFile::exists(folder + QStringLiteral("N0003.txt")));
        QCOMPARE(page->splitFiles().size(), std::size_t(3));
    }

    void randomGroups()
    {
        w<QSpinBox>("comb_quantidade_grupos")->setValue(3);
        w<QSpinBox>("comb_dezenas_grupos")->setValue(4);
        clickFixed();
        cell(7)->click();
        fakes->messenger.enqueue(1);
        w<QPushButton>("combft_gerarcombaleatoria")->click();
        QCOMPARE(page->fixedRowText(), QString());
        QSet<QString> seen;
        const QStringList rows = page->groupRowTexts();
        QCOMPARE(rows.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QVERIFY(rows[i].startsWith(QStringLiteral("%1;").arg(i + 1)));
            const QStringList tokens = rows[i].mid(2).split(QLatin1Char(' '));
            QCOMPARE(tokens.size(), 4);
            QStringList sorted = tokens;
            sorted.sort();
            QCOMPARE(tokens, sorted);
            for (const QString& t : tokens) {
                QVERIFY(!seen.contains(t));
                seen.insert(t);
                QCOMPARE(page->board()->state(t.toInt()), State::Other);
            }
        }
        QCOMPARE(page->board()->numbers(State::Other).size(), 12);
        QCOMPARE(page->board()->numbers(State::Chosen).size(), 0);
        QCOMPARE(w<QLabel>("comb_dez_esc")->text(), QStringLiteral("0"));
        QVERIFY(w<QTreeWidget>("comb_dezenas")->selectedItems().isEmpty());

        // Too many numbers for the game; "no" to the question changes nothing either.
        w<QSpinBox>("comb_quantidade_grupos")->setValue(20);
        fakes->messenger.enqueue(1);
        w<QPushButton>("combft_gerarcombaleatoria")->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Quantidade errada!"));
        fakes->messenger.enqueue(2);
        const QStringList before = page->groupRowTexts();
        w<QPushButton>("combft_gerarcombaleatoria")->click();
        QCOMPARE(page->groupRowTexts(), before);
    }

    void deletingRows()
    {
        auto* del = w<QPushButton>("combft_deletarlinha");
        auto* delAll = w<QPushButton>("combft_deletartodaslinhas");
        QVERIFY(!del->isEnabled());
        QVERIFY(!delAll->isEnabled());
        clickRow(0);
        QVERIFY(!del->isEnabled()); // one empty row
        fillGroups(3, 2); // 11 12 | 13 14 | 15 16
        QVERIFY(delAll->isEnabled());
        clickRow(1);
        QVERIFY(del->isEnabled());
        fakes->messenger.enqueue(1);
        del->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Deletar linha de grupo"));
        QCOMPARE(
            page->groupRowTexts(), (QStringList { QStringLiteral("1;11 12"), QStringLiteral("2;15 16") }));
        QCOMPARE(w<QSpinBox>("comb_quantidade_grupos")->value(), 2);
        QCOMPARE(page->board()->state(13), State::Free);
        QCOMPARE(w<QLabel>("comb_dez_esc")->text(), QStringLiteral("0"));

        page->currentEditor()->setText(QStringLiteral("x"));
        fakes->messenger.enqueue(1);
        delAll->click();
        QCOMPARE(page->groupRowTexts(), QStringList { QStringLiteral("1;") });
        QCOMPARE(w<QSpinBox>("comb_quantidade_grupos")->value(), 1);
        QCOMPARE(page->board()->numbers(State::Free).size(), 60);
        QCOMPARE(w<QLabel>("comb_total_cartao")->text(), QStringLiteral("Total Cartão:"));
        QCOMPARE(w<QLabel>("comb_total_real")->text(), QStringLiteral("Total R$:"));
        QCOMPARE(page->currentEditor()->text(), QString());
    }

    void diaDeSorteCardsGetAMonthEach()
    {
        chooseGame("Dia de Sorte");
        fillGroups(6, 1);
        w<QSpinBox>("comb_dezenas_cartao")->setValue(2);
        w<QPushButton>("comb_bt_gerar")->click();
        const QStringList lines = page->currentEditor()->lineList();
        QCOMPARE(lines.size(), 15);
        for (const QString& l : lines) {
            const int bar = l.indexOf(QStringLiteral(" | "));
            QVERIFY2(bar == 5, qPrintable(l));
            const QString month = l.mid(bar + 3);
            QVERIFY(!month.isEmpty());
            QCOMPARE(month, month.toUpper());
        }
    }

    void exportsTheGroups()
    {
        fillGroups(2);
        const QString target = docs(QStringLiteral("grupos"));
        fakes->fileDialogs.setNextFileName(target);
        w<QPushButton>("combft_exportar")->click();
        QCOMPARE(
            readAll(target + QStringLiteral(".txt")), QByteArray("Grupo01 - 11 12 13\r\nGrupo02 - 14 15 16"));
        QCOMPARE(opened, QStringList { target + QStringLiteral(".txt") });
    }
};

QTEST_MAIN(TestCombinacoes)
#include "tst_combinacoes.moc"
