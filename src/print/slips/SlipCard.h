#pragma once
// One printed card: a record of the game's print table. Slots A, B, C (and D for +Milionária)
// hold the numbers part of their bets; the team, month and trevo columns follow the game.

#include <array>
#include <string>

namespace vtx {

enum class TipoPapel { VolanteCef, PapelA4 };

struct SlipCard {
    std::array<std::string, 4> dz; // dz_A .. dz_D
    std::string titulo; // title and footer
    int timeCoracao = -1; // Timemania: position of the team among the installed club names
    std::array<int, 3> mes { -1, -1, -1 }; // Dia de Sorte: position of the month (January 0) of slots A..C
    std::array<std::string, 4> trevo; // +Milionária: "0" followed by the trevos part
    int ocupados = 0; // slots filled
};

// What the card drawing reads besides the cards: calibration, options and the mark style.
struct SlipVariables {
    double topo = 0; // centimetres
    double esquerda = 0;
    double escalaX = 1; // printer stretch of the card's positions, per axis
    double escalaY = 1;
    int nSp = 0; // position of the Surpresinha option (0: none)
    int nTm = 0; // position of the Teimosinha option (0: none)
    int cota = 0; // quota count (0: no pool)
    std::string cotaDezenas = "-1";
    std::string cotaUnidade = "-1";
    bool apostaEspelho = false;
    int nTime = 0; // Timemania: position in the club selector + 1 (1: "Aleatório", no club box)
    int jogoQtde = 0; // numbers per card of a Surpresinha print; 0 for bets
    bool economica = false; // "Econômica" fill
};

} // namespace vtx
