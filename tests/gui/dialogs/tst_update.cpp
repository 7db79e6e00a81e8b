// The results update dialog against a local results service: the analysis captions, the update of
// the chosen games with its pages and texts, the per-game failure, the retry and closing while
// the worker is busy.

#include "gui/dialogs/update/Tform_atualizar_novo_resultados.h"
#include "net/FakeResultsService.h"
#include "service/OperatorReplayServer.h"
#include "store/db/Database.h"
#include "store/results/ResultsWriter.h"
#include "support/FakeServices.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <filesystem>
#include <zlib.h>

using namespace vtx;
using namespace vtx::gui;
using namespace vtxtest;
using L = TLoterias;
using Dialog = Tform_atualizar_novo_resultados;

namespace {

template <class T> T* child(QWidget* w, const QString& name)
{
    auto* c = w->findChild<T*>(name);
    if (!c)
        qFatal("missing widget %s", qPrintable(name));
    return c;
}

QCheckBox* box(Dialog& d, const char* key)
{
    return child<QCheckBox>(&d, QStringLiteral("grupo_jogos_") + QLatin1String(key));
}

QString text(Dialog& d, const char* label)
{
    return child<QLabel>(&d, QString::fromLatin1(label))->text();
}

} // namespace

class TestUpdateDialog : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::filesystem::path m_file;
    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<FakeResultsService> m_service;

    Dialog::Options options(int timeoutMs = 15000)
    {
        Dialog::Options o;
        o.baseUrl = QString::fromStdString(m_service->baseUrl());
        o.token = QString::fromStdString(kServiceToken);
        o.startDelayMs = 0;
        o.stallTimeoutMs = timeoutMs;
        o.openDatabase = [file = m_file] {
            static std::atomic_int serial { 0 };
            return Database::openFile(QStringLiteral("tst_update_%1").arg(++serial), file);
        };
        return o;
    }

    int count(const char* table)
    {
        int n = -1;
        {
            QSqlDatabase db = Database::openFile(QStringLiteral("tst_update_count"), m_file);
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
            if (q.next())
                n = q.value(0).toInt();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tst_update_count"));
        return n;
    }

    // A complete Mega Sena base up to `contest` (the update fetches holes too).
    void storeMega(int contest)
    {
        {
            QSqlDatabase db = Database::openFile(QStringLiteral("tst_update_seed"), m_file);
            std::vector<ContestRow> rows;
            for (int c = 1; c <= contest; ++c) {
                ContestRow r;
                r.table = "mega_sena";
                r.concurso = c;
                r.data = "01/01/2020";
                r.dezenas = "01 02 03 04 05 06";
                rows.push_back(r);
            }
            ResultsWriter::upsert(db, rows);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("tst_update_seed"));
    }

    // Every game current (0 = 0) unless a test fills it.
    void serveNothing()
    {
        for (L g : kTodasLoterias)
            m_service->setNewest(g, 0);
    }

    void analyse(Dialog& d, bool expectOk = true)
    {
        QSignalSpy done(&d, &Dialog::analysisFinished);
        d.show();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QCOMPARE(done.at(0).at(0).toBool(), expectOk);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_file = std::filesystem::path(m_dir->path().toStdString()) / "base_dados_universal.vbd";
        std::filesystem::copy_file(
            std::filesystem::path(VTX_STAGED_DATA) / "resultados" / "base_dados_universal.vbd", m_file);
        m_services = std::make_unique<FakeServices>();
        m_service = std::make_unique<FakeResultsService>();
    }
    void cleanup()
    {
        m_service.reset();
        m_services.reset();
        m_dir.reset();
    }

    void analysisListsTheGameBehindAndTheUpdateWritesIt()
    {
        serveNothing();
        m_service->fill(L::lMegaSena, 2703, 2701);
        storeMega(2700);
        Dialog d(options());
        QCOMPARE(d.windowTitle(), QStringLiteral("Atualização de Resultados Via Internet"));
        analyse(d);

        QCOMPARE(box(d, "mega_sena")->text(), QStringLiteral("Mega Sena (3 atrasados)"));
        QVERIFY(box(d, "mega_sena")->isChecked() && box(d, "mega_sena")->isEnabled());
        for (const char* k :
            { "dupla_sena", "lotofacil", "lotomania", "quina", "timemania", "dia_sorte", "super_sete" })
            QVERIFY2(!box(d, k)->isChecked() && !box(d, k)->isEnabled(), k);
        QCOMPARE(box(d, "milionaria")->text(), QStringLiteral("+Milionária"));
        QCOMPARE(text(d, "lbl_status"),
            QStringLiteral(
                "Você tem resultados para atualizar. Selecione os desejados e clique no botão Atualizar."));
        auto* update = child<QPushButton>(&d, QStringLiteral("btn_atualizar"));
        QVERIFY(update->isEnabled());

        QSignalSpy finished(&d, &Dialog::updateFinished);
        QSignalSpy changed(&d, &Dialog::resultsChanged);
        update->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(d.currentPage(), int(Dialog::PageSuccess));
        QCOMPARE(text(d, "lbl_sucesso"), QStringLiteral("A atualização ocorreu com sucesso!"));
        QCOMPARE(text(d, "lbl_jogo"), QStringLiteral("Atualizando Mega Sena"));
        QCOMPARE(text(d, "lbl_concurso"), QStringLiteral("Concurso: 2703"));
        auto* bar = child<QProgressBar>(&d, QStringLiteral("barra_progresso"));
        QCOMPARE(bar->maximum(), 2703);
        QCOMPARE(bar->value(), 2703);
        QCOMPARE(box(d, "mega_sena")->text(), QStringLiteral("Mega Sena"));
        QVERIFY(!box(d, "mega_sena")->isChecked() && !box(d, "mega_sena")->isEnabled());
        QVERIFY(!update->isEnabled());
        QVERIFY(!child<QGroupBox>(&d, QStringLiteral("grupo_jogos"))->isEnabled());
        QCOMPARE(count("mega_sena"), 2703);
        QCOMPARE(m_service->paths().back(), "/v1/json/" + kServiceToken + "/megasena/listar/2701/2703");
    }

    void upToDateStoreKeepsUpdateDisabled()
    {
        serveNothing();
        Dialog d(options());
        analyse(d);
        QCOMPARE(text(d, "lbl_status"), QStringLiteral("Seu banco de resultados já esta atualizado."));
        QVERIFY(!child<QPushButton>(&d, QStringLiteral("btn_atualizar"))->isEnabled());
    }

    void updateWithNothingCheckedIsRefused()
    {
        serveNothing();
        m_service->fill(L::lQuina, 5);
        Dialog d(options());
        analyse(d);
        box(d, "quina")->setChecked(false);
        child<QPushButton>(&d, QStringLiteral("btn_atualizar"))->click();
        QCOMPARE(m_services->messenger.count(), 1);
        QCOMPARE(m_services->messenger.last().title, QStringLiteral("Defina itens para atualizar"));
        QCOMPARE(m_services->messenger.last().text, QStringLiteral("Voce não selecionou nenhum item!"));
        QCOMPARE(m_services->messenger.last().kind, MsgKind::Notice);
        QVERIFY(!d.busy());
        QCOMPARE(count("quina"), 0);
    }

    void analysisErrorOffersRetry()
    {
        serveNothing();
        m_service->fill(L::lLotofacil, 3);
        m_service->setFault([](const std::string&) {
            return std::optional<FakeResponse>(FakeResponse { 502, "<html></html>", "text/html" });
        });
        Dialog d(options());
        analyse(d, false);
        QCOMPARE(d.currentPage(), int(Dialog::PageError));
        QCOMPARE(
            text(d, "lbl_erro"), QStringLiteral("Aconteu um erro no processo de análise. Tente novamente!"));
        auto* retry = child<QPushButton>(&d, QStringLiteral("btn_tentar"));
        QVERIFY(retry->isVisible());
        QVERIFY(!child<QPushButton>(&d, QStringLiteral("btn_atualizar"))->isEnabled());

        m_service->setFault({});
        QSignalSpy done(&d, &Dialog::analysisFinished);
        retry->click();
        QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 10000);
        QVERIFY(done.at(0).at(0).toBool());
        QCOMPARE(d.currentPage(), int(Dialog::PageConnection));
        QVERIFY(!retry->isVisible());
        QCOMPARE(box(d, "lotofacil")->text(), QStringLiteral("Lotofácil (3 atrasados)"));
    }

    void failedGameKeepsItsCheckAndTheOthersAreUpdated()
    {
        serveNothing();
        m_service->fill(L::lMegaSena, 6);
        m_service->fill(L::lDuplaSena, 6);
        m_service->setFault([](const std::string& p) -> std::optional<FakeResponse> {
            if (p.find("/duplasena/listar/") != std::string::npos)
                return FakeResponse { 200, "<html>manutenção</html>", "text/html" };
            return std::nullopt;
        });
        Dialog d(options());
        analyse(d);
        QSignalSpy finished(&d, &Dialog::updateFinished);
        QSignalSpy changed(&d, &Dialog::resultsChanged);
        child<QPushButton>(&d, QStringLiteral("btn_atualizar"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QVERIFY(!finished.at(0).at(0).toBool());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(d.currentPage(), int(Dialog::PageError));
        QCOMPARE(text(d, "lbl_erro"),
            QStringLiteral("Infelizmente ocorreram erros no processo de atualização. Tente novamente."));
        QCOMPARE(box(d, "dupla_sena")->text(), QStringLiteral("Dupla Sena - Erro na Atualização!"));
        // Under the fixed text, the contests the base still lacks.
        QVERIFY(text(d, "lbl_erro_detalhe").contains(QStringLiteral("Dupla Sena: concursos não obtidos: 1 a 6")));
        QVERIFY(box(d, "dupla_sena")->isChecked() && box(d, "dupla_sena")->isEnabled());
        QCOMPARE(box(d, "mega_sena")->text(), QStringLiteral("Mega Sena"));
        QVERIFY(!box(d, "mega_sena")->isEnabled());
        QVERIFY(child<QGroupBox>(&d, QStringLiteral("grupo_jogos"))->isEnabled());
        QVERIFY(child<QPushButton>(&d, QStringLiteral("btn_atualizar"))->isEnabled());
        QCOMPARE(count("mega_sena"), 6);
        QCOMPARE(count("dupla_sena_01"), 0);

        // Once the service answers again, "Atualizar" finishes the failed game.
        m_service->setFault({});
        child<QPushButton>(&d, QStringLiteral("btn_atualizar"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 10000);
        QVERIFY(finished.at(1).at(0).toBool());
        QCOMPARE(count("dupla_sena_01"), 6);
        QCOMPARE(count("dupla_sena_02"), 6);
    }

    void closingWhileTheServiceStallsEndsCleanly()
    {
        serveNothing();
        m_service->fill(L::lQuina, 4);
        m_service->setFault([](const std::string& p) -> std::optional<FakeResponse> {
            if (p.find("/listar/") != std::string::npos)
                return FakeResponse { 200, "", "", FakeResponse::Mode::Stall };
            return std::nullopt;
        });
        auto d = std::make_unique<Dialog>(options(500));
        analyse(*d);
        child<QPushButton>(d.get(), QStringLiteral("btn_atualizar"))->click();
        QVERIFY(d->busy());
        QTest::keyClick(d.get(), Qt::Key_Escape);
        QVERIFY(!d->isVisible());
        d.reset();
        QCOMPARE(count("quina"), 0);
    }

    // No outside service: the dialog syncs the program's own from a stand-in for the operator's
    // public API, serves it on loopback and updates the base from it; games the operator did not
    // answer are named, and the update of the others goes on.
    void embeddedServiceFromTheOperator()
    {
        std::vector<std::string> superSete;
        {
            gzFile gz = gzopen(VTX_SOURCE_DIR "/data/caixa/supersete.jsonl.gz", "rb");
            QVERIFY(gz);
            char line[1 << 16];
            while (superSete.size() < 12 && gzgets(gz, line, sizeof line))
                superSete.emplace_back(line);
            gzclose(gz);
        }
        ReplayServer source({ { "supersete", superSete } }, { { "supersete", 12 } });
        const QByteArray root = m_dir->path().toUtf8() + "/raiz";
        struct Env {
            const char* name;
            QByteArray old;
            bool had;
            Env(const char* n, const QByteArray& value)
                : name(n)
                , old(qgetenv(n))
                , had(qEnvironmentVariableIsSet(n))
            {
                qputenv(n, value);
            }
            ~Env() { had ? qputenv(name, old) : qunsetenv(name); }
        };
        const Env dataRoot("VANTRIX_DATA_ROOT", root);
        const Env installed("VANTRIX_INSTALLED_DATA", m_dir->path().toUtf8() + "/nada");

        Dialog::Options o = options();
        o.baseUrl = QStringLiteral("embutido");
        o.embedded = true;
        o.source = QString::fromStdString(source.base());
        o.pacingMs = 0;
        Dialog d(o);
        analyse(d);
        QCOMPARE(box(d, "super_sete")->text(), QStringLiteral("Super Sete (12 atrasados)"));
        QVERIFY(box(d, "super_sete")->isChecked());
        const QString status = text(d, "lbl_status");
        QVERIFY2(status.contains(QStringLiteral("Mega Sena: ")) && status.contains(QStringLiteral("404")),
            qPrintable(status));
        QVERIFY(std::filesystem::exists(std::filesystem::path(root.toStdString()) / "resultados" / "servico_resultados.vbd"));

        QSignalSpy updated(&d, &Dialog::updateFinished);
        child<QPushButton>(&d, QStringLiteral("btn_atualizar"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(updated.count(), 1, 10000);
        QVERIFY(updated.at(0).at(0).toBool());
        QCOMPARE(count("super_sete"), 12);
    }
};

QTEST_MAIN(TestUpdateDialog)
#include "tst_update.moc"
