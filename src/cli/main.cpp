#include "cli/CliApp.h"
#include "core/settings/DataPaths.h"
#include "core/settings/DataRootSeed.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

namespace
{

// Without VANTRIX_DATA_ROOT the commands use the desktop program's data root, made from the
// installed data (the package's share/vantrix-studio) on first use, so a fresh install answers
// `vantrix-cli results count` at once.
void useDesktopDataRoot(const char* argv0)
{
    if (const char* env = std::getenv("VANTRIX_DATA_ROOT"); env != nullptr && *env != '\0')
        return;
    std::filesystem::path base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0')
        base = vtx::pathFromUtf8(xdg);
    else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        base = vtx::pathFromUtf8(home) / ".local" / "share";
    else
        return;
    const std::filesystem::path root = base / "Brenmoor" / "Vantrix Studio";
    vtx::setDefaultDataRoot(root);

    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        exe = std::filesystem::absolute(vtx::pathFromUtf8(argv0), ec);
    try {
        vtx::seedDataRoot(vtx::installedDataDir(exe.parent_path()), root, {});
    } catch (const std::exception&) {
        // The command itself reports the file it cannot find.
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The commands move large amounts of text through the standard streams; C stdio is not used.
    std::ios::sync_with_stdio(false);
    useDesktopDataRoot(argc > 0 ? argv[0] : "");
    return vtx::cli::run(argc, argv);
}
