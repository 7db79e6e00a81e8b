// The installed settings file against the game catalogue, the operator's price list and the
// betting slips.

#include "core/settings/TVTXINI.h"
#include "core/text/TextCodec.h"
#include "data/InstalledCatalogue.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace
{

using vtxdata::binomial;
using vtxdata::catalogue;
using vtxdata::CatalogueGame;

std::filesystem::path configPath()
{
    return vtxtest::sourceDir() / "data/config/config.ini";
}

std::vector<std::string> split(const std::string& text, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

// Simple bets inside a bet of n marks: the operator spreads the marks as evenly as possible over
// the seven columns (1 or 2 per column up to 14 marks, 2 or 3 from 15 on).
std::uint64_t superSeteSimpleBets(int n)
{
    std::uint64_t product = 1;
    for (int column = 0; column < 7; ++column)
        product *= static_cast<std::uint64_t>(n / 7 + (column < n % 7 ? 1 : 0));
    return product;
}

std::uint64_t simpleBets(const CatalogueGame& g, int n)
{
    if (g.section == "Super Sete")
        return superSeteSimpleBets(n);
    return binomial(n, g.plainSize);
}

bool isPriceKey(const std::string& key)
{
    return !key.empty()
        && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

TEST(InstalledConfig, IsWindows1252WithCrLf)
{
    const std::string bytes = vtxtest::readFile(configPath());
    ASSERT_FALSE(bytes.empty());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Accented section names are single Windows-1252 bytes, so the file is not UTF-8.
    EXPECT_NE(bytes.find("[Lotof\xE1"
                         "cil]"),
        std::string::npos);
    EXPECT_NE(bytes.find("[Milion\xE1"
                         "ria]"),
        std::string::npos);
    EXPECT_FALSE(vtx::isValidUtf8(bytes));
}

TEST(InstalledConfig, GeneralSectionsHoldTheDefaults)
{
    vtx::TVTXINI ini(configPath());
    const std::vector<std::tuple<std::string, std::string, std::string>> expected = {
        { "config", "mostrarlinhas", "1" },
        { "config", "ativarmarcador", "1" },
        { "config", "ativaratualizacao", "1" },
        { "config", "tipo_layout", "0" },
        { "config", "estilo_layout", "0" },
        { "config", "texto_rodape", "" },
        { "config", "media_rateio", "5" },
        { "config", "ordem_concurso", "0" },
        { "config", "mensagemvideo", "1" },
        { "config", "tutor_est", "0" },
        { "config", "msg_aposta", "0" },
        { "InfoExtra", "mes_dia_sorte", "0" },
        { "InfoExtra", "time_coracao", "0" },
        { "Personalizado", "showcaixa", "0" },
    };
    for (const auto& [section, key, value] : expected) {
        EXPECT_TRUE(ini.ValueExists(section, key)) << section << "/" << key;
        EXPECT_EQ(ini.ReadString(section, key, "<absent>"), value) << section << "/" << key;
    }
    // The custom game must describe a playable game inside the 0..99 board.
    const int inicio = ini.ReadInteger("Personalizado", "inicio", -1);
    const int fim = ini.ReadInteger("Personalizado", "fim", -1);
    const int dezena = ini.ReadInteger("Personalizado", "dezena", -1);
    const int max = ini.ReadInteger("Personalizado", "max", -1);
    const int premInicio = ini.ReadInteger("Personalizado", "prem_inicio", -1);
    const int premFim = ini.ReadInteger("Personalizado", "prem_fim", -1);
    EXPECT_TRUE(0 <= inicio && inicio < fim && fim <= 99);
    EXPECT_TRUE(1 <= dezena && dezena <= max && max <= fim - inicio + 1);
    EXPECT_TRUE(1 <= premInicio && premInicio <= premFim && premFim <= dezena);
}

TEST(InstalledConfig, GameSectionsMatchTheCatalogue)
{
    vtx::TVTXINI ini(configPath());
    for (const auto& g : catalogue()) {
        SCOPED_TRACE(g.section);
        ASSERT_TRUE(ini.SectionExists(g.section));
        EXPECT_EQ(ini.ReadInteger(g.section, "inicio", -1), g.inicio);
        EXPECT_EQ(ini.ReadInteger(g.section, "fim", -1), g.fim);
        EXPECT_EQ(ini.ReadInteger(g.section, "dezena", -1), g.dezena);
        EXPECT_EQ(ini.ReadInteger(g.section, "max", -1), g.max);
        EXPECT_EQ(ini.ReadInteger(g.section, "prem_inicio", -1), g.premInicio);
        EXPECT_EQ(ini.ReadInteger(g.section, "prem_fim", -1), g.premFim);

        // Every tier names its own prize column, and no other "P" key exists.
        std::set<std::string> expectedP;
        for (const auto& [tier, slot] : g.tiers) {
            const std::string key = "P" + std::to_string(tier);
            expectedP.insert(key);
            EXPECT_EQ(ini.ReadString(g.section, key, ""), "PREM_" + std::to_string(slot)) << key;
        }
        std::set<std::string> priceKeys;
        for (const auto& key : ini.ReadSection(g.section)) {
            if (key.size() > 1 && key[0] == 'P' && isPriceKey(key.substr(1))) {
                EXPECT_TRUE(expectedP.count(key)) << "unexpected tier key " << key;
            }
            if (isPriceKey(key))
                priceKeys.insert(key);
        }

        // A price for exactly the sizes from dezena to max: simple bets x the plain price.
        std::set<std::string> expectedSizes;
        const std::regex money(R"(\d+,\d\d)");
        for (int n = g.dezena; n <= g.max; ++n) {
            const std::string key = std::to_string(n);
            expectedSizes.insert(key);
            const std::string text = ini.ReadString(g.section, key, "");
            EXPECT_TRUE(std::regex_match(text, money)) << key << "=" << text;
            const auto cents = static_cast<std::int64_t>(simpleBets(g, n)) * g.plainCents;
            EXPECT_EQ(std::llround(ini.ReadFloat(g.section, key, -1) * 100), cents) << "size " << n;
        }
        EXPECT_EQ(priceKeys, expectedSizes);
    }
}

TEST(InstalledConfig, FixedPricesAgreeWithThePublishedTables)
{
    // A few entries of the operator's published tables, typed in as printed: a check on the rule above.
    vtx::TVTXINI ini(configPath());
    const std::vector<std::tuple<std::string, std::string, std::string>> published = {
        { "Mega Sena", "20", "232560,00" },
        { "Quina", "15", "9009,00" },
        { "Dupla Sena", "15", "15015,00" },
        { "Lotofácil", "20", "54264,00" },
        { "Dia de Sorte", "15", "16087,50" },
        { "Lotomania", "50", "3,00" },
        { "TimeMania", "10", "3,50" },
        { "Super Sete", "21", "6561,00" },
        { "Milionária", "6", "6,00" },
    };
    for (const auto& [section, key, text] : published)
        EXPECT_EQ(ini.ReadString(section, key, ""), text) << section << "/" << key;
    // Both Dupla Sena draws price from the shared section.
    EXPECT_EQ(ini.ReadFloat("Dupla Sena 2", "7", 0), ini.ReadFloat("Dupla Sena 1", "7", 0));
}

TEST(InstalledConfig, CardRowsAndColumnsCoverEveryNumberOnce)
{
    vtx::TVTXINI ini(configPath());
    for (const auto& g : catalogue()) {
        SCOPED_TRACE(g.section);
        const int rows = ini.ReadInteger(g.section, "ler_casah", 0);
        const int cols = ini.ReadInteger(g.section, "ler_casav", 0);
        // Pattern filters edit at most ten houses.
        ASSERT_TRUE(rows >= 1 && rows <= 10 && cols >= 1 && cols <= 10);

        auto houses = [&](const char* prefix, int count) {
            std::vector<std::vector<int>> result;
            std::map<int, int> seen;
            for (int i = 1; i <= count; ++i) {
                const std::string text = ini.ReadString(g.section, prefix + std::to_string(i), "");
                std::vector<int> numbers;
                for (const auto& token : split(text, ' ')) {
                    EXPECT_EQ(token.size(), 2u) << prefix << i << ": '" << token << "'";
                    numbers.push_back(std::stoi(token));
                    ++seen[numbers.back()];
                }
                EXPECT_FALSE(numbers.empty()) << prefix << i;
                result.push_back(numbers);
            }
            EXPECT_FALSE(ini.ValueExists(g.section, prefix + std::to_string(count + 1)));
            for (int n = g.inicio; n <= g.fim; ++n)
                EXPECT_EQ(seen[n], 1) << prefix << " houses hold " << n << " " << seen[n] << " times";
            for (const auto& [n, times] : seen)
                EXPECT_TRUE(n >= g.inicio && n <= g.fim)
                    << prefix << " houses hold " << n << ", not a number of the game";
            return result;
        };
        const auto h = houses("ch", rows);
        const auto v = houses("cv", cols);
        // A row and a column of one card share at most one box.
        for (const auto& row : h)
            for (const auto& col : v) {
                const auto shared = std::count_if(row.begin(), row.end(),
                    [&](int n) { return std::find(col.begin(), col.end(), n) != col.end(); });
                EXPECT_LE(shared, 1);
            }
    }
}

TEST(InstalledConfig, CardsFollowTheOfficialSlips)
{
    vtx::TVTXINI ini(configPath());
    const std::vector<std::tuple<std::string, std::string, std::string>> slip = {
        { "Mega Sena", "ch6", "51 52 53 54 55 56 57 58 59 60" },
        { "Quina", "cv10", "10 20 30 40 50 60 70 80" },
        // Lotomania's 00 is the last box of the slip.
        { "Lotomania", "ch10", "91 92 93 94 95 96 97 98 99 00" },
        { "Lotomania", "cv10", "10 20 30 40 50 60 70 80 90 00" },
        { "Lotofácil", "cv1", "01 06 11 16 21" },
        // 31 stands alone in the first column of the fourth row.
        { "Dia de Sorte", "ch4", "31" },
        { "Dia de Sorte", "cv1", "01 11 21 31" },
        { "Dia de Sorte", "cv10", "10 20 30" },
        // Super Sete: one slip column per game column, digit 0 at the top.
        { "Super Sete", "cv3", "30 31 32 33 34 35 36 37 38 39" },
        { "Super Sete", "ch1", "10 20 30 40 50 60 70" },
    };
    for (const auto& [section, key, text] : slip)
        EXPECT_EQ(ini.ReadString(section, key, ""), text) << section << "/" << key;
}

TEST(InstalledConfig, ResultsRowsAndPerGameExtras)
{
    vtx::TVTXINI ini(configPath());
    const std::map<std::string, std::string> extraColumn
        = { { "TimeMania", "TIME_CORACAO" }, { "Dia de Sorte", "MES" }, { "Milionária", "TREVO" } };
    std::set<std::string> colours;
    for (const auto& g : catalogue()) {
        SCOPED_TRACE(g.section);
        // Each results row edits an existing prize column of the game's table.
        std::set<int> slots;
        for (const auto& tier : g.tiers)
            slots.insert(tier.second);
        if (g.section == "TimeMania" || g.section == "Dia de Sorte")
            slots.insert(0); // the team or month prize
        const auto fields = split(ini.ReadString(g.section, "fields", ""), ';');
        const auto labels = split(ini.ReadString(g.section, "labels", ""), ';');
        ASSERT_FALSE(fields.empty());
        EXPECT_EQ(fields.size(), labels.size());
        std::set<int> seen;
        for (const auto& f : fields) {
            EXPECT_TRUE(slots.count(std::stoi(f))) << "field " << f;
            EXPECT_TRUE(seen.insert(std::stoi(f)).second) << "field " << f << " twice";
        }
        EXPECT_EQ(seen, slots);
        for (const auto& label : labels)
            EXPECT_FALSE(label.empty());

        const auto extra = extraColumn.find(g.section);
        EXPECT_EQ(ini.ValueExists(g.section, "field_adicional"), extra != extraColumn.end());
        EXPECT_EQ(ini.ValueExists(g.section, "label_adicional"), extra != extraColumn.end());
        if (extra != extraColumn.end()) {
            EXPECT_EQ(ini.ReadString(g.section, "field_adicional", ""), extra->second);
        }

        EXPECT_GE(ini.ReadInteger(g.section, "limitegrupo", 0), 2);
        EXPECT_LE(ini.ReadInteger(g.section, "limitegrupo", 0), g.premFim);
        EXPECT_GT(ini.ReadInteger(g.section, "coluna", 0), 0);
        EXPECT_FALSE(ini.ReadString(g.section, "pasta", "").empty());

        const std::regex colour(R"(\$[0-9A-F]{6})");
        const std::string cor = ini.ReadString(g.section, "cor", "");
        const std::string corgrad = ini.ReadString(g.section, "corgrad", "");
        EXPECT_TRUE(std::regex_match(cor, colour)) << cor;
        EXPECT_TRUE(std::regex_match(corgrad, colour)) << corgrad;
        EXPECT_NE(cor, corgrad);
        EXPECT_TRUE(colours.insert(cor).second) << "colour " << cor << " used twice";
    }
    // Stored as "$BBGGRR": the Mega Sena green reads back as the operator's #209869.
    EXPECT_EQ(ini.ReadColor("Mega Sena", "cor", 0xFFFFFF), 0x209869u);

    // Fixed prizes of the current results: month R$ 2,50 and club R$ 8,50.
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Dia de Sorte", "PREMIACAO_MES", 0), 2.5);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("TimeMania", "PREMIACAO_TIME", 0), 8.5);
}
