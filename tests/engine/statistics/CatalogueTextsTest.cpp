// The statistics list, the shared checks and the texts handed to exports and the preview.

#include "StatisticsTestSupport.h"
#include "engine/statistics/TExportacaoEstatisticas.h"
#include "engine/statistics/TListaEstatisticas.h"
#include "engine/statistics/TTextosEstatisticas.h"

#include <gtest/gtest.h>

using namespace vtx;

namespace {

// Keeps the items in their order, so the comparisons also check the sort.
std::vector<std::string> names(const std::vector<TItemEstatistica>& items)
{
    std::vector<std::string> out;
    for (const auto& i : items)
        out.push_back(i.nome);
    return out;
}

} // namespace

TEST(StatisticsList, SearchIsCaseSensitiveOverNameAndTermsSortedByName)
{
    // Lowercase "soma" and capitalised "Soma" both match but "SOMA" does not, so matching is by
    // exact case against the name or the item's terms.
    EXPECT_EQ(names(TListaEstatisticas::buscar("soma")), std::vector<std::string> { "Soma das Dezenas" });
    EXPECT_EQ(names(TListaEstatisticas::buscar("Soma")), std::vector<std::string> { "Soma das Dezenas" });
    EXPECT_TRUE(TListaEstatisticas::buscar("SOMA").empty());
    EXPECT_EQ(names(TListaEstatisticas::buscar("ciclo")), std::vector<std::string> { "Ciclo das Dezenas" });
    // The name spells it "Frias", so lowercase "frias" has to match through the item's terms.
    EXPECT_EQ(names(TListaEstatisticas::buscar("frias")), std::vector<std::string> { "Dezenas Quentes e Frias" });
    // Matches come sorted by name, with Frequência between Dezenas Sequenciais and Grupo de
    // Dezenas.
    EXPECT_EQ(names(TListaEstatisticas::buscar("dezenas")),
        (std::vector<std::string> { "Atrasos", "Dezenas Sequenciais", "Frequência", "Grupo de Dezenas",
            "Ocorrência de Dezenas", "Soma das Dezenas" }));

    // An empty search returns the whole list.
    const std::vector<TItemEstatistica> all = TListaEstatisticas::buscar("");
    // The 18 statistics of the results base, the cycles and the hot and cold numbers.
    ASSERT_EQ(all.size(), 20u);
    EXPECT_EQ(all.front().nome, "Atrasos");
    EXPECT_EQ(all[1].nome, "Ciclo das Dezenas");
    EXPECT_EQ(all[2].nome, "Coluna Regional");
    EXPECT_EQ(all[3].nome, "Colunas Horizontal x Vertical");
    EXPECT_EQ(all.back().nome, "Zona Premiada Mega Sena");
    EXPECT_EQ(all.back().aba, 6);
}

TEST(StatisticsTexts, ChecksInTheirOrder)
{
    const JogoEstatistica mega = stattest::game(1, 60, 6, "Mega Sena");
    // A value at the limit passes, and one above it gets a kind-1 message that names the limit.
    EXPECT_FALSE(TTextosEstatisticas::verificarLimite(mega, 60));
    EXPECT_EQ(TTextosEstatisticas::verificarLimite(mega, 61),
        (MensagemEstatistica {
            1, "Valor acima do limite", "O limite máximo para a geração é de apenas 60 dezenas." }));
    // A zero first count gives the kind-2 empty-base message, a nonzero first count with a zero
    // second gives "Valor incorreto", and 3 with 10 passes with nothing returned.
    EXPECT_EQ(TTextosEstatisticas::verificarSorteios("Mega Sena", 0, 0),
        (MensagemEstatistica { 2, "Banco de resultados vazio",
            "O banco de dados da Mega Sena está vazio. Deseja atualizar pela internet?" }));
    EXPECT_EQ(TTextosEstatisticas::verificarSorteios("Mega Sena", 3, 0)->titulo, "Valor incorreto");
    EXPECT_FALSE(TTextosEstatisticas::verificarSorteios("Mega Sena", 3, 10));
}

