/*
 * Analyses and updates the stored contests of nine games. games() builds one row per game, and
 * analyse() fills each row's stored contest, the service's newest contest and its missing list.
 * update() then fetches the missing ranges of the checked rows through TLoteriasVTXAPI and writes
 * them with ContestInserter. Each game sets the API's game before asking for its newest contest or
 * list. Progress goes out through the optional UpdateEvents callbacks, and a Timemania update that
 * wrote contests also adds newly drawn clubs to the club list.
 */
#include "net/results/ResultsUpdater.h"

#include "net/results/ClubListSync.h"
#include "net/results/ContestInserter.h"
#include "net/results/TLoteriasVTXAPI.h"
#include "store/results/MissingContests.h"
#include "store/results/ResultsLimits.h"

#include <algorithm>
#include <exception>
#include <set>

namespace vtx {

namespace {

// Any callback of UpdateEvents may be unset; these helpers skip an unset one.
void emitStatus(const UpdateEvents& e, const QString& text)
{
    if (e.status)
        e.status(text);
}

void emitGame(const UpdateEvents& e, int index)
{
    if (e.gameChanged)
        e.gameChanged(index);
}

} // namespace

ResultsUpdater::ResultsUpdater(TLoteriasVTXAPI& api, QSqlDatabase db)
    : m_api(api)
    , m_db(std::move(db))
{
}

std::vector<UpdateGame> ResultsUpdater::games()
{
    struct Entry {
        const char* key;
        const char* caption;
        TLoterias loteria;
        const char* table;
    };
    // This order is the group's order and differs from the TLoterias order (Dupla Sena comes
    // before Quina); a row's index here is the index gameChanged reports.
    static const Entry entries[] = {
        { "mega_sena", "Mega Sena", TLoterias::lMegaSena, "mega_sena" },
        { "dupla_sena", "Dupla Sena", TLoterias::lDuplaSena, "dupla_sena_01" },
        { "lotofacil", "Lotofácil", TLoterias::lLotofacil, "lotofacil" },
        { "lotomania", "Lotomania", TLoterias::lLotomania, "lotomania" },
        { "quina", "Quina", TLoterias::lQuina, "quina" },
        { "timemania", "TimeMania", TLoterias::lTimemania, "timemania" },
        { "dia_sorte", "Dia de Sorte", TLoterias::lDiaSorte, "dia_sorte" },
        { "super_sete", "Super Sete", TLoterias::lSuperSete, "super_sete" },
        { "milionaria", "+Milionária", TLoterias::lMilionaria, "milionaria" },
    };
    std::vector<UpdateGame> out;
    for (const Entry& e : entries) {
        UpdateGame g;
        g.key = QString::fromLatin1(e.key);
        g.caption = QString::fromUtf8(e.caption);
        g.loteria = e.loteria;
        g.table = QString::fromLatin1(e.table);
        g.shownCaption = g.caption;
        out.push_back(std::move(g));
    }
    return out;
}

QString ResultsUpdater::behindCaption(const UpdateGame& game, int behind)
{
    return QStringLiteral("%1 (%2 atrasados)").arg(game.caption).arg(behind);
}

QString ResultsUpdater::failedCaption(const UpdateGame& game)
{
    return QStringLiteral("%1 - Erro na Atualização!").arg(game.caption);
}

int ResultsUpdater::storedNewest(const UpdateGame& game)
{
    // The Latin-1 bytes are held in a local so the string_view built from them stays valid during
    // the call.
    const QByteArray table = game.table.toLatin1();
    return ResultsLimits::NewestContest(
        m_db, std::string_view(table.constData(), static_cast<std::size_t>(table.size())));
}

std::vector<int> ResultsUpdater::missing(const UpdateGame& game, int newest)
{
    return MissingContests::of(m_db, catalogueGame(game.loteria), newest);
}

bool ResultsUpdater::analyse(std::vector<UpdateGame>& games, const UpdateEvents& events, QString* why)
{
    // Every row is reset and reported before any request is made, so a failure part way leaves the
    // games not yet analysed disabled.
    for (std::size_t i = 0; i < games.size(); ++i) {
        UpdateGame& g = games[i];
        g.enabled = false;
        g.checked = false;
        emitGame(events, static_cast<int>(i));
    }
    for (std::size_t i = 0; i < games.size(); ++i) {
        UpdateGame& g = games[i];
        emitStatus(events, QStringLiteral("Analisando %1").arg(g.caption));
        try {
            g.stored = storedNewest(g);
            m_api.SetGame(g.loteria);
            g.newest = m_api.NewestContest().concurso;
            g.missing = missing(g, g.newest);
        } catch (const std::exception& e) {
            if (why)
                *why = QStringLiteral("%1: %2").arg(g.caption, QString::fromUtf8(e.what()));
            return false;
        }
        // A store one contest ahead of the service counts as current (the service may lag a draw);
        // holes count whatever the newest stored contest is.
        const bool current = g.missing.empty() && (g.stored == g.newest || g.stored == g.newest + 1);
        g.enabled = !current;
        g.checked = !current;
        // With holes, the count is the number of missing contests, so holes 12 and 40 give 2; with
        // none, it is newest minus stored.
        const int behind = g.missing.empty() ? g.newest - g.stored : static_cast<int>(g.missing.size());
        g.shownCaption = current ? g.caption : behindCaption(g, behind);
        emitGame(events, static_cast<int>(i));
    }
    return true;
}

bool ResultsUpdater::anyBehind(const std::vector<UpdateGame>& games)
{
    return std::any_of(
        games.begin(), games.end(), [](const UpdateGame& g) { return g.enabled && g.checked; });
}

void ResultsUpdater::updateClubList(const UpdateEvents& events)
{
    // Cleared first so that addedClubs() reports only this run, even when no list is set or the
    // sync throws.
    m_addedClubs.clear();
    if (m_clubList.empty())
        return;
    try {
        m_addedClubs = addDrawnClubs(m_db, m_clubList);
        for (const std::string& club : m_addedClubs)
            emitStatus(events, QStringLiteral("Clube incluído na lista de times: %1").arg(QString::fromStdString(club)));
    } catch (const std::exception& e) {
        // The contests are stored; only the list stays as it was, and the player is told.
        emitStatus(events, QStringLiteral("A lista de times não foi atualizada: %1").arg(QString::fromUtf8(e.what())));
    }
}

bool ResultsUpdater::update(
    std::vector<UpdateGame>& games, const UpdateEvents& events, const std::atomic_bool* stop)
{
    bool allWritten = true;
    for (std::size_t i = 0; i < games.size(); ++i) {
        UpdateGame& g = games[i];
        if (!g.checked)
            continue;
        // Stop is checked before each game and before each range; a stopped run returns at once
        // without reporting the games left.
        if (stop && stop->load())
            return false;
        emitStatus(events, QStringLiteral("Atualizando %1").arg(g.caption));
        g.written = 0;
        g.error.clear();
        g.refused.clear();
        bool ok = true;
        bool looked = false;
        try {
            // Both values are read into locals and copied to the row only after both calls
            // succeed, so a failure keeps the row's values from the last look.
            const int s = storedNewest(g);
            m_api.SetGame(g.loteria);
            const int n = m_api.NewestContest().concurso;
            g.stored = s;
            g.newest = n;
            g.missing = missing(g, n);
            // The set of contests the store lacks, handed to the inserter with each range, since a
            // joined range also spans contests already stored.
            std::set<int> wanted(g.missing.begin(), g.missing.end());
            ContestInserter inserter(m_db, g.loteria);
            // Counts each contest the inserter reports as written and passes it on with the
            // service's newest contest as the total.
            const auto written = [&](int contest) {
                ++g.written;
                if (events.contest)
                    events.contest(contest, n);
            };
            // A store ahead of the service has nothing to fetch; asking for an empty range would
            // only earn a refusal.
            for (const auto& [first, last] : MissingContests::ranges(g.missing, kJoinGap, m_page)) {
                if (stop && stop->load())
                    break;
                // One request per range; a throw ends this game's loop, but ranges already written
                // stay written.
                const TListaConcursos list = m_api.ListContests(first, last);
                const ContestInserter::Outcome o = inserter.write(list, first, last, wanted, written, stop);
                for (const std::string& r : o.refused)
                    g.refused.push_back(QString::fromStdString(r));
            }
            // A stop marks the game failed, but the not-obtained text below is skipped for it.
            if (stop && stop->load())
                ok = false;
            // Whatever the answers said, the store decides: every contest up to the newest must be there.
            g.missing = missing(g, n);
            looked = true;
        } catch (const std::exception& e) {
            ok = false;
            g.error = QString::fromUtf8(e.what());
        }
        // When the final recount was not reached, the missing list is recomputed against the last
        // known newest so the error can still name the holes; if that also throws, the older list
        // stays.
        if (!looked) {
            try {
                g.missing = missing(g, g.newest);
            } catch (const std::exception&) {
            }
        }
        // For example, two holes and two refused contests give "<caption>: concursos não obtidos:
        // <holes> (<first refusal>; e mais 1 recusados)", added after any exception text with ";
        // ".
        if (!g.missing.empty() && !(stop && stop->load())) {
            ok = false;
            QString text = QStringLiteral("%1: concursos não obtidos: %2")
                               .arg(g.caption, QString::fromStdString(MissingContests::text(g.missing)));
            if (!g.refused.empty())
                text += QStringLiteral(" (") + g.refused.front()
                    + (g.refused.size() > 1 ? QStringLiteral("; e mais %1 recusados)").arg(g.refused.size() - 1)
                                            : QStringLiteral(")"));
            g.error = g.error.isEmpty() ? text : g.error + QStringLiteral("; ") + text;
        }
        // A game brought up to date is unchecked and disabled, so a later update() skips it.
        if (ok) {
            g.checked = false;
            g.enabled = false;
            g.shownCaption = g.caption;
        } else {
            allWritten = false;
            // Only a stop leaves a failed game without error text, and its caption is then left as
            // it was.
            if (!g.error.isEmpty())
                g.shownCaption = failedCaption(g);
        }
        emitGame(events, static_cast<int>(i));
        // Runs after gameChanged, and also for a failed game, as long as at least one contest was
        // written.
        if (g.loteria == TLoterias::lTimemania && g.written > 0)
            updateClubList(events);
    }
    return allWritten;
}

} // namespace vtx
