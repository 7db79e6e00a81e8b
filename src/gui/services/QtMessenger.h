#pragma once
// The message dialog of the program: an icon per kind, "Sim"/"Não"(/"Cancelar") for questions and
// "OK" for everything else; the command-link variant lists one button per link.

#include "gui/services/Messenger.h"

namespace vtx::gui {

class QtMessenger final : public Messenger {
public:
    int simple(QWidget* owner, const QString& title, const QString& text, MsgKind kind,
        int cancelSwitch = 1) override;
    // 200 for the first link, 201 for the second and so on; 0 when closed without a choice.
    int buttonLinks(QWidget* owner, const QString& title, const QString& text, MsgKind kind,
        const QList<ButtonLink>& links) override;
};

} // namespace vtx::gui
