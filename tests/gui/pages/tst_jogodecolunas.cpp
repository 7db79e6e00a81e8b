// Jogo de Colunas driven through its object names: numbers move between the yellow list and the
// column grids without ever being lost or doubled, the card order and the refusals of "Gerar", the
// tabs that follow the number of columns, and the "Remover Número" and "Limpar" questions.

#include "gui/editor/BetEditor.h"
#include "gui/pages/jogodecolunas/JogoDeColunasPage.h"
#include "support/FakeServices.h"
#include "support/ShellDataRoot.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <memory>

using namespace vtx::gui;

namespace {
template <class T> T* child(QWidget* w, const QString& name)
{
    auto* c = w->findChild<T*>(name);
    if (!c)
        qFatal("missing widget %s", qPrintable(name));
    return c;
}
template <class T> T* child(QWidget* w, const char* name)
{
    return child<T>(w, QLatin1String(name));
}

// "a|b|c" as a list (empty pieces kept, for empty cells).
QStringList strs(const char* items)
{
    return QString::fromLatin1(items).split(QLatin1Char('|'));
}

QTableWidget* grid(QWidget* page, int column)
{
    return child<QTableWidget>(page, QStringLiteral("coluna%1").arg(column, 2, 10, QLatin1Char('0')));
}

QStringList listItems(QWidget* page)
{
    auto* list = child<QListWidget>(page, "numero_colunas");
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

QStringList cells(QTableWidget* g)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            out << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return out;
}

// Shows column `column` with the given size and places the numbers by double-clicks on the list.
void fillColumn(QWidget* page, int column, int rows, int subcolumns, const QStringList& numbers)
{
    child<QTabWidget>(page, "pg_colunas")->setCurrentIndex(column - 1);
    child<QSpinBox>(page, "col_linha")->setValue(rows);
    child<QSpinBox>(page, "col_coluna")->setValue(subcolumns);
    auto* list = child<QListWidget>(page, "numero_colunas");
    for (const QString& n : numbers) {
        const auto found = list->findItems(n, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(n));
        list->setCurrentItem(found.first());
        Q_EMIT list->itemDoubleClicked(found.first());
    }
}

// Every number of the game's range is in the list or in exactly one cell, and the list is sorted.
void verifyNumbersKept(QWidget* page, int first, int last)
{
    QStringList all = listItems(page);
    QStringList sorted = all;
    sorted.sort();
    QCOMPARE(all, sorted);
    for (int c = 1; c <= 10; ++c)
        for (const QString& t : cells(grid(page, c)))
            if (!t.isEmpty())
                all << t;
    QCOMPARE(all.size(), last - first + 1);
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), last - first + 1);
}
} // namespace

class TestJogoDeColunas : public QObject {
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

    void startsWithTheFirstGameAndTwoColumns()
    {
        JogoDeColunasPage page;
        QCOMPARE(child<QComboBox>(&page, "jgo_colunas_seletor")->currentText(), QStringLiteral("Mega Sena"));
        QCOMPARE(listItems(&page).size(), 60);
        QCOMPARE(listItems(&page).first(), QStringLiteral("01"));
        auto* tabs = child<QTabWidget>(&page, "pg_colunas");
        QCOMPARE(tabs->count(), 10);
        QCOMPARE(tabs->tabText(9), QStringLiteral("Coluna 10"));
        QVERIFY(tabs->isTabVisible(0) && tabs->isTabVisible(1) && !tabs->isTabVisible(2));
        auto* perCard = child<QSpinBox>(&page, "jgo_colunas_qtdedezenascartao");
        QCOMPARE(perCard->minimum(), 6);
        QCOMPARE(perCard->value(), 6);
        QCOMPARE(child<QLabel>(&page, "total_cartao_jgo_colunas")->text(), QStringLiteral("Total Cartão: 1"));
        QCOMPARE(child<QLabel>(&page, "total_real_jgocolunas")->text(), QStringLiteral("Total R$: 6,00"));

        // Lotomania's list holds "00" first, as text order puts it.
        auto* box = child<QComboBox>(&page, "jgo_colunas_seletor");
        box->setCurrentIndex(box->findText(QStringLiteral("Lotomania")));
        QCOMPARE(listItems(&page).size(), 100);
        QCOMPARE(listItems(&page).first(), QStringLiteral("00"));
    }

