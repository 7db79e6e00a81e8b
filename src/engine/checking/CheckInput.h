#pragma once
// Bets and results read against the game they are checked for, before any hit is counted. A
// number typed "1" is the bet line's "01"; a number outside the game's board, a repeated number,
// or a count of numbers the game does not take is refused with a sentence that names the line and
// the fault, because a check of such a line would report prizes that no ticket can win.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class TInfoJogo;

struct CheckGame {
    int jogo = 0;
    std::string nome; // as the player knows it ("Mega Sena", "Dia de Sorte", ...)
    int inicio = 1; // smallest number (Lotomania 0, written "00"; Super Sete cell 10)
    int fim = 60;
    int minAposta = 6; // numbers per bet
    int maxAposta = 20;
    int sorteadas = 6; // numbers per draw; 0: any count from 1 to the board (custom game)

    static CheckGame of(const TInfoJogo& info);
};

struct CheckInputError {
    int linha = 0; // 1-based line of the bets; 0 for the result
    std::string mensagem; // Portuguese, ready for the user
};

class CheckInput {
public:
    CheckInput() = delete;

    // The drawn numbers in the normal form ("04 05 30 33 41 52"; +Milionária "… | 01 02" is
    // written "04 05 30 33 41 52 | 1 2"); nullopt and `erro` when they cannot be a draw of the game.
    // The month or club after "|" of a Dia de Sorte or Timemania draw is kept with `comTimeMes`
    // (draws replayed by a simulation), else left out (a check takes it from its own box).
    static std::optional<std::string> resultado(
        const CheckGame& jogo, std::string_view texto, std::string& erro, bool comTimeMes = false);

    // Every bet line in the normal form, the month, club or trevos kept after " | "; blank lines stay
    // blank (they cost nothing). False and `erro` at the first line that is no bet of the game.
    static bool apostas(const CheckGame& jogo, std::vector<std::string>& linhas, CheckInputError& erro);

    // The sentence for line `linha` (1-based) that is no bet of the game; a long line is cut.
    static std::string erroLinha(const CheckGame& jogo, std::int64_t linha, std::string_view texto, const std::string& falha);

    // One bet line; nullopt and `erro` (without the line number) when it is no bet of the game.
    static std::optional<std::string> aposta(const CheckGame& jogo, std::string_view linha, std::string& erro);
};

} // namespace vtx
