// Colunas Horizontal x Vertical and Ocorrência de Dezenas.

#include "StatisticsTestSupport.h"
#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "engine/statistics/TColunasHV.h"
#include "engine/statistics/TExportacaoEstatisticas.h"
#include "engine/statistics/TOcorrenciaDezenas.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace vtx;
using stattest::numbered;

TEST(Columns, LargestCountOfOneDrawPerHouseAndExportTable)
{
    // Numbers 1 to 7, three per draw; casasH holds the board's rows and casasV its columns, each
    // as a list of codes.
    JogoEstatistica j = stattest::game(1, 7, 3, "Teste");
    j.casasH = { "01 02 03", "04 05 06", "07" };
    j.casasV = { "01 04 07", "02 05", "03 06" };
    const TSorteiosEstatistica s(numbered({ "01 02 04", "03 05 06", "06 07 01" }), 3);
    // For each house the result keeps the most numbers any one draw put in it: row 1 gets 2 from
    // the draw 01 02 04, and row 3 gets only 1, from 07.
    const ResultadoColunas r = TColunasHV::gerar(s, j);
    EXPECT_EQ(r.colunas, 3);
    // A row shorter than the widest, here row 3 with only 07, is padded with empty cells up to
    // colunas = 3.
    EXPECT_EQ(r.celulas[2], (std::vector<std::string> { "07", "", "" }));
    EXPECT_EQ(r.maximoH, (std::vector<int> { 2, 2, 1 }));
    // Column 1 gets 2 from 01 04 and again from 07 01, and column 3 gets 2 from 03 06.
    EXPECT_EQ(r.maximoV, (std::vector<int> { 2, 1, 2 }));

    const TabelaExportacao t = TExportacaoEstatisticas::colunas(r, "Teste", 1, 3);
    EXPECT_EQ(t.cabecalho, "Estatística de Colunas Horizontal x Vertical Teste do concurso 1 ao 3");
    ASSERT_EQ(t.campos.size(), 5u);
    // The fields are the row label, three cells and the count column C4.
    EXPECT_EQ(t.campos[4], (CampoExportacao { "C4", false, 4 }));
    EXPECT_EQ(t.legendas, (std::vector<std::string> { "C0= ", "C4=Qtde" }));
    EXPECT_EQ(t.linhas.front(), (std::vector<std::string> { "L1", "01", "02", "03", "2" }));
    // The last row holds the column maxima, with an empty corner under the row counts.
    EXPECT_EQ(t.linhas.back(), (std::vector<std::string> { "Qtde", "2", "1", "2", "" }));
    EXPECT_EQ(t.nomeArquivo, "estatistica_colunas_horizontais_verticais");
}

TEST(Columns, HousesComeFromTheInstalledSettings)
{
    TInfoJogo info(vtxtest::stagedData() / "config" / "config.ini");
    info.Load(kSuperSete);
    const JogoEstatistica j = JogoEstatistica::deInfo(info);
    ASSERT_EQ(j.casasH.size(), 10u);
    // The installed Super Sete settings define 10 horizontal and 7 vertical houses.
    ASSERT_EQ(j.casasV.size(), 7u);
    // Cell codes: digit 3 of columns 1, 3 and 7, digit 0 of column 2.
    const TSorteiosEstatistica s(numbered({ "13 20 33 45 51 69 73" }), j.premFim);
    const ResultadoColunas r = TColunasHV::gerar(s, j);
    EXPECT_EQ(r.colunas, 7);
    EXPECT_EQ(r.maximoH[3], 3); // "ch4": digit 3 of every column
    EXPECT_EQ(r.maximoH[0], 1);
    // Each vertical house gets exactly one code of the single draw.
    EXPECT_EQ(r.maximoV, (std::vector<int>(7, 1)));
}

TEST(Occurrence, CountsEveryNumberOfEveryLine)
{
    std::vector<LinhaOcorrencia> rows = TOcorrenciaDezenas::contar({ "01 02 03", "01 05 06" });
    // Rows come sorted by number with their counts; 01 appears in both lines.
    EXPECT_EQ(rows, (std::vector<LinhaOcorrencia> { { 1, 2 }, { 2, 1 }, { 3, 1 }, { 5, 1 }, { 6, 1 } }));

    // CR LF ends, doubled blanks, "00", a month after " | ", and pieces that are not numbers.
    rows = TOcorrenciaDezenas::contar({ "00 07  10\r", "07 10 | Março", "x1 07 100 | 3 5" });
    // Only 00, 07 and 10 count here: the CR, doubled blanks, x1 and 100 are skipped, and
    // everything after " | " is ignored.
    EXPECT_EQ(rows, (std::vector<LinhaOcorrencia> { { 0, 1 }, { 7, 3 }, { 10, 2 } }));
    // Sorting by count puts the lowest count first.
    TOcorrenciaDezenas::ordenar(rows, OrdemOcorrencia::QtdeOcorrencias);
    EXPECT_EQ(rows, (std::vector<LinhaOcorrencia> { { 0, 1 }, { 10, 2 }, { 7, 3 } }));

    vtxtest::TempDir dir;
    vtxtest::writeFile(dir / "jogos.txt", "01 02 03\r\n01 05 06\r\n");
    EXPECT_EQ(TOcorrenciaDezenas::contarArquivo(dir / "jogos.txt").front(), (LinhaOcorrencia { 1, 2 }));
    // A missing file raises runtime_error instead of giving an empty list.
    EXPECT_THROW(TOcorrenciaDezenas::contarArquivo(dir / "falta.txt"), std::runtime_error);

    const TabelaExportacao t = TExportacaoEstatisticas::ocorrencia(rows, (dir / "jogos.txt").string());
    // The header names the file without its folder, and numbers are written unpadded here, "7" not
    // "07".
    EXPECT_EQ(t.cabecalho, "Estatística de Ocorrência Dezenas do jogo [jogos.txt]");
    EXPECT_EQ(t.linhas.back(), (std::vector<std::string> { "7", "3" }));
}
