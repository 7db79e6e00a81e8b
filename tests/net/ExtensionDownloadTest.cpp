// Downloads kept only with the announced SHA-256, zip files unpacked without leaving their folder,
// the browser extension's installation from the update service, and the plugin repository's
// answers as the client reads them.

// Short file names and expected texts read better as plain literals here.
#undef QT_NO_CAST_FROM_ASCII

#include "net/FakeHttpServer.h"
#include "net/update/SafeDownload.h"
#include "net/update/SafeZip.h"
#include "net/update/TPluginServerVTX.h"
#include "net/update/TVTXExtensao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zlib.h>

using namespace vtx;
using vtxtest::FakeHttpServer;
using vtxtest::FakeResponse;

namespace {

// One entry for zipOf: data is stored as is unless deflate is set, symlink marks the entry as a
// link in the central directory, and badCrc writes a checksum that does not match the data.
struct ZipEntry {
    std::string name;
    std::string data;
    bool deflate = false;
    bool symlink = false;
    bool badCrc = false;
};

// Little-endian, as every zip header field is: 0x1234 appends the byte 0x34, then 0x12.
void put16(std::string& s, unsigned v)
{
    s += char(v & 0xff);
    s += char((v >> 8) & 0xff);
}

void put32(std::string& s, unsigned long v)
{
    put16(s, unsigned(v & 0xffff));
    put16(s, unsigned((v >> 16) & 0xffff));
}

std::string deflateRaw(const std::string& in)
{
    // Negative window bits give raw deflate data with no zlib header or trailer, which is the form
    // zip entries carry.
    z_stream z {};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // compressBound plus 16 bytes leaves room for the whole output, so one Z_FINISH call completes
    // the stream before the string is cut to total_out.
    std::string out(compressBound(uLong(in.size())) + 16, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

// A zip file as archivers write it: local headers, the central directory and its end record.
std::string zipOf(const std::vector<ZipEntry>& entries)
{
    std::string body;
    std::string central;
    for (const ZipEntry& e : entries) {
        const std::string packed = e.deflate ? deflateRaw(e.data) : e.data;
        // The checksum is taken over the unpacked data; for badCrc its low bit is flipped, which
        // makes it wrong while the sizes stay right.
        unsigned long crc = crc32(0L, reinterpret_cast<const Bytef*>(e.data.data()), uInt(e.data.size()));
        if (e.badCrc)
            crc ^= 1;
        const unsigned long offset = body.size();
        // Local header: version 20, no flags, method 8 for deflate or 0 for stored, zero time and
        // date, checksum, packed and unpacked sizes, name length, and no extra field.
        body += "PK\x03\x04";
        put16(body, 20);
        put16(body, 0);
        put16(body, e.deflate ? 8 : 0);
        put32(body, 0);
        put32(body, crc);
        put32(body, packed.size());
        put32(body, e.data.size());
        put16(body, unsigned(e.name.size()));
        put16(body, 0);
        body += e.name + packed;
        central += "PK\x01\x02";
        // Central record with the same fields; for links the made-by version carries the Unix host
        // value 3 in its high byte, and the external attributes hold a link file mode in their
        // upper 16 bits.
        put16(central, e.symlink ? (3u << 8) | 20u : 20u);
        put16(central, 20);
        put16(central, 0);
        put16(central, e.deflate ? 8 : 0);
        put32(central, 0);
        put32(central, crc);
        put32(central, packed.size());
        put32(central, e.data.size());
        put16(central, unsigned(e.name.size()));
        put32(central, 0); // extra and comment lengths
        put32(central, 0); // disk and internal attributes
        put32(central, e.symlink ? 0120777ul << 16 : 0);
        put32(central, offset);
        central += e.name;
    }
    // End record: zero disk numbers, the entry count twice, the central directory's size, and its
    // offset, which is where body ends.
    std::string end = "PK\x05\x06";
    put32(end, 0);
    put16(end, unsigned(entries.size()));
    put16(end, unsigned(entries.size()));
    put32(end, central.size());
    put32(end, body.size());
    put16(end, 0);
    return body + central + end;
}

QString write(const QString& file, const std::string& bytes)
{
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), qint64(bytes.size()));
    return file;
}

std::string readText(const QString& file)
{
    QFile f(file);
    // A missing file reads as a marker text, so a check that expects content fails and shows a
    // visible value instead of an empty string.
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("<ausente>");
}

std::string sha(const std::string& bytes)
{
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace

TEST(SafeZip, UnpacksStoredAndDeflatedEntries)
{
    QTemporaryDir dir;
    // The js/ entry with empty data is a folder, and the 5003-byte entry is deflated, so both
    // storage methods are exercised.
    const QString zip = write(dir.filePath("a.zip"),
        zipOf({ { "manifest.json", R"({"version":"1.2"})" }, { "js/", "" },
            { "js/conteudo.js", std::string(5000, 'x') + "fim", true } }));
    const ZipResult r = SafeZip::extrair(zip, dir.filePath("Extensao"));
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(readText(dir.filePath("Extensao/manifest.json")), R"({"version":"1.2"})");
    EXPECT_EQ(readText(dir.filePath("Extensao/js/conteudo.js")), std::string(5000, 'x') + "fim");
    // arquivos lists the written files in archive order and leaves out the folder entry.
    EXPECT_EQ(r.arquivos, QStringList({ "manifest.json", "js/conteudo.js" }));
}

TEST(SafeZip, EntriesLeavingTheFolderRefuseTheWholeArchive)
{
    // Parent steps, absolute Unix and drive paths, and backslash-separated escapes are each tried
    // on their own.
    for (const char* name : { "../fora.txt", "/tmp/fora.txt", "C:/fora.txt", "js/../../fora.txt", "js\\..\\..\\fora.txt" }) {
        QTemporaryDir dir;
        const QString zip = write(dir.filePath("a.zip"), zipOf({ { "manifest.json", "{}" }, { name, "mau" } }));
        const ZipResult r = SafeZip::extrair(zip, dir.filePath("Extensao"));
        EXPECT_FALSE(r.ok) << name;
        // The harmless first entry must also be absent, since the archive is refused before
        // anything is written.
        EXPECT_FALSE(QFile::exists(dir.filePath("Extensao/manifest.json"))) << name;
        EXPECT_FALSE(QFile::exists(dir.filePath("fora.txt"))) << name;
        EXPECT_FALSE(SafeZip::nomeSeguro(QString::fromLatin1(name))) << name;
    }
}

TEST(SafeZip, LinksAndDamageAreRefused)
{
    QTemporaryDir dir;
    EXPECT_FALSE(SafeZip::extrair(write(dir.filePath("l.zip"), zipOf({ { "atalho", "/etc", false, true } })), dir.filePath("E")).ok);
    // A bad checksum in the last entry leaves the first unwritten too.
    const ZipResult crc = SafeZip::extrair(
        write(dir.filePath("c.zip"), zipOf({ { "a.txt", "um" }, { "b.txt", "dois", true, false, true } })), dir.filePath("E"));
    EXPECT_FALSE(crc.ok);
    EXPECT_FALSE(QFile::exists(dir.filePath("E/a.txt")));
    // A bare local-header signature followed by junk has no central directory and must fail.
    EXPECT_FALSE(SafeZip::extrair(write(dir.filePath("t.zip"), "PK\x03\x04 nada"), dir.filePath("E")).ok);
    // A link already inside the folder does not carry files elsewhere.
    QDir().mkpath(dir.filePath("E2"));
    QDir().mkpath(dir.filePath("outra"));
    // js/x.js would reach outra through this link; the refusal, and outra staying empty, show that
    // the link is not followed.
    ASSERT_TRUE(QFile::link(dir.filePath("outra"), dir.filePath("E2/js")));
    EXPECT_FALSE(SafeZip::extrair(write(dir.filePath("j.zip"), zipOf({ { "js/x.js", "x" } })), dir.filePath("E2")).ok);
    EXPECT_FALSE(QFile::exists(dir.filePath("outra/x.js")));
}

TEST(SafeDownload, KeepsOnlyWholeFilesWithTheAnnouncedChecksum)
{
    const std::string bytes = "conteúdo do plugin";
    // One server answers every path with the same bytes; /cortado cuts the body short and /sumiu
    // answers 404.
    FakeHttpServer server([&](const std::string& path) {
        FakeResponse r { 200, bytes, "application/octet-stream" };
        if (path == "/cortado")
            r.mode = FakeResponse::Mode::Truncated;
        if (path == "/sumiu")
            r.status = 404;
        return r;
    });
    QTemporaryDir dir;
    const QString target = dir.filePath("p/plugin.pvt");
    const QString base = QString::fromStdString(server.baseUrl());
    const QString good = QString::fromStdString(sha(bytes));

    // The checksum is passed in upper case, so the comparison must ignore the case of the hex
    // digits.
    DownloadResult r = SafeDownload::baixar(base + "/x", target, good.toUpper());
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(readText(target), bytes);

    write(target, "anterior");
    struct Case {
        const char* path;
        QString sum;
    } const cases[] = { { "/x", QString(64, '0') }, { "/x", QString() }, { "/cortado", good }, { "/sumiu", good } };
    for (const Case& c : cases) {
        r = SafeDownload::baixar(base + c.path, target, c.sum, 3000);
        EXPECT_FALSE(r.ok) << c.path;
        EXPECT_FALSE(r.erro.isEmpty()) << c.path;
        EXPECT_EQ(readText(target), "anterior") << c.path;
    }
    // Only the target remains in the folder, so failed attempts leave no partial or temporary
    // files behind.
    EXPECT_EQ(QDir(dir.filePath("p")).entryList(QDir::Files), QStringList { "plugin.pvt" });
}

TEST(TVTXExtensao, InstallsAndComparesVersions)
{
    std::string version = "1.2";
    std::string zip = zipOf({ { "manifest.json", R"({"name":"VTX Apostas","version":"1.2"})" }, { "app.js", "x", true } });
    std::string announced;
    bool withUrl = true;
    FakeHttpServer* self = nullptr;
    // The handler reads version, zip, announced and withUrl by reference, so the test can change
    // the server's answers between calls. self is set right after construction because update.json
    // must name this server's own URL.
    FakeHttpServer server([&](const std::string& path) -> FakeResponse {
        if (path == "/extensao/update.json") {
            std::string body = "{\"version\":\"" + version + "\",\"sha256\":\"" + (announced.empty() ? sha(zip) : announced) + "\"";
            if (withUrl)
                body += ",\"url\":\"" + self->baseUrl() + "/extensao/vtx-apostas.zip\"";
            return { 200, body + "}" };
        }
        if (path == "/extensao/vtx-apostas.zip")
            return { 200, zip, "application/zip" };
        return { 404, "{}" };
    });
    self = &server;
    QTemporaryDir dir;
    const TVTXExtensao ext(dir.filePath("Extensao"), QString::fromStdString(server.baseUrl()));

    // Before installing, State is 0 and InstalledVersion reports ERROR, while ServerVersion
    // already comes from update.json.
    EXPECT_EQ(ext.State(), 0);
    EXPECT_EQ(ext.InstalledVersion(), "ERROR");
    EXPECT_EQ(ext.ServerVersion(), "1.2");
    QDir().mkpath(ext.Folder());
    TStatusDownload s = ext.Install();
    ASSERT_TRUE(s.sucesso) << s.erro.toStdString();
    EXPECT_EQ(ext.InstalledVersion(), "1.2");
    // Installed and server versions both read 1.2, which gives State 2, and no extensao.zip is
    // left in the folder.
    EXPECT_EQ(ext.State(), 2);
    EXPECT_FALSE(QFile::exists(dir.filePath("Extensao/extensao.zip")));
    // State asks the server again on each call, so announcing 1.3 turns it to 1.
    version = "1.3";
    EXPECT_EQ(ext.State(), 1);

    // A checksum that cannot match the zip makes the download step fail.
    announced = std::string(64, 'a');
    EXPECT_EQ(ext.Install().erro, "Erro ao fazer download da extensão");
    announced.clear();
    // An archive with an entry leaving the folder makes unpacking fail, writes nothing outside it,
    // and keeps the installed 1.2.
    zip = zipOf({ { "manifest.json", "{}" }, { "../fora.js", "x" } });
    EXPECT_EQ(ext.Install().erro, "Erro ao descompactar a extensão");
    EXPECT_FALSE(QFile::exists(dir.filePath("fora.js")));
    EXPECT_EQ(ext.InstalledVersion(), "1.2");
    // With no url field in update.json, Install has nowhere to download from.
    withUrl = false;
    EXPECT_EQ(ext.Install().erro, "Não foi possível obter a URL do servidor");

    // A base URL where no update file can be fetched makes ServerVersion report ERROR.
    const TVTXExtensao offline(dir.filePath("Extensao"), "http://127.0.0.1:9");
    EXPECT_EQ(offline.ServerVersion(), "ERROR");
}

TEST(TPluginServerVTX, ReadsTheRepositoryAnswers)
{
    // Two info entries: {A} has license_id 1 and every field, while {B} has license_id 2 and only
    // a few fields.
    const QByteArray list = R"(<?xml version="1.0"?><plugins><count><items>2</items></count>
<info><guid>{A}</guid><name>Grátis</name><description>d</description><date>2026-12-1</date><version>1.0</version>
<version_id>3</version_id><link_download>http://h/vtx/plugin/download/a.pvt</link_download><link_help>http://h/a</link_help>
<url_icon/><size>12 KB</size><license_id>1</license_id><price>9.90</price><build_compiled>7</build_compiled>
<compatible_versions>2.9</compatible_versions><tags>t</tags><sha256>ABCD</sha256></info>
<info><guid>{B}</guid><name>Pago</name><date>2026-01-31</date><version_id>1</version_id><license_id>2</license_id><price>19.90</price></info>
</plugins>)";
    const TListInfoPluginServer l = TPluginServerVTX::lerLista(list);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].guid, "{A}");
    // A day written as a single digit is still read: 2026-12-1 becomes 1 December 2026.
    EXPECT_EQ(l[0].date, QDate(2026, 12, 1));
    EXPECT_EQ(l[0].versionId, 3);
    // license_id 1 maps to comercial 0, and 2 maps to comercial 1.
    EXPECT_EQ(l[0].comercial, 0);
    EXPECT_EQ(l[0].price, 0.0); // a free plugin's price is not read
    EXPECT_EQ(l[0].build, 7);
    // The checksum is lower-cased on reading.
    EXPECT_EQ(l[0].sha256, "abcd");
    EXPECT_EQ(l[1].comercial, 1);
    EXPECT_DOUBLE_EQ(l[1].price, 19.9);

    // Refused lists: one with no count block, one whose version_id is not a number, and a document
    // that is not a plugin list.
    EXPECT_THROW(TPluginServerVTX::lerLista("<plugins><info><guid>x</guid></info></plugins>"), PluginServerError);
    EXPECT_THROW(TPluginServerVTX::lerLista("<plugins><count><items>1</items></count><info><guid>x</guid><version_id>um</version_id></info></plugins>"),
        PluginServerError);
    EXPECT_THROW(TPluginServerVTX::lerLista("<html>"), PluginServerError);
    // A detail answer needs an info block; one that holds just guid and license_id is enough.
    EXPECT_THROW(TPluginServerVTX::lerDetalhe("<plugin/>"), PluginServerError);
    EXPECT_EQ(TPluginServerVTX::lerDetalhe("<plugin><info><guid>{C}</guid><license_id>1</license_id></info></plugin>").guid, "{C}");

    EXPECT_EQ(TPluginServerVTX::nomeArquivo("http://h/vtx/plugin/download/conferir.pvt?x=1"), "conferir.pvt");
    // Whatever the link holds, only its last plain segment names the file.
    EXPECT_EQ(TPluginServerVTX::nomeArquivo("http://h/vtx/plugin/download/..%2F..%2Fx.pvt"), "x.pvt");
    // A last segment that is "..", starts with a dot, or is empty gives no name at all.
    EXPECT_EQ(TPluginServerVTX::nomeArquivo("http://h/vtx/plugin/download/.."), "");
    EXPECT_EQ(TPluginServerVTX::nomeArquivo("http://h/vtx/plugin/download/.bashrc"), "");
    EXPECT_EQ(TPluginServerVTX::nomeArquivo("http://h/vtx/plugin/download/"), "");
}
