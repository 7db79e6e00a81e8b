#pragma once
// HttpFetcher over QNetworkAccessManager. Each request runs a local event loop, so the object must
// be used by the thread that created it, and a QCoreApplication must exist.

#include "net/results/HttpFetcher.h"

#include <memory>

class QNetworkAccessManager;

namespace vtx {

class QtHttpFetcher : public HttpFetcher {
public:
    // A request fails when no byte moves for `stallTimeoutMs`.
    explicit QtHttpFetcher(int stallTimeoutMs = 15000);
    ~QtHttpFetcher() override;

    HttpReply get(const QString& url) override;

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
    int m_timeoutMs;
};

} // namespace vtx
