#include "gui/services/AppContext.h"

#include "gui/services/QtClipboard.h"
#include "gui/services/QtFileDialogs.h"
#include "gui/services/QtMessenger.h"
#include "gui/services/StoreContestSource.h"

namespace vtx::gui {

namespace {

AppContext& current()
{
    static AppContext context;
    return context;
}

QtMessenger& qtMessenger()
{
    static QtMessenger instance;
    return instance;
}

QtFileDialogs& qtFileDialogs()
{
    static QtFileDialogs instance;
    return instance;
}

StoreContestSource& storeContests()
{
    static StoreContestSource instance;
    return instance;
}

QtClipboard& qtClipboard()
{
    // Lives until the end of the process; created on first use, after the application object.
    static auto* instance = new QtClipboard;
    return *instance;
}

} // namespace

AppContext& appContext()
{
    return current();
}

void setAppContext(const AppContext& context)
{
    current() = context;
}

void installQtServices()
{
    auto& c = current();
    c.messenger = &qtMessenger();
    c.fileDialogs = &qtFileDialogs();
    c.clipboard = &qtClipboard();
    c.contests = &storeContests();
}

Messenger& messenger()
{
    auto& c = current();
    return c.messenger ? *c.messenger : qtMessenger();
}

FileDialogs& fileDialogs()
{
    auto& c = current();
    return c.fileDialogs ? *c.fileDialogs : qtFileDialogs();
}

Clipboard& clipboard()
{
    auto& c = current();
    return c.clipboard ? *c.clipboard : qtClipboard();
}

void showCancelledMessage(QWidget* owner)
{
    messenger().simple(owner, QStringLiteral("Cancelado"), QStringLiteral("O processo atual foi cancelado"),
        MsgKind::Notice);
}

} // namespace vtx::gui
