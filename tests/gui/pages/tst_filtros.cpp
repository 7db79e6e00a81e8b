// The Filtros page driven through its object names: the filter panels (round trip, locks of the
// custom game, removal order), adding with its refusals, save and load, the editor-mode run
// (numbers part only, reverse export, counters), the batch file list and run, the pattern dialog,
// and the module import with its source check; the controls of the newer filters, the bets each
// filter removed, and the page and the command line filtering alike from one filter-list file.

#include "cli/CliApp.h"
#include "core/catalog/Games.h"
#include "engine/filters/TFiltrosView.h"
#include "gui/dialogs/Tform_seletor_jogos.h"
#include "gui/dialogs/filtros/TFormBoxCor.h"
#include "gui/dialogs/filtros/TFormLinhaColuna.h"
#include "gui/dialogs/filtros/TFormListagemFiltros.h"
#include "gui/editor/BetEditor.h"
#include "gui/pages/filtros/FiltrosPage.h"
#include "gui/pages/filtros/TLyFiltro.h"
#include "gui/services/ModuleImport.h"
#include "support/FakeServices.h"
#include "support/ModalDriver.h"
#include "support/ShellDataRoot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>
#include <memory>
#include <random>
#include <sstream>

using namespace vtx;
using namespace vtx::gui;

namespace {

// Stops the run with the missing object name, so a renamed panel control is reported by name
// instead of crashing on a null pointer.
template <class T> T* child(QWidget* w, const char* name)
{
    auto* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qFatal("missing widget %s", name);
    return c;
}

// Selects by displayed name; QVERIFY2 reports the game name when the selector has no such entry.
void chooseGame(FiltrosPage& page, const QString& game)
{
    const int index = page.gameSelector()->findText(game);
    QVERIFY2(index >= 0, qPrintable(game));
    page.gameSelector()->setCurrentIndex(index);
}

// Defaults make a plain active filter: item 0, active flag 1 and the standard colour, so most
// calls pass only kind, operator and value.
TFiltroInfo filtro(int kind, int operador, std::string valor, int item = 0, std::uint8_t ativo = 1,
    std::uint32_t cor = kCorFiltroPadrao)
{
    TFiltroInfo f;
    f.Filtro = std::uint8_t(kind);
    f.Operador = std::uint8_t(operador);
    f.Valor = std::move(valor);
    f.Item = item;
    f.Ativo = ativo;
    f.Cor = cor;
    return f;
}

// Returns an empty array when the file cannot be opened, so a missing output file simply fails the
// content comparison.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// QVERIFY inside this helper stops only the helper; a file that cannot be opened leaves the test
// to fail on what it reads next.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Two stored Dupla Sena contests: the first draws never match the test bet, the second draws do.
class DuplaSenaContests final : public ContestSource {
public:
    // Two contests exist for each of the two Dupla Sena draws; every other game or draw reports
    // none.
    int contestCount(int game, int draw) override
    {
        return game == kDuplaSena && (draw == 1 || draw == 2) ? 2 : 0;
    }
    // Draw 2 differs per contest: contest 1 holds 01–06 and contest 2 holds 46–50 and 30, so only
    // draw 2 of contest 1 can meet a bet starting 01 02 03 04.
    std::optional<StoredContest> contest(int game, int draw, int number) override
    {
        if (game != kDuplaSena || number < 1 || number > 2)
            return std::nullopt;
        if (draw == 1)
            return StoredContest { QStringLiteral("40 41 42 43 44 45"), {} };
        return StoredContest {
            number == 1 ? QStringLiteral("01 02 03 04 05 06") : QStringLiteral("46 47 48 49 50 30"), {}
        };
    }
};

// Mega Sena contests 1 and 3 (2 is missing from the base); counts every contest asked for.
class MegaSenaWithAHole final : public ContestSource {
public:
    // Counts every call of contest(), misses included, so a test can tell whether a run read the
    // base at all.
    int asked = 0;
    // Reports two stored contests while numbers 1 and 3 exist, so a reader that stops at the count
    // never sees contest 3.
    int contestCount(int game, int) override { return game == kMegaSena ? 2 : 0; }
    std::optional<StoredContest> contest(int game, int, int number) override
    {
        ++asked;
        if (game != kMegaSena)
            return std::nullopt;
        if (number == 1)
            return StoredContest { QStringLiteral("40 41 42 43 44 45"), {} };
        if (number == 3)
            return StoredContest { QStringLiteral("01 02 03 04 05 06"), {} };
        return std::nullopt;
    }
};

} // namespace

class TestFiltros : public QObject {
    Q_OBJECT

    std::unique_ptr<vtxtest::FakeServices> fakes;
    std::unique_ptr<vtxtest::ShellDataRoot> data;

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Fresh fakes and staged data per test keep messenger history, queued answers and file-dialog
    // names from leaking between tests.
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

