#pragma once
// Unpacks a zip file (stored and deflated entries) into a folder. An entry whose name would leave
// the folder (an absolute path, a drive letter, ".." or a link) refuses the whole archive before
// anything is written; so do encrypted entries, unknown methods, sizes past a limit and entries
// whose CRC does not match.

#include <QString>
#include <QStringList>

namespace vtx {

struct ZipResult {
    bool ok = false;
    QString erro;
    QStringList arquivos; // the files written, relative to the folder
};

class SafeZip {
public:
    static constexpr qint64 kMaxTotal = qint64(256) << 20;

    static ZipResult extrair(const QString& zipFile, const QString& folder, qint64 maxTotal = kMaxTotal);
    // True when the entry name stays inside the folder it is unpacked into.
    static bool nomeSeguro(const QString& name);
};

} // namespace vtx
