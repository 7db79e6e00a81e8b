#pragma once
// The on-line plugin repository: "list" and "detail" are HTTP POST requests with the form fields
// "token" (and "guid"), answered with XML. Every entry names the SHA-256 of its file ("sha256"), and
// a download is kept only when its bytes match it.

#include "net/update/SecureAddress.h"
#include <QDate>
#include <QList>
#include <QString>

#include <stdexcept>

namespace vtx {

class TVTXINI;

class PluginServerError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TInfoPluginServer {
    QString guid;
    QString name;
    QString description;
    QDate date;
    QString version;
    int versionId = 0;
    QString linkDownload;
    QString linkHelp;
    QString urlIcon;
    QString size;
    int comercial = 0; // 0 free ("license_id" 1), 1 commercial
    int build = 0;
    QString compatibleVersions;
    double price = 0;
    QString tags;
    QString sha256; // lower-case hex of the download
};
using TListInfoPluginServer = QList<TInfoPluginServer>;

class TPluginServerVTX {
public:
    static constexpr const char* kDefaultToken = "e3d7c1b8-6f04-4c2e-b819-5d2ee07c4b1f";
    static constexpr const char* kDefaultBase = "http://127.0.0.1:8710";
    static constexpr const char* kDefaultSite = "https://www.vantrixstudio.com.br";

    // [config] "servidor_plugins" (a plain "http://" address of another computer becomes
    // "https://"), "token_plugins", "site_vantrix".
    static QString baseUrl(const TVTXINI& ini);
    static QString token(const TVTXINI& ini);
    static QString siteUrl(const TVTXINI& ini);

    TPluginServerVTX(QString baseUrl, QString token, int timeoutMs = 15000);

    // Both throw PluginServerError on any transport or parsing failure.
    TListInfoPluginServer List() const;
    TInfoPluginServer Detail(const QString& guid) const;

    // Answers as the service writes them (also used by the service's tests).
    static TListInfoPluginServer lerLista(const QByteArray& xml);
    static TInfoPluginServer lerDetalhe(const QByteArray& xml);

    // The file name a download is stored under: the link's text after its last "/" (the query
    // dropped); empty when that is no plain file name.
    static QString nomeArquivo(const QString& link);

private:
    QByteArray post(const QString& path, const QList<QPair<QString, QString>>& fields) const;

    QString m_base;
    QString m_token;
    int m_timeoutMs;
};

} // namespace vtx