    void panelsReadBackWhatTheyWereGiven()
    {
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        const std::vector<TFiltroInfo> lista = {
            filtro(1, 4, "150", 0, 1, 0x0093EAFF),
            filtro(12, 0, "0"),
            filtro(11, 2, "3", 7, 0),
            filtro(0, 0, "01 02 03"),
            filtro(2, 1, "0"),
        };
        // Five panels of different kinds, one with a non-default colour, one inactive with item 7,
        // one pattern and one set of numbers.
        page.setFiltros(lista);
        QCOMPARE(page.paineis().size(), 5);
        // The pattern panel shows "0" as an empty text and reads it back so.
        QCOMPARE(child<QLineEdit>(page.paineis()[1], "EdtDezFiltro")->text(), QString());
        // Kind 2's value box starts at 2 and kind 11's item box at 2.
        const std::vector<TFiltroInfo> lidos = page.filtros();
        // The expectation is the input with only the two values the panels normalise patched, so
        // every other field, colour, item and active flag included, must survive the round trip
        // unchanged.
        std::vector<TFiltroInfo> esperado = lista;
        esperado[1].Valor.clear();
        esperado[4].Valor.assign(1, '2');
        QCOMPARE(lidos.size(), esperado.size());
        for (std::size_t i = 0; i < esperado.size(); ++i)
            QVERIFY2(lidos[i] == esperado[i], qPrintable(QString::number(i)));
        // Item 7 lies above this minimum of 2, which is why the expected item stays 7.
        QCOMPARE(child<QSpinBox>(page.paineis()[2], "RzSpnItem")->minimum(), 2);
        // The inactive panel's controls are disabled.
        QVERIFY(!child<QSpinBox>(page.paineis()[2], "RzSpnValor")->isEnabled());

        // Removing the first of three leaves the other two in order.
        page.setFiltros({ filtro(1, 1, "10"), filtro(3, 1, "2"), filtro(4, 1, "3") });
        // filtros() is read back from the remaining panels, so their order after removal is the
        // order of the list.
        page.RemoverPainel(page.paineis().first());
        QCOMPARE(page.filtros().size(), std::size_t(2));
        QCOMPARE(int(page.filtros()[0].Filtro), 3);
        QCOMPARE(int(page.filtros()[1].Filtro), 4);
    }

    void customGameLocksCardFilters()
    {
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        // A card filter (kind 5), a pattern filter (kind 12) and kind 1, to show three different
        // reactions to the custom game.
        page.setFiltros({ filtro(5, 1, "2"), filtro(12, 0, "1-1-1-1-1-1"), filtro(1, 1, "100") });
        page.sourceField()->setText(QStringLiteral("[Combinacoes]"));
        chooseGame(page, QStringLiteral("Personalizado"));
        // Any change of game clears the source field, here the imported-combinations tag set just
        // above.
        QCOMPARE(page.sourceField()->text(), QString()); // the game changed
        auto* casa = page.paineis()[0];
        auto* padrao = page.paineis()[1];
        // Under the custom game the kind-5 panel is both switched off and locked, the pattern
        // panel only switched off, and the kind-1 panel left as it was.
        QVERIFY(!casa->ativo() && casa->travado());
        QVERIFY(!padrao->ativo() && !padrao->travado());
        QVERIFY(page.paineis()[2]->ativo());
        casa->ImgFiltroClick();
        QVERIFY(!casa->ativo()); // a locked Comum panel ignores its icon
        padrao->ImgFiltroClick();
        QVERIFY(padrao->ativo()); // pattern panels carry no lock
        // Leaving the custom game lifts the lock but does not switch the panel back on; the icon
        // then works again.
        chooseGame(page, QStringLiteral("Quina"));
        QVERIFY(!casa->ativo() && !casa->travado());
        casa->ImgFiltroClick();
        QVERIFY(casa->ativo());
    }

    void addingRefusesAndAsks()
    {
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Personalizado"));
        // Kind 7 cannot be added to the custom game: the call returns false, warns and adds no
        // panel.
        QVERIFY(!page.AdicionarFiltro(7, kCorFiltroPadrao));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Esse filtro não é compatível com o tipo de jogo selecionado"));
        QVERIFY(page.paineis().isEmpty());

        chooseGame(page, QStringLiteral("Mega Sena"));
        // A new kind-2 filter starts with value "2", the same lower bound the panel read-back test
        // relies on.
        QVERIFY(page.AdicionarFiltro(2, kCorFiltroPadrao));
        QCOMPARE(page.filtros()[0].Valor, std::string("2"));
        // The fake messenger answers the next question with the queued reply: "No" refuses the
        // duplicate, "Yes" adds it with the colour passed.
        fakes->messenger.enqueue(MsgNo);
        QVERIFY(!page.AdicionarFiltro(2, kCorFiltroPadrao));
        QCOMPARE(
            fakes->messenger.last().text, QStringLiteral("Esse filtro já existe. Deseja adicionar de novo?"));
        fakes->messenger.enqueue(MsgYes);
        QVERIFY(page.AdicionarFiltro(2, 0x0026E0FB));
        QCOMPARE(page.paineis().size(), 2);
        QCOMPARE(page.filtros()[1].Cor, 0x0026E0FBu);

        // Clearing asks first.
        fakes->messenger.enqueue(MsgNo);
        // Clearing asks first; "No" keeps both panels, "Yes" removes them all.
        page.BtnLimparFiltrosClick();
        QCOMPARE(page.paineis().size(), 2);
        fakes->messenger.enqueue(MsgYes);
        page.BtnLimparFiltrosClick();
        QVERIFY(page.paineis().isEmpty());
    }

