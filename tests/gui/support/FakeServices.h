#pragma once
// Installs scripted fakes of every GUI seam for the lifetime of the object and restores the previous
// application context afterwards. Typical use: one member of a QTest class, reset in init().

#include "MemoryClipboard.h"
#include "ScriptedFileDialogs.h"
#include "ScriptedMessenger.h"
#include "gui/services/AppContext.h"

namespace vtxtest {

class FakeServices {
public:
    FakeServices();
    ~FakeServices();
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    ScriptedMessenger messenger;
    ScriptedFileDialogs fileDialogs;
    MemoryClipboard clipboard;

    // Also installs the data sources of the shared dialogs (null removes them).
    void setContests(vtx::gui::ContestSource* source);
    void setFrequency(vtx::gui::FrequencySource* source);

private:
    vtx::gui::AppContext m_previous;
};

} // namespace vtxtest
