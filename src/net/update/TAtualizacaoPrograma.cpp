/*
 * Reads the update answer's XML, rebuilds the signed message from the values read and verifies the
 * detached Ed25519 signature with libsodium. When verification fails, the checksum is dropped.
 * buscar fetches the answer over an HttpFetcher and codigoMaisNovo reduces it to a number.
 * conferirArquivo then compares a downloaded installer with whatever checksum survived.
 */
#include "net/update/TAtualizacaoPrograma.h"
#include "net/update/SecureAddress.h"

#include "core/settings/TVTXINI.h"

#include <QCryptographicHash>
#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>
#include <sodium.h>

namespace vtx {

// The maker's release key. Its private half never leaves the maker's signing machine.
const unsigned char TAtualizacaoPrograma::kChavePublica[32] = {
    0x6b, 0xe8, 0x78, 0x0e, 0xcf, 0x0c, 0x61, 0x1c,
    0xe2, 0x3b, 0x38, 0x5b, 0xa9, 0x48, 0x7b, 0xd7,
    0xfa, 0xa8, 0xcf, 0x4c, 0x76, 0xe3, 0xb1, 0x28,
    0xc0, 0xd2, 0x29, 0x11, 0xe4, 0xd0, 0x12, 0xb5,
};

QString TAtualizacaoPrograma::baseUrl(const TVTXINI& ini)
{
    // A key that is present but empty also falls back to the default.
    const std::string text = ini.ReadString("config", kUrlKey, kDefaultUrl);
    return enderecoSeguro(QString::fromStdString(text.empty() ? std::string(kDefaultUrl) : text));
}

QByteArray TAtualizacaoPrograma::mensagemAssinada(const InfoAtualizacao& info)
{
    // Field order is fixed: code, url, version, date, sha256. ler lowers sha256 before this, so
    // the signed text must carry lower-case hex. Code 130 adds the line "130" and a newline.
    QByteArray m("vantrix-update-v1\n");
    m += QByteArray::number(info.codigo) + '\n';
    for (const QString* v : { &info.url, &info.versao, &info.data, &info.sha256 })
        m += v->toUtf8() + '\n';
    return m;
}

InfoAtualizacao TAtualizacaoPrograma::ler(const QByteArray& xml, const unsigned char* publicKey)
{
    QByteArray assinatura;
    InfoAtualizacao info;
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement())
        return info; // not a document
    // The children of the document element; "info_update" holds the values.
    bool inInfo = false;
    // Depth 1 is the document element, 2 its children, 3 the values inside info_update. current
    // holds the depth-3 name and is cleared at its end.
    int depth = 1;
    QString current;
    while (!r.atEnd()) {
        const auto token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (depth == 2 && r.name() == QLatin1String("info_update"))
                inInfo = true;
            else if (inInfo && depth == 3)
                current = r.name().toString();
        } else if (token == QXmlStreamReader::Characters && inInfo && !current.isEmpty()) {
            const QString text = r.text().toString().trimmed();
            if (current == QLatin1String("code_version")) {
                bool ok = false;
                // A non-numeric code discards the whole answer, leaving lida false.
                info.codigo = text.toInt(&ok);
                if (!ok)
                    return InfoAtualizacao {};
            } else if (current == QLatin1String("url_update"))
                info.url = text;
            else if (current == QLatin1String("version"))
                info.versao = text;
            else if (current == QLatin1String("date_version"))
                info.data = text;
            else if (current == QLatin1String("sha256"))
                info.sha256 = text.toLower();
            else if (current == QLatin1String("assinatura"))
                assinatura = QByteArray::fromBase64(text.toLatin1());
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 3)
                current.clear();
            if (depth == 2)
                inInfo = false;
            --depth;
        }
    }
    if (r.hasError())
        return InfoAtualizacao {};
    info.lida = true;
    const QByteArray message = mensagemAssinada(info);
    // The signature must be exactly crypto_sign_BYTES long; sodium_init returns 1 when it has
    // already run, hence >= 0. Any changed value, such as another url, alters the message and
    // fails the check.
    info.assinada = assinatura.size() == crypto_sign_BYTES && sodium_init() >= 0
        && crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(assinatura.constData()),
               reinterpret_cast<const unsigned char*>(message.constData()),
               static_cast<unsigned long long>(message.size()), publicKey)
            == 0;
    // An unsigned or mis-signed checksum vouches for nothing: the installer will be refused.
    if (!info.assinada)
        info.sha256.clear();
    return info;
}

InfoAtualizacao TAtualizacaoPrograma::buscar(HttpFetcher& http, const QString& base)
{
    QString url = base;
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    const HttpReply reply = http.get(url + QStringLiteral("/vtx/update"));
    // A transport failure or a non-200 status returns the default, with lida false.
    if (!reply.transferred || reply.status != 200)
        return {};
    return ler(reply.body);
}

int TAtualizacaoPrograma::codigoMaisNovo(HttpFetcher& http, const QString& base)
{
    const InfoAtualizacao info = buscar(http, base);
    // A readable answer without info_update also gives 0.
    return info.lida ? info.codigo : 0;
}

QString TAtualizacaoPrograma::nomeArquivo(const QString& url)
{
    return url.mid(url.lastIndexOf(QLatin1Char('/')) + 1);
}

bool TAtualizacaoPrograma::conferirArquivo(const QString& file, const QString& sha256Hex)
{
    if (sha256Hex.isEmpty())
        return false;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&in))
        return false;
    return QString::fromLatin1(hash.result().toHex()).compare(sha256Hex, Qt::CaseInsensitive) == 0;
}

} // namespace vtx