    void saveAndLoadFilterList()
    {
        QTemporaryDir dir;
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        // With no panels, saving only warns and opens no file dialog.
        page.BtnSalvarFiltrosClick();
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Não há filtros para serem salvos"));

        const std::vector<TFiltroInfo> lista
            = { filtro(1, 5, "120"), filtro(0, 0, "05 10"), filtro(11, 1, "2", 5, 0) };
        page.setFiltros(lista);
        // The name is given without an extension; the page saves it with ".fvtx" appended, as the
        // exists check shows.
        fakes->fileDialogs.setNextFileName(dir.filePath(QStringLiteral("lista")));
        page.BtnSalvarFiltrosClick();
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("lista.fvtx"))));

        FiltrosPage other;
        // Loading replaces this single filter completely: the loaded list must equal the saved
        // one, not extend it.
        other.setFiltros({ filtro(3, 1, "1") });
        fakes->fileDialogs.setNextFileName(dir.filePath(QStringLiteral("lista.fvtx")));
        other.BtnCarregarFiltrosClick();
        QVERIFY(other.filtros() == lista);

        // The workspace form goes through the same text.
        FiltrosPage third;
        // filtrosTexto and setFiltrosTexto use the same text as the file, so a list must survive
        // text out of one page and into another.
        QVERIFY(third.setFiltrosTexto(other.filtrosTexto()));
        QVERIFY(third.filtros() == lista);

        // A malformed list is refused and the current one stays.
        writeFile(dir.filePath(QStringLiteral("ruim.fvtx")), "[Filtros]\r\nSelecao=1;x;1\r\n");
        fakes->fileDialogs.setNextFileName(dir.filePath(QStringLiteral("ruim.fvtx")));
        const int before = fakes->messenger.count();
        other.BtnCarregarFiltrosClick();
        QCOMPARE(fakes->messenger.count(), before + 1);
        QVERIFY(other.filtros() == lista);
    }

    void validationsComeInOrder()
    {
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        // Checks run in a fixed order: with no source the run stops at the game-type message
        // before the filters are looked at.
        page.jgos_filtro_filtrarExecute();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Defina um tipo de jogo"));
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Defina um tipo de jogo para ser filtrado!"));
        page.sourceField()->setText(QStringLiteral("x.txt"));
        // With a source set but only an inactive filter, the run stops at the "Seleção filtro"
        // message.
        page.setFiltros({ filtro(1, 1, "10", 0, 0) });
        page.jgos_filtro_filtrarExecute();
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Seleção filtro"));

        // Batch mode disables the single-source field and instead requires the file list, which is
        // still empty.
        child<QCheckBox>(&page, "ChkFiltroLotes")->click();
        QVERIFY(!page.sourceField()->isEnabled());
        page.jgos_filtro_filtrarExecute();
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Adicione os arquivos que serão filtrados na sua lista"));
    }

    void editorRunKeepsOrderAndExportsInReverse()
    {
        QTemporaryDir dir;
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        // Eliminates every bet with exactly three even numbers.
        const std::vector<TFiltroInfo> lista = { filtro(3, 1, "3") };
        page.setFiltros(lista);
        page.sourceField()->setText(QStringLiteral("apostas.txt"));
        const QStringList linhas = {
            QStringLiteral("01 02 03 04 05 06 | Flamengo"),
            QStringLiteral("01 03 05 07 09 11"),
            QStringLiteral("02 04 06 07 09 11"),
            QStringLiteral("10 20 30 41 51 61"),
        };
        auto* memo = child<BetEditor>(&page, "filtro_memo");
        memo->setText(linhas.join(QLatin1Char('\n')));
        QStringList esperado;
        QStringList eliminados;
        for (const QString& l : linhas) {
            const QByteArray numbers = l.section(QLatin1Char('|'), 0, 0).trimmed().toUtf8();
            // Prepending builds the removed bets newest first, the reverse order the export is
            // expected to write.
            if (TFiltrosView::Eliminar(numbers.toStdString(), lista, {}, 0, {}))
                eliminados.prepend(QString::fromUtf8(numbers));
            else
                esperado << l;
        }
        QCOMPARE(eliminados.size(), 3); // the fixture must eliminate some and keep some

        child<QCheckBox>(&page, "ChkExpJgoEliminados")->setChecked(true);
        const QString exportFile = dir.filePath(QStringLiteral("elim.txt"));
        fakes->fileDialogs.setNextFileName(exportFile);
        page.jgos_filtro_filtrarExecute();

        QCOMPARE(memo->lineList(), esperado);
        QCOMPARE(child<QLabel>(&page, "filtro_total_cartoes")->text(), QStringLiteral("Cartões: 4"));
        QCOMPARE(child<QLabel>(&page, "filtro_eliminados")->text(), QStringLiteral("Eliminados: 3"));
        // 3 removed of 4 cards gives the 75% reduction.
        QCOMPARE(child<QLabel>(&page, "filtro_reducao")->text(), QStringLiteral("Redução: 75%"));
        // The export holds numbers only, labels dropped, in reverse order, each line ending in
        // CRLF, the last one included.
        QCOMPARE(readAll(exportFile),
            (eliminados.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Jogo Eliminado Exportado"));

        // Cancelling the export dialog ends the run before anything changes.
        memo->setText(linhas.join(QLatin1Char('\n')));
        // No file name is queued this time, so the export dialog returns nothing and the run stops
        // before filtering or counting.
        page.jgos_filtro_filtrarExecute();
        QCOMPARE(memo->lineCount(), 4);
        QCOMPARE(child<QLabel>(&page, "filtro_total_cartoes")->text(), QStringLiteral("Cartões: 4"));
    }

    void batchFileListAndRun()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath(QStringLiteral("a.txt"));
        const QString b = dir.filePath(QStringLiteral("b.txt"));
        writeFile(a, "01 02 03 04 05 06\r\n01 03 05 07 09 11\r\n");
        writeFile(b, "02 04 06 07 09 11\n10 20 30 40 50 60");
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        // The duplicate of a and the file that does not exist are both left out, so the grid keeps
        // two rows with the last added one current.
        page.AdicionarArquivos({ a, a, b, dir.filePath(QStringLiteral("missing.txt")) });
        auto* grade = child<QTableWidget>(&page, "NxGridArqFiltros");
        QCOMPARE(grade->rowCount(), 2);
        QCOMPARE(grade->currentRow(), 1);
        QCOMPARE(child<QLabel>(&page, "LblTotalArqFiltro")->text(), QStringLiteral("Total de Arquivo(s): 2"));
        // The list is stored as absolute paths joined by ';'.
        QCOMPARE(page.ArquivosParaTexto(),
            QFileInfo(a).absoluteFilePath() + QLatin1Char(';') + QFileInfo(b).absoluteFilePath());

        child<QCheckBox>(&page, "ChkFiltroLotes")->click();
        page.setFiltros({ filtro(3, 1, "3") }); // three evens: the first and third lines go
        // Batch mode with no output file name stops with a request for one.
        page.jgos_filtro_filtrarExecute();
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Informe o nome do arquivo filtrado"));
        const QString saida = dir.filePath(QStringLiteral("saida.txt"));
        child<QLineEdit>(&page, "EdtArquivoFiltrado")->setText(saida);
        page.jgos_filtro_filtrarExecute();
        QCOMPARE(readAll(saida), QByteArray("01 03 05 07 09 11\r\n10 20 30 40 50 60"));
        QCOMPARE(child<QLabel>(&page, "filtro_eliminados")->text(), QStringLiteral("Eliminados: 2"));

        fakes->messenger.enqueue(MsgYes);
        // Deletion after a "Yes" removes the current row; clearing all then empties the grid and
        // resets the total label.
        page.BtnDeletarArquivoClick();
        QCOMPARE(grade->rowCount(), 1);
        fakes->messenger.enqueue(MsgYes);
        page.BtnLimparTudoClick();
        QCOMPARE(grade->rowCount(), 0);
        QCOMPARE(child<QLabel>(&page, "LblTotalArqFiltro")->text(), QStringLiteral("Total de Arquivo(s): 0"));
    }

    void resultsFilterReadsBothDuplaSenaDraws()
    {
        DuplaSenaContests contests;
        // The page reads contests through the fakes; the source is detached after the run, before
        // the local object is destroyed.
        fakes->setContests(&contests);
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Dupla Sena"));
        const std::vector<TFiltroInfo> lista = { filtro(7, 5, "4") }; // at least four hits in a stored draw
        page.setFiltros(lista);
        page.sourceField()->setText(QStringLiteral("apostas.txt"));
        auto* memo = child<BetEditor>(&page, "filtro_memo");
        // Bet 1 meets draw 2 of contest 1 (01 02 03 04) with four hits and goes; bet 2 reaches at
        // most two hits in any draw and stays, so 1 of 2 gives 50%.
        memo->setText(QStringLiteral("01 02 03 04 11 12\n01 02 40 41 11 12"));
        page.jgos_filtro_filtrarExecute();
        fakes->setContests(nullptr);
        QCOMPARE(memo->lineList(), QStringList { QStringLiteral("01 02 40 41 11 12") });
        QCOMPARE(child<QLabel>(&page, "filtro_reducao")->text(), QStringLiteral("Redução: 50%"));
    }

    void resultsFilterReachesTheNewestDrawAndIsReadOnlyWhenNeeded()
    {
        MegaSenaWithAHole contests;
        fakes->setContests(&contests);
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        page.sourceField()->setText(QStringLiteral("apostas.txt"));
        auto* memo = child<BetEditor>(&page, "filtro_memo");

        // No filter reads the base: no contest is asked for.
        page.setFiltros({ filtro(1, 5, "400") });
        memo->setText(QStringLiteral("01 02 03 04 11 12\n01 02 40 41 11 12"));
        page.jgos_filtro_filtrarExecute();
        QCOMPARE(contests.asked, 0);

        // Contest 3, the newest, lies beyond the count of stored contests and is compared too.
        page.setFiltros({ filtro(7, 5, "4") });
        memo->setText(QStringLiteral("01 02 03 04 11 12\n01 02 40 41 11 12"));
        page.jgos_filtro_filtrarExecute();
        fakes->setContests(nullptr);
        QCOMPARE(memo->lineList(), QStringList { QStringLiteral("01 02 40 41 11 12") });
        QVERIFY(contests.asked > 0);
    }

    void unpaddedNumbersAreFilteredAsBets()
    {
        // "1 6 12" in "Conjunto de Dezenas" is 01 06 12, and the bet "1 6 12 20 30 40" holds them.
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        page.sourceField()->setText(QStringLiteral("apostas.txt"));
        page.setFiltros({ filtro(0, 0, "1 6 12") });
        auto* memo = child<BetEditor>(&page, "filtro_memo");
        // The first two lines hold 1, 6 and 12, padded or not, and go; the third holds none of
        // them and is the only line kept.
        memo->setText(QStringLiteral("01 06 12 20 30 40\n1 6 12 21 31 41\n10 16 21 22 23 24"));
        page.jgos_filtro_filtrarExecute();
        QCOMPARE(memo->lineList(), QStringList { QStringLiteral("10 16 21 22 23 24") });
    }

    void fibonacciLinkOpensItsArticle()
    {
        TFormListagemFiltros dialog({});
        QString opened;
        // The opener is replaced so that no link is really opened; setLinkOpener returns the
        // previous one, which is put back after the emit.
        const auto previous = TFormListagemFiltros::setLinkOpener([&](const QString& url) { opened = url; });
        auto* desc = child<QLabel>(&dialog, "HTMLbDescricao");
        QVERIFY(desc->textInteractionFlags() & Qt::LinksAccessibleByMouse);
        // Emitting linkActivated directly stands for a click on the anchor; the dialog maps the
        // anchor name to the article address.
        Q_EMIT desc->linkActivated(QStringLiteral("#link_fibonacci"));
        TFormListagemFiltros::setLinkOpener(previous);
        QCOMPARE(opened, QStringLiteral("https://pt.wikipedia.org/wiki/Sequ%C3%AAncia_de_Fibonacci"));
    }

    void numberSetOfSuperSeteAndMilionariaUsesTheNumberBoard()
    {
        // "Conjunto de Dezenas" is a set of numbers: a board of the game's cells, never the
        // whole-bet selector.
        bool betSelector = false;
        // Records any use of the whole-bet selector; the hook is cleared after the loop and the
        // flag must still be false.
        Tform_seletor_jogos::setSpecialPicker([&](QWidget*, const QString&, const QString&, int) {
            betSelector = true;
            return PickResult {};
        });
        struct Case {
            QString game;
            QString before;
            QStringList clicks;
            QString after;
        };
        const Case cases[] = {
            // Super Sete: column 1 digit 3 and column 7 digit 0 are the cells 13 and 70.
            { QStringLiteral("Super Sete"), QString(), { QStringLiteral("BtnDezena13"), QStringLiteral("BtnDezena70") },
                QStringLiteral("13 70") },
            // +Milionária: 60 is no number of the game and drops out; 05 is clicked off.
            { QStringLiteral("Milionária"), QStringLiteral("05 50 60"), { QStringLiteral("BtnDezena05"), QStringLiteral("BtnDezena01") },
                QStringLiteral("01 50") },
        };
        for (const Case& c : cases) {
            FiltrosPage page;
            chooseGame(page, c.game);
            page.setFiltros({ filtro(0, 0, c.before.toStdString()) });
            QString shown;
            int cells = 0;
            // Runs on the next modal dialog, opened by the BtnSeletor click below: it records the
            // dialog's class and number cells, clicks the listed cells, then OK.
            vtxtest::onNextModal([&](QWidget* w) {
                shown = QString::fromLatin1(w->metaObject()->className());
                cells = int(w->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^BtnDezena"))).size());
                for (const QString& name : c.clicks)
                    QVERIFY(vtxtest::clickButton(w, name));
                QVERIFY(vtxtest::clickButton(w, QStringLiteral("BtnOK")));
            });
            child<QToolButton>(page.paineis()[0], "BtnSeletor")->click();
            QCOMPARE(shown, QStringLiteral("vtx::gui::TSeletorConjunto"));
            // Super Sete shows 70 cells (seven columns of ten digits), +Milionária 50.
            QCOMPARE(cells, c.game == QStringLiteral("Super Sete") ? 70 : 50);
            QCOMPARE(child<QLineEdit>(page.paineis()[0], "EdtDezFiltro")->text(), c.after);
        }
        Tform_seletor_jogos::setSpecialPicker({});
        QVERIFY(!betSelector);
    }

    void newFilterControlsReadBack()
    {
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Lotofácil"));
        // A set filter in "at least" mode with k = 2, a results-base filter and a final-digit
        // filter with item 5.
        page.setFiltros({ filtro(0, kConjuntoAoMenos, "01 02 03", 2), filtro(7, 5, "11"), filtro(18, 1, "3", 5) });
        // "Conjunto de Dezenas": every number, at least k of them, or none.
        TLyFiltro* set = page.paineis()[0];
        auto* modo = child<QComboBox>(set, "RzCbModoConjunto");
        auto* aoMenos = child<QSpinBox>(set, "RzSpnAoMenos");
        // Mode index 1 is "at least"; only in that mode is the k box shown.
        QCOMPARE(modo->currentIndex(), 1);
        QVERIFY(aoMenos->isVisibleTo(set));
        QCOMPARE(aoMenos->value(), 2);
        // filtros() reads the panels live, so the new k appears at once without any extra step.
        aoMenos->setValue(3);
        QCOMPARE(page.filtros()[0].Item, 3);
        // Index 2 (none) hides the k box and resets the item to 0; index 0 gives "every number".
        modo->setCurrentIndex(2);
        QVERIFY(!aoMenos->isVisibleTo(set));
        QCOMPARE(int(page.filtros()[0].Operador), kConjuntoNenhuma);
        QCOMPARE(page.filtros()[0].Item, 0);
        modo->setCurrentIndex(0);
        QCOMPARE(int(page.filtros()[0].Operador), kConjuntoTodas);

        // "Base de Resultados": the contest range, open ends shown by name, read in order.
        TLyFiltro* base = page.paineis()[1];
        auto* de = child<QSpinBox>(base, "RzSpnConcursoDe");
        auto* ate = child<QSpinBox>(base, "RzSpnConcursoAte");
        // At their defaults the range boxes show the open ends by name instead of a number.
        QCOMPARE(de->text(), QStringLiteral("primeiro"));
        QCOMPARE(ate->text(), QStringLiteral("último"));
        // Typed reversed as 3000..2900, the range is read back ordered 2900..3000 and written into
        // the text form in that order.
        de->setValue(3000);
        ate->setValue(2900);
        QCOMPARE(page.filtros()[1].ConcursoDe, 2900);
        QCOMPARE(page.filtros()[1].ConcursoAte, 3000);
        QVERIFY(page.filtrosTexto().contains(QStringLiteral(";2900;3000")));

        // "Dezenas Finais": the item is the final digit.
        auto* item = child<QSpinBox>(page.paineis()[2], "RzSpnItem");
        // Final digits run 0–9, and the item box shows them with the "final " prefix.
        QCOMPARE(item->maximum(), 9);
        QCOMPARE(item->prefix(), QStringLiteral("final "));
        QCOMPARE(page.filtros()[2].Item, 5);
        // The contest range belongs to the results-base panel only, and the set mode combo to the
        // set panel only.
        QVERIFY(!page.paineis()[2]->findChild<QSpinBox*>(QStringLiteral("RzSpnConcursoDe")));
        QVERIFY(!base->findChild<QComboBox*>(QStringLiteral("RzCbModoConjunto")));

        // The custom game locks the range with its panel; the final digits need no card.
        chooseGame(page, QStringLiteral("Personalizado"));
        // Under the custom game the results-base panel is locked together with its range boxes;
        // the final-digit panel stays active, kind 18 can be added and kind 19 is refused.
        QVERIFY(!de->isEnabled() && !ate->isEnabled());
        QVERIFY(page.paineis()[2]->ativo());
        QVERIFY(page.AdicionarFiltro(18, kCorFiltroPadrao));
        QVERIFY(!page.AdicionarFiltro(19, kCorFiltroPadrao));
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Esse filtro não é compatível com o tipo de jogo selecionado"));
    }

    void eachPanelShowsTheBetsItRemoved()
    {
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        page.sourceField()->setText(QStringLiteral("apostas.txt"));
        // At least three even, at least three odd, and an inactive one that would take everything.
        page.setFiltros({ filtro(3, 5, "3"), filtro(4, 5, "3"), filtro(1, 5, "0", 0, 0) });
        auto* memo = child<BetEditor>(&page, "filtro_memo");
        // Bet 1 (three evens, three odds) and bet 3 (four evens) fall to filter 1, bet 2 (five
        // odds) to filter 2, and bet 4 survives; bet 1 counts only under filter 1, so each removal
        // goes to the first panel that removes it.
        memo->setText(QStringLiteral("02 04 06 07 09 11\n01 03 05 07 09 12\n01 02 03 04 20 30\n01 02 03 04"));
        auto contagem = [&](int i) { return child<QLabel>(page.paineis()[i], "LblEliminadosFiltro"); };
        // The per-panel counters stay hidden until a run; an inactive panel keeps its counter
        // hidden, and resetCounters hides them all again.
        QVERIFY(!contagem(0)->isVisibleTo(&page)); // nothing before a run
        page.jgos_filtro_filtrarExecute();
        QCOMPARE(memo->lineList(), QStringList { QStringLiteral("01 02 03 04") });
        QVERIFY(contagem(0)->isVisibleTo(&page));
        QCOMPARE(contagem(0)->text(), QStringLiteral("Eliminados: 2"));
        QCOMPARE(contagem(1)->text(), QStringLiteral("Eliminados: 1"));
        QVERIFY(!contagem(2)->isVisibleTo(&page));
        page.resetCounters();
        QVERIFY(!contagem(0)->isVisibleTo(&page));
    }

    // One .fvtx saved by the page, where an "Entre" was typed with its ends reversed: the page and
    // `vantrix-cli filter` keep the same bets and count the same removals per filter.
    void pageAndCommandLineFilterAlike()
    {
        QTemporaryDir dir;
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Lotofácil"));
        // An "Entre" of 200..180 with reversed ends, every set mode, final-digit and other kinds;
        // the range is then retyped as 205..185 on the panel before saving.
        page.setFiltros({ filtro(1, 7, "200", 180), filtro(0, kConjuntoAoMenos, "1 2 3 4", 4),
            filtro(0, kConjuntoNenhuma, "25 24"), filtro(18, 5, "3", 0), filtro(19, 4, "0"),
            filtro(20, 5, "1"), filtro(2, 5, "7") });
        child<QSpinBox>(page.paineis()[0], "RzSpnValor")->setValue(205);
        child<QSpinBox>(page.paineis()[0], "RzSpnAte")->setValue(185);
        const QString lista = dir.filePath(QStringLiteral("lista.fvtx"));
        fakes->fileDialogs.setNextFileName(lista);
        page.BtnSalvarFiltrosClick();
        QVERIFY(QFile::exists(lista));

        // A fixed seed gives a fixed list; page and command line filter the same list, so their
        // agreement does not depend on which bets are drawn.
        std::mt19937 rng(19);
        QStringList bets;
        for (int i = 0; i < 400; ++i) {
            std::vector<int> pool(25);
            for (int n = 0; n < 25; ++n)
                pool[std::size_t(n)] = n + 1;
            // Shuffling 1–25 and sorting the first 15 gives 15 distinct ascending numbers, each
            // printed as two zero-padded digits.
            std::shuffle(pool.begin(), pool.end(), rng);
            std::sort(pool.begin(), pool.begin() + 15);
            QStringList bet;
            for (int n = 0; n < 15; ++n)
                bet << QStringLiteral("%1").arg(pool[std::size_t(n)], 2, 10, QLatin1Char('0'));
            bets << bet.join(QLatin1Char(' '));
        }

        // The page runs on what its panels show; the command line reads the file the page saved.
        page.sourceField()->setText(QStringLiteral("apostas.txt"));
        auto* memo = child<BetEditor>(&page, "filtro_memo");
        memo->setText(bets.join(QLatin1Char('\n')));
        page.jgos_filtro_filtrarExecute();
        const QStringList kept = memo->lineList();
        // Some bets must go and some must stay, or matching the command line would prove little.
        QVERIFY2(kept.size() > 0 && kept.size() < bets.size(), qPrintable(QString::number(kept.size())));

        const QByteArray file = lista.toUtf8();
        // The command line reads the saved .fvtx file, not the panels, and runs on one thread.
        const char* argv[] = { "vantrix-cli", "filter", "--game", "Lotofácil", "--filters-file", file.constData(),
            "--stdin", "--threads", "1" };
        std::istringstream in(bets.join(QLatin1Char('\n')).toStdString());
        std::ostringstream out, err;
        // Kept bets come out one per line, in the same order as the page's memo.
        QCOMPARE(vtx::cli::run(int(std::size(argv)), argv, in, out, err), 0);
        QCOMPARE(QString::fromStdString(out.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), kept);
        const QStringList report = QString::fromStdString(err.str()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The second report line matches the page's total label, and from the fourth on each line
        // "Filtro N (…): count" matches panel N's removal counter.
        QCOMPARE(report.at(1), child<QLabel>(&page, "filtro_eliminados")->text());
        for (int i = 0; i < page.paineis().size(); ++i) {
            const QString line = report.at(3 + i);
            QVERIFY2(line.startsWith(QStringLiteral("Filtro %1 (").arg(i + 1)), qPrintable(line));
            const QString count = line.section(QStringLiteral("): "), 1);
            QCOMPARE(child<QLabel>(page.paineis()[i], "LblEliminadosFiltro")->text(),
                QStringLiteral("Eliminados: ") + count);
        }
    }

    void listDialogChecksBeforeClosing()
    {
        TFormListagemFiltros dialog({ filtro(1, 1, "10", 0, 1, 0x0093EAFF) });
        // The list shows all 21 filter kinds, whatever filters the page already has.
        QCOMPARE(dialog.linhas(), 21);
        QCOMPARE(child<QLabel>(&dialog, "LblTotalFiltros")->text(), QStringLiteral("Total de Filtro(s): 21"));
        auto* ok = child<QPushButton>(&dialog, "RzBtnOK");
        ok->click();
        QCOMPARE(fakes->messenger.last().text,
            QStringLiteral("Por favor selecione uma cor na paleta de cores abaixo"));
        // RzPnCor2 holds the colour of the last filter passed in, 0x0093EAFF, which triggers the
        // same-colour question below.
        child<QPushButton>(&dialog, "RzPnCor2")->click(); // the last filter's colour
        ok->click();
        QCOMPARE(fakes->messenger.last().text, QStringLiteral("Por favor selecione um filtro na lista"));
        auto* grid = child<QTableWidget>(&dialog, "NxGridFiltros");
        grid->selectRow(5);
        // "No" to the same-colour question keeps the dialog open with its result still Rejected;
        // "Yes" accepts it with row 5 and the chosen colour.
        fakes->messenger.enqueue(MsgNo);
        ok->click();
        QVERIFY(fakes->messenger.last().text.startsWith(
            QStringLiteral("O último filtro adicionado possui a mesma cor")));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        fakes->messenger.enqueue(MsgYes);
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.escolha().filtro, 5);
        QCOMPARE(dialog.escolha().cor, 0x0093EAFFu);

        // The search rebuilds the grid; an empty text shows every entry again.
        child<QLineEdit>(&dialog, "RzEdtFiltro")->setText(QStringLiteral("primos"));
        QVERIFY(dialog.linhas() >= 1 && dialog.linhas() < 21);
        child<QLineEdit>(&dialog, "RzEdtFiltro")->clear();
        QCOMPARE(dialog.linhas(), 21);

        TFormBoxCor cores;
        // The colour box's OK stays disabled until a colour is chosen; RzPnCor12 gives 0x00FF84FF.
        QVERIFY(!child<QPushButton>(&cores, "RzBtnOK")->isEnabled());
        child<QPushButton>(&cores, "RzPnCor12")->click();
        QVERIFY(child<QPushButton>(&cores, "RzBtnOK")->isEnabled());
        QCOMPARE(*cores.escolhida(), 0x00FF84FFu);
    }

    void patternDialogJoinsFields()
    {
        // Four fields, one per "Linha" caption; the value joins them with '-' and the total is
        // their sum, 2+1+0+3 = 6.
        TFormLinhaColuna dialog(true, 4, QStringLiteral("0-0"), nullptr);
        QCOMPARE(dialog.campos(), 4);
        const QStringList values
            = { QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("3") };
        for (int i = 0; i < 4; ++i)
            dialog.campo(i)->setValue(values[i].toInt());
        QCOMPARE(dialog.valor(), QStringLiteral("2-1-0-3"));
        QCOMPARE(child<QLabel>(&dialog, "LblTotal")->text(), QStringLiteral("Total: 6"));
        QStringList captions;
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            captions << l->text();
        QVERIFY(captions.contains(QStringLiteral("Linha 1")) && captions.contains(QStringLiteral("Linha 4")));
        QVERIFY(!captions.contains(QStringLiteral("Linha 5")));
        // Twelve fields are asked for but 10 are given.
        QCOMPARE(TFormLinhaColuna(false, 12, {}, nullptr).campos(), 10);
    }

    void importAndSourceCheck()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("bets.txt"));
        // The trailing empty line is dropped on import, leaving two bets.
        writeFile(file, "01 02 03 04 05 06\r\n07 08 09 10 11 12\r\n\r\n");
        FiltrosPage page;
        chooseGame(page, QStringLiteral("Mega Sena"));
        page.setFiltros({ filtro(1, 1, "10") });
        // A run's counters are reset by an import.
        child<QLabel>(&page, "filtro_eliminados")->setText(QStringLiteral("Eliminados: 9"));

        // Its selector is set to index 1 and its memo to three lines of five numbers, the source
        // that ImportCombinacoes reads.
        FiltrosPage producer; // stands in for a producing module with an editor and a selector
        producer.gameSelector()->setCurrentIndex(1);
        auto* producerMemo = child<BetEditor>(&producer, "filtro_memo");
        producerMemo->setText(QStringLiteral("01 02 03 04 05\n06 07 08 09 10\n11 12 13 14 15"));
        const ModuleImport::PageLookup pages
            = [&](int index) -> ModulePage* { return index == 0 ? &producer : nullptr; };

        ImportConsumer consumer;
        consumer.owner = &page;
        consumer.moduleKey = "filtros";
        consumer.editor = child<BetEditor>(&page, "filtro_memo");
        consumer.selector = page.gameSelector();
        consumer.setSourceLabel = [&](const QString& l) { page.sourceField()->setText(l); };
        // beforeImport runs before the memo is filled, which is what empties the "Eliminados"
        // label checked below.
        consumer.beforeImport = [&] { page.resetCounters(); };

        fakes->fileDialogs.setNextFileName(file);
        QVERIFY(ModuleImport::ImportInto(ImportTexto, consumer, pages));
        QCOMPARE(consumer.editor->lineList(),
            QStringList({ QStringLiteral("01 02 03 04 05 06"), QStringLiteral("07 08 09 10 11 12") }));
        QCOMPARE(page.sourceField()->text(), QFileInfo(file).absoluteFilePath());
        QCOMPARE(child<QLabel>(&page, "filtro_eliminados")->text(), QStringLiteral("Eliminados:"));
        // A file path as source reports no difference.
        QVERIFY(!ModuleImport::CheckSource(page.sourceField()->text(), QStringLiteral("Mega Sena"), 6, 2, pages));

        // The lookup returns a page only for index 0, and it serves as the combinations source; no
        // filter-list source is found.
        QVERIFY(ModuleImport::sourceAvailable(ImportCombinacoes, consumer, pages));
        QVERIFY(!ModuleImport::sourceAvailable(ImportFiltros, consumer, pages));
        QVERIFY(ModuleImport::ImportInto(ImportCombinacoes, consumer, pages));
        // Importing combinations copies the producer's selector index, puts the tag in the source
        // field and fills the memo with its three lines.
        QCOMPARE(page.gameSelector()->currentIndex(), 1);
        QCOMPARE(page.sourceField()->text(), QStringLiteral("[Combinacoes]"));
        QCOMPARE(consumer.editor->lineCount(), 3);

        const QString tag = page.sourceField()->text();
        const QString dupla = QStringLiteral("Dupla Sena");
        // The check reports a difference (true) when the game, the numbers per line or the line
        // count differs from the producer; with all three equal it reports none.
        QVERIFY(!ModuleImport::CheckSource(tag, dupla, 5, 3, pages));
        QVERIFY(ModuleImport::CheckSource(tag, QStringLiteral("Lotofácil"), 5, 3, pages)); // game
        QVERIFY(ModuleImport::CheckSource(tag, dupla, 6, 3, pages)); // numbers per line
        QVERIFY(ModuleImport::CheckSource(tag, dupla, 5, 4, pages)); // line count
        // The warning variant also shows the "Arquivo de origem diferente" message naming the
        // source tag.
        QVERIFY(ModuleImport::checkSourceAndWarn(&page, tag, dupla, 5, 4, pages));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Arquivo de origem diferente"));
        QVERIFY(fakes->messenger.last().text.contains(tag));
        // The print page takes no custom game; nothing changes after the refusal.
        producer.gameSelector()->setCurrentIndex(
            producer.gameSelector()->findText(QStringLiteral("Personalizado")));
        // A copy of the consumer under the print module's key; with the producer on the custom
        // game the import is refused and the source field keeps its tag.
        ImportConsumer print = consumer;
        print.moduleKey = "impressao_cartoes";
        QVERIFY(!ModuleImport::ImportInto(ImportCombinacoes, print, pages));
        QCOMPARE(fakes->messenger.last().title, QStringLiteral("Impossível importar"));
        QCOMPARE(page.sourceField()->text(), tag);

        // With an empty producer memo the combinations source is no longer available.
        producerMemo->clear();
        QVERIFY(!ModuleImport::sourceAvailable(ImportCombinacoes, consumer, pages));
    }
};

QTEST_MAIN(TestFiltros)
#include "tst_filtros.moc"
