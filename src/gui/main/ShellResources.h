#pragma once

#include <QString>

namespace vtx::gui {

// Registers the style sheet and icons compiled into the GUI library. A static library's resources
// are only linked in when something refers to them; every entry point calls this (it is idempotent).
void initShellResources();

// The program's style sheet (registers the resources first).
QString shellStyleSheet();

} // namespace vtx::gui
