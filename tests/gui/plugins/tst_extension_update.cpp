// The browser-extension window against a local update service (install, reinstall, the copy of the
// folder, a refused package), the betting notice's link, and the update window's texts, links and
// animation, with a download that breaks, is named, and succeeds when tried again.

#include "gui/dialogs/Tform_programatualiza.h"
#include "gui/dialogs/extension/TFormApostar.h"
#include "gui/dialogs/extension/TFormExtensao.h"
#include "net/FakeHttpServer.h"
#include "support/FakeServices.h"
#include "support/ShellDataRoot.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <zlib.h>

using namespace vtx::gui;
using vtxtest::FakeHttpServer;
using vtxtest::FakeResponse;

namespace {

// A one-entry zip file with a stored "manifest.json".
std::string manifestZip(const std::string& version)
{
    const std::string name = "manifest.json";
    const std::string data = "{\"name\":\"VTX Apostas\",\"version\":\"" + version + "\"}";
    const unsigned long crc = crc32(0L, reinterpret_cast<const Bytef*>(data.data()), uInt(data.size()));
    std::string out;
    const auto p16 = [&](unsigned v) { out += char(v & 0xff); out += char((v >> 8) & 0xff); };
    const auto p32 = [&](unsigned long v) { p16(unsigned(v & 0xffff)); p16(unsigned(v >> 16)); };
    out += "PK\x03\x04";
    p16(20); p16(0); p16(0); p32(0); p32(crc); p32(data.size()); p32(data.size()); p16(unsigned(name.size())); p16(0);
    out += name + data;
    const unsigned long central = out.size();
    out += "PK\x01\x02";
    p16(20); p16(20); p16(0); p16(0); p32(0); p32(crc); p32(data.size()); p32(data.size()); p16(unsigned(name.size()));
    p32(0); p32(0); p32(0); p32(0);
    out += name;
    const unsigned long size = out.size() - central;
    out += "PK\x05\x06";
    p32(0); p16(1); p16(1); p32(size); p32(central); p16(0);
    return out;
}

std::string sha(const std::string& s)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(s), QCryptographicHash::Sha256).toHex().toStdString();
}

class FakeHttp final : public vtx::HttpFetcher {
public:
    explicit FakeHttp(QByteArray body)
        : m_body(std::move(body))
    {
    }
    vtx::HttpReply get(const QString&) override { return { true, 200, m_body, {} }; }

private:
    QByteArray m_body;
};

} // namespace

