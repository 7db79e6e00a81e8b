/*
 * Answers contest queries by opening a fresh TDBResultadoLoterias reader on the results file for
 * each call. A StoreError becomes 0 contests or no contest instead of reaching the caller.
 */
#include "gui/services/StoreContestSource.h"

#include "store/db/StoreError.h"
#include "store/results/TDBResultadoLoterias.h"

namespace vtx::gui {

StoreContestSource::StoreContestSource(std::filesystem::path resultsFile)
    : m_file(std::move(resultsFile))
{
}

int StoreContestSource::contestCount(int game, int draw)
{
    try {
        TDBResultadoLoterias reader(game, draw, m_file);
        return reader.CountContests();
    } catch (const StoreError&) {
        return 0;
    }
}

std::optional<StoredContest> StoreContestSource::contest(int game, int draw, int number)
{
    try {
        TDBResultadoLoterias reader(game, draw, m_file);
        const auto list = reader.ReadRange(number, number);
        // A contest is answered only when the reader found something and the first entry is the
        // one asked for. For example, asking for 1500 and getting another number back yields
        // nothing.
        if (reader.Found() == 0 || list.empty() || list[0].concurso != number)
            return std::nullopt;
        return StoredContest { QString::fromStdString(list[0].dezenas),
            QString::fromStdString(list[0].extra) };
    } catch (const StoreError&) {
        return std::nullopt;
    }
}

} // namespace vtx::gui
