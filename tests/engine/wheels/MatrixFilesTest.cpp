#include "engine/wheels/IninugaImport.h"
#include "engine/wheels/MatrixCipher.h"
#include "engine/wheels/MatrixEditor.h"
#include "engine/wheels/MatrixFile.h"
#include "engine/wheels/MatrixName.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace vtx;

TEST(MatrixCipher, RoundTripHoldsNoLineBreakBytes)
{
    const std::vector<std::string> lines { "01 02 03 04 05 06", "01 02 03 07 08 09", "", "100 99 50" };
    const std::string stored = MatrixFile::encode(lines);
    EXPECT_EQ(stored.find('\r'), std::string::npos);
    EXPECT_EQ(stored.find('\n'), std::string::npos);
    EXPECT_EQ(MatrixFile::decode(stored), lines);

    // Byte i moves by the code of key character i mod 4, wrapping at 256.
    const std::string plain = std::string("0 \r\n1") + char(0xF0);
    const std::string expect { char('0' + kMatrixKey[0]), char(' ' + kMatrixKey[1]),
        char('\r' + kMatrixKey[2]), char('\n' + kMatrixKey[3]), char('1' + kMatrixKey[0]),
        char((0xF0 + kMatrixKey[1]) & 0xFF) };
    EXPECT_EQ(MatrixCipher::encipher(plain), expect);
    EXPECT_EQ(MatrixCipher::decipher(expect), plain);
    EXPECT_EQ(kMatrixKey.size(), 4u);
}

TEST(MatrixName, NamesAndDescriptions)
{
    const MatrixName name(10, 6, 4, 5);
    EXPECT_EQ(name.fileName(), "10-06-04-05.mvt");
    EXPECT_EQ(name.description(), "10 Dezenas Garante 04 Pontos Acertando 05");
    EXPECT_EQ(MatrixName(100, 50, 15, 20).stem(), "100-50-15-20");
    EXPECT_EQ(MatrixName::describe("100-50-15-20.mvt"), "100 Dezenas Garante 15 Pontos Acertando 20");
    EXPECT_EQ(MatrixName::parse("/x/y/10-06-04-05.MVT"), name);
    EXPECT_EQ(MatrixName::parse("100-50-15-20"), MatrixName(100, 50, 15, 20));
    for (const char* bad : { "10-06-04", "10-06-04-05-01", "10-0a-04-05", "10--04-05", "" })
        EXPECT_FALSE(MatrixName::parse(bad)) << bad;
}

TEST(MatrixFile, WriteReadAndListByCount)
{
    vtxtest::TempDir dir;
    const std::vector<std::string> lines { "01 02 03 04 05 06", "01 02 03 07 08 09" };
    MatrixFile::write(dir / "Mega Sena" / "10-06-04-05.mvt", lines);
    MatrixFile::write(dir / "Mega Sena" / "10-06-03-03.mvt", lines);
    MatrixFile::write(dir / "Mega Sena" / "09-06-03-03.mvt", lines);
    MatrixFile::write(dir / "Mega Sena" / "100-50-15-20.mvt", lines);
    vtxtest::writeFile(dir / "Mega Sena" / "10-06-05-05.txt", "x");
    // Rewriting replaces the file and leaves no temporary behind.
    MatrixFile::write(dir / "Mega Sena" / "10-06-04-05.mvt", { "01 02 03 04 05 06" });
    EXPECT_EQ(MatrixFile::read(dir / "Mega Sena" / "10-06-04-05.mvt"),
        std::vector<std::string> { "01 02 03 04 05 06" });
    EXPECT_EQ(vtxtest::readFile(dir / "Mega Sena" / "10-06-03-03.mvt").size(), 2 * (17 + 2));

    const auto ten = MatrixFile::list(dir / "Mega Sena", 10);
    ASSERT_EQ(ten.size(), 2u);
    EXPECT_EQ(ten[0].rowText(), "10-06-03-03;10 Dezenas Garante 03 Pontos Acertando 03");
    EXPECT_EQ(ten[1].rowText(), "10-06-04-05;10 Dezenas Garante 04 Pontos Acertando 05");
    EXPECT_EQ(MatrixFile::list(dir / "Mega Sena", 9).size(), 1u);
    EXPECT_EQ(MatrixFile::list(dir / "Mega Sena").size(), 4u);
    EXPECT_TRUE(MatrixFile::list(dir / "Quina", 10).empty());
    EXPECT_THROW(MatrixFile::read(dir / "Quina" / "10-05-03-03.mvt"), std::runtime_error);
}

TEST(IninugaImport, HeaderMustMatchExactly)
{
    std::string header(kIninugaHeader);
    std::string text = header + "\r\n";
    for (int i = 2; i <= 11; ++i)
        text += "# header line " + std::to_string(i) + "\r\n";
    text += "  7 3 12\r\n1,2;3 | x\r\n";
    const GenResult ok = IninugaImport::fromText(text);
    ASSERT_EQ(ok.status, GenStatus::Done);
    EXPECT_EQ(ok.lines, (std::vector<std::string> { "07 03 12", "01 02 03 | x" }));

    std::string oneBlankOff = header;
    oneBlankOff.erase(1, 1); // "# Ininuga ..."
    for (const std::string& first : { oneBlankOff, header + " ", std::string() }) {
        const GenResult r = IninugaImport::fromText(first + text.substr(header.size()));
        ASSERT_EQ(r.status, GenStatus::Refused) << first;
        EXPECT_EQ(r.messages.at(0),
            (GenMessage { "Matriz inválida", "A matriz selecionada não pertence ao programa Ininuga", 1 }));
        EXPECT_TRUE(r.lines.empty());
    }
}

TEST(MatrixEditor, MeasuresAndFormat)
{
    EXPECT_EQ(
        MatrixEditor::measures({ "01 02 03 04 05 06", "07 08 09 10 03 02" }), (MatrixMeasures { 10, 6 }));
    EXPECT_EQ(MatrixEditor::measures({ "99 100", "05 98 97" }), (MatrixMeasures { 100, 2 }));
    EXPECT_EQ(MatrixEditor::measures({ "01 02 | MARÇO" }), (MatrixMeasures { 2, 2 }));
    EXPECT_FALSE(MatrixEditor::measures({}));
    EXPECT_FALSE(MatrixEditor::measures({ "", "" }));
    EXPECT_FALSE(MatrixEditor::measures({ "01 zz" }));
    EXPECT_EQ(MatrixEditor::format({ "6 5 1", "3;2 | abc" }),
        (std::vector<std::string> { "01 05 06", "02 03 | abc" }));
}
