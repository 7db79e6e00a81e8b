#pragma once
// Helpers shared by the store tests: a private copy of the installed (empty) results store, and
// the operator's recorded answers of a game, read once per test run.

#include "store/caixa/CaixaResults.h"
#include "store/results/ContestRow.h"
#include "support/TestEnv.h"

#include <filesystem>
#include <map>
#include <vector>

namespace vtxtest
{

// Copies the staged base_dados_universal.vbd into dir and returns the copy's path.
inline std::filesystem::path freshResultsStore(const std::filesystem::path& dir)
{
    const auto src = stagedData() / "resultados" / "base_dados_universal.vbd";
    const auto dst = dir / "base_dados_universal.vbd";
    std::filesystem::copy_file(src, dst, std::filesystem::copy_options::overwrite_existing);
    return dst;
}

// Every row of a game's recorded answers (callers check VTX_REQUIRE_CAIXA() first).
inline const std::vector<vtx::ContestRow>& caixaRows(int game)
{
    static std::map<int, std::vector<vtx::ContestRow>> cache;
    auto it = cache.find(game);
    if (it == cache.end())
        it = cache
                 .emplace(
                     game, vtx::CaixaResults::readFile(caixaDir() / vtx::CaixaResults::fileNameOfGame(game)))
                 .first;
    return it->second;
}

inline const vtx::ContestRow& caixaRow(int game, int contest, const std::string& table = {})
{
    for (const auto& r : caixaRows(game))
        if (r.concurso == contest && (table.empty() || r.table == table))
            return r;
    throw std::runtime_error("contest not recorded: " + std::to_string(contest));
}

} // namespace vtxtest
