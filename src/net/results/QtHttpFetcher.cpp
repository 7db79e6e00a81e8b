#include "net/results/QtHttpFetcher.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace vtx {

namespace {

// Qt's error texts are English and technical; the user reads these instead.
QString describe(QNetworkReply::NetworkError e)
{
    switch (e) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("o servidor recusou a conexão (o serviço de resultados está no ar?)");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("o servidor encerrou a conexão antes de terminar a resposta");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("o endereço do servidor não foi encontrado");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("tempo de espera esgotado");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("a conexão segura com o servidor falhou");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("falha na rede");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("falha no proxy da rede");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("o servidor redirecionou o pedido para um endereço não aceito");
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("o servidor respondeu fora do protocolo HTTP");
    default:
        return QStringLiteral("falha na comunicação com o servidor");
    }
}

} // namespace

QtHttpFetcher::QtHttpFetcher(int stallTimeoutMs, int deadlineMs, qint64 maxBytes)
    : m_manager(std::make_unique<QNetworkAccessManager>())
    , m_timeoutMs(stallTimeoutMs)
    , m_deadlineMs(std::max(deadlineMs, stallTimeoutMs))
    , m_maxBytes(maxBytes)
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
    enum class Cut { None, Deadline, TooBig } cut = Cut::None;
    if (!reply->isFinished()) {
        QEventLoop loop;
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, reply.get(), [&] {
            cut = Cut::Deadline;
            reply->abort();
        });
        const auto checkSize = [&](qint64 received, qint64 total) {
            if (cut == Cut::None && (received > m_maxBytes || total > m_maxBytes)) {
                cut = Cut::TooBig;
                reply->abort();
            }
        };
        QObject::connect(reply.get(), &QNetworkReply::downloadProgress, reply.get(), checkSize);
        QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, reply.get(), [&] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid())
                checkSize(0, length.toLongLong());
        });
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        deadline.start(m_deadlineMs);
        if (!reply->isFinished())
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    if (cut != Cut::None) {
        result.error = cut == Cut::TooBig
            ? QStringLiteral("a resposta passa de %1 MiB e foi descartada").arg(m_maxBytes >> 20)
            : QStringLiteral("o servidor não terminou a resposta em %1 segundos").arg(m_deadlineMs / 1000);
        return result;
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
        result.error = describe(reply->error());
    }
    return result;
}

} // namespace vtx
