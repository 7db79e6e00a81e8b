#pragma once
// The prized entries of a check, one per prize, in the order found.

#include <string>
#include <vector>

namespace vtx {

struct TCartelaPremiada {
    int numeroCartela = 0; // 1-based line number
    int pontos = 0;
    std::string cartela; // the line's numbers part
    int trevos = 0; // +Milionária trevo hits, -1 elsewhere
};

class TCartelasPremiadas {
public:
    void Adicionar(int numeroCartela, int pontos, std::string cartela, int trevos);
    int Quantidade() const { return static_cast<int>(m_itens.size()); }
    int NumeroCartela(int i) const { return m_itens.at(static_cast<std::size_t>(i)).numeroCartela; }
    int Pontos(int i) const { return m_itens.at(static_cast<std::size_t>(i)).pontos; }
    const std::string& Cartela(int i) const { return m_itens.at(static_cast<std::size_t>(i)).cartela; }
    const TCartelaPremiada& Item(int i) const { return m_itens.at(static_cast<std::size_t>(i)); }

private:
    std::vector<TCartelaPremiada> m_itens;
};

} // namespace vtx
