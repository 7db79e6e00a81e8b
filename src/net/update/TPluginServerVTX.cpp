/*
 * Talks to the plugin service. post sends a url-encoded form, blocks in a local event loop and
 * returns the body of a 200 answer; readAnswer parses that XML into plugin records through
 * readInfo. List and Detail pair each request path with the matching parser, and every failure,
 * from transport to a bad value, throws PluginServerError. The static readers take settings from
 * the [config] section, and nomeArquivo turns a download link into a plain file name.
 */
#include "net/update/TPluginServerVTX.h"

#include "core/settings/TVTXINI.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>
#include <QXmlStreamReader>

#include <memory>

namespace vtx {

namespace {

QString readSetting(const TVTXINI& ini, const char* key, const char* fallback)
{
    // A key that is present but empty also yields the fallback.
    const std::string v = ini.ReadString("config", key, fallback);
    return QString::fromStdString(v.empty() ? std::string(fallback) : v);
}

// Reads the children of one "info" element (the reader stands on its start).
TInfoPluginServer readInfo(QXmlStreamReader& r)
{
    TInfoPluginServer info;
    QString license;
    QString price;
    // Loops over the children of info until its end element. readElementText with
    // SkipChildElements takes each child's text and leaves the reader at that child's end.
    while (r.readNextStartElement()) {
        const QString name = r.name().toString();
        const QString text = r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        bool ok = true;
        if (name == QLatin1String("guid"))
            info.guid = text;
        else if (name == QLatin1String("name"))
            info.name = text;
        else if (name == QLatin1String("description"))
            info.description = text;
        else if (name == QLatin1String("date")) {
            // M and d accept one or two digits; an empty or invalid date throws.
            info.date = QDate::fromString(text, QStringLiteral("yyyy-M-d"));
            ok = info.date.isValid();
        } else if (name == QLatin1String("version"))
            info.version = text;
        else if (name == QLatin1String("version_id"))
            info.versionId = text.toInt(&ok);
        else if (name == QLatin1String("link_download"))
            info.linkDownload = text;
        else if (name == QLatin1String("link_help"))
            info.linkHelp = text;
        else if (name == QLatin1String("url_icon"))
            info.urlIcon = text;
        else if (name == QLatin1String("size"))
            info.size = text;
        else if (name == QLatin1String("license_id"))
            license = text;
        else if (name == QLatin1String("price"))
            price = text;
        else if (name == QLatin1String("build_compiled"))
            info.build = text.isEmpty() ? 0 : text.toInt(&ok);
        else if (name == QLatin1String("compatible_versions"))
            info.compatibleVersions = text;
        else if (name == QLatin1String("tags"))
            info.tags = text;
        else if (name == QLatin1String("sha256"))
            info.sha256 = text.toLower();
        if (!ok)
            throw PluginServerError("valor inválido em " + name.toStdString());
    }
    // Only license '1' is free. Any other value, including none, is commercial and needs a price
    // that parses: with neither tag present, this throws 'preço inválido'.
    info.comercial = license == QLatin1String("1") ? 0 : 1;
    if (info.comercial) {
        bool ok = false;
        info.price = price.toDouble(&ok);
        if (!ok)
            throw PluginServerError("preço inválido");
    }
    if (info.guid.isEmpty())
        throw PluginServerError("plugin sem guid");
    return info;
}

TListInfoPluginServer readAnswer(const QByteArray& xml, bool list)
{
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement())
        throw PluginServerError("resposta vazia");
    TListInfoPluginServer out;
    int count = -1;
    // Children of the document element: a count block whose items holds the length, info records,
    // and anything else, which is skipped.
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("count")) {
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("items")) {
                    bool ok = false;
                    count = r.readElementText().trimmed().toInt(&ok);
                    if (!ok || count < 0)
                        throw PluginServerError("contagem inválida");
                } else {
                    r.skipCurrentElement();
                }
            }
        } else if (r.name() == QLatin1String("info")) {
            out.append(readInfo(r));
        } else {
            r.skipCurrentElement();
        }
    }
    // Malformed XML makes readNextStartElement return false without throwing, so the error is
    // checked here after the loops.
    if (r.hasError())
        throw PluginServerError("XML inválido: " + r.errorString().toStdString());
    if (list && count < 0)
        throw PluginServerError("resposta sem contagem");
    // The count names the length; entries it does not cover are not shown.
    if (list && out.size() > count)
        out.resize(count);
    return out;
}

} // namespace

