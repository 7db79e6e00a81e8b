#pragma once
// Stored contests from the results store, for the number picker. A store that cannot be read
// behaves as one without contests.

#include "gui/services/ContestSource.h"

#include <filesystem>

namespace vtx::gui {

class StoreContestSource final : public ContestSource {
public:
    // An empty path reads the results file bound to the store's main connection name.
    explicit StoreContestSource(std::filesystem::path resultsFile = {});

    int contestCount(int game, int draw) override;
    std::optional<StoredContest> contest(int game, int draw, int number) override;

private:
    std::filesystem::path m_file;
};

} // namespace vtx::gui
