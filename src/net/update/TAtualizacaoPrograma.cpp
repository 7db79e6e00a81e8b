#include "net/update/TAtualizacaoPrograma.h"

#include "core/settings/TVTXINI.h"

#include <QCryptographicHash>
#include <QFile>
#include <QXmlStreamReader>

namespace vtx {

QString TAtualizacaoPrograma::baseUrl(const TVTXINI& ini)
{
    const std::string url = ini.ReadString("config", kUrlKey, kDefaultUrl);
    return QString::fromStdString(url.empty() ? std::string(kDefaultUrl) : url);
}

InfoAtualizacao TAtualizacaoPrograma::ler(const QByteArray& xml)
{
    InfoAtualizacao info;
    QXmlStreamReader r(xml);
    if (!r.readNextStartElement())
        return info; // not a document
    // The children of the document element; "info_update" holds the values.
    bool inInfo = false;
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
    return info;
}

InfoAtualizacao TAtualizacaoPrograma::buscar(HttpFetcher& http, const QString& base)
{
    QString url = base;
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    const HttpReply reply = http.get(url + QStringLiteral("/vtx/update"));
    if (!reply.transferred || reply.status != 200)
        return {};
    return ler(reply.body);
}

int TAtualizacaoPrograma::codigoMaisNovo(HttpFetcher& http, const QString& base)
{
    const InfoAtualizacao info = buscar(http, base);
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
