#pragma once
// One entry of the filter catalogue: the kind's editor layout and the texts the page and the list
// dialog show for it.

#include <cstdint>
#include <string>
#include <vector>

namespace vtx {

struct TFiltroItem {
    int Layout = 0; // 0 operator and value, 1 numbers text or pattern, 2 operator, value and item
    std::string Nome;
    std::uint8_t FiltroID = 0;
    std::string Descricao;
    std::string Info;
    std::string Exemplo; // HTML fragment
    std::string Termos; // search terms joined with ", "
};

using TFiltroLista = std::vector<TFiltroItem>;

} // namespace vtx
