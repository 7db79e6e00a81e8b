/*
 * Tests TVTXINI, a settings-file reader and writer that sees changes to the file between calls and
 * matches sections and keys without regard to case. The file is stored as Windows-1252 with CR LF
 * line ends, while UTF-8 files, with or without a byte-order mark, are accepted on read. Numbered
 * variants and a leading plus sign of game names fold into one section, and the tabela key of game
 * sections comes from a built-in catalogue. Writes keep comments and other lines, go through a
 * temporary file that is renamed into place, and throw runtime_error when that fails.
 */
#include "core/settings/TVTXINI.h"

#include "support/TestEnv.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vtx;
using vtxtest::readFile;
using vtxtest::TempDir;
using vtxtest::writeFile;

namespace fs = std::filesystem;

namespace
{

class TVTXINITest : public ::testing::Test
{
protected:
    // Each test gets its own empty temporary folder. The config subfolder does not exist until a
    // write creates it.
    TempDir dir;
    fs::path file = dir / "config/config.ini";
};

} // namespace

TEST_F(TVTXINITest, MissingFileReadsAsEmptyAndFirstWriteCreatesFileAndFolder)
{
    TVTXINI ini(file);
    EXPECT_FALSE(ini.ValueExists("config", "media_rateio"));
    EXPECT_FALSE(ini.SectionExists("config"));
    EXPECT_EQ(ini.ReadInteger("config", "media_rateio", 5), 5);
    EXPECT_TRUE(ini.ReadBool("config", "mostrarlinhas", true));
    EXPECT_EQ(ini.ReadString("config", "texto_rodape", "x"), "x");
    // Reads never create the file.
    EXPECT_FALSE(fs::exists(file));

    ini.WriteInteger("config", "media_rateio", 7);
    ASSERT_TRUE(fs::exists(file));
    // The first write creates both the folder and the file, with a section header and CR LF ends.
    EXPECT_EQ(readFile(file), "[config]\r\nmedia_rateio=7\r\n");
}

TEST_F(TVTXINITest, SectionsAndKeysIgnoreCase)
{
    writeFile(file, "[Config]\r\nMostrarLinhas=0\r\n[TimeMania]\r\n10=3,50\r\n");
    TVTXINI ini(file);
    EXPECT_FALSE(ini.ReadBool("config", "mostrarlinhas", true));
    // A value with a comma as its decimal mark reads as a number.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Timemania", "10", 0), 3.5);
    EXPECT_TRUE(ini.SectionExists("CONFIG"));

    // Writes through differently cased names update the existing lines and keep the spelling
    // already on disk. A new key goes to the end of its section.
    ini.WriteBool("CONFIG", "MOSTRARLINHAS", true);
    ini.WriteString("timemania", "PREMIACAO_TIME", "9,00");
    // The existing lines are updated in place; no second section or key appears.
    EXPECT_EQ(
        readFile(file), "[Config]\r\nMostrarLinhas=1\r\n[TimeMania]\r\n10=3,50\r\nPREMIACAO_TIME=9,00\r\n");
}

TEST_F(TVTXINITest, GameSectionsAreNormalised)
{
    TVTXINI ini(file);
    // The numbered variant is written under the unnumbered section, so the other number and the
    // bare name read the same value.
    ini.WriteString("Dupla Sena 1", "7", "21,00");
    EXPECT_EQ(ini.ReadString("Dupla Sena 2", "7", ""), "21,00");
    EXPECT_EQ(ini.ReadString("Dupla Sena", "7", ""), "21,00");

    // A leading plus sign, with or without a following space, is dropped from the section name.
    ini.WriteString("+Milionária", "6", "6,00");
    EXPECT_EQ(ini.ReadString("Milionária", "6", ""), "6,00");
    // Reads through the displayed name find the same section the write went to.
    EXPECT_EQ(ini.ReadString("+Milionária", "6", ""), "6,00");
    EXPECT_EQ(ini.ReadString("+ Milionária", "6", ""), "6,00");

    EXPECT_TRUE(ini.SectionExists("Dupla Sena 2"));
    const std::string disk = readFile(file);
    EXPECT_EQ(disk.find("Dupla Sena 1"), std::string::npos);
    EXPECT_EQ(disk.find('+'), std::string::npos);
    EXPECT_NE(disk.find("[Dupla Sena]\r\n7=21,00\r\n"), std::string::npos);
    // The accented letter of the section name is written to disk as a single Windows-1252 byte.
    EXPECT_NE(disk.find("[Milion\xE1ria]\r\n6=6,00\r\n"), std::string::npos);
}

