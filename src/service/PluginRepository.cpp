/*
 * Answers the plugin-repository and extension routes from files in one configured folder. list and
 * detail check the form token, read the folder's repositorio.json on every call, keep only entries
 * whose file name passes plainName and whose file exists, and write XML through writeInfo.
 * download serves a file by name, and extensionUpdate describes the extension package. facts
 * supplies each file's size and SHA-256; it caches them by name under a mutex and recomputes them
 * when the size or modification time changes. Failures come back as Reply values with a status and
 * a short body.
 */
#include "service/PluginRepository.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace vtx {

namespace {

bool plainName(const QString& name)
{
    // A name must start with a letter or digit and continue with letters, digits, dots,
    // underscores or hyphens. With no slash allowed, names stay inside the folder.
    // "plugin-1.2.pvt" passes; "a..b" and ".hidden" do not.
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    return re.match(name).hasMatch() && !name.contains(QStringLiteral(".."));
}

QString text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // JSON numbers become text with up to 15 significant digits: 42 gives "42" and 1.5 gives
    // "1.5". A missing key or a non-string value gives an empty string.
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

PluginRepository::Reply xmlError(int status, const char* message)
{
    PluginRepository::Reply r;
    r.status = status;
    // The message is inserted without XML escaping; every caller passes a fixed literal.
    r.body = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><erro><status>") + std::to_string(status)
        + "</status><mensagem>" + message + "</mensagem></erro>";
    return r;
}

QString sizeText(long long bytes)
{
    // Rounds up to whole kilobytes: 0 bytes gives "0 KB", 1 and 1024 give "1 KB", and 1025 gives
    // "2 KB".
    return QStringLiteral("%1 KB").arg((bytes + 1023) / 1024);
}

} // namespace

std::map<std::string, std::string> PluginRepository::parseForm(std::string_view body)
{
    const auto decode = [](std::string_view in) {
        QByteArray bytes(in.data(), qsizetype(in.size()));
        // '+' becomes a space before percent decoding, so an encoded "%2B" still decodes to a plus
        // sign.
        bytes.replace('+', ' ');
        return QByteArray::fromPercentEncoding(bytes).toStdString();
    };
    std::map<std::string, std::string> out;
    // For "a=1&b&&c=2" this yields a="1" and b="" and c="2", and the empty piece is skipped.
    // emplace keeps the first value of a repeated key.
    while (!body.empty()) {
        const auto amp = body.find('&');
        const std::string_view pair = body.substr(0, amp);
        const auto eq = pair.find('=');
        if (!pair.empty())
            out.emplace(decode(pair.substr(0, eq)), eq == std::string_view::npos ? std::string() : decode(pair.substr(eq + 1)));
        if (amp == std::string_view::npos)
            break;
        body.remove_prefix(amp + 1);
    }
    return out;
}

PluginRepository::PluginRepository(Options options)
    : m_options(std::move(options))
{
}

bool PluginRepository::handles(std::string_view path)
{
    // rfind at position 0 is a prefix test.
    return path.rfind("/vtx/plugin/", 0) == 0 || path.rfind("/extensao/", 0) == 0;
}

bool PluginRepository::facts(const std::string& name, FileFacts& out)
{
    const QFileInfo info(QDir(QString::fromStdString(m_options.folder)).filePath(QString::fromStdString(name)));
    if (!info.isFile())
        return false;
    const long long mtime = info.lastModified().toMSecsSinceEpoch();
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_cache.find(name);
        // A cached entry is used only while both size and modification time still match; a change
        // to either recomputes the hash.
        if (it != m_cache.end() && it->second.size == info.size() && it->second.mtime == mtime) {
            out = it->second;
            return true;
        }
    }
    // Hashing happens outside the lock, so requests for other files do not wait on this read. Two
    // requests for the same changed file may both hash it, and the last one stored wins.
    QFile f(info.filePath());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read error is treated like a missing file.
    if (!hash.addData(&f))
        return false;
    out.size = info.size();
    out.mtime = mtime;
    out.sha256 = hash.result().toHex().toStdString();
    std::lock_guard lock(m_mutex);
    m_cache[name] = out;
    return true;
}

