#pragma once
// The message seam of the unattended self test: every message goes to the error stream and the
// first answer is taken, so nothing waits for a user.

#include "gui/services/Messenger.h"

namespace vtx::gui {

class SelfTestMessenger final : public Messenger {
public:
    int simple(QWidget* owner, const QString& title, const QString& text, MsgKind kind,
        int cancelSwitch = 1) override;
    int buttonLinks(QWidget* owner, const QString& title, const QString& text, MsgKind kind,
        const QList<ButtonLink>& links) override;
};

} // namespace vtx::gui
