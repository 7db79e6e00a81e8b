// Update announcements carry the maker's Ed25519 signature: only a signed checksum is believed, so
// an altered or unsigned answer cannot get a foreign installer run.

#include "core/settings/TVTXINI.h"
#include "net/update/TAtualizacaoPrograma.h"
#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QFile>
#include <gtest/gtest.h>
#include <sodium.h>

using namespace vtx;

namespace {

// Each instance makes a fresh Ed25519 key pair; sodium_init must succeed before
// crypto_sign_keypair is called, so a failed init throws instead of leaving the key bytes unset.
struct Keys {
    unsigned char pk[crypto_sign_PUBLICKEYBYTES];
    unsigned char sk[crypto_sign_SECRETKEYBYTES];
    Keys()
    {
        if (sodium_init() < 0)
            throw std::runtime_error("libsodium");
        crypto_sign_keypair(pk, sk);
    }
};

// Builds the announcement XML from the fields of info; a null signature leaves out the assinatura
// element entirely (the unsigned case), while any non-null one, even a shortened one, is written
// as Base64.
QByteArray announcement(const InfoAtualizacao& info, const QByteArray& signature)
{
    QByteArray xml = "<?xml version=\"1.0\"?><vtx><info_update><code_version>" + QByteArray::number(info.codigo)
        + "</code_version><url_update>" + info.url.toUtf8() + "</url_update><version>" + info.versao.toUtf8()
        + "</version><date_version>" + info.data.toUtf8() + "</date_version><sha256>" + info.sha256.toUtf8()
        + "</sha256>";
    if (!signature.isNull())
        xml += "<assinatura>" + signature.toBase64() + "</assinatura>";
    return xml + "</info_update></vtx>";
}

// Signs the exact bytes that TAtualizacaoPrograma::mensagemAssinada derives from info, so the test
// and the reader agree on what is covered; the detached signature is crypto_sign_BYTES (64) long
// and its length output is not requested.
QByteArray sign(const Keys& k, const InfoAtualizacao& info)
{
    const QByteArray m = TAtualizacaoPrograma::mensagemAssinada(info);
    QByteArray sig(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
        reinterpret_cast<const unsigned char*>(m.constData()), static_cast<unsigned long long>(m.size()), k.sk);
    return sig;
}

} // namespace

TEST(UpdateSignature, OnlyASignedChecksumIsBelieved)
{
    // The maker's public key is the one handed to ler; the stranger's key only produces a
    // signature that must be rejected.
    const Keys maker;
    const Keys stranger;
    vtxtest::TempDir dir;
    vtxtest::writeFile(dir / "setup.exe", "instalador");
    InfoAtualizacao sent;
    sent.codigo = 131;
    sent.url = QStringLiteral("https://example.invalid/download/vtx-2.10.exe");
    sent.versao = QStringLiteral("2.10");
    sent.data = QStringLiteral("01/12/2026");
    // The checksum is the hex SHA-256 of the same bytes written to setup.exe, so conferirArquivo
    // can succeed only when ler keeps this checksum.
    sent.sha256 = QString::fromLatin1(QCryptographicHash::hash("instalador", QCryptographicHash::Sha256).toHex());
    const QString file = QString::fromStdString((dir / "setup.exe").string());

    const InfoAtualizacao good = TAtualizacaoPrograma::ler(announcement(sent, sign(maker, sent)), maker.pk);
    EXPECT_TRUE(good.lida && good.assinada);
    EXPECT_TRUE(TAtualizacaoPrograma::conferirArquivo(file, good.sha256));

    // Same fields but a different url, while the signature below is made over the original fields,
    // so the signed message no longer matches what is announced.
    InfoAtualizacao moved = sent;
    moved.url = QStringLiteral("http://attacker.invalid/vtx-2.10.exe");
    struct Case {
        const char* name;
        QByteArray xml;
    };
    // Every case here must still be read but must lose its checksum.
    const std::vector<Case> refused = {
        { "unsigned", announcement(sent, QByteArray()) },
        { "signed by another key", announcement(sent, sign(stranger, sent)) },
        { "address changed after signing", announcement(moved, sign(maker, sent)) },
        { "signature cut", announcement(sent, sign(maker, sent).left(40)) },
    };
    for (const Case& k : refused) {
        SCOPED_TRACE(k.name);
        const InfoAtualizacao info = TAtualizacaoPrograma::ler(k.xml, maker.pk);
        // The announcement is parsed and its version stays visible even without a valid signature.
        EXPECT_TRUE(info.lida) << "the version is still shown";
        EXPECT_FALSE(info.assinada);
        // An unbelieved checksum is emptied, and checking the file against an empty checksum
        // fails.
        EXPECT_TRUE(info.sha256.isEmpty());
        EXPECT_FALSE(TAtualizacaoPrograma::conferirArquivo(file, info.sha256)) << "the installer is refused";
    }
    // The program's own key does not accept a test key's signature either.
    EXPECT_FALSE(TAtualizacaoPrograma::ler(announcement(sent, sign(maker, sent))).assinada);
}

TEST(UpdateSignature, RemoteServiceAddressesDefaultToHttps)
{
    vtxtest::TempDir dir;
    const struct {
        const char* configured;
        const char* used;
    } cases[] = {
        { "http://atualiza.exemplo.com.br", "https://atualiza.exemplo.com.br" },
        { "http://atualiza.exemplo.com.br:80/base", "https://atualiza.exemplo.com.br/base" },
        { "http://127.0.0.1:8710", "http://127.0.0.1:8710" },
        { "http://localhost:8710", "http://localhost:8710" },
        { "https://atualiza.exemplo.com.br", "https://atualiza.exemplo.com.br" },
    };
    for (const auto& c : cases) {
        // The config file is rewritten for each case with CRLF line ends, and a new TVTXINI reads
        // it.
        vtxtest::writeFile(dir / "config.ini", std::string("[config]\r\nservidor_atualizacao=") + c.configured + "\r\n");
        const TVTXINI ini(dir / "config.ini");
        EXPECT_EQ(TAtualizacaoPrograma::baseUrl(ini).toStdString(), c.used) << c.configured;
    }
}