class TestExtensionUpdate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void extensionWindowInstallsAndCopiesTheFolder()
    {
        vtxtest::FakeServices fakes;
        const std::string zip = manifestZip("1.2");
        std::string announced = sha(zip);
        FakeHttpServer* self = nullptr;
        FakeHttpServer server([&](const std::string& path) -> FakeResponse {
            if (path == "/extensao/update.json")
                return { 200, "{\"version\":\"1.2\",\"sha256\":\"" + announced + "\",\"url\":\"" + self->baseUrl() + "/extensao/x.zip\"}" };
            if (path == "/extensao/x.zip")
                return { 200, zip, "application/zip" };
            return { 404, "{}" };
        });
        self = &server;
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("Extensao"));
        TFormExtensao window(vtx::TVTXExtensao(folder, QString::fromStdString(server.baseUrl())),
            QStringLiteral("https://site.invalid/extensao"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Extensão VTX Apostas"));
        window.show();
        auto* button = window.findChild<QPushButton*>(QStringLiteral("BtnInstall"));
        auto* edit = window.findChild<QLineEdit*>(QStringLiteral("EdtPastaExtensao"));
        auto* copy = window.findChild<QPushButton*>(QStringLiteral("RzBtnCopiar"));
        QCOMPARE(button->text(), QStringLiteral("Instalar"));
        QCOMPARE(edit->text(), QStringLiteral("Não Instalada"));
        QVERIFY(!edit->isEnabled() && !copy->isEnabled());
        QCOMPARE(copy->toolTip(), QStringLiteral("Copiar diretório da extensão"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LblVersaoInstalada"))->text(), QStringLiteral("Versão Instalada: Não instalada"));
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LblVersaoServidor"))->text(), QStringLiteral("Versão Servidor: 1.2"));

        // A package that does not match its checksum is refused.
        announced = std::string(64, 'f');
        button->click();
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Extenso VTX"));
        QCOMPARE(fakes.messenger.last().text, QStringLiteral("Ocorreu o seguinte erro: Erro ao fazer download da extensão"));
        QVERIFY(!QFile::exists(folder + QStringLiteral("/manifest.json")));

        announced = sha(zip);
        button->click();
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Extensão VTX"));
        QCOMPARE(fakes.messenger.last().kind, MsgKind::Success);
        QCOMPARE(button->text(), QStringLiteral("Reinstalar"));
        QVERIFY(edit->isEnabled() && copy->isEnabled());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("LblVersaoInstalada"))->text(), QStringLiteral("Versão Instalada: 1.2"));
        copy->click();
        QCOMPARE(fakes.clipboard.text(), edit->text());
        QVERIFY(edit->text().endsWith(QStringLiteral("Extensao") + QDir::separator()));
        QCOMPARE(fakes.messenger.last().text, QStringLiteral("O diretório da pasta já foi copiado para Área de Transferência"));
    }

    void bettingNoticeLinksTheExtensionPage()
    {
        TFormApostar notice(QStringLiteral("https://site.invalid/extensao"));
        QVERIFY(notice.findChild<QLabel*>(QStringLiteral("LblLinkExtensao"))->text().contains(QStringLiteral("https://site.invalid/extensao")));
        bool captioned = false;
        for (QLabel* l : notice.findChildren<QLabel*>())
            captioned = captioned || l->text() == QStringLiteral("Extensão:");
        QVERIFY(captioned);
    }

    void updateWindowTextsAndABrokenDownloadTriedAgain()
    {
        vtxtest::FakeServices fakes;
        vtxtest::ShellDataRoot data(QStringLiteral(VTX_STAGED_DATA));
        const std::string installer(200000, 'i');
        int asked = 0;
        FakeHttpServer server([&](const std::string&) {
            FakeResponse r { 200, installer, "application/octet-stream" };
            if (++asked == 1)
                r.mode = FakeResponse::Mode::Truncated;
            return r;
        });
        const QByteArray answer = "<vtx><info_update><code_version>131</code_version><url_update>"
            + QByteArray::fromStdString(server.baseUrl()) + "/vtx-2.10-setup.exe</url_update><version>2.10</version>"
              "<date_version>01/12/2026</date_version></info_update></vtx>";
        Tform_programatualiza::setFetcherFactory([answer] { return std::make_unique<FakeHttp>(answer); });

        Tform_programatualiza window(QStringLiteral("http://127.0.0.1:9"));
        QVERIFY(window.animando());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl_atualizacao"))->text(), QStringLiteral("Atualização:"));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("link_erro"))->text().contains(Tform_programatualiza::linkAtualizacoes()));
        QSignalSpy done(&window, &Tform_programatualiza::verificado);
        window.verificarAgora();
        QVERIFY(done.wait(5000));
        QCOMPARE(window.paginaAtual(), QStringLiteral("page_atualizar"));
        QVERIFY(!window.animando());
        QCOMPARE(window.findChild<QLabel*>(QStringLiteral("lbl_manual"))->text(),
            QStringLiteral("Qualquer problema com a atualização, tente baixar manualmente através link abaixo:"));
        QVERIFY(window.findChild<QLabel*>(QStringLiteral("link_atualizar"))->text().contains(Tform_programatualiza::linkAtualizacoes()));

        auto* download = window.findChild<QPushButton*>(QStringLiteral("bt_download"));
        download->click();
        QTRY_COMPARE_WITH_TIMEOUT(fakes.messenger.count(), 1, 10000);
        QCOMPARE(fakes.messenger.last().title, QStringLiteral("Atualização"));
        QVERIFY(fakes.messenger.last().text.startsWith(QStringLiteral("O download da atualização foi interrompido")));
        QCOMPARE(fakes.messenger.last().kind, MsgKind::Error);
        QVERIFY(download->isEnabled());
        QCOMPARE(download->text(), QStringLiteral("Tentar Novamente"));
        QCOMPARE(window.findChild<QPushButton*>(QStringLiteral("bt_cancel"))->text(), QStringLiteral("OK"));

        download->click();
        QTRY_COMPARE_WITH_TIMEOUT(fakes.messenger.count(), 2, 10000);
        QCOMPARE(window.findChild<QProgressBar*>(QStringLiteral("progresso"))->value(), 100);
        QFile got(data.root() + QStringLiteral("/../docs/Atualizacoes/vtx-2.10-setup.exe"));
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(got.size(), qint64(installer.size()));
        // The answer was not signed by the maker: the whole installer is still never run.
        QVERIFY(fakes.messenger.last().text.contains(QStringLiteral("não pôde ser verificada")));
        Tform_programatualiza::setFetcherFactory({});
    }
};

QTEST_MAIN(TestExtensionUpdate)
#include "tst_extension_update.moc"
