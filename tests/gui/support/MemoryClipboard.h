#pragma once
// A clipboard that keeps its text in memory, so tests never touch the desktop's clipboard.

#include "gui/services/Clipboard.h"

namespace vtxtest {

class MemoryClipboard final : public vtx::gui::Clipboard {
public:
    void setText(const QString& text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

} // namespace vtxtest
