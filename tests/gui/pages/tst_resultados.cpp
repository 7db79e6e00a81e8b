// The results page driven headless: tabs and their prize rows, the order box, add with the save
// check, delete and delete-all questions, the contest search, the update hook and the reports.

#include "core/betline/TFormatar.h"
#include "gui/pages/resultados_loterias/ResultadosPage.h"
#include "gui/pages/resultados_loterias/TFormResultadosGrid.h"
#include "print/reports/ReportDocument.h"
#include "print/reports/ReportPresenter.h"
#include "store/db/Database.h"
#include "store/results/ResultsWriter.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"
#include "support/ShellDataRoot.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <memory>

using namespace vtx;
using namespace vtx::gui;

namespace {

class RecordingPresenter final : public print::ReportPresenter {
public:
    QStringList previews;
    QStringList prints;
    void preview(const print::ReportDocument& report, QWidget*) override
    {
        previews.append(report.plainText());
    }
    bool print(const print::ReportDocument& report, QWidget*) override
    {
        prints.append(report.plainText());
        return true;
    }
};

ContestRow contest(const std::string& table, int number)
{
    ContestRow r;
    r.table = table;
    r.concurso = number;
    r.data = QStringLiteral("%1/05/2024").arg(number % 28 + 1, 2, 10, QLatin1Char('0')).toStdString();
    r.dezenas = "04 08 15 16 23 " + std::to_string(30 + number % 30);
    for (int s = 0; s < 10; ++s) {
        r.qtde[s] = s * 10 + number;
        r.prem[s] = 1000.5 * (s + 1);
    }
    r.acumulado = 777.0;
    if (table == "timemania")
        r.extra = "BARRA FC/SC";
    return r;
}

int tabOf(const char* caption)
{
    for (int t = 0; t < ResultadosPage::kTabCount; ++t) {
        if (ResultadosPage::tabCaption(t) == QString::fromUtf8(caption))
            return t;
    }
    return -1;
}

} // namespace

class TestResultados : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    std::unique_ptr<vtxtest::ShellDataRoot> data;
    std::unique_ptr<ResultadosPage> page;
    RecordingPresenter presenter;
    QStringList opened;

    QSqlDatabase db() { return Database::connection(Database::kMain); }
    void store(const std::string& table, std::initializer_list<int> numbers)
    {
        std::vector<ContestRow> rows;
        for (int n : numbers)
            rows.push_back(contest(table, n));
        auto d = db();
        ResultsWriter::upsert(d, rows);
    }
    int countRows(const QString& table)
    {
        QSqlQuery q(db());
        q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
        return q.next() ? q.value(0).toInt() : -1;
    }
    QAction* action(const char* name) { return page->findChild<QAction*>(QString::fromLatin1(name)); }
    QLineEdit* edit(const char* name) { return page->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString total() { return page->findChild<QLabel*>(QStringLiteral("lblTotalResultados"))->text(); }
    QTableView* grid() { return page->findChild<QTableView*>(QStringLiteral("resultados_grid")); }
    int gridContest(int row)
    {
        auto* m = grid()->model();
        return m->index(row, page->query()->fieldIndex(QStringLiteral("CONCURSO"))).data().toInt();
    }
    void openTab(const char* caption)
    {
        page->selectTab(tabOf(caption));
        page->activated();
    }
    // Answers the search dialog with a text and "Buscar".
    void searchFor(const QString& text)
    {
        vtxtest::onNextModal([text](QWidget* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("busca_entrada"))->setText(text);
            vtxtest::clickButton(dialog, QStringLiteral("busca_buscar"));
        });
        action("jgos_resultados_busca")->trigger();
    }

