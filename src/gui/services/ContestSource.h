#pragma once
// Where the number picker reads stored contests from. Production reads the results store; tests
// hand in a few contests of their own.

#include <QString>
#include <optional>

namespace vtx::gui {

struct StoredContest {
    QString numbers; // two-digit numbers separated by blanks, as stored
    QString extra; // team or lucky month; empty for the other games
};

class ContestSource {
public:
    virtual ~ContestSource() = default;
    // Number of stored contests of a game (draw 1 or 2 for Dupla Sena, else 0).
    virtual int contestCount(int game, int draw) = 0;
    virtual std::optional<StoredContest> contest(int game, int draw, int number) = 0;
};

} // namespace vtx::gui