namespace {

QJsonArray entries(const std::string& folder, bool& ok)
{
    QFile f(QDir(QString::fromStdString(folder)).filePath(QStringLiteral("repositorio.json")));
    // ok ends false when the file cannot be opened, its JSON is invalid or its top level is not an
    // object. A missing or non-array "plugins" gives an empty array with ok true.
    ok = f.open(QIODevice::ReadOnly);
    if (!ok)
        return {};
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
    ok = error.error == QJsonParseError::NoError && doc.isObject();
    return doc.object().value(QStringLiteral("plugins")).toArray();
}

void writeInfo(QXmlStreamWriter& w, const QJsonObject& e, const PluginRepository::FileFacts& facts, const QString& base)
{
    w.writeStartElement(QStringLiteral("info"));
    // Writes one <info> element with its fields in fixed order. Empty license_id, price and
    // build_compiled are sent as "1", "0" and "0". The download link is built from base and the
    // entry's file name.
    for (const char* key : { "guid", "name", "description", "date", "version", "version_id" })
        w.writeTextElement(QLatin1String(key), text(e, key));
    w.writeTextElement(QStringLiteral("link_download"), base + QStringLiteral("/vtx/plugin/download/") + text(e, "file"));
    w.writeTextElement(QStringLiteral("link_help"), text(e, "link_help"));
    w.writeTextElement(QStringLiteral("url_icon"), text(e, "url_icon"));
    w.writeTextElement(QStringLiteral("size"), sizeText(facts.size));
    const QString license = text(e, "license_id");
    w.writeTextElement(QStringLiteral("license_id"), license.isEmpty() ? QStringLiteral("1") : license);
    w.writeTextElement(QStringLiteral("price"), text(e, "price").isEmpty() ? QStringLiteral("0") : text(e, "price"));
    w.writeTextElement(QStringLiteral("build_compiled"), text(e, "build_compiled").isEmpty() ? QStringLiteral("0") : text(e, "build_compiled"));
    w.writeTextElement(QStringLiteral("compatible_versions"), text(e, "compatible_versions"));
    w.writeTextElement(QStringLiteral("tags"), text(e, "tags"));
    w.writeTextElement(QStringLiteral("sha256"), QString::fromStdString(facts.sha256));
    w.writeEndElement();
}

} // namespace

PluginRepository::Reply PluginRepository::list(const std::map<std::string, std::string>& form, const std::string& base)
{
    const auto token = form.find("token");
    // A missing token field is refused the same way as a wrong one.
    if (token == form.end() || token->second != m_options.token)
        return xmlError(401, "Token inválido");
    bool ok = false;
    // The list is reread on every request, so edits to repositorio.json take effect without a
    // restart.
    const QJsonArray all = entries(m_options.folder, ok);
    if (!ok)
        return xmlError(503, "Repositório indisponível");
    QByteArray body;
    QXmlStreamWriter w(&body);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("plugins"));
    // Entries whose file is missing or not a plain name of the folder are left out, and the count says so.
    QList<QPair<QJsonObject, FileFacts>> shown;
    for (const QJsonValue& v : all) {
        const QJsonObject e = v.toObject();
        FileFacts f;
        // An entry also needs a non-empty guid to be listed.
        if (plainName(text(e, "file")) && !text(e, "guid").isEmpty() && facts(text(e, "file").toStdString(), f))
            shown.append({ e, f });
    }
    // The count is written after filtering, so it equals the number of info elements that follow.
    w.writeStartElement(QStringLiteral("count"));
    w.writeTextElement(QStringLiteral("items"), QString::number(shown.size()));
    w.writeEndElement();
    for (const auto& [e, f] : shown)
        writeInfo(w, e, f, QString::fromStdString(base));
    w.writeEndElement();
    w.writeEndDocument();
    Reply r;
    r.body = body.toStdString();
    return r;
}

