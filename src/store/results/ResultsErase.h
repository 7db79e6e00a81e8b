#pragma once
// Emptying a game's results tables, as the results page's "Apagar Todos Resultados" does.

#include <QSqlDatabase>
#include <string_view>

namespace vtx
{

// Deletes every stored contest of the results table `table`; both Dupla Sena tables go together,
// or neither does. An unknown table or a failed statement throws StoreError (nothing deleted).
void eraseResults(QSqlDatabase db, std::string_view table);

} // namespace vtx
