#include "core/betline/NumberSets.h"

namespace vtx {

namespace {

// Mega Sena, 6 rows of 10.
constexpr std::string_view kMolduraMega
    = "01 02 03 04 05 06 07 08 09 10 51 52 53 54 55 56 57 58 59 60 11 21 31 41 20 30 40 50";
// Quina and Timemania, 8 rows of 10.
constexpr std::string_view kMolduraQuina = "01 02 03 04 05 06 07 08 09 10 71 72 73 74 75 76 77 78 79 80 "
                                           "11 21 31 41 51 61 20 30 40 50 60 70";
// Dupla Sena, 5 rows of 10.
constexpr std::string_view kMolduraDupla
    = "01 02 03 04 05 06 07 08 09 10 41 42 43 44 45 46 47 48 49 50 11 21 31 20 30 40";
// Lotomania, 10 rows of 10; "00" is the hundredth number, in the bottom-right corner.
constexpr std::string_view kMolduraLotomania = "01 02 03 04 05 06 07 08 09 10 91 92 93 94 95 96 97 98 99 00 "
                                               "11 21 31 41 51 61 71 81 20 30 40 50 60 70 80 90";
// Lotofácil, 5 rows of 5.
constexpr std::string_view kMolduraLotofacil = "01 02 03 04 05 21 22 23 24 25 06 11 16 10 15 20";
// Dia de Sorte, rows of 10 with a last row ending at 31.
constexpr std::string_view kMolduraDiaSorte
    = "01 02 03 04 05 06 07 08 09 10 21 22 23 24 25 26 27 28 29 30 31 11 20";
// Super Sete, cell codes column-then-digit: digit 0 and digit 9 of every column, and the inner
// digits of columns 1 and 7.
constexpr std::string_view kMolduraSuperSete = "10 20 30 40 50 60 70 19 29 39 49 59 69 79 "
                                               "11 12 13 14 15 16 17 18 71 72 73 74 75 76 77 78";

} // namespace

std::string_view frameSet(int gameCode)
{
    switch (gameCode) {
    case 0:
        return kMolduraMega;
    case 1:
    case 5:
        return kMolduraQuina;
    case 2:
        return kMolduraDupla;
    case 3:
        return kMolduraLotomania;
    case 4:
        return kMolduraLotofacil;
    case 6:
        return kMolduraDiaSorte;
    case 7:
        return kMolduraSuperSete;
    default:
        return {};
    }
}

} // namespace vtx
