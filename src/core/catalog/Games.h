#pragma once
// The game catalogue: numbers, names, settings sections, results tables, service keys, the
// selector lists of each module and the fixed rules of each game.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtx
{

inline constexpr int kMegaSena = 0;
inline constexpr int kQuina = 1;
inline constexpr int kDuplaSena = 2;
inline constexpr int kLotomania = 3;
inline constexpr int kLotofacil = 4;
inline constexpr int kTimemania = 5;
inline constexpr int kDiaDeSorte = 6;
inline constexpr int kSuperSete = 7;
inline constexpr int kMilionaria = 8;
inline constexpr int kPersonalizado = 9;
inline constexpr int kGameCount = 10;

// The name that is both the selector text and the settings section ("Mega Sena", "TimeMania",
// "Milionária", ...); empty for a number outside 0..9.
std::string_view gameName(int game);

// The results table; Dupla Sena's second draw (draw 2) has its own table, any other draw value
// gives the first. Empty for "Personalizado" and unknown numbers.
std::string_view gameTable(int game, int draw = 1);

// The game's key in the results update dialog ("mega_sena", "dupla_sena", ...); empty for "Personalizado".
std::string_view gameServiceKey(int game);

// The game's key in the paths and answers of the results web service ("megasena", "duplasena",
// "diasorte", ...); empty for "Personalizado".
std::string_view gameApiKey(int game);
std::optional<int> gameOfApiKey(std::string_view key);

// Every results table of the catalogue, in game order (both Dupla Sena tables).
const std::vector<std::string_view>& resultTables();
bool isResultTable(std::string_view table);

// Name to table, exact and case-sensitive: "Dupla Sena" and "Dupla Sena 1" give "dupla_sena_01",
// "TimeMania" and "Timemania" give "timemania"; "Personalizado" and unknown texts give "".
std::string tableOfGameName(std::string_view name);

// Game number of a selector text, compared without regard to case and surrounding blanks;
// accepts "Dupla Sena 1"/"Dupla Sena 2", "TimeMania"/"Timemania", "+Milionária"/"+ Milionária"/
// "Milionária" and "Personalizado".
std::optional<int> gameNumberOfText(std::string_view selectorText);

// The entries of a module's game selector, by module key ("combinacoes", "aleatorios",
// "aleatorios_pre", "aleatorios_linha", "jogodecolunas", "matrizes", "impressao_cartoes",
// "fechamentos", "conferencia", "simulacoes", "filtros", "meusjogos", "estatisticas" and
// "matriz_salvar" for the matrix save dialog). Empty for other keys.
std::vector<std::string> selectorEntries(std::string_view moduleKey);

// One winning tier: the hit code (hits, or hits x 10 + clovers for +Milionária) and the suffix n
// of its results columns QTDE_n / PREM_n.
struct TierSlot {
    int hits;
    int slot;
};

struct GameRules {
    int first = 0; // smallest number of the board (Super Sete: digit 0)
    int last = 0; // largest number (Lotomania: 100, written "00")
    int drawn = 0; // numbers drawn per contest (per draw for Dupla Sena; columns for Super Sete)
    int minBet = 0; // numbers per bet for which a price exists
    int maxBet = 0;
    std::vector<TierSlot> tiers; // best tier first
    int extraSlot = -1; // the team (Timemania) or month (Dia de Sorte) column suffix; -1 when none
};

// Fixed rules of a game; "Personalizado" (its ranges live in the settings) and unknown numbers
// give an empty record.
const GameRules& gameRules(int game);

} // namespace vtx
