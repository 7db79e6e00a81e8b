/*
 * Reads the whole archive into memory, finds the end record and walks the central directory. It
 * refuses the archive on a name nomeSeguro rejects, a Unix symlink, encryption, an unknown method,
 * a 32-bit size sentinel or a total past maxTotal. A second pass maps each entry under the root,
 * refuses symlinked ancestors, decodes its data from the local header and checks its CRC, keeping
 * every result in memory. Only then are folders created and files written, each through a
 * QSaveFile.
 */
#include "net/update/SafeZip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <zlib.h>

namespace vtx {

namespace {

// One central-directory record; madeBy's high byte names the host system, and for Unix (3) the
// high 16 bits of externalAttributes hold the file mode.
struct Entry {
    QString name;
    quint16 flags = 0;
    quint16 method = 0;
    quint32 crc = 0;
    quint32 packed = 0;
    quint32 size = 0;
    quint32 localOffset = 0;
    quint32 externalAttributes = 0;
    quint16 madeBy = 0;
};

// Little-endian: bytes 0x34, 0x12 give 0x1234.
quint16 u16(const QByteArray& b, qsizetype at)
{
    return quint16(uchar(b[at])) | quint16(uchar(b[at + 1])) << 8;
}

quint32 u32(const QByteArray& b, qsizetype at)
{
    return quint32(u16(b, at)) | quint32(u16(b, at + 2)) << 16;
}

// Raw deflate (negative window bits, no zlib header) into a buffer of exactly the declared size in
// one Z_FINISH call. It succeeds only when the stream ends after exactly that many bytes, so data
// that would inflate further fails instead of growing the buffer.
bool inflateRaw(const QByteArray& in, quint32 expected, QByteArray& out)
{
    out.resize(qsizetype(expected));
    z_stream z {};
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.constData()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(expected);
    const int rc = inflate(&z, Z_FINISH);
    const bool ok = rc == Z_STREAM_END && z.total_out == expected;
    inflateEnd(&z);
    return ok;
}

ZipResult fail(const QString& why)
{
    ZipResult r;
    r.erro = why;
    return r;
}

} // namespace

// Backslashes become '/' so Windows separators are checked too; ':' catches drive letters. Only a
// whole '..' part is refused: 'a/../b' fails while 'a..b' passes.
bool SafeZip::nomeSeguro(const QString& raw)
{
    QString name = raw;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char(':')))
        return false;
    for (const QChar c : name)
        if (c.unicode() < 32)
            return false;
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        if (part == QLatin1String(".."))
            return false;
    return true;
}

