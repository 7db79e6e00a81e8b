#pragma once
// What a game selector yields.

#include <cstdint>
#include <string>

namespace vtx
{

struct TJogoSelecionado {
    std::uint8_t jogo = 0; // game number (core/catalog/Games.h)
    std::uint8_t sorteio = 0; // Dupla Sena draw 1 or 2; 0 otherwise, and for "Dupla Sena" itself
    std::string nome; // the selector's text

    bool operator==(const TJogoSelecionado&) const = default;
};

} // namespace vtx
