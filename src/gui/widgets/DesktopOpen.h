#pragma once
// Opening a folder in the system's file browser or a file with its default program. Pages call
// openWithSystem(); tests replace the opener so nothing outside the test starts.

#include <QString>
#include <functional>

namespace vtx::gui {

using SystemOpener = std::function<void(const QString& localPath)>;

// Opens the folder or file with the platform's handler (or the installed opener).
void openWithSystem(const QString& localPath);
// Replaces the opener; an empty function restores the platform's handler. Returns the previous one.
SystemOpener setSystemOpener(SystemOpener opener);

} // namespace vtx::gui
