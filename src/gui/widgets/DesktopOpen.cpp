/*
 * Opens a path through a replaceable opener held in a function-local static. When a non-empty
 * function is installed, it receives the path; otherwise Qt's desktop services open the path as a
 * local-file URL.
 */
#include "gui/widgets/DesktopOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace vtx::gui {

namespace {
SystemOpener& installed()
{
    static SystemOpener opener;
    return opener;
}
} // namespace

void openWithSystem(const QString& localPath)
{
    if (installed()) {
        installed()(localPath);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(localPath));
}

SystemOpener setSystemOpener(SystemOpener opener)
{
    // The old opener is moved out before the new one is moved in, so the caller gets it back
    // intact.
    SystemOpener previous = std::move(installed());
    installed() = std::move(opener);
    return previous;
}

} // namespace vtx::gui
