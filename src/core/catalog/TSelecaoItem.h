#pragma once

#include "core/catalog/TJogoSelecionado.h"

#include <string_view>

namespace vtx
{

class TSelecaoItem
{
public:
    // The game of a selector's current text, compared in lower case. A text that names no game
    // (including "Personalizado") returns current unchanged; otherwise nome is the text itself.
    // "Dupla Sena" gives draw 0, which readers of results take as the first draw.
    static TJogoSelecionado JogoSelecionado(std::string_view selectorText, TJogoSelecionado current = {});
};

} // namespace vtx
