#pragma once
// Reader of stored draws by contest range. Each read opens a connection of its own (TABSVTX) to
// the results file and closes it again.

#include "store/results/TResultadoSorteio.h"

#include <filesystem>

namespace vtx
{

class TDBResultadoLoterias
{
public:
    // game: catalogue number; draw: the Dupla Sena draw (2: second draw). The results file is the
    // one bound to Database::kMain unless another is given.
    TDBResultadoLoterias(int game, int draw, std::filesystem::path resultsFile = {});

    void SetDescending(bool descending) { m_descending = descending; }

    // A list of last - first + 1 entries filled from the first on, one per stored contest of the
    // range in row order (newest first when descending); the others keep contest 0 and empty
    // texts. A game without a table gives the list unfilled. Throws StoreError when the
    // connection or the statement fails.
    TResultadoSorteio ReadRange(int first, int last);

    // The length of the last list read when its first entry holds a contest, else 0.
    int Found() const { return m_found; }

    // Rows of the game's table; 0 for a game without a table. Throws StoreError on failure.
    int CountContests();

private:
    int m_game;
    int m_draw;
    std::filesystem::path m_file;
    bool m_descending = false;
    int m_found = 0;
};

} // namespace vtx
