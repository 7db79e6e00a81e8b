#pragma once
// The game's print table in the database "cartelas_imprimir": emptied by every run and filled
// with one record per card, in card order.

#include "print/slips/SlipCard.h"

#include <QSqlDatabase>
#include <vector>

namespace vtx {

class SlipPrintTable {
public:
    SlipPrintTable() = delete;
    // Replaces the content of the game's table (Dupla Sena's first-draw table for Dupla Sena).
    // Throws StoreError when the game has no table or a statement fails; nothing changes then.
    static void gravar(QSqlDatabase db, int jogo, const std::vector<SlipCard>& cards);
};

} // namespace vtx
