// Região Demarcada and Linhas / Colunas da Lotomania.

#include "StatisticsTestSupport.h"
#include "engine/statistics/TLinhasColunasLotomania.h"
#include "engine/statistics/TRegiaoDemarcada.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using namespace vtx;
using stattest::numbered;

namespace {

std::vector<CaixaRegiao> pintar(std::vector<CaixaRegiao> board, const std::map<int, std::string>& cores)
{
    for (CaixaRegiao& c : board)
        if (const auto it = cores.find(c.caixa); it != cores.end())
            c.cor = it->second;
    return board;
}

std::vector<int> porcentagens(const std::vector<int>& totais)
{
    std::vector<TotalRegiao> g;
    for (int t : totais)
        g.push_back({ "c" + std::to_string(g.size()), t, 0 });
    TRegiaoDemarcada::porcentagens(g);
    std::vector<int> out;
    for (const TotalRegiao& x : g)
        out.push_back(x.porcentagem);
    return out;
}

} // namespace

TEST(Regions, BoardOfAGameStartingAtZeroEndsWithTheBoxOfHundred)
{
    const std::vector<CaixaRegiao> b = TRegiaoDemarcada::tabuleiro(0, 99, 10);
    ASSERT_EQ(b.size(), 100u);
    EXPECT_EQ(b.front(), (CaixaRegiao { 1, "botao_1", "01", 30, 10, "clWhite" }));
    // "00" closes the tenth row.
    EXPECT_EQ(b.back(), (CaixaRegiao { 0, "botao_0", "00", 30 + 9 * 32, 10 + 9 * 32, "clWhite" }));

    const std::vector<CaixaRegiao> linha = TRegiaoDemarcada::tabuleiro(1, 25, 0, { { 3, "$00FF0080" } });
    EXPECT_EQ(linha.back().topo, 10);
    EXPECT_EQ(linha.back().esquerda, 30 + 24 * 32);
    EXPECT_EQ(linha[2].cor, "$00FF0080");
    EXPECT_TRUE(TRegiaoDemarcada::tabuleiro(10, 5, 10).empty());
}

TEST(Regions, ColoursFormRegionsInBoxOrderAndCountDrawnNumbers)
{
    const auto board = TRegiaoDemarcada::tabuleiro(0, 99, 10);
    EXPECT_EQ(TRegiaoDemarcada::verificarRegioes(board)->titulo, "Região sem seleção");
    // Boxes of one colour apart on the board form one region; box 0 ("00") comes first.
    const auto pintado
        = pintar(board, { { 12, "$00FF0080" }, { 0, "$0080FFFF" }, { 1, "$00FF0080" }, { 50, "$0080FFFF" } });
    EXPECT_FALSE(TRegiaoDemarcada::verificarRegioes(pintado));
    const std::vector<Regiao> regioes = TRegiaoDemarcada::regioes(pintado);
    EXPECT_EQ(regioes, (std::vector<Regiao> { { "$0080FFFF", "00 50" }, { "$00FF0080", "01 12" } }));

    // A region with every number counts every drawn number.
    std::string todas;
    for (const CaixaRegiao& c : board)
        todas += (todas.empty() ? "" : " ") + c.legenda;
    EXPECT_EQ(TRegiaoDemarcada::contar("00 05 12 50 99", todas), 5);

    const ResultadoRegiao r
        = TRegiaoDemarcada::processar(numbered({ "00 01 12 33", "50 02 03 04" }), regioes);
    EXPECT_EQ(r.linhas,
        (std::vector<LinhaRegiao> {
            { 1, "$0080FFFF", 1 }, { 1, "$00FF0080", 2 }, { 2, "$0080FFFF", 1 }, { 2, "$00FF0080", 0 } }));
    EXPECT_EQ(r.geral, (std::vector<TotalRegiao> { { "$0080FFFF", 2, 50 }, { "$00FF0080", 2, 50 } }));
    EXPECT_TRUE(TRegiaoDemarcada::linhaSombreada(1));
    EXPECT_FALSE(TRegiaoDemarcada::linhaSombreada(2));
    EXPECT_EQ(TRegiaoDemarcada::corNumero("$0080FFFF"), 0x0080FFFFu);
}

TEST(Regions, PercentagesRoundHalfToEvenAndSumOf99Or101IsCorrected)
{
    struct Caso {
        std::vector<int> totais;
        std::vector<int> esperado;
    };
    const Caso casos[] = {
        { { 1, 1, 1 }, { 33, 33, 33 } }, // every row equals the first: unchanged
        { { 2, 1, 1 }, { 50, 25, 25 } },
        { { 5, 5, 1 }, { 45, 46, 9 } }, // 99: the row before the first that differs rises
        { { 3, 3, 2 }, { 38, 37, 25 } }, // 37.5 → 38 twice, 101: that row falls
        { { 1, 7, 0 }, { 12, 88, 0 } }, // 12.5 → 12, 87.5 → 88; the empty region keeps 0
        { { 0, 0 }, { 0, 0 } },
    };
    for (const Caso& c : casos)
        EXPECT_EQ(porcentagens(c.totais), c.esperado) << c.totais[0] << "," << c.totais[1];
}