QString TPluginServerVTX::baseUrl(const TVTXINI& ini)
{
    return enderecoSeguro(readSetting(ini, "servidor_plugins", kDefaultBase));
}

QString TPluginServerVTX::token(const TVTXINI& ini)
{
    return readSetting(ini, "token_plugins", kDefaultToken);
}

QString TPluginServerVTX::siteUrl(const TVTXINI& ini)
{
    // Unlike the service address, the site address is not switched to https.
    QString s = readSetting(ini, "site_vantrix", kDefaultSite);
    while (s.endsWith(QLatin1Char('/')))
        s.chop(1);
    return s;
}

TPluginServerVTX::TPluginServerVTX(QString baseUrl, QString token, int timeoutMs)
    : m_base(enderecoSeguro(baseUrl))
    , m_token(std::move(token))
    , m_timeoutMs(timeoutMs)
{
}

QByteArray TPluginServerVTX::post(const QString& path, const QList<QPair<QString, QString>>& fields) const
{
    // The base comes from settings, so its scheme and form are checked before any request.
    const QUrl url(m_base + path);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw PluginServerError("endereço inválido");
    QByteArray form;
    for (const auto& [k, v] : fields) {
        if (!form.isEmpty())
            form += '&';
        // Keys and values are percent-encoded and joined with '&': token 'a b' becomes
        // 'token=a%20b'.
        form += QUrl::toPercentEncoding(k) + '=' + QUrl::toPercentEncoding(v);
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.post(request, form));
    // Answers are capped at 8 MiB. The abort raises a network error, which is reported as a
    // communication failure below.
    constexpr qint64 kMax = qint64(8) << 20;
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), [&](qint64 got, qint64) {
            if (got > kMax)
                reply->abort();
        });
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status != 200)
        throw PluginServerError("falha na comunicação com o servidor de plugins");
    return reply->readAll();
}

TListInfoPluginServer TPluginServerVTX::lerLista(const QByteArray& xml)
{
    return readAnswer(xml, true);
}

TInfoPluginServer TPluginServerVTX::lerDetalhe(const QByteArray& xml)
{
    // count is optional here; only the first info record is returned.
    const TListInfoPluginServer one = readAnswer(xml, false);
    if (one.isEmpty())
        throw PluginServerError("resposta sem info");
    return one.first();
}

TListInfoPluginServer TPluginServerVTX::List() const
{
    return lerLista(post(QStringLiteral("/vtx/plugin/list"), { { QStringLiteral("token"), m_token } }));
}

TInfoPluginServer TPluginServerVTX::Detail(const QString& guid) const
{
    return lerDetalhe(post(QStringLiteral("/vtx/plugin/detail"),
        { { QStringLiteral("token"), m_token }, { QStringLiteral("guid"), guid } }));
}

QString TPluginServerVTX::nomeArquivo(const QString& link)
{
    // Only the last part of the path counts, so a query or fragment is ignored. The name must
    // start with a letter or digit and use only letters, digits, '.', '_', ' ' or '-', with no
    // '..': 'plugin-1.2.zip' passes, while '.hidden' and 'a..zip' give an empty name.
    const QString path = QUrl(link).path();
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._ -]*$"));
    if (!plain.match(name).hasMatch() || name.contains(QStringLiteral("..")))
        return {};
    return name;
}

} // namespace vtx
