#pragma once
// The analysis and update of the results store from the results web service, free of widgets so
// the update dialog (in its worker thread) and the command-line program share it. Events report
// every change a window shows; they are called in the thread that runs the updater.

#include "net/results/TLoterias.h"

#include <QSqlDatabase>
#include <QString>
#include <atomic>
#include <filesystem>
#include <string>
#include <functional>
#include <vector>

namespace vtx {

class TLoteriasVTXAPI;

// One game of the update, in the order of the dialog's game group.
struct UpdateGame {
    QString key; // "mega_sena", "dupla_sena", ...
    QString caption; // "Mega Sena", "TimeMania", "+Milionária", ...
    TLoterias loteria = TLoterias::lMegaSena;
    QString table; // the table whose newest contest is compared (Dupla Sena: the first draw)
    int stored = 0; // newest stored contest at the last look
    int newest = 0; // the service's newest contest at the last look
    bool enabled = false;
    bool checked = false;
    QString shownCaption; // the caption as the group shows it now
    std::vector<int> missing; // contests up to `newest` the store lacks (after an update: not obtained)
    int written = 0; // contests written by the last update
    QString error; // why the last update of this game failed, naming the contests not obtained
    std::vector<QString> refused; // contests the service sent broken, one sentence each
};

struct UpdateEvents {
    std::function<void(const QString&)> status; // "Analisando Mega Sena", "Atualizando Quina"
    std::function<void(int index)> gameChanged; // a game's state or caption changed
    std::function<void(int contest, int total)> contest; // a contest was written
};

class ResultsUpdater {
public:
    // Contests asked for in one contest list request. The service refuses very wide ranges, and
    // each answer is written in one transaction.
    static constexpr int kListPage = 1000;

    // `db` must belong to the calling thread.
    ResultsUpdater(TLoteriasVTXAPI& api, QSqlDatabase db);

    // The nine games in the group's order, disabled and unchecked, with their plain captions.
    static std::vector<UpdateGame> games();

    // Compares the stored contests of every game with the service's newest: a game is behind when
    // any contest from 1 to the newest is missing (holes below the newest stored contest count).
    // Returns false when the analysis
    // failed (the games from the failing one on stay disabled); `why` says what failed.
    bool analyse(std::vector<UpdateGame>& games, const UpdateEvents& events, QString* why = nullptr);

    // True when some game is enabled and behind after the analysis.
    static bool anyBehind(const std::vector<UpdateGame>& games);

    // Downloads and writes every missing contest of every checked game, then looks again: a game
    // succeeds only when the store holds every contest from 1 to the service's newest; otherwise its
    // error names the contests not obtained. One failing game does not stop the others and keeps
    // the contests written before the failure. Returns true when every checked game was brought up
    // to date. `stop` ends the run between contests.
    bool update(
        std::vector<UpdateGame>& games, const UpdateEvents& events, const std::atomic_bool* stop = nullptr);

    void setListPage(int contests) { m_page = contests > 0 ? contests : kListPage; }
    // The club list a Timemania update keeps current: clubs drawn for the first time are added to
    // it (none set: the list is left alone). addedClubs() names those of the last update.
    void setClubList(std::filesystem::path cpsFile) { m_clubList = std::move(cpsFile); }
    const std::vector<std::string>& addedClubs() const { return m_addedClubs; }

    // Missing contests closer than this are asked for in one request (the ones stored between
    // them are skipped), so a store with scattered holes does not cost a request per hole.
    static constexpr int kJoinGap = 50;

    static QString behindCaption(const UpdateGame& game, int behind);
    static QString failedCaption(const UpdateGame& game);

private:
    int storedNewest(const UpdateGame& game);
    std::vector<int> missing(const UpdateGame& game, int newest);
    void updateClubList(const UpdateEvents& events);

    TLoteriasVTXAPI& m_api;
    QSqlDatabase m_db;
    int m_page = kListPage;
    std::filesystem::path m_clubList;
    std::vector<std::string> m_addedClubs;
};

} // namespace vtx
