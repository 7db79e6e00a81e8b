#pragma once
// Seeds a user's data root from the installed data (the package's /usr/share/vantrix-studio, or a
// build's staged data). The data root holds the user's own state (settings, results, matrices), so
// seeding adds what is missing and never replaces a file, with two exceptions: the program's Python
// package always follows the installed one, and a results base that holds no contest at all gets
// the installed one (filled with every contest up to the recording date). A base the user filled,
// even partly, is kept.

#include <cstddef>
#include <filesystem>
#include <functional>

namespace vtx
{

// The installed data of a program whose executable lies in exeDir: VANTRIX_INSTALLED_DATA when
// set, else exeDir/../share/vantrix-studio when that folder exists; empty when there is none.
std::filesystem::path installedDataDir(const std::filesystem::path& exeDir);

struct SeedReport {
    std::size_t copied = 0; // files added to the data root
    bool resultsFilled = false; // an empty results base was replaced by the installed one
};

// Whether a results base file holds no contest (the caller opens it; core knows no SQL).
using EmptyResultsTest = std::function<bool(const std::filesystem::path& base)>;

// Copies what root lacks from installed (creating root); see above. isEmptyResults may be empty:
// the results base is then treated like any other file. Files are written beside their target
// and renamed, so an interrupted seed never leaves a half-copied database. Throws
// std::filesystem::filesystem_error when the data root cannot be written.
SeedReport seedDataRoot(const std::filesystem::path& installed, const std::filesystem::path& root,
    const EmptyResultsTest& isEmptyResults);

} // namespace vtx