TEST_F(TVTXINITest, TabelaComesFromTheCatalogueNotTheFile)
{
    // The file's own tabela values are ignored for game sections, including the custom one, whose
    // catalogue entry is empty.
    writeFile(file, "[Quina]\r\ntabela=wrong\r\n[Personalizado]\r\ntabela=other\r\n");
    TVTXINI ini(file);
    struct Case {
        const char* section;
        const char* table;
    };
    // Numbered variants share one section for other keys but still get distinct tables.
    const Case cases[] = {
        { "Quina", "quina" },
        { "Mega Sena", "mega_sena" },
        { "Dupla Sena", "dupla_sena_01" },
        { "Dupla Sena 1", "dupla_sena_01" },
        { "Dupla Sena 2", "dupla_sena_02" },
        { "Lotofácil", "lotofacil" },
        { "TimeMania", "timemania" },
        { "Milionária", "milionaria" },
        { "+Milionária", "milionaria" },
        { "Personalizado", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.ReadString(c.section, "tabela", "def"), c.table) << c.section;
    // Outside game sections "tabela" is an ordinary key.
    ini.WriteString("Outra", "tabela", "t1");
    EXPECT_EQ(ini.ReadString("Outra", "tabela", ""), "t1");
}

TEST_F(TVTXINITest, ValueConversions)
{
    writeFile(file,
        "[v]\r\nb2=2\r\nbneg=-1\r\nb0=0\r\nbtxt=true\r\ni=  42 \r\nihex=$1F\r\nibad=4x\r\n"
        "f1=2,50\r\nf2=2.50\r\nfbad=2,5,0\r\nfempty=\r\n"
        "c1=$0000FF\r\nc2=clRed\r\nc3=$00FF8000\r\nc4=clbtnface\r\nc5=$FF00000F\r\n");
    TVTXINI ini(file);
    // Any non-zero integer is true, negatives included.
    EXPECT_TRUE(ini.ReadBool("v", "b2", false));
    EXPECT_TRUE(ini.ReadBool("v", "bneg", false));
    EXPECT_FALSE(ini.ReadBool("v", "b0", true));
    EXPECT_TRUE(ini.ReadBool("v", "btxt", true)); // unreadable -> default
    EXPECT_FALSE(ini.ReadBool("v", "btxt", false));
    // Integers are trimmed of spaces and accept a $ hexadecimal form. Trailing junk gives the
    // default.
    EXPECT_EQ(ini.ReadInteger("v", "i", 0), 42);
    EXPECT_EQ(ini.ReadInteger("v", "ihex", 0), 31);
    EXPECT_EQ(ini.ReadInteger("v", "ibad", -3), -3);
    // Either a comma or a dot is accepted as the decimal mark. Two marks, or an empty value, give
    // the default, even though the empty key exists.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("v", "f1", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("v", "f2", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("v", "fbad", 9), 9);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("v", "fempty", 9), 9);
    EXPECT_TRUE(ini.ValueExists("v", "fempty"));
    // "$" colours are blue, green, red from the left.
    EXPECT_EQ(ini.ReadColor("v", "c1", 0), 0xFF0000u);
    // A named colour is accepted too and gives the same value as $0000FF.
    EXPECT_EQ(ini.ReadColor("v", "c2", 0), 0xFF0000u);
    // Eight digits with a zero top byte read as $00BBGGRR, so $00FF8000 gives 0x0080FF. A non-zero
    // top byte, or an unknown name, gives the default.
    EXPECT_EQ(ini.ReadColor("v", "c3", 0), 0x0080FFu);
    EXPECT_EQ(ini.ReadColor("v", "c4", 0x123456), 0x123456u);
    EXPECT_EQ(ini.ReadColor("v", "c5", 0x123456), 0x123456u);
    EXPECT_EQ(ini.ReadColor("v", "none", 0xFFFFFF), 0xFFFFFFu);

    ini.WriteFloat("w", "price", 2.5);
    ini.WriteFloat("w", "whole", 42);
    // Floats are written with a comma and rounded, so 0.1 + 0.2 is written as 0,3 and a whole 42
    // as 42.
    ini.WriteFloat("w", "sum", 0.1 + 0.2);
    // WriteColor stores $ followed by blue, green and red. 0x209869 has red 20, green 98 and blue
    // 69, hence $699820.
    ini.WriteColor("w", "cor", 0x209869);
    EXPECT_EQ(ini.ReadString("w", "price", ""), "2,5");
    EXPECT_EQ(ini.ReadString("w", "whole", ""), "42");
    EXPECT_EQ(ini.ReadString("w", "sum", ""), "0,3");
    EXPECT_EQ(ini.ReadString("w", "cor", ""), "$699820");
    EXPECT_EQ(ini.ReadColor("w", "cor", 0), 0x209869u);
}

TEST_F(TVTXINITest, Windows1252CrLfOnDiskAndUtf8AcceptedOnRead)
{
    TVTXINI ini(file);
    ini.WriteString("Geral", "rodapé", "Boa sorte, ação!");
    const std::string disk = readFile(file);
    // On disk each accented letter is one byte and lines end in CR LF. The read converts back to
    // UTF-8 and matches the key's accented capital without regard to case.
    EXPECT_EQ(disk, "[Geral]\r\nrodap\xE9=Boa sorte, a\xE7\xE3o!\r\n");
    EXPECT_EQ(ini.ReadString("geral", "RODAPÉ", ""), "Boa sorte, ação!");

    // A UTF-8 file with LF line ends (and a byte-order mark) reads the same.
    writeFile(file, "\xEF\xBB\xBF[Lotofácil]\nlabels=Quinze;Quatorze\ncor=$FFFFFF\n");
    EXPECT_EQ(ini.ReadString("Lotofácil", "labels", ""), "Quinze;Quatorze");
    ini.WriteString("Lotofácil", "15", "3,50");
    // The write rewrites the whole file in Windows-1252 with CR LF and drops the byte-order mark.
    EXPECT_EQ(readFile(file),
        "[Lotof\xE1"
        "cil]\r\nlabels=Quinze;Quatorze\r\ncor=$FFFFFF\r\n15=3,50\r\n");
}

TEST_F(TVTXINITest, NoCacheBetweenObjects)
{
    TVTXINI a(file);
    TVTXINI b(file);
    EXPECT_EQ(b.ReadInteger("config", "ordem_concurso", -1), -1);
    a.WriteInteger("config", "ordem_concurso", 1);
    // Each object sees the other's writes at once, so neither answers from an earlier read.
    EXPECT_EQ(b.ReadInteger("config", "ordem_concurso", -1), 1);
    b.WriteInteger("config", "ordem_concurso", 2);
    a.WriteBool("config", "tutor_est", true);
    EXPECT_EQ(a.ReadInteger("config", "ordem_concurso", -1), 2);
    EXPECT_TRUE(b.ReadBool("config", "tutor_est", false));

    // An edit made by another program between calls is seen too.
    writeFile(file, "[config]\r\nordem_concurso=5\r\n");
    EXPECT_EQ(a.ReadInteger("config", "ordem_concurso", -1), 5);
}

// A section of a hundred thousand keys (a card of that many rows) is read key by key from one parse
// of a file that stands still; a later change of the file, even of the same size, is still seen.
TEST_F(TVTXINITest, ManyKeysOneParseAndChangesStillSeen)
{
    // One ler_casah key plus 100,000 chN keys. Two later sections differ only in case, to check
    // which one answers.
    std::string text = "[Mega Sena]\r\nler_casah=100000\r\n";
    for (int i = 1; i <= 100000; ++i)
        text += "ch" + std::to_string(i) + "=" + std::to_string(i % 60 + 1) + "\r\n";
    text += "[config]\r\nvalor=1\r\n[CONFIG]\r\nvalor=2\r\n";
    fs::create_directories(file.parent_path());
    writeFile(file, text);
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // The modification time is set an hour back. The rewrite below keeps the size and gets a time
    // only a minute later, so the change must be noticed even though the file stays the same size
    // and old.
    fs::last_write_time(file, longAgo);

    const TVTXINI ini(file);
    EXPECT_EQ(ini.ReadInteger("Mega Sena", "ler_casah", 0), 100000);
    int wrong = 0;
    for (int i = 1; i <= 100000; ++i)
        wrong += ini.ReadInteger("mega sena", "CH" + std::to_string(i), 0) != i % 60 + 1;
    EXPECT_EQ(wrong, 0);
    // 100,001 keys: ler_casah plus the 100,000 chN keys.
    EXPECT_EQ(ini.ReadSection("Mega Sena").size(), 100001u);
    EXPECT_EQ(ini.ReadInteger("config", "valor", 0), 1) << "the first section of a name answers";

    // Another program rewrites it with the same size and an old time: the next read sees it.
    std::string changed = text;
    // valor=1 and valor=7 have the same length, so the file size does not change.
    changed.replace(changed.find("valor=1"), 7, "valor=7");
    writeFile(file, changed);
    fs::last_write_time(file, longAgo + std::chrono::minutes(1));
    EXPECT_EQ(ini.ReadInteger("config", "valor", 0), 7);
    // And a write through one object is seen through another at once.
    TVTXINI(file).WriteInteger("config", "valor", 8);
    EXPECT_EQ(ini.ReadInteger("config", "valor", 0), 8);
}

TEST_F(TVTXINITest, WritesKeepOtherContentAndReplaceAtomically)
{
    writeFile(file, "; installed settings\r\n[config]\r\nmostrarlinhas=1\r\n\r\n[Quina]\r\n5=3,00\r\n");
    TVTXINI ini(file);
    // CR and LF inside the value become spaces, so the value stays on one line and adds no
    // injetada key.
    ini.WriteString("config", "texto_rodape", "Linha\r\ninjetada=1");
    ini.WriteString("Nova", "k", "v");
    // The new key follows the last key of config, before the blank line. The new section goes at
    // the end after a blank line, and the comment line is kept.
    EXPECT_EQ(readFile(file),
        "; installed settings\r\n[config]\r\nmostrarlinhas=1\r\ntexto_rodape=Linha  injetada=1\r\n\r\n"
        "[Quina]\r\n5=3,00\r\n\r\n[Nova]\r\nk=v\r\n");
    EXPECT_EQ(ini.ReadSection("config"), (std::vector<std::string> { "mostrarlinhas", "texto_rodape" }));
    EXPECT_FALSE(ini.ValueExists("config", "injetada"));

    // No temporary file is left beside the settings file.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(file.parent_path()))
        ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(TVTXINITest, FailedWriteThrowsAndLeavesTheFileIntact)
{
    // The settings "file" sits below a regular file, so its folder cannot be created.
    writeFile(dir / "blocker", "x");
    TVTXINI bad(dir / "blocker/config.ini");
    try {
        bad.WriteInteger("config", "a", 1);
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        // The error message names the file that could not be written.
        EXPECT_NE(std::string(e.what()).find("config.ini"), std::string::npos) << e.what();
    }

    // A folder standing where the file should be cannot be replaced by the rename.
    fs::create_directories(dir / "cfg/config.ini");
    TVTXINI blocked(dir / "cfg/config.ini");
    EXPECT_THROW(blocked.WriteInteger("config", "a", 1), std::runtime_error);
    // The failed write leaves the folder in place.
    EXPECT_TRUE(fs::is_directory(dir / "cfg/config.ini"));
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir / "cfg"))
        ++entries;
    EXPECT_EQ(entries, 1); // the temporary file was removed
}

TEST(TVTXINIStatic, IsGameNameIsExact)
{
    for (const char* name : { "Mega Sena", "Dupla Sena", "Dupla Sena 1", "Dupla Sena 2", "Lotofácil",
             "Lotomania", "Quina", "TimeMania", "Dia de Sorte", "Super Sete", "Milionária", "Personalizado" })
        EXPECT_TRUE(TVTXINI::IsGameName(name)) << name;
    // Names must match exactly, case included. Variants 1 and 2 count but 3 does not, and the
    // plus-prefixed form is not a game name.
    for (const char* name : { "mega sena", "Timemania", "+Milionária", "config", "Dupla Sena 3", "" })
        EXPECT_FALSE(TVTXINI::IsGameName(name)) << name;
}
