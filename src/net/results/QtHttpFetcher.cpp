#include "net/results/QtHttpFetcher.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace vtx {

QtHttpFetcher::QtHttpFetcher(int stallTimeoutMs)
    : m_manager(std::make_unique<QNetworkAccessManager>())
    , m_timeoutMs(stallTimeoutMs)
{
}

QtHttpFetcher::~QtHttpFetcher() = default;

HttpReply QtHttpFetcher::get(const QString& url)
{
    HttpReply result;
    const QUrl target(url);
    if (!target.isValid()
        || (target.scheme() != QStringLiteral("http") && target.scheme() != QStringLiteral("https"))) {
        result.error = QStringLiteral("endereço inválido");
        return result;
    }
    QNetworkRequest request(target);
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setRawHeader("Accept", "application/json");

    std::unique_ptr<QNetworkReply> reply(m_manager->get(request));
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.transferred = status.isValid();
    result.status = status.toInt();
    if (reply->isOpen())
        result.body = reply->readAll();
    // A server that closes the connection before sending the whole body shows as an error with a
    // status present; such an answer is not usable.
    if (reply->error() != QNetworkReply::NoError && (!result.transferred || result.status < 400)) {
        result.transferred = false;
        result.error = (reply->error() == QNetworkReply::OperationCanceledError
                           || reply->error() == QNetworkReply::TimeoutError)
            ? QStringLiteral("tempo de espera esgotado")
            : reply->errorString();
    }
    return result;
}

} // namespace vtx
