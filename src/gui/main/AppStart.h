#pragma once
// The program's start-up sequence.

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

namespace vtx::gui {

// True when another copy of the program was already running at start-up. It does not stop this
// copy; it only keeps it from replacing or installing plugin files.
extern bool outra_instancia;

// The installed-files check: nothing when every file is present, otherwise the message naming the
// first missing file (line breaks as "\n").
std::optional<QString> installedFilesProblem(const std::filesystem::path& dataRoot);

// Runs the check and shows its message through `warn`; returns the exit code the program ends with
// (0: go on, 1: a file is missing).
int checkInstalledFiles(
    const std::filesystem::path& dataRoot, const std::function<void(const QString&)>& warn);

// Number and date formats of the whole run: decimal comma and dd/MM/yyyy.
void fixFormats();

// The program's start-up sequence; returns the process exit code. "--self-test" builds the whole
// window, processes events once and quits with 0.
int startApplication(int argc, char** argv);

} // namespace vtx::gui
