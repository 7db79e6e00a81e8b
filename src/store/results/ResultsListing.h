#pragma once
// The plain listing of stored draws that exports write: contest, date and numbers of a range of
// contests of one results table, oldest first.

#include <QSqlDatabase>
#include <string>
#include <string_view>
#include <vector>

namespace vtx
{

struct ContestLine {
    std::string concurso;
    std::string data;
    std::string dezenas;
};

// Contests first..last (inclusive) of a catalogue results table. An unknown table or a failed
// statement throws StoreError with a sentence for the user.
std::vector<ContestLine> contestLines(QSqlDatabase db, std::string_view table, int first, int last);

} // namespace vtx