private Q_SLOTS:
    void init()
    {
        fakes = std::make_unique<vtxtest::FakeServices>();
        data = std::make_unique<vtxtest::ShellDataRoot>(QStringLiteral(VTX_STAGED_DATA));
        QVERIFY(data->isValid());
        Database::registerInstalled(data->root().toStdString());
        print::setReportPresenter(&presenter);
        presenter.previews.clear();
        presenter.prints.clear();
        opened.clear();
        page = std::make_unique<ResultadosPage>();
        page->openExportedFile = [this](const QString& f) { opened.append(f); };
        page->resize(1100, 700);
        page->show();
    }

    void cleanup()
    {
        page.reset();
        print::setReportPresenter(nullptr);
        Database::closeThreadConnections();
        data.reset();
        fakes.reset();
    }

    void tabsAndToolbar()
    {
        auto* tabs = page->findChild<QTabBar*>(QStringLiteral("resultados_geral"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 10);
        QCOMPARE(tabs->shape(), QTabBar::RoundedSouth);
        QCOMPARE(tabs->tabText(1), QStringLiteral("Dupla Sena 1"));
        QCOMPARE(tabs->tabText(9), QStringLiteral("Milionária"));
        QCOMPARE(action("jgos_resultados_add")->text(), QStringLiteral("Adicionar\nResultado"));
        QCOMPARE(action("jgos_resultados_deleteall")->text(), QStringLiteral("Apagar Todos\nResultados"));
        QVERIFY(page->findChild<QToolButton*>(QStringLiteral("bt_concurso")));
        auto* order = page->findChild<QComboBox*>(QStringLiteral("comb_ordemconcurso"));
        QCOMPARE(order->itemText(0), QStringLiteral("CRESCENTE (A -> Z)"));
        QCOMPARE(order->itemText(1), QStringLiteral("DECRESCENTE (Z -> A)"));
        const QStringList hints { QStringLiteral("Primeiro"), QStringLiteral("Anterior"),
            QStringLiteral("Próximo"), QStringLiteral("Último"), QStringLiteral("Salvar"),
            QStringLiteral("Cancelar") };
        QStringList seen;
        for (auto* b :
            page->findChild<QWidget*>(QStringLiteral("resultados_nav"))->findChildren<QToolButton*>())
            seen.append(b->toolTip());
        QCOMPARE(seen, hints);

        // A tab click opens that game's table.
        store("quina", { 5, 6 });
        page->activated();
        tabs->setCurrentIndex(tabOf("Quina"));
        QCOMPARE(page->currentTable(), QStringLiteral("quina"));
        QCOMPARE(total(), QStringLiteral("Total de Resultados: 2"));
        // The grid shows only contest, date and numbers.
        int shown = 0;
        for (int c = 0; c < page->query()->columnCount(); ++c)
            shown += grid()->isColumnHidden(c) ? 0 : 1;
        QCOMPARE(shown, 3);
        // Alternate rows take the tab's "corgrad" ($DDB8C2 is stored blue, green, red).
        QCOMPARE(grid()->palette().color(QPalette::AlternateBase), QColor(0xC2, 0xB8, 0xDD));
        QVERIFY(grid()->alternatingRowColors());
    }

    void emptyTableDisablesActionsAndTheFirstAddProposesContestOne()
    {
        // Coming from a game with results, nothing of its last record stays on the empty one.
        store("quina", { 10 });
        openTab("Quina");
        QVERIFY(!page->findChild<QDateEdit*>(QStringLiteral("resultados_data"))->text().trimmed().isEmpty());
        openTab("Mega Sena");
        QCOMPARE(total(), QStringLiteral("Total de Resultados: 0"));
        QCOMPARE(page->findChild<QDateEdit*>(QStringLiteral("resultados_data"))->text().trimmed(), QString());
        QCOMPARE(edit("resultados_dezenas")->text(), QString());
        for (const char* name : { "jgos_resultados_delete", "jgos_resultados_deleteall",
                 "jgos_resultados_visualizaimpressao", "jgos_resultados_print", "jgos_resultados_exportpdf",
                 "jgos_resultados_busca", "jgos_exportar_geral" })
            QVERIFY2(!action(name)->isEnabled(), name);
        QVERIFY(action("jgos_resultados_add")->isEnabled());
        QVERIFY(action("jgos_resultados_atualiza")->isEnabled());

        action("jgos_resultados_add")->trigger();
        QCOMPARE(page->recordState(), ResultadosPage::RecordState::Insert);
        QCOMPARE(edit("resultados_concurso")->text(), QStringLiteral("1"));

        // The save check refuses the post while any bound editor is empty and keeps the record.
        edit("resultados_dezenas")->setText(QStringLiteral("01 02 03 04 05 06"));
        QVERIFY(!page->post());
        QCOMPARE(fakes->messenger.count(), 1);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Preenchimento de Campos"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("O preenchimentos de todos os campos são obrigatórios"));
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Notice);
        QCOMPARE(page->recordState(), ResultadosPage::RecordState::Insert);
        QCOMPARE(countRows(QStringLiteral("mega_sena")), 0);

        page->findChild<QDateEdit*>(QStringLiteral("resultados_data"))->setDate(QDate(2024, 3, 9));
        int n = 0;
        for (TFormResultadosGrid* row : page->prizeRows()) {
            row->DBEdtQtde()->setText(QString::number(++n));
            row->DBEdtPrem()->setText(n == 1 ? QStringLiteral("1.500") : QStringLiteral("1.234,5%1").arg(n));
        }
        QVERIFY(page->post());
        QCOMPARE(page->recordState(), ResultadosPage::RecordState::Browse);
        QCOMPARE(total(), QStringLiteral("Total de Resultados: 1"));
        QVERIFY(action("jgos_resultados_delete")->isEnabled());
        QSqlQuery q(db());
        QVERIFY(
            q.exec(QStringLiteral("SELECT CONCURSO, DATA, DEZENAS, QTDE_6, PREM_6, PREM_4 FROM mega_sena")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QCOMPARE(q.value(1).toString(), QStringLiteral("09/03/2024"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("01 02 03 04 05 06"));
        QCOMPARE(q.value(3).toInt(), 1);
        QCOMPARE(q.value(4).toDouble(), 1500.0); // "1.500" is one thousand five hundred reais
        QCOMPARE(q.value(5).toDouble(), 1234.53);
    }

    void addFollowsTheNewestContestAndEnteringTheGridCancelsIt()
    {
        store("lotofacil", { 3, 1, 2 });
        openTab("Lotofácil");
        action("jgos_resultados_add")->trigger();
        QCOMPARE(edit("resultados_concurso")->text(), QStringLiteral("4"));
        QCOMPARE(total(), QStringLiteral("Total de Resultados: 3"));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
            grid()->visualRect(grid()->model()->index(0, 0)).center());
        QCOMPARE(page->recordState(), ResultadosPage::RecordState::Browse);
        QCOMPARE(page->query()->rowCount(), 3);
        QCOMPARE(countRows(QStringLiteral("lotofacil")), 3);

        // A non-number in a count is refused before anything is written.
        action("jgos_resultados_add")->trigger();
        edit("resultados_dezenas")->setText(QStringLiteral("01"));
        for (TFormResultadosGrid* row : page->prizeRows()) {
            row->DBEdtQtde()->setText(QStringLiteral("x"));
            row->DBEdtPrem()->setText(QStringLiteral("1"));
        }
        QVERIFY(!page->post());
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Error);
        QCOMPARE(page->recordState(), ResultadosPage::RecordState::Insert);
        page->cancel();
        QCOMPARE(countRows(QStringLiteral("lotofacil")), 3);
    }

    void editingAStoredRecordWritesIt()
    {
        store("quina", { 10, 11 });
        openTab("Quina");
        QCOMPARE(page->currentContest(), 10);
        // Typed the way players write them: unpadded, with commas; stored in the results' form.
        edit("resultados_dezenas")->clear();
        QTest::keyClicks(edit("resultados_dezenas"), QStringLiteral("5, 12 33 47 80"));
        QCOMPARE(page->recordState(), ResultadosPage::RecordState::Edit);
        // Moving on posts the edit.
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("nav_proximo")), Qt::LeftButton);
        QCOMPARE(page->recordState(), ResultadosPage::RecordState::Browse);
        QCOMPARE(page->currentContest(), 11);
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral("SELECT DEZENAS FROM quina WHERE CONCURSO = 10")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("05 12 33 47 80"));
    }

    // A draw the game cannot have would give false prizes in every check: it is refused with the
    // field named, the record stays in edit and the store keeps what it had.
    void drawsTheGameCannotHaveAreRefused_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<QString>("extra");
        QTest::addColumn<QString>("named");
        QTest::newRow("too few") << "Mega Sena" << "01 02 03" << "" << "3 dezenas em vez de 6";
        QTest::newRow("off the board") << "Mega Sena" << "01 02 03 04 05 61" << "" << "dezena 61 fora do volante";
        QTest::newRow("repeated") << "Mega Sena" << "1 1 2 3 4 5" << "" << "dezena 01 repetida";
        QTest::newRow("not a number") << "Mega Sena" << "01 02 03 04 05 abc" << "" << "dezena ilegível";
        QTest::newRow("month") << "Dia de Sorte" << "01 02 03 04 05 06 07" << "Marcço" << "mês da sorte inválido";
    }

    void drawsTheGameCannotHaveAreRefused()
    {
        QFETCH(QString, caption);
        QFETCH(QString, numbers);
        QFETCH(QString, extra);
        QFETCH(QString, named);
        const std::string table = caption == QStringLiteral("Mega Sena") ? "mega_sena" : "dia_sorte";
        store(table, { 7 });
        openTab(caption.toUtf8().constData());
        edit("resultados_dezenas")->selectAll();
        QTest::keyClicks(edit("resultados_dezenas"), numbers);
        for (TFormResultadosGrid* row : page->prizeRows()) {
            if (row->isExtra())
                row->DBEdtAdicional()->setText(extra.isEmpty() ? QStringLiteral("Março") : extra);
        }
        QVERIFY(!page->post());
        QCOMPARE(page->recordState(), ResultadosPage::RecordState::Edit);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Resultado Inválido"));
        QVERIFY2(fakes->messenger.last().text.contains(named), qPrintable(fakes->messenger.last().text));
        QVERIFY(fakes->messenger.last().text.startsWith(caption + QStringLiteral(", concurso 7")));
        page->cancel();
        QSqlQuery q(db());
        QVERIFY(q.exec(QStringLiteral("SELECT DEZENAS FROM %1 WHERE CONCURSO = 7").arg(QString::fromStdString(table))));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString().toStdString(), contest(table, 7).dezenas);
    }

    void prizeRowsFollowTheSettings_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("extraColumn");
        QTest::addColumn<QString>("extraLabel");
        QTest::newRow("mega") << QStringLiteral("Mega Sena")
                              << QStringList { QStringLiteral("Sena"), QStringLiteral("Quina"),
                                     QStringLiteral("Quadra") }
                              << QString() << QString();
        QTest::newRow("dupla 2") << QStringLiteral("Dupla Sena 2")
                                 << QStringList { QStringLiteral("Sena"), QStringLiteral("Quina"),
                                        QStringLiteral("Quadra"), QStringLiteral("Terno") }
                                 << QString() << QString();
        QTest::newRow("timemania") << QStringLiteral("TimeMania")
                                   << QStringList { QStringLiteral("7 Acertos"), QStringLiteral("6 Acertos"),
                                          QStringLiteral("5 Acertos"), QStringLiteral("4 Acertos"),
                                          QStringLiteral("3 Acertos"), QStringLiteral("Time do Coração") }
                                   << QStringLiteral("TIME_CORACAO") << QStringLiteral("Time Sorteado");
        QTest::newRow("milionaria") << QStringLiteral("Milionária") << QStringList()
                                    << QStringLiteral("TREVO") << QStringLiteral("Trevos Sorteados");
    }

    void prizeRowsFollowTheSettings()
    {
        QFETCH(QString, caption);
        QFETCH(QStringList, labels);
        QFETCH(QString, extraColumn);
        QFETCH(QString, extraLabel);
        const QByteArray c = caption.toUtf8();
        openTab(c.constData());
        const std::string t = page->currentTable().toStdString();
        store(t, { 7 });
        page->activated();

        const auto rows = page->prizeRows();
        QList<TFormResultadosGrid*> tiers;
        QList<TFormResultadosGrid*> extras;
        for (auto* r : rows)
            (r->isExtra() ? extras : tiers).append(r);
        if (!labels.isEmpty()) {
            QStringList seen;
            for (auto* r : tiers)
                seen.append(r->caption());
            QCOMPARE(seen, labels);
        } else {
            QCOMPARE(tiers.size(), 10);
        }
        // The tier rows come first, the extra row last.
        QCOMPARE(rows.size(), tiers.size() + extras.size());
        QCOMPARE(extras.size(), extraColumn.isEmpty() ? 0 : 1);
        if (!extraColumn.isEmpty()) {
            QCOMPARE(rows.last(), extras.first());
            QCOMPARE(extras.first()->caption(), extraLabel);
            QCOMPARE(extras.first()->extraField(), extraColumn);
            if (extraColumn == QStringLiteral("TIME_CORACAO"))
                QCOMPARE(extras.first()->DBEdtAdicional()->text(), QStringLiteral("BARRA FC/SC"));
        }
        // The editors show the current record: slot s holds s * 10 + 7 winners.
        const QString slot = tiers.first()->qtdeField().mid(5);
        QCOMPARE(tiers.first()->DBEdtQtde()->text(), QString::number(slot.toInt() * 10 + 7));
        // Money reads as the player writes it: "R$ 7.003,50".
        QCOMPARE(tiers.first()->DBEdtPrem()->text(),
            QString::fromStdString(vtx::TFormatar::money(1000.5L * (slot.toInt() + 1))));
        QVERIFY(tiers.first()->DBEdtPrem()->text().startsWith(QStringLiteral("R$ ")));
    }

    void orderBoxPutsTheNewestFirst()
    {
        store("mega_sena", { 1, 3, 2 });
        openTab("Mega Sena");
        QCOMPARE(gridContest(0), 1);
        page->findChild<QComboBox*>(QStringLiteral("comb_ordemconcurso"))->setCurrentIndex(1);
        QCOMPARE(page->contestOrder(), 1);
        QCOMPARE(gridContest(0), 3);
        QCOMPARE(page->currentContest(), 3);
        QCOMPARE(total(), QStringLiteral("Total de Resultados: 3"));
        // The setting from the settings file is applied the same way.
        page->setContestOrder(0);
        QCOMPARE(gridContest(0), 1);
    }

    void deleteAsksAndRemovesTheCurrentRecord()
    {
        store("dia_sorte", { 1, 2 });
        openTab("Dia de Sorte");
        fakes->messenger.enqueue({ MsgNo, MsgYes });
        action("jgos_resultados_delete")->trigger();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Deletar resultado"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Tem certeza que deseja deletar este resultado da Dia de Sorte?"));
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Question);
        QCOMPARE(countRows(QStringLiteral("dia_sorte")), 2);
        action("jgos_resultados_delete")->trigger();
        QCOMPARE(countRows(QStringLiteral("dia_sorte")), 1);
        QCOMPARE(total(), QStringLiteral("Total de Resultados: 1"));
        QCOMPARE(page->currentContest(), 2);
    }

    void deleteAllOnDuplaSenaEmptiesBothDraws()
    {
        store("dupla_sena_01", { 1, 2 });
        store("dupla_sena_02", { 1, 2 });
        store("mega_sena", { 1 });
        openTab("Dupla Sena 2");
        fakes->messenger.enqueue(MsgNo);
        action("jgos_resultados_deleteall")->trigger();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Deletar banco de resultados"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Tem certeza que deseja deletar todos os resultados da Dupla Sena 1 e 2?"));
        QCOMPARE(countRows(QStringLiteral("dupla_sena_02")), 2);

        fakes->messenger.enqueue(MsgYes);
        action("jgos_resultados_deleteall")->trigger();
        QCOMPARE(countRows(QStringLiteral("dupla_sena_01")), 0);
        QCOMPARE(countRows(QStringLiteral("dupla_sena_02")), 0);
        QCOMPARE(countRows(QStringLiteral("mega_sena")), 1);
        QCOMPARE(total(), QStringLiteral("Total de Resultados: 0"));
        QVERIFY(!action("jgos_resultados_deleteall")->isEnabled());

        // Other tabs name their own game and empty only their table.
        openTab("Mega Sena");
        fakes->messenger.enqueue(MsgYes);
        action("jgos_resultados_deleteall")->trigger();
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Tem certeza que deseja deletar todos os resultados da Mega Sena?"));
        QCOMPARE(countRows(QStringLiteral("mega_sena")), 0);
    }

    void searchFindsOrFallsBackToTheFirstRow()
    {
        store("lotomania", { 20, 21, 22, 23 });
        openTab("Lotomania");
        searchFor(QStringLiteral("22"));
        QCOMPARE(page->currentContest(), 22);
        QCOMPARE(fakes->messenger.count(), 0);

        searchFor(QStringLiteral("999"));
        QCOMPARE(page->currentContest(), 20);
        QCOMPARE(grid()->currentIndex().row(), 0);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Concurso não existe"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral(
                "O concurso 999 não existe no banco de dados. Se o concurso existir, pode ser que sua "
                "base de dados não esteja atualizada"));
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Notice);

        searchFor(QStringLiteral("abc"));
        QCOMPARE(fakes->messenger.last().kind, MsgKind::Error);
        QVERIFY(fakes->messenger.last().text.contains(QStringLiteral("abc")));
        QCOMPARE(fakes->messenger.count(), 2);
    }

    void updateHookRunsAndTheNewContestsShow()
    {
        openTab("Super Sete");
        int calls = 0;
        page->openUpdateDialog = [&](QWidget* owner) {
            ++calls;
            QCOMPARE(owner, page.get());
            store("super_sete", { 1, 2, 3 });
        };
        action("jgos_resultados_atualiza")->trigger();
        QCOMPARE(calls, 1);
        QCOMPARE(total(), QStringLiteral("Total de Resultados: 3"));
        QVERIFY(action("jgos_resultados_busca")->isEnabled());
    }

    void resultsExportedByRange()
    {
        store("mega_sena", { 100, 101, 120, 150, 151 });
        openTab("Mega Sena");
        QVERIFY(action("jgos_exportar_geral")->isEnabled());
        QTemporaryDir dir;
        const QString txt = dir.filePath(QStringLiteral("mega.txt"));
        QVERIFY(page->jgos_exportar_geralExecute(4, 100, 150, txt));
        QFile f(txt);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.first().trimmed(), QByteArray("Resultados Mega Sena"));
        QCOMPARE(lines.size(), 6); // heading, contests 100, 101, 120, 150 and the end of the last line
        QVERIFY(lines.last().isEmpty());
        QVERIFY(lines.at(1).startsWith("100"));
        // The save dialog proposes "<game>_parcial_<first>_ate_<last>".
        fakes->fileDialogs.setNextFileName(QString());
        QVERIFY(!page->jgos_exportar_geralExecute(2, 100, 150));
        QVERIFY(fakes->fileDialogs.lastDirectory().endsWith(QStringLiteral("mega_sena_parcial_100_ate_150.xlsx")));
        const QString xlsx = dir.filePath(QStringLiteral("mega.xlsx"));
        QVERIFY(page->jgos_exportar_geralExecute(2, 100, 150, xlsx));
        QVERIFY(QFileInfo(xlsx).size() > 0);
    }

    void reportsReachPreviewPrinterAndPdf()
    {
        store("timemania", { 41, 42 });
        openTab("TimeMania");
        action("jgos_resultados_visualizaimpressao")->trigger();
        QCOMPARE(presenter.previews.size(), 1);
        QVERIFY(presenter.previews.first().contains(QStringLiteral("BARRA FC/SC")));
        QVERIFY(presenter.previews.first().contains(QStringLiteral("42")));
        QVERIFY(presenter.previews.first().contains(QStringLiteral("Time do Coração")));

        action("jgos_resultados_print")->trigger();
        QCOMPARE(presenter.prints.size(), 1);
        QCOMPARE(presenter.prints.first(), presenter.previews.first());

        // Cancelling the save dialog writes nothing; a chosen name gets the PDF and is opened.
        QVERIFY(!page->jgos_resultados_exportpdf());
        QVERIFY(opened.isEmpty());
        const QString pdf = data->root() + QStringLiteral("/../docs/resultados");
        fakes->fileDialogs.setNextFileName(pdf);
        action("jgos_resultados_exportpdf")->trigger();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first(), pdf + QStringLiteral(".pdf"));
        QVERIFY(QFileInfo(opened.first()).size() > 1000);
        // The written file is named and opened only when the user says so.
        QCOMPARE(fakes->messenger.count(), 1);
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("PDF Gerado"));
        fakes->messenger.enqueue(2);
        fakes->fileDialogs.setNextFileName(pdf);
        action("jgos_resultados_exportpdf")->trigger();
        QCOMPARE(opened.size(), 1);
    }

    void completePdfOfARangeIsNamedAfterItAndAnInvertedRangeIsRefused()
    {
        store("mega_sena", { 100, 101, 120, 150, 151 });
        openTab("Mega Sena");
        fakes->fileDialogs.setNextFileName(QString());
        QVERIFY(!page->jgos_exportar_geralExecute(0, 100, 150));
        QVERIFY(fakes->fileDialogs.lastDirectory().endsWith(QStringLiteral("mega_sena_completo_100_ate_150.pdf")));
        for (int choice : { 0, 1, 4 }) {
            QVERIFY(!page->jgos_exportar_geralExecute(choice, 150, 100));
            QCOMPARE(fakes->messenger.last().title, QStringLiteral("Intervalo Inválido"));
        }
        QVERIFY(!page->jgos_exportar_geralExecute(0, 102, 119));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Sem Concursos"));
        QVERIFY(opened.isEmpty());
    }
};

QTEST_MAIN(TestResultados)
#include "tst_resultados.moc"
