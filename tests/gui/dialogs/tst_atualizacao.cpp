// The update check: the service's XML read (missing parts, bad numbers), the window's pages for an
// older, equal and unreadable answer, the installer checksum, and the background alert.

#include "gui/dialogs/Tform_programatualiza.h"
#include "gui/main/Tvantrix_principal.h"
#include "gui/main/UpdateAlert.h"
#include "net/update/TAtualizacaoPrograma.h"
#include "support/FakeServices.h"
#include "support/ShellDataRoot.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace vtx::gui;

namespace {

class FakeHttp final : public vtx::HttpFetcher {
public:
    explicit FakeHttp(vtx::HttpReply r)
        : m_reply(std::move(r))
    {
    }
    vtx::HttpReply get(const QString& url) override
    {
        lastUrl = url;
        return m_reply;
    }
    QString lastUrl;

private:
    vtx::HttpReply m_reply;
};

QByteArray answer(const char* code)
{
    return QByteArray("<?xml version=\"1.0\"?><vtx><info_update><code_version>") + code
        + "</code_version><url_update>https://example.invalid/download/vtx-2.10.exe</url_update>"
          "<version>2.10</version><date_version>01/12/2026</date_version></info_update></vtx>";
}

} // namespace

class TestAtualizacao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void answersAreRead()
    {
        vtx::InfoAtualizacao info = vtx::TAtualizacaoPrograma::ler(answer("131"));
        QVERIFY(info.lida);
        QCOMPARE(info.codigo, 131);
        QCOMPARE(info.versao, QStringLiteral("2.10"));
        QCOMPARE(vtx::TAtualizacaoPrograma::nomeArquivo(info.url), QStringLiteral("vtx-2.10.exe"));
        info = vtx::TAtualizacaoPrograma::ler("<vtx><outra/></vtx>");
        QVERIFY(info.lida);
        QCOMPARE(info.codigo, 0);
        QVERIFY(!vtx::TAtualizacaoPrograma::ler(answer("abc")).lida);
        QVERIFY(!vtx::TAtualizacaoPrograma::ler("<vtx><info_update>").lida);

        FakeHttp http({ true, 200, answer("131"), {} });
        QCOMPARE(vtx::TAtualizacaoPrograma::codigoMaisNovo(http, QStringLiteral("http://127.0.0.1:9/")), 131);
        QCOMPARE(http.lastUrl, QStringLiteral("http://127.0.0.1:9/vtx/update"));
        FakeHttp down({ false, 0, {}, QStringLiteral("refused") });
        QCOMPARE(vtx::TAtualizacaoPrograma::codigoMaisNovo(down, QStringLiteral("http://x")), 0);
    }

    void windowPages_data()
    {
        QTest::addColumn<bool>("arrived");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("page");
        QTest::newRow("mais nova") << true << answer("131") << QStringLiteral("page_atualizar");
        QTest::newRow("a mesma") << true << answer("130") << QStringLiteral("page_naoha");
        QTest::newRow("sem info_update") << true << QByteArray("<vtx/>") << QStringLiteral("page_naoha");
        QTest::newRow("sem resposta") << false << QByteArray() << QStringLiteral("page_erro");
        QTest::newRow("ilegível") << true << QByteArray("<html>") << QStringLiteral("page_erro");
    }
    void windowPages()
    {
        QFETCH(bool, arrived);
        QFETCH(QByteArray, body);
        QFETCH(QString, page);
        vtxtest::FakeServices fakes;
        Tform_programatualiza::setFetcherFactory(
            [=] { return std::make_unique<FakeHttp>(vtx::HttpReply { arrived, arrived ? 200 : 0, body, {} }); });
        Tform_programatualiza window(QStringLiteral("http://127.0.0.1:9"));
        QSignalSpy done(&window, &Tform_programatualiza::verificado);
        window.verificarAgora();
        QVERIFY(done.wait(5000));
        QCOMPARE(window.paginaAtual(), page);
        if (page == QStringLiteral("page_atualizar")) {
            QCOMPARE(window.findChild<QLabel*>(QStringLiteral("versaoprograma"))->text(), QStringLiteral("Versão: 2.10"));
            QCOMPARE(window.findChild<QLabel*>(QStringLiteral("dataprograma"))->text(), QStringLiteral("Data: 01/12/2026"));
        }
        Tform_programatualiza::setFetcherFactory({});
    }

    void installerChecksum()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("setup.exe"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("instalador");
        f.close();
        const QString sum = QString::fromLatin1(QCryptographicHash::hash("instalador", QCryptographicHash::Sha256).toHex());
        QVERIFY(vtx::TAtualizacaoPrograma::conferirArquivo(file, sum.toUpper()));
        QVERIFY(!vtx::TAtualizacaoPrograma::conferirArquivo(file, QString(64, QLatin1Char('0'))));
        QVERIFY(!vtx::TAtualizacaoPrograma::conferirArquivo(file, QString()));
    }

    void backgroundAlert()
    {
        vtxtest::FakeServices fakes;
        vtxtest::ShellDataRoot data(QStringLiteral(VTX_STAGED_DATA));
        Tvantrix_principal w;
        w.verificacaoAutomatica([] { return 130; });
        QTest::qWait(300);
        QVERIFY(!w.lastAlert());
        w.verificacaoAutomatica([] { return 131; });
        QTRY_VERIFY(w.lastAlert());
        QVERIFY(w.lastAlert()->text().contains(QStringLiteral("Já se encontra disponível")));
    }
};

QTEST_MAIN(TestAtualizacao)
#include "tst_atualizacao.moc"
