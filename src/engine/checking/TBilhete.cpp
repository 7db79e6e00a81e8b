/*
 * Turns a 1-based bet number into a ticket number and a game letter.
 */
#include "engine/checking/TBilhete.h"

#include <algorithm>

namespace vtx {

TBilhete::TBilhete(int jogosMenosUm)
    : m_jogos(std::clamp(jogosMenosUm, 0, 3) + 1)
{
}

std::string TBilhete::Localizacao(int n) const
{
    if (m_jogos == 1)
        return "Bilhete: Jogo A" + std::to_string(n);
    const int bilhete = (n + m_jogos - 1) / m_jogos;
    const char letra = static_cast<char>('A' + (n - 1) % m_jogos);
    return "Bilhete " + std::to_string(bilhete) + " - Jogo " + std::string(1, letra);
}

} // namespace vtx