TEST(StatisticsTexts, PreviewScriptExportAndTitles)
{
    // "cor=$699820" in the settings: 0x209869 as RGB, 6920224 as the platform's value.
    EXPECT_EQ(TTextosEstatisticas::scriptPreview(false, 0x209869, "Mega D'Oeste", 1, 30),
        (std::vector<std::string> { "begin", "corgradiente.endcolor:=6920224;",
            "titulo_estatisticas.text:='Estatísticas da Mega D''Oeste';",
            "titulo_concurso.text:='Estatística do(s) concurso(s) 1 ao 30';", "qtde01.text:='QTDE';",
            "qtde02.text:='QTDE';", "qtde03.text:='QTDE';", "end." }));
    // The first argument switches to the delay texts, so the titles mention atraso and the third
    // label reads ATRASO; quotes in a game name are doubled, as D'Oeste became D''Oeste above.
    const auto atraso = TTextosEstatisticas::scriptPreview(true, 0x209869, "Quina", 5, 9);
    EXPECT_EQ(atraso[2], "titulo_estatisticas.text:='Estatísticas de Atraso Quina';");
    EXPECT_EQ(atraso[3], "titulo_concurso.text:='Estatística de atrasos do(s) concurso(s) 5 ao 9';");
    EXPECT_EQ(atraso[6], "qtde03.text:='ATRASO';");
    // The number takes two digits and the count four, on either side of a padded dash.
    EXPECT_EQ(TTextosEstatisticas::valorPreview({ 7, 153 }), "07   -   0153");
    // Only the numbers are copied, two-digit and joined by blanks, in the order given.
    EXPECT_EQ(TTextosEstatisticas::textoCopia(std::vector<LinhaDezena> { { 7, 153 }, { 0, 2 } }), "07 00");
    // Each group text already ends in a blank and gets one more as a joiner; the groups keep the
    // order given and are not sorted.
    EXPECT_EQ(TTextosEstatisticas::textoCopia(std::vector<LinhaGrupo> { { 2, "10 20 " }, { 1, "05 10 " } }),
        "10 20  05 10 ");
    EXPECT_EQ(
        TTextosEstatisticas::tituloGrafico("Quina", 5, 9), "Quina - Estatística do(s) concurso(s) 5 ao 9");

    const TabelaExportacao f
        = TExportacaoEstatisticas::frequencia({ { 7, 153 }, { 0, 2 } }, "Lotomania", 1, 2);
    EXPECT_EQ(f.cabecalho, "Estatística de Frequência da Lotomania do concurso 1 ao 2");
    EXPECT_EQ(f.legendas, (std::vector<std::string> { "dezena=Dezena", "qtde=Qtde" }));
    // Exports pad numbers to two digits but leave counts unpadded.
    EXPECT_EQ(f.linhas, (std::vector<std::vector<std::string>> { { "07", "153" }, { "00", "2" } }));
    EXPECT_EQ(TExportacaoEstatisticas::atraso({}, "Quina", 1, 2).cabecalho,
        "Estatística de Atraso da Quina do concurso 1 ao 2");

    // The group column is as wide as the longest group, from 20 to 70.
    EXPECT_EQ(TExportacaoEstatisticas::grupos({ { 2, "10 20 " } }, "Quina", 1, 2).larguras,
        std::vector<std::string> { "grupo_dezenas=20" });
    const std::string longGroup(90, '1');
    const TabelaExportacao g = TExportacaoEstatisticas::grupos(
        { { 1, "01 02 03 04 05 06 07 08 09 " }, { 1, longGroup } }, "Quina", 1, 2);
    // The 90-character group is capped at 70, while the single 6-character group earlier stays at
    // the minimum of 20.
    EXPECT_EQ(g.larguras, std::vector<std::string> { "grupo_dezenas=70" });
    EXPECT_EQ(g.cabecalho, "Estatística de Grupo de dezenas da Quina do concurso 1 ao 2");
}
