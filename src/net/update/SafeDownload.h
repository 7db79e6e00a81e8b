#pragma once
// Downloads that are kept only when they are whole and their SHA-256 is the one announced: the bytes
// go to a temporary file beside the target, which replaces the target only after the check. A
// failed or refused download leaves the target as it was.

#include <QString>

#include <functional>

namespace vtx {

struct DownloadResult {
    bool ok = false;
    QString erro; // why not, in Portuguese
};

class SafeDownload {
public:
    static constexpr qint64 kDefaultMaxBytes = qint64(64) << 20;

    // Blocks the calling thread (a local event loop; a QCoreApplication must exist). An empty
    // `sha256Hex` refuses the download: nothing unchecked is kept.
    static DownloadResult baixar(const QString& url, const QString& target, const QString& sha256Hex,
        int stallTimeoutMs = 15000, qint64 maxBytes = kDefaultMaxBytes);

    // The SHA-256 of a file in lower-case hex; empty when it cannot be read.
    static QString sha256(const QString& file);
};

} // namespace vtx
