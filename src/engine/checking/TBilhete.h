#pragma once
// Where a bet sits on the official tickets when several bets share one ticket.

#include <string>

namespace vtx {

class TBilhete {
public:
    // jogosMenosUm: games per ticket minus 1 (0..3); other values are brought into that range.
    explicit TBilhete(int jogosMenosUm);

    // 1 game per ticket: "Bilhete: Jogo A12"; 2 to 4: "Bilhete 2 - Jogo D".
    std::string Localizacao(int numeroCartela) const;

private:
    int m_jogos;
};

} // namespace vtx