ZipResult SafeZip::extrair(const QString& zipFile, const QString& folder, qint64 maxTotal)
{
    QFile in(zipFile);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("não foi possível abrir o arquivo compactado"));
    // Size is checked before readAll, since the whole archive is held in memory.
    if (in.size() > maxTotal)
        return fail(QStringLiteral("o arquivo compactado é grande demais"));
    const QByteArray zip = in.readAll();
    const QString damaged = QStringLiteral("o arquivo compactado está danificado");

    // The end record lies within the last 64 KiB + 22 bytes.
    qsizetype end = -1;
    // Scans backwards from the last place a 22-byte record fits, past a comment of up to 65535
    // bytes. A 1000-byte file is tried first at 978; a file under 22 bytes skips the loop and
    // counts as damaged.
    for (qsizetype at = zip.size() - 22; at >= 0 && at >= zip.size() - 22 - 65535; --at)
        if (u32(zip, at) == 0x06054b50) {
            end = at;
            break;
        }
    if (end < 0)
        return fail(damaged);
    const quint16 count = u16(zip, end + 10);
    const quint32 dirSize = u32(zip, end + 12);
    const quint32 dirOffset = u32(zip, end + 16);
    // The directory must end before the end record; the sum is taken in qint64 so two large 32-bit
    // values cannot wrap.
    if (qint64(dirOffset) + dirSize > end)
        return fail(damaged);

    QList<Entry> entries;
    qint64 total = 0;
    qsizetype at = qsizetype(dirOffset);
    for (int i = 0; i < count; ++i) {
        if (at + 46 > end || u32(zip, at) != 0x02014b50)
            return fail(damaged);
        Entry e;
        e.madeBy = u16(zip, at + 4);
        e.flags = u16(zip, at + 8);
        e.method = u16(zip, at + 10);
        e.crc = u32(zip, at + 16);
        e.packed = u32(zip, at + 20);
        e.size = u32(zip, at + 24);
        const quint16 nameLen = u16(zip, at + 28);
        const quint16 extraLen = u16(zip, at + 30);
        const quint16 commentLen = u16(zip, at + 32);
        e.externalAttributes = u32(zip, at + 38);
        e.localOffset = u32(zip, at + 42);
        if (at + 46 + nameLen > end)
            return fail(damaged);
        e.name = QString::fromUtf8(zip.mid(at + 46, nameLen));
        at += 46 + nameLen + extraLen + commentLen;

        if (!nomeSeguro(e.name))
            return fail(QStringLiteral("o arquivo compactado tem um caminho que sai da pasta de destino (%1)").arg(e.name));
        // File-type bits 0170000 equal to 0120000 mark a symlink.
        const quint32 unixMode = e.externalAttributes >> 16;
        if ((e.madeBy >> 8) == 3 && (unixMode & 0170000) == 0120000)
            return fail(QStringLiteral("o arquivo compactado contém um atalho (%1)").arg(e.name));
        if (e.flags & 1)
            return fail(QStringLiteral("o arquivo compactado está protegido por senha"));
        if (e.method != 0 && e.method != 8)
            return fail(QStringLiteral("o arquivo compactado usa um método de compressão desconhecido"));
        // 0xFFFFFFFF means the real size is in a zip64 extra field, which is not read here.
        if (e.packed == 0xFFFFFFFFu || e.size == 0xFFFFFFFFu)
            return fail(QStringLiteral("o arquivo compactado é grande demais"));
        // Declared uncompressed sizes are summed before anything is inflated; inflateRaw then
        // holds each entry to its declared size.
        total += e.size;
        if (total > maxTotal)
            return fail(QStringLiteral("o conteúdo do arquivo compactado é grande demais"));
        entries.append(e);
    }

    // Every name was checked before the first byte is written.
    const QString root = QDir(folder).absolutePath();
    if (!QDir().mkpath(root))
        return fail(QStringLiteral("não foi possível criar a pasta %1").arg(QDir::toNativeSeparators(root)));
    // Every entry is decoded and checked before the first file is written: a damaged archive leaves
    // the folder as it was.
    QList<QPair<QString, QByteArray>> files;
    QStringList folders;
    for (const Entry& e : entries) {
        QString name = e.name;
        name.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // cleanPath resolves the joined path. Requiring the root plus '/' as prefix also refuses a
        // name such as './' that resolves to the root itself.
        const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
        if (!path.startsWith(root + QLatin1Char('/')))
            return fail(QStringLiteral("o arquivo compactado tem um caminho que sai da pasta de destino (%1)").arg(e.name));
        // A link already inside the folder must not carry a file elsewhere.
        for (QString p = QFileInfo(path).absolutePath(); p.size() > root.size(); p = QFileInfo(p).absolutePath())
            if (QFileInfo(p).isSymLink())
                return fail(QStringLiteral("a pasta de destino contém um atalho (%1)").arg(p));
        if (QFileInfo(path).isSymLink())
            return fail(QStringLiteral("a pasta de destino contém um atalho (%1)").arg(path));
        if (name.endsWith(QLatin1Char('/'))) {
            folders << path;
            continue;
        }
        const qsizetype local = qsizetype(e.localOffset);
        // Data begins after the 30-byte local header and its own name and extra lengths (offsets
        // 26 and 28), which may differ from the central record's.
        if (local + 30 > zip.size() || u32(zip, local) != 0x04034b50)
            return fail(damaged);
        const qsizetype data = local + 30 + u16(zip, local + 26) + u16(zip, local + 28);
        if (data + qsizetype(e.packed) > zip.size())
            return fail(damaged);
        const QByteArray packed = zip.mid(data, qsizetype(e.packed));
        QByteArray bytes;
        if (e.method == 0) {
            if (e.packed != e.size)
                return fail(damaged);
            bytes = packed;
        } else if (!inflateRaw(packed, e.size, bytes)) {
            return fail(damaged);
        }
        // zlib's crc32 seeded with 0 gives the CRC that zip records store.
        if (crc32(0L, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())) != e.crc)
            return fail(damaged);
        files.append({ path, bytes });
    }
    ZipResult result;
    for (const QString& f : folders)
        QDir().mkpath(f);
    for (const auto& [path, bytes] : files) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
            return fail(QStringLiteral("não foi possível gravar o arquivo %1").arg(QDir::toNativeSeparators(path)));
        // Reported relative: the root and its '/' are cut off.
        result.arquivos << path.mid(root.size() + 1);
    }
    result.ok = true;
    return result;
}

} // namespace vtx
