/*
 * Appends one prized entry per call, taking the line text by move.
 */
#include "engine/checking/TCartelasPremiadas.h"

#include <utility>

namespace vtx {

void TCartelasPremiadas::Adicionar(int numeroCartela, int pontos, std::string cartela, int trevos)
{
    m_itens.push_back({ numeroCartela, pontos, std::move(cartela), trevos });
}

} // namespace vtx
