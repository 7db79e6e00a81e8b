#pragma once
// Plain GET requests, blocking the calling thread until the answer is complete or has failed. The
// update logic sees only this interface, so it runs the same in the dialog's worker thread, in the
// command-line program and under tests.

#include <QByteArray>
#include <QString>

namespace vtx {

struct HttpReply {
    bool transferred = false; // an HTTP answer arrived (whatever its status)
    int status = 0;
    QByteArray body;
    QString error; // why nothing usable arrived
};

class HttpFetcher {
public:
    virtual ~HttpFetcher() = default;
    virtual HttpReply get(const QString& url) = 0;
};

} // namespace vtx
