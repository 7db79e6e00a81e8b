#pragma once
// Keeps the service's store current from a source that speaks the lottery operator's public
// answer format: "<base>/<game>" answers the newest contest of a game, "<base>/<game>/<contest>"
// one contest, with the operator's game names ("megasena", "duplasena", "diadesorte",
// "maismilionaria" ...). For every game each contest up to the source's newest that the store
// lacks is fetched (holes below the newest stored contest included) and written in batches; an
// answer that breaks the game's rules is reported and skipped, a failed request ends that game.
// Either way the game is reported failed with the contests it could not get, and the next run asks
// for them again. One game's failure does not stop the others.

#include "service/ResultsImporter.h"

#include <QSqlDatabase>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vtx {

struct SyncReport {
    struct Game {
        int storedBefore = 0;
        int newest = 0; // at the source; 0 when it could not be asked
        std::size_t written = 0; // contests written
        std::string error; // empty when the game is current
    };
    std::map<int, Game> games; // by catalogue game number
    ImportReport import; // repairs, anomalies and unreadable answers
    bool ok() const;
};

class ResultsSync {
public:
    // base: "http://host:port/prefix" or "https://..."; a trailing "/" is ignored.
    ResultsSync(std::string base, const ResultsImporter& importer);

    // Contests written per transaction.
    void setBatchSize(std::size_t n) { m_batch = n ? n : 1; }
    // The least time between two requests to the source. The operator's public service is shared
    // by everyone; a program that fills a store should not hammer it.
    void setPacing(std::chrono::milliseconds pause) { m_pacing = pause; }
    // Checked between requests: when set, the run ends (the games left are reported failed).
    void setStop(const std::atomic_bool* stop) { m_stop = stop; }
    // Told before each game and every 10 contests: game, contests fetched so far, contests to fetch.
    using Progress = std::function<void(int game, int done, int total)>;
    void setProgress(Progress progress) { m_progress = std::move(progress); }

    // Games by catalogue number; all nine when empty.
    SyncReport run(QSqlDatabase& db, std::vector<int> games = {}) const;

    // The operator's name of a game in its answer paths; empty for the custom game.
    static std::string operatorName(int game);

    // One line per game; the repairs and anomalies are in report.import (ResultsImporter::problems).
    static std::string summary(const SyncReport& report);

private:
    void syncGame(QSqlDatabase& db, int game, SyncReport& report) const;
    // Waits until `gap` has passed since the last request; throws when told to stop meanwhile.
    void pause(std::chrono::milliseconds gap) const;

    std::string m_schemeHost; // "http://host:port"
    std::string m_prefix; // "" or "/path"
    const ResultsImporter& m_importer;
    std::size_t m_batch = 200;
    std::chrono::milliseconds m_pacing { 0 };
    const std::atomic_bool* m_stop = nullptr;
    Progress m_progress;
    mutable std::chrono::steady_clock::time_point m_lastRequest {};
};

} // namespace vtx
