// Simulações driven through its object names: stored contests of a range with the per-draw blocks
// and the summary, the empty-base question, simulated draws from a pool, the imported draws file
// (its notice, its button look, forgotten when a field changes) and the validations in order.

#include "core/catalog/Games.h"
#include "core/random/Random.h"
#include "gui/editor/BetEditor.h"
#include "gui/pages/conferencia/BetSourceMenu.h"
#include "gui/pages/simulacoes/SimulacoesPage.h"
#include "store/db/Database.h"
#include "store/results/ResultsWriter.h"
#include "support/FakeServices.h"
#include "support/ShellDataRoot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace vtx;
using namespace vtx::gui;

namespace {
// Looks a widget up by object name; a missing name stops the whole run with qFatal instead of
// handing back null, so a renamed widget fails loudly here rather than crashing later.
template <class T> T* child(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("missing widget %s", name);
    return c;
}

// Picks the game by its visible text with findText's default exact, case-sensitive match, and
// stops the run if no entry has that text. The checks after each call depend on the page having
// reacted to the change of current index.
void selectGame(QWidget* page, const char* game)
{
    auto* selector = child<QComboBox>(page, "simulacoes_selecao");
    const int i = selector->findText(QString::fromUtf8(game));
    if (i < 0)
        qFatal("no game %s", game);
    selector->setCurrentIndex(i);
}

// Writes the bytes into the shared temporary directory and returns the full path. WriteOnly
// truncates, so reusing a name such as draws.txt replaces the earlier content. The file is closed
// when the QFile goes out of scope, before the page reads it.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
    return path;
}

// Builds a Mega Sena row with a fixed date and the given space-separated numbers. The Dupla Sena
// tests reuse it and overwrite the table with one of that game's two draw tables.
ContestRow megaContest(int number, const std::string& dezenas)
{
    ContestRow r;
    r.table = std::string(gameTable(kMegaSena));
    r.concurso = number;
    r.data = "10/05/2024";
    r.dezenas = dezenas;
    return r;
}
} // namespace