    void cardsTakeOneSublineOfEachColumnInOrder()
    {
        JogoDeColunasPage page;
        fillColumn(&page, 1, 2, 3, strs("01|02|03|04|05|06"));
        fillColumn(&page, 2, 3, 3, strs("07|08|09|10|11|12|13|14|15"));
        QCOMPARE(child<QLabel>(&page, "total_cartao_jgo_colunas")->text(), QStringLiteral("Total Cartão: 6"));
        child<QSpinBox>(&page, "jgo_colunas_qtdedezenascartao")->setValue(6);
        verifyNumbersKept(&page, 1, 60);

        child<QPushButton>(&page, "botao_colunas_gerar")->click();
        QCOMPARE(fakes->messenger.count(), 0);
        QCOMPARE(child<BetEditor>(&page, "memo_jgocolunas")->lineList(),
            strs("01 02 03 07 08 09|01 02 03 10 11 12|01 02 03 13 14 15|04 05 06 07 08 09|04 05 06 10 11 "
                 "12|04 05 06 13 14 15"));
        QCOMPARE(page.columnSublinesText(2),
            QStringLiteral("Sublinha 01: 07 08 09\r\nSublinha 02: 10 11 12\r\nSublinha 03: 13 14 15"));
    }

    void generationRefusals()
    {
        JogoDeColunasPage page;
        auto* memo = child<BetEditor>(&page, "memo_jgocolunas");
        memo->setText(QStringLiteral("keep"));
        // Column 1 misses one cell and column 2 is empty: the first one is named.
        fillColumn(&page, 1, 2, 3, strs("01|02|03|04|05"));
        page.runMainAction();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Coluna Não Preenchida"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("A Coluna 1 não está preenchida totalmente"));

        // Subcolumns summing to 5 on a page set to 6 numbers per card.
        fillColumn(&page, 1, 2, 3, strs("06"));
        fillColumn(&page, 2, 1, 2, strs("07|08"));
        page.runMainAction();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Total Não Equivalente"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral(
                "A soma total de subcolunas de cada coluna deve ser o total nas dezenas por cartão, que "
                "nesse jogo é 6"));
        QCOMPARE(memo->text(), QStringLiteral("keep"));
    }

    void resizingAndColumnCountReturnNumbersToTheList()
    {
        JogoDeColunasPage page;
        fillColumn(&page, 1, 3, 1, strs("30|10|20"));
        QCOMPARE(cells(grid(&page, 1)), strs("30|10|20"));
        child<QSpinBox>(&page, "col_linha")->setValue(1);
        QCOMPARE(grid(&page, 1)->rowCount(), 1);
        QCOMPARE(cells(grid(&page, 1)), strs("30"));
        QVERIFY(listItems(&page).contains(QStringLiteral("10"))
            && listItems(&page).contains(QStringLiteral("20")));
        verifyNumbersKept(&page, 1, 60);

        auto* count = child<QSpinBox>(&page, "jgo_colunas_totalcolunas");
        count->setValue(4);
        auto* tabs = child<QTabWidget>(&page, "pg_colunas");
        QCOMPARE(tabs->currentIndex(), 3);
        fillColumn(&page, 2, 1, 1, strs("02"));
        fillColumn(&page, 3, 1, 2, strs("03|33"));
        fillColumn(&page, 4, 1, 1, strs("04"));
        count->setValue(2);
        QVERIFY(tabs->isTabVisible(1) && !tabs->isTabVisible(2) && !tabs->isTabVisible(3));
        QCOMPARE(tabs->currentIndex(), 1);
        QCOMPARE(cells(grid(&page, 1)), strs("30"));
        QCOMPARE(cells(grid(&page, 2)), strs("02"));
        QCOMPARE(cells(grid(&page, 3)), strs("|"));
        QCOMPARE(cells(grid(&page, 4)), strs(""));
        verifyNumbersKept(&page, 1, 60);

        // The tab's grid size shows in "Linha:" / "Coluna:".
        tabs->setCurrentIndex(0);
        QCOMPARE(child<QSpinBox>(&page, "col_linha")->value(), 1);
        QCOMPARE(child<QSpinBox>(&page, "col_coluna")->value(), 1);
    }

    void placingIntoAFullColumnIsRefused()
    {
        JogoDeColunasPage page;
        fillColumn(&page, 1, 1, 1, strs("01"));
        const QStringList before = listItems(&page);
        fillColumn(&page, 1, 1, 1, strs("02"));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Coluna Preenchida"));
        QCOMPARE(
            fakes->messenger.last().text, QStringLiteral("A coluna já está preenchida. Defina outra coluna"));
        QCOMPARE(listItems(&page), before);
    }

    void removeNumberAsksAndMovesItBack()
    {
        JogoDeColunasPage page;
        auto* remove = child<QAction>(&page, "RemoverNmero1");
        remove->trigger();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Número Não - Definido"));

        fillColumn(&page, 1, 1, 2, strs("05|07"));
        Q_EMIT grid(&page, 1)->cellPressed(0, 1);
        fakes->messenger.enqueue(2); // no: nothing moves
        remove->trigger();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Remover Número"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Deseja mover o número 07 para a lista de seleção?"));
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Question); // Sim / Não: it can be refused
        QCOMPARE(cells(grid(&page, 1)), strs("05|07"));

        fakes->messenger.enqueue(1);
        remove->trigger();
        QCOMPARE(cells(grid(&page, 1)), strs("05|"));
        verifyNumbersKept(&page, 1, 60);
        // The cell was forgotten: a second removal names nothing.
        remove->trigger();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Número Não - Definido"));

        // A recorded cell emptied since (here by "Limpar") does not give its old number twice.
        Q_EMIT grid(&page, 1)->cellPressed(0, 0);
        fakes->messenger.enqueue(1);
        child<QPushButton>(&page, "bt_limpar")->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Limpar Linhas"));
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Question);
        remove->trigger();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Número Não - Definido"));
        verifyNumbersKept(&page, 1, 60);
    }

    void clearKeepsTheColumnWhenTheAnswerIsNo()
    {
        JogoDeColunasPage page;
        fillColumn(&page, 1, 1, 2, strs("05|07"));
        fakes->messenger.enqueue(2);
        child<QPushButton>(&page, "bt_limpar")->click();
        QCOMPARE(cells(grid(&page, 1)), strs("05|07"));
        fakes->messenger.enqueue(1);
        child<QPushButton>(&page, "bt_limpar")->click();
        QCOMPARE(cells(grid(&page, 1)), strs("|"));
        QCOMPARE(grid(&page, 1)->columnCount(), 2); // the grid keeps its size
        verifyNumbersKept(&page, 1, 60);
    }

    void timemaniaCardsGetTheirOwnClub()
    {
        JogoDeColunasPage page;
        auto* box = child<QComboBox>(&page, "jgo_colunas_seletor");
        box->setCurrentIndex(box->findText(QStringLiteral("TimeMania")));
        const int perCard = child<QSpinBox>(&page, "jgo_colunas_qtdedezenascartao")->value();
        QStringList first;
        for (int n = 1; n <= 20; ++n)
            first << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        fillColumn(&page, 1, 20, 1, first);
        QStringList second;
        for (int n = 21; n < 21 + perCard - 1; ++n)
            second << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        fillColumn(&page, 2, 1, perCard - 1, second);
        page.runMainAction();
        const QStringList lines = child<BetEditor>(&page, "memo_jgocolunas")->lineList();
        QCOMPARE(lines.size(), 20);
        QSet<QString> clubs;
        for (const QString& l : lines) {
            const int bar = l.indexOf(QStringLiteral(" | "));
            QVERIFY2(bar > 0, qPrintable(l));
            const QString club = l.mid(bar + 3);
            QVERIFY(!club.isEmpty());
            QCOMPARE(club, club.toUpper());
            clubs.insert(club);
        }
        QVERIFY(clubs.size() > 1);
    }
};

QTEST_MAIN(TestJogoDeColunas)
#include "tst_jogodecolunas.moc"
