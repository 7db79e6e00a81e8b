// Pools: the column choices, the bets laid out in columns, one receipt per quota.

#include "engine/pools/TBolao.h"

#include <gtest/gtest.h>

using namespace vtx;

TEST(Bolao, ColumnsOfferedAndLayout)
{
    // Fewer columns are offered as a bet's text grows: 17 characters allow three, 30 allow two and
    // 45 allow one.
    EXPECT_EQ(TBolao::colunasOferecidas("01 02 03 04 05 06"), (std::vector<int> { 1, 2, 3 }));
    EXPECT_EQ(TBolao::colunasOferecidas(std::string(30, '1')), (std::vector<int> { 1, 2 }));
    EXPECT_EQ(TBolao::colunasOferecidas(std::string(45, '1')), (std::vector<int> { 1 }));

    const std::vector<std::string> bets { "01 02 03 04 05 06", "07 08 09 10 11 12", "13 14 15 16 17 18",
        "19 20 21 22 23 24", "25 26 27 28 29 30" };
    EXPECT_EQ(TBolao::dispor(bets, 1, false, false).front(), "Cart0001 - 01 02 03 04 05 06");
    // The last argument wraps the card label in <b> tags.
    EXPECT_EQ(TBolao::dispor(bets, 1, false, true).front(), "<b>Cart0001</b> - 01 02 03 04 05 06");
    // Five bets in two columns: three rows, the last with bet 0005 only.
    const auto two = TBolao::dispor(bets, 2, true, false);
    ASSERT_EQ(two.size(), 3u);
    // Bets fill each row from left to right, bet 1 and then bet 2, and a cell is padded before the
    // "  |  " separator.
    EXPECT_EQ(two[0], "Cart0001 - 01 02 03 04 05 06" + std::string(27, ' ') + "  |  Cart0002 - 07 08 09 10 11 12");
    EXPECT_EQ(two[2], "Cart0005 - 25 26 27 28 29 30");
    // Five bets in three columns fill two rows.
    EXPECT_EQ(TBolao::dispor(bets, 3, false, false).size(), 2u);
}

TEST(Bolao, OneReceiptPerQuota)
{
    DadosBolao d;
    d.concurso = "3000";
    d.modalidade = "Mega Sena";
    d.qtdeCotas = 10;
    d.valorCota = "15,00";
    d.incluirJogos = true;
    // Each of the 10 quotas gets its own receipt with a four-digit number, and all of them carry
    // the same total and the laid-out bets.
    const auto c = TBolao::cotas(d, { "01 02 03 04 05 06" });
    ASSERT_EQ(c.size(), 10u);
    EXPECT_EQ(c.front().cotan, "0001");
    EXPECT_EQ(c.back().cotan, "0010");
    EXPECT_EQ(c.back().qtdeCotas, "10");
    EXPECT_EQ(c.back().jogos, "Cart0001 - 01 02 03 04 05 06");
    EXPECT_EQ(TBolao::modelo(true, false), "bolao_relatorio10.vrl");
}

TEST(Bolao, WhatTheModulesContribute)
{
    const ModuloBolao comb = TBolao::combinacoes({ "05 01", "10 02" }, 2);
    // The numbers of every group are merged, deduplicated and sorted, while grupos keeps each
    // group in its own order, joined by CR LF.
    EXPECT_EQ(comb.dezenas, "01 02 05 10");
    EXPECT_EQ(comb.premiacao, "São 2 grupos com 2 dezenas cada um. Há premiação ocorre acertando às XX dezenas em até XX grupos");
    EXPECT_EQ(comb.grupos, "Grupo01 - 05 01\r\nGrupo02 - 10 02");
    const ModuloBolao cols = TBolao::colunas({ { { "03", "01" }, { "02", "" } }, { { "09" } } });
    EXPECT_EQ(cols.dezenas, "01 02 03 09");
    // Codes are sorted within each subline and empty strings are dropped, so { "02", "" } becomes
    // "02".
    EXPECT_EQ(cols.grupos, "Coluna 01\r\nSublinha 01: 01 03\r\nSublinha 02: 02\r\nColuna 02\r\nSublinha 01: 09");
    // Random bets contribute a fixed label instead of numbers.
    EXPECT_EQ(TBolao::aleatorios().dezenas, "Dezenas Aleatórias");
}
