// The plugin repository of the service: the token, the list and detail answers with each file's
// size and SHA-256, downloads limited to plain names of the folder, and the extension's update
// document.

// Short file names read better as plain literals here.
#undef QT_NO_CAST_FROM_ASCII

#include "service/PluginRepository.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vtx;

namespace {

void write(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile f(file);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

std::string sha(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

struct Repo {
    QTemporaryDir dir;
    Repo()
    {
        write(dir.filePath("repositorio.json"), R"({"plugins":[
            {"guid":"{A}","name":"Conferir & <Último>","description":"d","date":"2026-12-01","version":"1.0",
             "version_id":3,"file":"a.pvt","license_id":"1","compatible_versions":"2.9"},
            {"guid":"{B}","name":"Sem arquivo","file":"b.pvt","version_id":1},
            {"guid":"{C}","name":"Fora","file":"../segredo.pvt","version_id":1}]})");
        write(dir.filePath("a.pvt"), QByteArray(3000, 'a'));
        write(dir.filePath("segredo.txt"), "não");
        write(dir.filePath("extensao/extensao.json"), R"({"version":"1.4","file":"vtx-apostas.zip"})");
        write(dir.filePath("extensao/vtx-apostas.zip"), "PKzip");
    }
    PluginRepository repository() { return PluginRepository({ dir.path().toStdString(), "tok" }); }
};

} // namespace

TEST(PluginRepository, ListsOnlyPluginsWhoseFileIsThere)
{
    Repo r;
    PluginRepository repo = r.repository();
    EXPECT_EQ(repo.list({ { "token", "errado" } }, "http://h").status, 401);
    EXPECT_EQ(repo.list({}, "http://h").status, 401);
    const PluginRepository::Reply list = repo.list({ { "token", "tok" } }, "http://127.0.0.1:8710");
    ASSERT_EQ(list.status, 200);
    EXPECT_NE(list.body.find("<count><items>1</items></count>"), std::string::npos) << list.body;
    EXPECT_NE(list.body.find("<name>Conferir &amp; &lt;Último&gt;</name>"), std::string::npos);
    EXPECT_NE(list.body.find("<link_download>http://127.0.0.1:8710/vtx/plugin/download/a.pvt</link_download>"), std::string::npos);
    EXPECT_NE(list.body.find("<size>3 KB</size>"), std::string::npos);
    EXPECT_NE(list.body.find("<sha256>" + sha(QByteArray(3000, 'a')) + "</sha256>"), std::string::npos);
    EXPECT_EQ(list.body.find("{B}"), std::string::npos);
    EXPECT_EQ(list.body.find("{C}"), std::string::npos);

    const PluginRepository::Reply detail = repo.detail({ { "token", "tok" }, { "guid", "{A}" } }, "http://h");
    EXPECT_EQ(detail.status, 200);
    EXPECT_NE(detail.body.find("<plugin><info><guid>{A}</guid>"), std::string::npos) << detail.body;
    EXPECT_EQ(repo.detail({ { "token", "tok" }, { "guid", "{Z}" } }, "http://h").status, 404);
    EXPECT_EQ(repo.detail({ { "token", "tok" }, { "guid", "{C}" } }, "http://h").status, 404);

    // The checksum follows a file the operator replaces.
    write(r.dir.filePath("a.pvt"), "nova versão, outro tamanho");
    EXPECT_NE(repo.detail({ { "token", "tok" }, { "guid", "{A}" } }, "http://h").body.find(sha("nova versão, outro tamanho")),
        std::string::npos);
}

TEST(PluginRepository, ServesOnlyPlainFilesOfItsFolder)
{
    Repo r;
    PluginRepository repo = r.repository();
    EXPECT_TRUE(PluginRepository::handles("/vtx/plugin/list"));
    EXPECT_TRUE(PluginRepository::handles("/extensao/update.json"));
    EXPECT_FALSE(PluginRepository::handles("/v1/json/x/info/ultimosconcursos"));
    EXPECT_EQ(repo.download("/vtx/plugin/download/a.pvt").status, 200);
    for (const char* path : { "/vtx/plugin/download/../segredo.txt", "/vtx/plugin/download/segredo.txt",
             "/vtx/plugin/download/.%2e/a.pvt", "/vtx/plugin/download/", "/extensao/../a.pvt", "/extensao/extensao.json" })
        EXPECT_EQ(repo.download(path).status, 404) << path;
    EXPECT_EQ(repo.download("/extensao/vtx-apostas.zip").body, "PKzip");

    const PluginRepository::Reply update = repo.extensionUpdate("http://h:1");
    EXPECT_EQ(update.status, 200);
    EXPECT_EQ(update.body,
        R"({"sha256":")" + sha("PKzip") + R"(","url":"http://h:1/extensao/vtx-apostas.zip","version":"1.4"})");
    QFile::remove(r.dir.filePath("extensao/vtx-apostas.zip"));
    EXPECT_EQ(repo.extensionUpdate("http://h:1").status, 404);
}

TEST(PluginRepository, ReadsFormBodies)
{
    const auto f = PluginRepository::parseForm("token=e3d7%2Dc1&guid=%7BA%7D&vazio=&so&x=a+b");
    EXPECT_EQ(f.at("token"), "e3d7-c1");
    EXPECT_EQ(f.at("guid"), "{A}");
    EXPECT_EQ(f.at("vazio"), "");
    EXPECT_EQ(f.at("so"), "");
    EXPECT_EQ(f.at("x"), "a b");
}
