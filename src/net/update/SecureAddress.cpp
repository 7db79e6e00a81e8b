/*
 * Rewrites plain http to https for any non-loopback host and strips trailing slashes. An empty
 * host, as in a relative address, leaves the scheme as it is.
 */
#include "net/update/SecureAddress.h"

#include <QUrl>

namespace vtx {

QString enderecoSeguro(const QString& address)
{
    QUrl url(address);
    const QString host = url.host();
    const bool local = host == QStringLiteral("localhost") || host == QStringLiteral("::1")
        || host.startsWith(QStringLiteral("127."));
    if (url.scheme() == QStringLiteral("http") && !local && !host.isEmpty()) {
        url.setScheme(QStringLiteral("https"));
        if (url.port() == 80)
            url.setPort(-1);
    }
    QString out = url.toString();
    while (out.endsWith(QLatin1Char('/')))
        out.chop(1);
    return out;
}

} // namespace vtx
