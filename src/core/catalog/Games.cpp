#include "core/catalog/Games.h"

#include "core/settings/IniValues.h"
#include "core/text/TextCase.h"

#include <array>

namespace vtx
{

namespace
{

    struct GameEntry {
        std::string_view name;
        std::string_view table;
        std::string_view table2;
        std::string_view service;
        std::string_view api;
    };

    constexpr std::array<GameEntry, kGameCount> kGames = { {
        { "Mega Sena", "mega_sena", "", "mega_sena", "megasena" },
        { "Quina", "quina", "", "quina", "quina" },
        { "Dupla Sena", "dupla_sena_01", "dupla_sena_02", "dupla_sena", "duplasena" },
        { "Lotomania", "lotomania", "", "lotomania", "lotomania" },
        { "Lotofácil", "lotofacil", "", "lotofacil", "lotofacil" },
        { "TimeMania", "timemania", "", "timemania", "timemania" },
        { "Dia de Sorte", "dia_sorte", "", "dia_sorte", "diasorte" },
        { "Super Sete", "super_sete", "", "super_sete", "supersete" },
        { "Milionária", "milionaria", "", "milionaria", "milionaria" },
        { "Personalizado", "", "", "", "" },
    } };

    bool valid(int game)
    {
        return game >= 0 && game < kGameCount;
    }

    std::vector<std::string> fullListWithout(std::initializer_list<std::string_view> excluded)
    {
        std::vector<std::string> out;
        for (const char* name : { "Mega Sena", "Dupla Sena", "Lotofácil", "Lotomania", "Quina", "TimeMania",
                 "Dia de Sorte", "Super Sete", "Milionária", "Personalizado" }) {
            bool skip = false;
            for (auto e : excluded)
                skip = skip || e == name;
            if (!skip)
                out.emplace_back(name);
        }
        return out;
    }

} // namespace

std::string_view gameName(int game)
{
    return valid(game) ? kGames[game].name : std::string_view {};
}

std::string_view gameTable(int game, int draw)
{
    if (!valid(game))
        return {};
    if (game == kDuplaSena && draw == 2)
        return kGames[game].table2;
    return kGames[game].table;
}

std::string_view gameServiceKey(int game)
{
    return valid(game) ? kGames[game].service : std::string_view {};
}

std::string_view gameApiKey(int game)
{
    return valid(game) ? kGames[game].api : std::string_view {};
}

std::optional<int> gameOfApiKey(std::string_view key)
{
    for (int g = 0; g < kGameCount; ++g)
        if (!kGames[g].api.empty() && kGames[g].api == key)
            return g;
    return std::nullopt;
}

const std::vector<std::string_view>& resultTables()
{
    static const std::vector<std::string_view> tables = { "mega_sena", "quina", "dupla_sena_01",
        "dupla_sena_02", "lotomania", "lotofacil", "timemania", "dia_sorte", "super_sete", "milionaria" };
    return tables;
}

bool isResultTable(std::string_view table)
{
    for (auto t : resultTables()) {
        if (t == table)
            return true;
    }
    return false;
}

std::string tableOfGameName(std::string_view name)
{
    struct Pair {
        std::string_view name, table;
    };
    static constexpr std::array<Pair, 12> map = { {
        { "Mega Sena", "mega_sena" },
        { "Dupla Sena 1", "dupla_sena_01" },
        { "Dupla Sena 2", "dupla_sena_02" },
        { "Dupla Sena", "dupla_sena_01" },
        { "Lotofácil", "lotofacil" },
        { "Lotomania", "lotomania" },
        { "Quina", "quina" },
        { "TimeMania", "timemania" },
        { "Timemania", "timemania" },
        { "Dia de Sorte", "dia_sorte" },
        { "Super Sete", "super_sete" },
        { "Milionária", "milionaria" },
    } };
    for (const auto& p : map) {
        if (p.name == name)
            return std::string(p.table);
    }
    return {};
}

std::optional<int> gameNumberOfText(std::string_view selectorText)
{
    std::string text = toLowerPt(trimIni(selectorText));
    if (text.starts_with('+')) {
        text.erase(0, 1);
        text = std::string(trimIni(text));
    }
    if (text == "dupla sena 1" || text == "dupla sena 2")
        return kDuplaSena;
    for (int g = 0; g < kGameCount; ++g) {
        if (toLowerPt(kGames[g].name) == text)
            return g;
    }
    return std::nullopt;
}

std::vector<std::string> selectorEntries(std::string_view key)
{
    if (key == "combinacoes" || key == "aleatorios" || key == "aleatorios_pre" || key == "aleatorios_linha"
        || key == "jogodecolunas")
        return fullListWithout({ "Super Sete", "Milionária" });
    if (key == "matrizes")
        return fullListWithout({ "Milionária", "Personalizado" });
    if (key == "impressao_cartoes")
        return fullListWithout({ "Personalizado" });
    if (key == "fechamentos")
        return { "Mega Sena", "Dupla Sena", "Lotofácil", "Quina", "TimeMania", "Dia de Sorte" };
    if (key == "conferencia" || key == "simulacoes" || key == "filtros" || key == "meusjogos")
        return fullListWithout({});
    if (key == "estatisticas")
        return { "Mega Sena", "Dupla Sena 1", "Dupla Sena 2", "Lotofácil", "Lotomania", "Quina", "TimeMania",
            "Dia de Sorte", "Super Sete", "Milionária" };
    if (key == "matriz_salvar")
        return { "Mega Sena", "Dupla Sena", "Lotofácil", "Lotomania", "Quina", "TimeMania", "Dia de Sorte" };
    return {};
}

const GameRules& gameRules(int game)
{
    static const std::array<GameRules, kGameCount> rules = { {
        { 1, 60, 6, 6, 20, { { 6, 6 }, { 5, 5 }, { 4, 4 } }, -1 },
        { 1, 80, 5, 5, 15, { { 5, 6 }, { 4, 5 }, { 3, 4 }, { 2, 3 } }, -1 },
        { 1, 50, 6, 6, 15, { { 6, 6 }, { 5, 5 }, { 4, 4 }, { 3, 3 } }, -1 },
        { 1, 100, 20, 50, 50, { { 20, 6 }, { 19, 5 }, { 18, 4 }, { 17, 3 }, { 16, 2 }, { 15, 1 }, { 0, 0 } },
            -1 },
        { 1, 25, 15, 15, 20, { { 15, 6 }, { 14, 5 }, { 13, 4 }, { 12, 3 }, { 11, 2 } }, -1 },
        { 1, 80, 7, 10, 10, { { 7, 6 }, { 6, 5 }, { 5, 4 }, { 4, 3 }, { 3, 2 } }, 0 },
        { 1, 31, 7, 7, 15, { { 7, 6 }, { 6, 5 }, { 5, 4 }, { 4, 3 } }, 0 },
        { 0, 9, 7, 7, 21, { { 7, 6 }, { 6, 5 }, { 5, 4 }, { 4, 3 }, { 3, 2 } }, -1 },
        { 1, 50, 6, 6, 6,
            { { 62, 9 }, { 61, 8 }, { 52, 7 }, { 51, 6 }, { 42, 5 }, { 41, 4 }, { 32, 3 }, { 31, 2 },
                { 22, 1 }, { 21, 0 } },
            -1 },
        {},
    } };
    static const GameRules none {};
    return valid(game) ? rules[game] : none;
}

} // namespace vtx