PluginRepository::Reply PluginRepository::detail(const std::map<std::string, std::string>& form, const std::string& base)
{
    const auto token = form.find("token");
    if (token == form.end() || token->second != m_options.token)
        return xmlError(401, "Token inválido");
    const auto guid = form.find("guid");
    bool ok = false;
    const QJsonArray all = entries(m_options.folder, ok);
    if (!ok)
        return xmlError(503, "Repositório indisponível");
    for (const QJsonValue& v : all) {
        const QJsonObject e = v.toObject();
        FileFacts f;
        // Without a guid field, every entry is skipped and the reply is 404.
        if (guid == form.end() || text(e, "guid").toStdString() != guid->second)
            continue;
        // The first entry with the matching guid decides the reply: if its file fails, the answer
        // is 404 without looking at later entries with the same guid.
        if (!plainName(text(e, "file")) || !facts(text(e, "file").toStdString(), f))
            break;
        QByteArray body;
        QXmlStreamWriter w(&body);
        w.writeStartDocument();
        w.writeStartElement(QStringLiteral("plugin"));
        writeInfo(w, e, f, QString::fromStdString(base));
        w.writeEndElement();
        w.writeEndDocument();
        Reply r;
        r.body = body.toStdString();
        return r;
    }
    return xmlError(404, "Plugin não encontrado");
}

PluginRepository::Reply PluginRepository::download(std::string_view path)
{
    QString folder = QString::fromStdString(m_options.folder);
    QString name;
    if (path.rfind("/vtx/plugin/download/", 0) == 0) {
        // 21 and 10 are the lengths of the two route prefixes. Only .pvt names are served from the
        // folder itself and only .zip names from its extensao subfolder; any other name is cleared
        // and answered 404.
        name = QString::fromUtf8(path.substr(21).data(), qsizetype(path.size() - 21));
        if (!name.endsWith(QStringLiteral(".pvt")))
            name.clear();
    } else if (path.rfind("/extensao/", 0) == 0) {
        name = QString::fromUtf8(path.substr(10).data(), qsizetype(path.size() - 10));
        folder = QDir(folder).filePath(QStringLiteral("extensao"));
        if (!name.endsWith(QStringLiteral(".zip")))
            name.clear();
    }
    Reply r;
    r.contentType = "text/plain; charset=utf-8";
    // plainName rejects any slash in the part after the prefix, so a request cannot reach outside
    // the chosen folder.
    if (name.isEmpty() || !plainName(name)) {
        r.status = 404;
        r.body = "Arquivo não encontrado";
        return r;
    }
    QFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) {
        r.status = 404;
        r.body = "Arquivo não encontrado";
        return r;
    }
    r.contentType = "application/octet-stream";
    // The whole file is read into memory for the reply body.
    r.body = f.readAll().toStdString();
    return r;
}

PluginRepository::Reply PluginRepository::extensionUpdate(const std::string& base)
{
    Reply r;
    r.contentType = "application/json; charset=utf-8";
    QFile f(QDir(QString::fromStdString(m_options.folder)).filePath(QStringLiteral("extensao/extensao.json")));
    QJsonObject e;
    // An unreadable or invalid extensao.json leaves e empty, so file is empty and the reply is
    // 404.
    if (f.open(QIODevice::ReadOnly))
        e = QJsonDocument::fromJson(f.readAll()).object();
    const QString file = text(e, "file");
    FileFacts facts;
    // These are the same name rules download applies under /extensao/, so the URL returned is one
    // that download will serve.
    if (!plainName(file) || !file.endsWith(QStringLiteral(".zip"))
        || !this->facts("extensao/" + file.toStdString(), facts)) {
        r.status = 404;
        r.body = R"({"erro":"Extensão não encontrada","status":404})";
        return r;
    }
    QJsonObject answer;
    answer.insert(QStringLiteral("url"), QString::fromStdString(base) + QStringLiteral("/extensao/") + file);
    answer.insert(QStringLiteral("version"), text(e, "version"));
    answer.insert(QStringLiteral("sha256"), QString::fromStdString(facts.sha256));
    r.body = QJsonDocument(answer).toJson(QJsonDocument::Compact).toStdString();
    return r;
}

} // namespace vtx
