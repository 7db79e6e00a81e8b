#include "gui/main/SelfTestMessenger.h"

#include <cstdio>

namespace vtx::gui {

int SelfTestMessenger::simple(QWidget*, const QString& title, const QString& text, MsgKind kind, int)
{
    std::fprintf(stderr, "[%d] %s: %s\n", static_cast<int>(kind), title.toUtf8().constData(),
        text.toUtf8().constData());
    return MsgYes;
}

int SelfTestMessenger::buttonLinks(
    QWidget* owner, const QString& title, const QString& text, MsgKind kind, const QList<ButtonLink>&)
{
    simple(owner, title, text, kind);
    return 200;
}

} // namespace vtx::gui
