#pragma once
// Clipboard access behind a seam: the system clipboard may be held by another program, and tests
// must not touch the desktop's clipboard.

#include <QString>

namespace vtx::gui {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    // Places the text on the clipboard; a busy clipboard is retried and, at last, silently given up.
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

} // namespace vtx::gui