// Each test builds its own SimulacoesPage, reads output only from the messenger fake and the
// report editor's lines, and gets new fakes and a new data root from init.
class TestSimulacoes : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    // Rebuilt in every init and registered with Database, so contests written by one test are
    // written to that test's data root.
    std::unique_ptr<vtxtest::ShellDataRoot> data;
    // One temporary directory for the whole run. Tests reuse file names in it and overwrite each
    // other's files.
    QTemporaryDir dir;

    // The fake file dialog must be primed before importTextFile asks for a name. A failing QVERIFY
    // here marks the test failed but only returns from this helper, so the caller goes on with its
    // next step.
    void importBets(SimulacoesPage& page, const QByteArray& bets)
    {
        fakes->fileDialogs.setNextFileName(writeFile(dir, QStringLiteral("bets.txt"), bets));
        QVERIFY(page.sourceMenu()->importTextFile());
    }

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the run does not read or write the
    // user's own standard paths.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // New fakes give each test an empty messenger, so the count and last() checks only see that
    // test's messages. Registering the staged root makes Database::connection open that copy.
    void init()
    {
        fakes = std::make_unique<vtxtest::FakeServices>();
        data = std::make_unique<vtxtest::ShellDataRoot>(QStringLiteral(VTX_STAGED_DATA));
        QVERIFY(data->isValid());
        Database::registerInstalled(data->root().toStdString());
    }
    // Thread connections are closed before the data root is destroyed, so no open connection still
    // refers to its files. The fakes are dropped last.
    void cleanup()
    {
        Database::closeThreadConnections();
        data.reset();
        fakes.reset();
    }

    // Deletes every Quina row. The query lives in an inner scope, so it is gone before the page
    // opens. With no rows, the stored-results source stays checked, but its start spin box is
    // disabled.
    void emptyBaseAsksForAnUpdate()
    {
        {
            QSqlQuery q(Database::connection(Database::kMain));
            QVERIFY(q.exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(gameTable(kQuina).data())));
        }
        SimulacoesPage page;
        selectGame(&page, "Quina");
        QVERIFY(child<QRadioButton>(&page, "simulacoes_check_baseresultados")->isChecked());
        QVERIFY(!child<QSpinBox>(&page, "concurso_inicio_base")->isEnabled());
        importBets(page, "01 02 03 04 05\r\n");
        // The spy has to exist before the run, or the single emission would be missed.
        QSignalSpy update(&page, &SimulacoesPage::atualizarResultadosSolicitado);
        // The Yes answer is queued before the question is asked. The run then returns false, asks
        // for an update of kQuina once and leaves the imported bets in the editor.
        fakes->messenger.enqueue(MsgYes);
        QVERIFY(!page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Banco de resultados vazio"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("O banco de dados da Quina está vazio. Deseja atualizar pela internet?"));
        QCOMPARE(update.count(), 1);
        QCOMPARE(update.first().first().toInt(), kQuina);
        QVERIFY(child<BetEditor>(&page, "simulacoes_memo")->text().startsWith(QStringLiteral("01 02")));
    }

    // Stores three contests. For the bet 01-06, contest 9001 gives 6 hits, 9002 gives none and
    // 9003 gives 4 (01 02 03 04). That is 2 prized contests out of 3, which prints as 66,67%. The
    // single contest without a prize, 9002, makes the longest gap 1.
    void storedContestsOfARange()
    {
        {
            auto db = Database::connection(Database::kMain);
            ResultsWriter::upsert(db,
                { megaContest(9001, "01 02 03 04 05 06"), megaContest(9002, "11 12 13 14 15 16"),
                    megaContest(9003, "01 02 03 04 15 16") });
        }
        SimulacoesPage page;
        selectGame(&page, "Mega Sena");
        auto* inicio = child<QSpinBox>(&page, "concurso_inicio_base");
        auto* fim = child<QSpinBox>(&page, "concurso_fim_base");
        QVERIFY(inicio->isVisibleTo(&page));
        QVERIFY(inicio->isEnabled());
        // The end spin box starts at the highest stored contest, and that is also its maximum.
        QCOMPARE(fim->value(), 9003);
        QCOMPARE(fim->maximum(), 9003);
        // In stored-results mode the count of games is disabled.
        QVERIFY(!child<QSpinBox>(&page, "simulacoes_qtdejogos")->isEnabled());
        inicio->setValue(9001);
        importBets(page, "01 02 03 04 05 06\r\n");
        QVERIFY(page.runMainAction());
        QCOMPARE(fakes->messenger.count(), 0);
        const QStringList lines = child<BetEditor>(&page, "simulacoes_memo")->lineList();
        const QStringList block { QStringLiteral("   -------------------"),
            QStringLiteral("   SIMULACAO: 00009001"), QStringLiteral("   -------------------"),
            QStringLiteral("   -> Dezenas Sorteadas: 01 02 03 04 05 06"), QString(),
            QStringLiteral("   00000001 Cartelas com 06 Pontos") };
        // indexOf returns the first separator line, so 9001's block must be the first in the
        // report. at > 0 requires some line before it. On failure, the whole report is printed.
        const int at = int(lines.indexOf(block.first()));
        QVERIFY2(at > 0, qPrintable(lines.join(QLatin1Char('\n'))));
        QCOMPARE(lines.mid(at, block.size()), block);
        QVERIFY(lines.contains(QStringLiteral("   SIMULACAO: 00009003")));
        // A contest without a prize gets no SIMULACAO block of its own. It only counts in the
        // totals.
        QVERIFY(!lines.contains(QStringLiteral("   SIMULACAO: 00009002")));
        QVERIFY(lines.contains(QStringLiteral("   Total de Simulações: 3")));
        QVERIFY(lines.contains(QStringLiteral("   Acerto nas Simulações: 2")));
        QVERIFY(lines.contains(QStringLiteral("   Maior Intervalo Sem Premiações: 1")));
        QVERIFY(lines.contains(QStringLiteral("   Porcentagem de Acerto: 66,67%")));
    }

    // "Os dois sorteios" with the prizes each contest paid: one run over both draws, each prize at
    // what its draw paid, the bet paid once, and what the bet won in the per-bet summary.
    void duplaSenaBothDrawsWithPaidPrizes()
    {
        {
            // Both rows share contest 7101, one per draw table. prem is indexed by hit count. The
            // bet 01-06 gets 4 hits on draw 1 (R$ 150,50) and 3 hits on draw 2 (R$ 7,25), for a
            // total of R$ 157,75.
            auto db = Database::connection(Database::kMain);
            ContestRow first = megaContest(7101, "01 02 03 04 40 41");
            first.table = std::string(gameTable(kDuplaSena, 1));
            first.prem[4] = 150.5;
            ContestRow second = megaContest(7101, "01 02 03 30 31 32");
            second.table = std::string(gameTable(kDuplaSena, 2));
            second.prem[3] = 7.25;
            ResultsWriter::upsert(db, { first, second });
        }
        SimulacoesPage page;
        selectGame(&page, "Dupla Sena");
        // The option for both draws exists only while Dupla Sena is selected.
        auto* ambos = child<QRadioButton>(&page, "RzRdDuplaSenaAmbosSim");
        QVERIFY(ambos->isVisibleTo(&page));
        ambos->setChecked(true);
        auto* pagos = child<QCheckBox>(&page, "simulacoes_check_premiospagos");
        QVERIFY(pagos->isVisibleTo(&page));
        pagos->setChecked(true);
        child<QSpinBox>(&page, "concurso_inicio_base")->setValue(7101);
        child<QSpinBox>(&page, "concurso_fim_base")->setValue(7101);
        importBets(page, "01 02 03 04 05 06\r\n");
        QVERIFY(page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.count(), 0);
        const QStringList lines = child<BetEditor>(&page, "simulacoes_memo")->lineList();
        const QString all = lines.join(QLatin1Char('\n'));
        // The second draw's block carries its own suffix. The first draw's block is not checked
        // here.
        QVERIFY2(lines.contains(QStringLiteral("   SIMULACAO: 00007101 - 2º SORTEIO")), qPrintable(all));
        QVERIFY2(lines.contains(QStringLiteral("   00000001 Cartelas com 04 Pontos => R$ 150,50")), qPrintable(all));
        QVERIFY(lines.contains(QStringLiteral("   00000001 Cartelas com 03 Pontos => R$ 7,25")));
        QVERIFY(lines.contains(QStringLiteral("   TOTAL DA PREMIAÇÃO: R$ 157,75")));
        // The stake appears once, even though both draws were scored.
        QVERIFY(lines.contains(QStringLiteral("     VALOR TOTAL JOGO: R$ 3,00")));
        QVERIFY(lines.contains(QStringLiteral("   Cartela 1: 1 quadra, 1 terno")));
        // The two draws of one contest count as a single simulation.
        QVERIFY(lines.contains(QStringLiteral("   Total de Simulações: 1")));

        // Another game has neither option's Dupla Sena choice.
        selectGame(&page, "Mega Sena");
        // Leaving Dupla Sena hides the option and also unchecks it.
        QVERIFY(!ambos->isVisibleTo(&page));
        QVERIFY(!ambos->isChecked());
    }

    void duplaSenaSecondDraw()
    {
        {
            auto db = Database::connection(Database::kMain);
            // The two draws share no number, so the drawn-numbers line tells which table was read.
            ContestRow first = megaContest(7001, "01 02 03 04 05 06");
            first.table = std::string(gameTable(kDuplaSena, 1));
            ContestRow second = megaContest(7001, "11 12 13 14 15 16");
            second.table = std::string(gameTable(kDuplaSena, 2));
            ResultsWriter::upsert(db, { first, second });
        }
        SimulacoesPage page;
        selectGame(&page, "Dupla Sena");
        auto* second = child<QRadioButton>(&page, "RzRdDuplaSena2Sim");
        QVERIFY(second->isVisibleTo(&page));
        second->setChecked(true);
        child<QSpinBox>(&page, "concurso_inicio_base")->setValue(7001);
        importBets(page, "11 12 13 14 15 16\r\n");
        QVERIFY(page.jgos_simulacaoes_gerarExecute());
        const QStringList lines = child<BetEditor>(&page, "simulacoes_memo")->lineList();
        // The reported draw is the second table's, not the first's 01-06.
        QVERIFY2(lines.contains(QStringLiteral("   -> Dezenas Sorteadas: 11 12 13 14 15 16")),
            qPrintable(lines.join(QLatin1Char('\n'))));
    }

    void simulatedDrawsFromAPool()
    {
        SimulacoesPage page;
        selectGame(&page, "Mega Sena");
        child<QRadioButton>(&page, "simulacoes_check_simular")->setChecked(true);
        // Simulate mode hides the contest range.
        QVERIFY(!child<QSpinBox>(&page, "concurso_inicio_base")->isVisibleTo(&page));
        importBets(page, "01 02 03 04 05 06\r\n");
        child<QLineEdit>(&page, "simulacoes_arquivodezenas")->setText(QStringLiteral("01 02 03 04 05 06 07"));
        child<QSpinBox>(&page, "simulacoes_dzcartao")->setValue(6);
        // 7 games of 6 numbers from a pool of 7. Any six of these seven numbers share at least 5
        // with the bet, and Mega Sena pays for 4 or more.
        child<QSpinBox>(&page, "simulacoes_qtdejogos")->setValue(7);
        // Every draw of 6 of these 7 numbers gives the bet 5 or 6 hits.
        QVERIFY(page.runMainAction());
        QCOMPARE(fakes->messenger.count(), 0);
        const QStringList lines = child<BetEditor>(&page, "simulacoes_memo")->lineList();
        QVERIFY2(lines.contains(QStringLiteral("   Total de Simulações: 7")),
            qPrintable(lines.join(QLatin1Char('\n'))));
        QVERIFY(lines.contains(QStringLiteral("   Acerto nas Simulações: 7")));
        // Simulated draws are numbered from 1, so the seventh is 00000007.
        QVERIFY(lines.contains(QStringLiteral("   SIMULACAO: 00000007")));
        // The percentage is accepted with or without decimals, as 100% or 100,00%.
        QVERIFY(lines.contains(QStringLiteral("   Porcentagem de Acerto: 100%"))
            || lines.contains(QStringLiteral("   Porcentagem de Acerto: 100,00%")));
    }

    void simulatedDrawsCarryAMonth()
    {
        // Dia de Sorte draws get a month of the installed list, so the month prizes are reachable.
        SimulacoesPage page;
        selectGame(&page, "Dia de Sorte");
        child<QRadioButton>(&page, "simulacoes_check_simular")->setChecked(true);
        // The bet carries its month after a bar, the form this game's bets take here.
        importBets(page, "01 02 03 04 05 06 07 | JANEIRO\r\n");
        child<QLineEdit>(&page, "simulacoes_arquivodezenas")
            ->setText(QStringLiteral("01 02 03 04 05 06 07 08"));
        child<QSpinBox>(&page, "simulacoes_dzcartao")->setValue(7);
        child<QSpinBox>(&page, "simulacoes_qtdejogos")->setValue(40);
        // The seed is set right before the run, so the 40 draws, and whether any falls on January,
        // repeat on every run.
        Random::shared().seed(20241214);
        QVERIFY(page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.count(), 0);
        const QStringList lines = child<BetEditor>(&page, "simulacoes_memo")->lineList();
        QVERIFY(lines.contains(QStringLiteral("   Total de Simulações: 40")));
        // One month in twelve per draw: with a fixed seed some of the 40 draws are January.
        QVERIFY2(std::any_of(lines.begin(), lines.end(),
                     [](const QString& l) {
                         return l.endsWith(QStringLiteral(" Premiações com o Mes de Sorte"));
                     }),
            qPrintable(lines.join(QLatin1Char('\n'))));
    }

    void importedDrawsFile()
    {
        SimulacoesPage page;
        selectGame(&page, "Mega Sena");
        importBets(page, "01 02 03 04 05 06\r\n");
        auto* txt = child<QPushButton>(&page, "RzBtnTXT");
        child<QRadioButton>(&page, "simulacoes_check_simular")->setChecked(true);
        // Gives the pool field a value, so the check below shows that choosing the file clears it.
        child<QLineEdit>(&page, "simulacoes_arquivodezenas")->setText(QStringLiteral("01 02 03"));
        const QString draws = writeFile(dir, QStringLiteral("draws.txt"),
            "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n07 08 09 10 11 13\r\n01 02 03 04 40 50\r\n");
        fakes->fileDialogs.setNextFileName(draws);
        // Clicking the button imports the draws file. The page then shows the notice, keeps the
        // path, shows it as the tooltip, empties the pool field and sets the count of games to 0.
        txt->click();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Simulação de Resultados"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral(
                "Ao importar um arquivo TXT, os campos Qtde Jogos, Dezenas Cartão e Dezenas não podem ser "
                "preenchidos. Caso seja preenchido, o arquivo TXT é desconsiderado"));
        QCOMPARE(page.arquivoSorteios(), draws);
        QCOMPARE(txt->toolTip(), draws);
        QVERIFY(child<QLineEdit>(&page, "simulacoes_arquivodezenas")->text().isEmpty());
        QCOMPARE(child<QSpinBox>(&page, "simulacoes_qtdejogos")->value(), 0);

        // The file's draws are used without the pool validations.
        fakes->messenger.clear();
        QVERIFY(page.runMainAction());
        QCOMPARE(fakes->messenger.count(), 0);
        const QStringList lines = child<BetEditor>(&page, "simulacoes_memo")->lineList();
        QVERIFY(lines.contains(QStringLiteral("   Total de Simulações: 4")));
        QVERIFY(lines.contains(QStringLiteral("   Maior Intervalo Sem Premiações: 2")));

        // A field changed afterwards forgets the file.
        child<QSpinBox>(&page, "simulacoes_qtdejogos")->setValue(3);
        QVERIFY(page.arquivoSorteios().isEmpty());
        QVERIFY(txt->toolTip().isEmpty());
        QVERIFY(!page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Dezenas"));
    }

    void validationsInOrder()
    {
        SimulacoesPage page;
        selectGame(&page, "Mega Sena");
        child<QRadioButton>(&page, "simulacoes_check_simular")->setChecked(true);
        // With no bets, this is the first refusal, before any pool check.
        QVERIFY(!page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Defina um tipo de jogo"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Defina um tipo de jogo para ser simulado!"));

        // Each step fixes only the previous refusal, so the next check in the chain is reached.
        importBets(page, "01 02 03 04 05 06\r\n");
        child<QLineEdit>(&page, "simulacoes_arquivodezenas")->setText(QStringLiteral("01 02 03 04 05 06"));
        child<QSpinBox>(&page, "simulacoes_dzcartao")->setValue(6);
        // A pool of 6 with 6 per card is refused: the pool must be larger than the card.
        QVERIFY(!page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Dezenas"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral(
                "Para realizar a simulação, você deverá escolher mais dezenas do que a indicada no campo "
                "\"Dezenas Cartão\""));

        child<QLineEdit>(&page, "simulacoes_arquivodezenas")->setText(QStringLiteral("01 02 03 04 05 06 07"));
        // A pool of 7 passes the size check. With the count of games still at 0, the next refusal
        // follows.
        QVERIFY(!page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Simulação de Resultados"));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Defina a quantidade de jogos ou de dezenas no cartão"));
    }

    void gameChangeLeavesNothingOfTheOldGame()
    {
        SimulacoesPage page;
        selectGame(&page, "Mega Sena");
        importBets(page, "01 02 03 04 05 06\r\n");
        child<QRadioButton>(&page, "simulacoes_check_simular")->setChecked(true);
        fakes->fileDialogs.setNextFileName(
            writeFile(dir, QStringLiteral("mega_draws.txt"), "01 02 03 04 05 06\r\n"));
        child<QPushButton>(&page, "RzBtnTXT")->click();
        // The report now fills the editor, while the page keeps the imported bets apart from it.
        QVERIFY(page.runMainAction()); // the report replaces the bets in the editor
        QVERIFY(!page.arquivoSorteios().isEmpty());

        // Dupla Sena: neither the Mega Sena bets (their copy behind the report) nor the draws file.
        selectGame(&page, "Dupla Sena");
        // Switching game drops the draws file path and its tooltip.
        QVERIFY(page.arquivoSorteios().isEmpty());
        QVERIFY(child<QPushButton>(&page, "RzBtnTXT")->toolTip().isEmpty());
        QVERIFY(child<BetEditor>(&page, "simulacoes_memo")->text().isEmpty());
        fakes->messenger.clear();
        // A run refused for lack of bets shows that the hidden copy of the Mega Sena bets went
        // too, not just the editor text.
        QVERIFY(!page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Defina um tipo de jogo"));
    }

    void betsAndDrawsAreReadAgainstTheGame()
    {
        SimulacoesPage page;
        selectGame(&page, "Mega Sena");
        // Unpadded bets are the same bets: "1 2 3 4 5 6" wins with the draw "01 02 03 04 05 06".
        importBets(page, "1 2 3 4 5 6\r\n");
        child<QRadioButton>(&page, "simulacoes_check_simular")->setChecked(true);
        fakes->fileDialogs.setNextFileName(writeFile(dir, QStringLiteral("draws.txt"),
            "01 02 03 04 05 06\r\n1 2 3 4 5 6\r\n01 02 03 04 05 06 07 08\r\n"));
        child<QPushButton>(&page, "RzBtnTXT")->click();
        fakes->messenger.clear();
        // The bad line is reported when the run starts, not when the file is chosen.
        QVERIFY(!page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Importar Arquivo TXT"));
        QVERIFY2(fakes->messenger.last().text.startsWith(
                     QStringLiteral("A linha 3 do arquivo draws.txt não é um sorteio de Mega Sena.")),
            qPrintable(fakes->messenger.last().text));

        fakes->fileDialogs.setNextFileName(
            writeFile(dir, QStringLiteral("draws2.txt"), "01 02 03 04 05 06\r\n1 2 3 4 5 6\r\n"));
        child<QPushButton>(&page, "RzBtnTXT")->click();
        fakes->messenger.clear();
        QVERIFY(page.jgos_simulacaoes_gerarExecute());
        const QStringList lines = child<BetEditor>(&page, "simulacoes_memo")->lineList();
        QVERIFY2(lines.contains(QStringLiteral("   Acerto nas Simulações: 2")), qPrintable(lines.join(QLatin1Char('\n'))));

        // A Mega Sena file checked as Dia de Sorte is refused with its line.
        selectGame(&page, "Dia de Sorte");
        // This six-number line is imported into Dia de Sorte. The pool, card size and count below
        // are all filled, so the run's refusal comes from the bets.
        importBets(page, "01 02 03 04 05 06\r\n");
        child<QRadioButton>(&page, "simulacoes_check_simular")->setChecked(true);
        child<QLineEdit>(&page, "simulacoes_arquivodezenas")->setText(QStringLiteral("1 2 3 4 5 6 7 8"));
        child<QSpinBox>(&page, "simulacoes_dzcartao")->setValue(7);
        child<QSpinBox>(&page, "simulacoes_qtdejogos")->setValue(3);
        QVERIFY(!page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Apostas inválidas"));
    }

    void invertedRangeIsRefused()
    {
        {
            auto db = Database::connection(Database::kMain);
            ResultsWriter::upsert(db, { megaContest(9001, "01 02 03 04 05 06"), megaContest(9002, "11 12 13 14 15 16") });
        }
        SimulacoesPage page;
        selectGame(&page, "Mega Sena");
        importBets(page, "01 02 03 04 05 06\r\n");
        // The start is set above the end. The range check refuses the run before any contest is
        // scored.
        child<QSpinBox>(&page, "concurso_inicio_base")->setValue(9002);
        child<QSpinBox>(&page, "concurso_fim_base")->setValue(9001);
        QVERIFY(!page.jgos_simulacaoes_gerarExecute());
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Início maior que Fim"));
    }

    void customGameHasNoStoredContests()
    {
        SimulacoesPage page;
        // A custom game has no stored results: the stored source is disabled, simulate mode is
        // checked and the count of games can be edited.
        selectGame(&page, "Personalizado");
        QVERIFY(!child<QRadioButton>(&page, "simulacoes_check_baseresultados")->isEnabled());
        QVERIFY(child<QRadioButton>(&page, "simulacoes_check_simular")->isChecked());
        QVERIFY(child<QSpinBox>(&page, "simulacoes_qtdejogos")->isEnabled());
    }
};

// Creates the application object the widget pages need and runs every private slot as a test,
// calling init and cleanup around each one.
QTEST_MAIN(TestSimulacoes)
#include "tst_simulacoes.moc"
