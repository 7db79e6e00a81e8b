#pragma once
// HttpFetcher over QNetworkAccessManager. Each request runs a local event loop, so the object must
// be used by the thread that created it, and a QCoreApplication must exist.

#include "net/results/HttpFetcher.h"

#include <QtGlobal>
#include <memory>

class QNetworkAccessManager;

namespace vtx {

class QtHttpFetcher : public HttpFetcher {
public:
    // The longest answer accepted: a contest list of the service's widest range is a few
    // megabytes, so a bigger answer is broken or hostile and is dropped as it arrives.
    static constexpr qint64 kDefaultMaxBytes = qint64(32) << 20;
    // However the bytes trickle in, one request ends after this long.
    static constexpr int kDefaultDeadlineMs = 120000;

    // A request fails when no byte moves for `stallTimeoutMs`, when it has lasted `deadlineMs`
    // (at least the stall time) or when its answer passes `maxBytes`.
    explicit QtHttpFetcher(int stallTimeoutMs = 15000, int deadlineMs = kDefaultDeadlineMs,
        qint64 maxBytes = kDefaultMaxBytes);
    ~QtHttpFetcher() override;

    HttpReply get(const QString& url) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    int m_timeoutMs;
    int m_deadlineMs;
    qint64 m_maxBytes;
};

} // namespace vtx
