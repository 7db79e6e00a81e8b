#pragma once
// Which contests of a game a results store lacks. A store that skipped a contest once (an answer
// that left it out, a refused draw, a run stopped half-way) must notice it on the next update, not
// only look past its newest contest.

#include <QSqlDatabase>
#include <string>
#include <vector>

namespace vtx
{

class MissingContests
{
public:
    // Contests 1..newest of a catalogue game that the store does not hold, ascending. Dupla Sena
    // lacks a contest when either draw's row is absent. Throws StoreError.
    static std::vector<int> of(QSqlDatabase db, int game, int newest);

    // Ascending contests as runs for a message: "2702, 2705 a 2710"; after `maxRuns` runs the rest
    // is counted ("e mais 12 concursos").
    static std::string text(const std::vector<int>& contests, std::size_t maxRuns = 12);

    // Runs of ascending contests merged into request ranges: runs closer than `gap` join, and no
    // range covers more than `width` contests.
    static std::vector<std::pair<int, int>> ranges(const std::vector<int>& contests, int gap, int width);
};

} // namespace vtx
