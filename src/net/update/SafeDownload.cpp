/*
 * Fetches a URL into a QSaveFile while hashing each chunk as it arrives. The file is committed
 * only when the transfer ended with status 200, stayed under the size limit, wrote every byte and
 * matched the expected SHA-256; any other outcome cancels the temporary file. The sha256 helper
 * hashes a file already on disk.
 */
#include "net/update/SafeDownload.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>

#include <memory>

namespace vtx {

QString SafeDownload::sha256(const QString& file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData reads the device to its end; a read error gives an empty result, which never equals
    // a 64-digit checksum.
    if (!hash.addData(&in))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

DownloadResult SafeDownload::baixar(
    const QString& url, const QString& target, const QString& sha256Hex, int stallTimeoutMs, qint64 maxBytes)
{
    DownloadResult result;
    // toHex yields lower-case digits, so the expected value is trimmed and lowered to compare.
    // Anything but 64 hex characters (32 bytes) refuses before any network traffic.
    const QString expected = sha256Hex.trimmed().toLower();
    if (expected.size() != 64) {
        result.erro = QStringLiteral("o servidor não informou a soma de verificação (SHA-256) do arquivo");
        return result;
    }
    const QUrl address(url);
    if (!address.isValid()
        || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))) {
        result.erro = QStringLiteral("endereço de download inválido");
        return result;
    }
    QDir().mkpath(QFileInfo(target).absolutePath());
    // Bytes go to a temporary file beside the target; cancelWriting or commit below decides
    // whether the target changes.
    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        result.erro = QStringLiteral("não foi possível gravar o arquivo %1").arg(QDir::toNativeSeparators(target));
        return result;
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 received = 0;
    bool tooBig = false;
    bool writeFailed = false;

    QNetworkAccessManager manager;
    QNetworkRequest request(address);
    // Aborts when no bytes move for stallTimeoutMs, not after a total duration.
    request.setTransferTimeout(stallTimeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    // Runs on each readyRead. The running count is checked before hashing, so the chunk that
    // crosses the limit is neither hashed nor written: with maxBytes 100, 90 received and a
    // 20-byte chunk, 110 > 100 aborts.
    const auto take = [&] {
        const QByteArray chunk = reply->readAll();
        received += chunk.size();
        if (received > maxBytes) {
            tooBig = true;
            reply->abort();
            return;
        }
        hash.addData(chunk);
        if (out.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), take);
    if (!reply->isFinished()) {
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Takes bytes that arrived after the last readyRead; skipped after an abort, which already
    // decided the outcome.
    if (!tooBig && !writeFailed && reply->isOpen())
        take();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Size and write failures are tested first because abort also sets a network error, which
    // would otherwise report them as an interruption.
    if (tooBig) {
        result.erro = QStringLiteral("o arquivo passa do tamanho aceito");
    } else if (writeFailed) {
        result.erro = QStringLiteral("não foi possível gravar o arquivo %1").arg(QDir::toNativeSeparators(target));
    } else if (reply->error() != QNetworkReply::NoError || status != 200) {
        result.erro = QStringLiteral("o download foi interrompido");
    } else if (QString::fromLatin1(hash.result().toHex()) != expected) {
        result.erro = QStringLiteral("o arquivo recebido não confere com a soma de verificação (SHA-256) informada");
    }
    if (!result.erro.isEmpty()) {
        out.cancelWriting();
        return result;
    }
    if (!out.commit()) {
        result.erro = QStringLiteral("não foi possível gravar o arquivo %1").arg(QDir::toNativeSeparators(target));
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace vtx
