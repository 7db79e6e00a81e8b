#include "gui/main/ShellResources.h"

#include <QFile>
#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initShellResourcesGlobal()
{
    Q_INIT_RESOURCE(shell_resources);
}

namespace vtx::gui {

void initShellResources()
{
    static const bool done = [] {
        initShellResourcesGlobal();
        return true;
    }();
    (void)done;
}

QString shellStyleSheet()
{
    initShellResources();
    QFile qss(QStringLiteral(":/vantrix.qss"));
    if (!qss.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(qss.readAll());
}

} // namespace vtx::gui