TEST(Regions, StudyFileRoundTripsGameAndColours)
{
    vtxtest::TempDir dir;
    const auto board
        = pintar(TRegiaoDemarcada::tabuleiro(1, 60, 10), { { 7, "$00FF0080" }, { 60, "$000058B0" } });
    const auto file = dir / "estudo.revt";
    vtxtest::writeFile(file, "old content that must go\r\n[jogo]\r\nindice=9\r\n[extra]\r\nx=1\r\n");
    TRegiaoDemarcada::gravarEstudo(file, board, 4);
    const std::string bytes = vtxtest::readFile(file);
    EXPECT_EQ(bytes.rfind("[cores]\r\n1=clWhite\r\n", 0), 0u);
    EXPECT_LT(bytes.find("60=$000058B0"), bytes.find("[jogo]"));
    EXPECT_EQ(bytes.find("[extra]"), std::string::npos);

    const EstudoRegiao e = TRegiaoDemarcada::lerEstudo(file);
    EXPECT_EQ(e.indiceJogo, 4);
    EXPECT_EQ(TRegiaoDemarcada::tabuleiro(1, 60, 10, e.cores), board);

    // Keys missing from the file leave their boxes white.
    vtxtest::writeFile(dir / "parcial.revt", "[cores]\n5=$00FF0080\n");
    const EstudoRegiao p = TRegiaoDemarcada::lerEstudo(dir / "parcial.revt");
    EXPECT_EQ(p.indiceJogo, 0);
    const auto lido = TRegiaoDemarcada::tabuleiro(1, 60, 10, p.cores);
    EXPECT_EQ(TRegiaoDemarcada::regioes(lido), (std::vector<Regiao> { { "$00FF0080", "05" } }));
}

TEST(Lotomania, LinesAndColumnsOfTheCard)
{
    struct Caso {
        int numero, linha, coluna;
    };
    const Caso casos[]
        = { { 1, 0, 1 }, { 10, 0, 0 }, { 11, 1, 1 }, { 20, 1, 0 }, { 91, 9, 1 }, { 99, 9, 9 }, { 0, 9, 0 } };
    for (const Caso& c : casos) {
        EXPECT_EQ(TLinhasColunasLotomania::linha(c.numero), c.linha) << c.numero;
        EXPECT_EQ(TLinhasColunasLotomania::coluna(c.numero), c.coluna) << c.numero;
    }
    const LinhaLotomania completo = TLinhasColunasLotomania::medir(7, "01 12 23 34 45 56 67 78 89 00");
    EXPECT_EQ(completo, (LinhaLotomania { 7, "Completo", 0, "Completo", 0 }));
    EXPECT_EQ(completo.cor(), CorLinhaLotomania::Verde);
    const LinhaLotomania semLinhas = TLinhasColunasLotomania::medir(8, "01 12 23 44 45 56 67 88 89 00");
    EXPECT_EQ(semLinhas, (LinhaLotomania { 8, "3-7", 2, "Completo", 0 }));
    EXPECT_EQ(semLinhas.cor(), CorLinhaLotomania::Laranja);
    EXPECT_EQ(TLinhasColunasLotomania::medir(9, "01 02 11 12").cor(), CorLinhaLotomania::Grade);
}

TEST(Lotomania, PercentagesDivideByTheRangeSize)
{
    std::vector<SorteioEstatistica> draws;
    for (int i = 0; i < 12; ++i)
        draws.push_back({ 50 + i, "", "01 12 23 44 45 56 67 88 89 00", "" });
    draws.push_back({ 70, "", "01 12 23 34 45 56 67 78 89 00", "" });
    const ResultadoLotomania r = TLinhasColunasLotomania::gerar(draws, 1, 100);
    EXPECT_EQ(r.porcentagemLinha, 12);
    EXPECT_EQ(r.porcentagemColuna, 0);
    EXPECT_EQ(r.maximoLinha, 2);
    EXPECT_EQ(r.resultado,
        "<font size=\"18\"><b>Concurso 1 até 100</b></font><br><br>"
        "<b>Linha:</b> 12% não completo / <b>Max:</b> 2<br><b>Coluna:</b> 0% não completo / <b>Max:</b> 0 "
        "<br><br>"
        "<font size=\"12\"><b>Não Completo:</b> não teve o grupo completo, ou seja, faltou pelo menos um "
        "grupo "
        "(0..9)</font>");
    // 100 / 8 × 1 = 12.5 and × 3 = 37.5: halves go to the even neighbour.
    EXPECT_EQ(TLinhasColunasLotomania::gerar({ draws[0] }, 1, 8).porcentagemLinha, 12);
    EXPECT_EQ(TLinhasColunasLotomania::gerar({ draws[0], draws[1], draws[2] }, 1, 8).porcentagemLinha, 38);
    EXPECT_EQ(TLinhasColunasLotomania::gerar(draws, 10, 5).porcentagemLinha, 0);

    const TabelaExportacao t = TLinhasColunasLotomania::exportacao(r.linhas, 1, 100);
    EXPECT_EQ(t.cabecalho, "Estatística de Linhas / Colunas que nao saem da Lotomania do concurso 1 até 100");
    EXPECT_EQ(t.linhas.front(), (std::vector<std::string> { "50", "3-7", "2", "Completo", "0" }));
}
