#pragma once

#include <QString>

class QApplication;

namespace vtx::gui {

// Registers the style sheet and icons compiled into the GUI library. A static library's resources
// are only linked in when something refers to them; every entry point calls this (it is idempotent).
void initShellResources();

// The program's style sheet (registers the resources first).
QString shellStyleSheet();

// The whole look of the application object: style sheet, window icon, Qt's own texts in Brazilian
// Portuguese and the event rules every window shares.
void applyShellLook(QApplication& app);

} // namespace vtx::gui
