/*
 * Checks the game catalogue. For each game number it tests the display name, result table, service
 * key and web-service key, along with the reverse lookups from text. It also tests the game lists
 * each module's selector shows and the prize-tier rules per game. The expectations are tables, so
 * adding or renaming a game means updating each of them. Every lookup here that finds nothing
 * gives an empty string, an empty list or an empty optional.
 */
#include "core/catalog/Games.h"
#include "core/catalog/GameNames.h"

#include <gtest/gtest.h>
#include <set>

using namespace vtx;

TEST(Games, NumbersNamesTablesAndServiceKeys)
{
    struct Row {
        int game;
        const char* name;
        const char* table;
        const char* service;
    };
    // Each row drives five lookups in both directions. kPersonalizado has no table and no service
    // key, so empty strings are its expected values.
    const Row rows[] = {
        { kMegaSena, "Mega Sena", "mega_sena", "mega_sena" },
        { kQuina, "Quina", "quina", "quina" },
        { kDuplaSena, "Dupla Sena", "dupla_sena_01", "dupla_sena" },
        { kLotomania, "Lotomania", "lotomania", "lotomania" },
        { kLotofacil, "Lotofácil", "lotofacil", "lotofacil" },
        { kTimemania, "TimeMania", "timemania", "timemania" },
        { kDiaDeSorte, "Dia de Sorte", "dia_sorte", "dia_sorte" },
        { kSuperSete, "Super Sete", "super_sete", "super_sete" },
        { kMilionaria, "Milionária", "milionaria", "milionaria" },
        { kPersonalizado, "Personalizado", "", "" },
    };
    for (const auto& r : rows) {
        EXPECT_EQ(gameName(r.game), r.name);
        EXPECT_EQ(gameTable(r.game), r.table) << r.name;
        EXPECT_EQ(gameServiceKey(r.game), r.service) << r.name;
        // Both reverse lookups must read back the exact display name, including the accent in
        // "Lotofácil".
        EXPECT_EQ(gameNumberOfText(r.name), r.game) << r.name;
        EXPECT_EQ(tableOfGameName(r.name), r.table) << r.name;
    }
    // The web service names its games without underscores.
    const std::pair<int, std::string_view> api[] = { { kMegaSena, "megasena" }, { kDuplaSena, "duplasena" },
        { kDiaDeSorte, "diasorte" }, { kSuperSete, "supersete" }, { kMilionaria, "milionaria" } };
    for (const auto& [game, key] : api) {
        EXPECT_EQ(gameApiKey(game), key);
        // gameOfApiKey returns an optional and accepts only the underscore-free key, so
        // "mega_sena" finds no game.
        EXPECT_EQ(gameOfApiKey(key), game);
    }
    EXPECT_EQ(gameApiKey(kPersonalizado), "");
    EXPECT_FALSE(gameOfApiKey("mega_sena").has_value());
    // Dupla Sena has one table per draw. Draw 2 gives the "_02" table, and draw 0 falls back to
    // the first.
    EXPECT_EQ(gameTable(kDuplaSena, 2), "dupla_sena_02");
    EXPECT_EQ(gameTable(kDuplaSena, 0), "dupla_sena_01");
    EXPECT_EQ(gameName(10), "");
    // resultTables lists ten names, dupla_sena_02 among them. isResultTable rejects a valid table
    // name that has more text after it.
    EXPECT_EQ(resultTables().size(), 10u);
    EXPECT_TRUE(isResultTable("dupla_sena_02"));
    EXPECT_FALSE(isResultTable("mega_sena; DROP TABLE x"));
}

TEST(Games, SelectorTextVariants)
{
    // gameNumberOfText ignores case and blanks at the ends. It accepts a draw number 1 or 2 after
    // Dupla Sena and a leading "+", with or without a blank, before Milionária. The accent is
    // required, so "Milionaria" finds nothing, and neither does a draw 3.
    for (const char* text : { "Dupla Sena 1", "Dupla Sena 2", "dupla sena" })
        EXPECT_EQ(gameNumberOfText(text), kDuplaSena) << text;
    for (const char* text : { "TimeMania", "Timemania", "TIMEMANIA" })
        EXPECT_EQ(gameNumberOfText(text), kTimemania) << text;
    for (const char* text : { "+Milionária", "+ Milionária", "Milionária", " MILIONÁRIA " })
        EXPECT_EQ(gameNumberOfText(text), kMilionaria) << text;
    for (const char* text : { "", "Loteca", "Milionaria", "Dupla Sena 3" })
        EXPECT_EQ(gameNumberOfText(text), std::nullopt) << text;

    // Name to table is exact: the alternate spellings the catalogue lists, nothing else.
    EXPECT_EQ(tableOfGameName("Timemania"), "timemania");
    EXPECT_EQ(tableOfGameName("Dupla Sena 2"), "dupla_sena_02");
    // Case counts here: the lower-case "quina" finds no table.
    EXPECT_EQ(tableOfGameName("quina"), "");
}

