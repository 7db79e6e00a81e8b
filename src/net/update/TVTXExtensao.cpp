/*
 * Tracks and installs the browser extension kept in one folder. The installed version comes from
 * that folder's manifest.json, and the offered version comes from the service's
 * /extensao/update.json. Both reads go through keyOf, which yields an empty string on any JSON or
 * type problem, and the public getters turn that empty string into "ERROR". Install fetches
 * update.json again, downloads the package it names into the folder along with its sha256, unpacks
 * it over the folder and deletes the package.
 */
#include "net/update/TVTXExtensao.h"

#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "net/results/QtHttpFetcher.h"
#include "net/update/SafeDownload.h"
#include "net/update/SafeZip.h"
#include "net/update/TPluginServerVTX.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace vtx {

namespace {

// Returns empty when the text is not a JSON object or the key is missing or not a string, so
// callers can treat empty as failure.
QString keyOf(const QByteArray& json, const char* key)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return {};
    const QJsonValue v = doc.object().value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

} // namespace

TVTXExtensao::TVTXExtensao(QString folder, QString baseUrl)
    : m_folder(std::move(folder))
    , m_base(enderecoSeguro(baseUrl))
{
    // The folder must end in "/" because file names are appended to it directly.
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

QString TVTXExtensao::baseUrl(const TVTXINI& ini)
{
    const std::string own = ini.ReadString("config", "servidor_extensao", "");
    // A "servidor_extensao" of its own overrides the plugin repository's address.
    return own.empty() ? TPluginServerVTX::baseUrl(ini) : enderecoSeguro(QString::fromStdString(own));
}

QString TVTXExtensao::pastaPadrao()
{
    try {
        return QString::fromStdString(pathToUtf8(dataFile("Extensao"))) + QLatin1Char('/');
    } catch (const std::exception&) {
        // An error resolving the data folder yields an empty path rather than an exception.
        return {};
    }
}

QString TVTXExtensao::lerServidor(const char* key) const
{
    QtHttpFetcher http(10000, 30000, qint64(1) << 20);
    const HttpReply reply = http.get(m_base + QStringLiteral("/extensao/update.json"));
    // A failed transfer or any status other than 200 reads as an empty value.
    if (!reply.transferred || reply.status != 200)
        return {};
    return keyOf(reply.body, key);
}

QString TVTXExtensao::InstalledVersion() const
{
    QFile f(m_folder + QStringLiteral("manifest.json"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("ERROR");
    const QString v = keyOf(f.readAll(), "version");
    return v.isEmpty() ? QStringLiteral("ERROR") : v;
}

QString TVTXExtensao::ServerVersion() const
{
    const QString v = lerServidor("version");
    return v.isEmpty() ? QStringLiteral("ERROR") : v;
}

int TVTXExtensao::State() const
{
    if (!QFile::exists(m_folder + QStringLiteral("manifest.json")))
        return 0;
    return InstalledVersion() == ServerVersion() ? 2 : 1;
}

TStatusDownload TVTXExtensao::Install() const
{
    TStatusDownload status;
    QtHttpFetcher http(10000, 30000, qint64(1) << 20);
    const HttpReply reply = http.get(m_base + QStringLiteral("/extensao/update.json"));
    const QString url = reply.transferred && reply.status == 200 ? keyOf(reply.body, "url") : QString();
    if (url.isEmpty()) {
        status.erro = QStringLiteral("Não foi possível obter a URL do servidor");
        return status;
    }
    const QString zip = m_folder + QStringLiteral("extensao.zip");
    const DownloadResult got = SafeDownload::baixar(enderecoSeguro(url), zip, keyOf(reply.body, "sha256"));
    if (!got.ok) {
        status.erro = QStringLiteral("Erro ao fazer download da extensão");
        return status;
    }
    const ZipResult unpacked = SafeZip::extrair(zip, m_folder);
    // The package is deleted whether or not unpacking worked.
    QFile::remove(zip);
    if (!unpacked.ok) {
        status.erro = QStringLiteral("Erro ao descompactar a extensão");
        return status;
    }
    status.sucesso = true;
    return status;
}

} // namespace vtx
