#pragma once
// The team (TimeMania) and lucky-month (Dia de Sorte) lists and the pick of one for a bet.

#include "core/random/Random.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vtx
{

inline constexpr std::string_view kAleatorio = "Aleatório";

// "Aleatório" followed by one entry per line of the text, blanks around each line removed.
// Blank lines carry no entry: a random pick must never yield an empty name.
std::vector<std::string> teamMonthEntries(std::string_view fileText);

// The same from a ".cps" file (Windows-1252 or UTF-8). Throws std::runtime_error when the file
// cannot be read.
std::vector<std::string> loadTeamMonthList(const std::filesystem::path& cpsFile);

// The file's names alone, without "Aleatório": position i is the i-th club or month, the order of
// the boxes on the betting slip. Throws like loadTeamMonthList.
std::vector<std::string> loadTeamMonthNames(const std::filesystem::path& cpsFile);

// The entry at chosenIndex in upper case; index 0 ("Aleatório", or below 0: nothing chosen) draws one of the
// entries 1..last anew on every call. Empty when the list has no entry besides "Aleatório"; an index past the
// end throws std::out_of_range.
std::string pickTeamOrMonth(const std::vector<std::string>& entries, int chosenIndex, Random& rng);

} // namespace vtx