// One reading of a game's name serves the command line, the Python package and the service.
TEST(Games, AnyNameAPersonOrAFileGives)
{
    // gameOfAnyName accepts words joined by blanks, hyphens or nothing, the short form "MEGA",
    // "mais" in place of "+", a draw suffix, and "custom". It also accepts a game number in
    // digits, zero-filled or surrounded by blanks. "10", "-1", unknown names and a name followed
    // by extra text all give nullopt.
    const std::pair<const char*, std::optional<int>> cases[] = {
        { "Mega Sena", kMegaSena }, { "megasena", kMegaSena }, { "mega-sena", kMegaSena }, { "MEGA", kMegaSena },
        { "Lotofácil", kLotofacil }, { "lotofacil", kLotofacil }, { "dia-de-sorte", kDiaDeSorte },
        { "Dupla Sena 2", kDuplaSena }, { "duplasena2", kDuplaSena }, { "super sete", kSuperSete },
        { "+Milionária", kMilionaria }, { "maismilionaria", kMilionaria }, { "custom", kPersonalizado },
        { "0", kMegaSena }, { "09", kPersonalizado }, { " 9 ", kPersonalizado }, { "10", std::nullopt }, { "-1", std::nullopt },
        { "", std::nullopt }, { "loteca", std::nullopt }, { "mega sena; drop", std::nullopt },
    };
    for (const auto& [text, game] : cases)
        EXPECT_EQ(gameOfAnyName(text), game) << text;
}

TEST(Games, SelectorListsPerModule)
{
    using L = std::vector<std::string>;
    // The lists are compared in order, so the order of the entries matters as well as which games
    // appear.
    const L full = { "Mega Sena", "Dupla Sena", "Lotofácil", "Lotomania", "Quina", "TimeMania",
        "Dia de Sorte", "Super Sete", "Milionária", "Personalizado" };
    const L generators = { "Mega Sena", "Dupla Sena", "Lotofácil", "Lotomania", "Quina", "TimeMania",
        "Dia de Sorte", "Personalizado" };
    for (const char* key :
        { "combinacoes", "aleatorios", "aleatorios_pre", "aleatorios_linha", "jogodecolunas" })
        EXPECT_EQ(selectorEntries(key), generators) << key;
    for (const char* key : { "conferencia", "simulacoes", "filtros", "meusjogos" })
        EXPECT_EQ(selectorEntries(key), full) << key;
    EXPECT_EQ(selectorEntries("matrizes"),
        (L { "Mega Sena", "Dupla Sena", "Lotofácil", "Lotomania", "Quina", "TimeMania", "Dia de Sorte",
            "Super Sete" }));
    EXPECT_EQ(selectorEntries("impressao_cartoes"),
        (L { "Mega Sena", "Dupla Sena", "Lotofácil", "Lotomania", "Quina", "TimeMania", "Dia de Sorte",
            "Super Sete", "Milionária" }));
    EXPECT_EQ(selectorEntries("fechamentos"),
        (L { "Mega Sena", "Dupla Sena", "Lotofácil", "Quina", "TimeMania", "Dia de Sorte" }));
    // Only the statistics list splits Dupla Sena into its two draws.
    EXPECT_EQ(selectorEntries("estatisticas"),
        (L { "Mega Sena", "Dupla Sena 1", "Dupla Sena 2", "Lotofácil", "Lotomania", "Quina", "TimeMania",
            "Dia de Sorte", "Super Sete", "Milionária" }));
    EXPECT_EQ(selectorEntries("matriz_salvar"),
        (L { "Mega Sena", "Dupla Sena", "Lotofácil", "Lotomania", "Quina", "TimeMania", "Dia de Sorte" }));
    // An unknown module key gives an empty list.
    EXPECT_TRUE(selectorEntries("tabuada").empty());
}

TEST(Games, RulesAgreeWithTheTierColumns)
{
    // Each tier pairs a hit count with a column slot. Quina's last tier is 2 hits in slot 3, and
    // Lotomania's last tier is 0 hits.
    EXPECT_EQ(gameRules(kMegaSena).maxBet, 20);
    EXPECT_EQ(gameRules(kQuina).tiers.back().hits, 2);
    EXPECT_EQ(gameRules(kQuina).tiers.back().slot, 3);
    EXPECT_EQ(gameRules(kLotomania).tiers.back().hits, 0);
    EXPECT_EQ(gameRules(kTimemania).extraSlot, 0);
    EXPECT_EQ(gameRules(kDiaDeSorte).extraSlot, 0);
    EXPECT_TRUE(gameRules(kPersonalizado).tiers.empty());
    // Every game's tiers use distinct column slots, and the team/month column is not one of them.
    for (int g = 0; g < kGameCount; ++g) {
        std::set<int> slots;
        for (const auto& t : gameRules(g).tiers)
            EXPECT_TRUE(slots.insert(t.slot).second) << gameName(g);
        // TimeMania and Dia de Sorte have extraSlot 0, so no tier of theirs may use slot 0. The
        // check also runs for games with no tiers.
        EXPECT_EQ(slots.count(gameRules(g).extraSlot), 0u) << gameName(g);
    }
    const auto& mil = gameRules(kMilionaria).tiers;
    // Milionária has ten tiers: the first uses slot 9 and the last uses slot 0.
    ASSERT_EQ(mil.size(), 10u);
    EXPECT_EQ(mil.front().hits, 62);
    EXPECT_EQ(mil.front().slot, 9);
    EXPECT_EQ(mil.back().hits, 21);
    EXPECT_EQ(mil.back().slot, 0);
}
