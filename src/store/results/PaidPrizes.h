#pragma once
// What each stored contest actually paid per winning tier, for a simulation that values its prizes
// contest by contest rather than with today's estimate.

#include "engine/checking/TSimularResultado.h"

#include <QSqlDatabase>
#include <map>

namespace vtx
{

class TInfoJogo;

class PaidPrizes
{
public:
    // The contests from `first` to `last` of the loaded game (and Dupla Sena draw), by contest:
    // each tier's prize by tier code (hits; 0 for the Lotomania no-hit tier; numbers x 10 + trevos
    // for +Milionária), and the month (Dia de Sorte) or team (Timemania) prize. Throws StoreError
    // when the statement fails; the custom game gives nothing.
    static std::map<int, TPremiosConcurso> Read(QSqlDatabase db, const TInfoJogo& info, int first, int last);
};

} // namespace vtx
