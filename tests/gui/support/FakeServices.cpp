#include "FakeServices.h"

namespace vtxtest {

FakeServices::FakeServices()
    : m_previous(vtx::gui::appContext())
{
    vtx::gui::AppContext context;
    context.messenger = &messenger;
    context.fileDialogs = &fileDialogs;
    context.clipboard = &clipboard;
    // A main window built before the fakes keeps offering its pages and boxes.
    context.mainWindow = m_previous.mainWindow;
    context.modulePage = m_previous.modulePage;
    context.showModule = m_previous.showModule;
    context.teamMonthBoxes = m_previous.teamMonthBoxes;
    vtx::gui::setAppContext(context);
    // No modal lesson waits for a click that never comes.
    qputenv("VANTRIX_NO_TUTORIAL", "1");
}

FakeServices::~FakeServices()
{
    vtx::gui::setAppContext(m_previous);
}

void FakeServices::setContests(vtx::gui::ContestSource* source)
{
    vtx::gui::appContext().contests = source;
}

void FakeServices::setFrequency(vtx::gui::FrequencySource* source)
{
    vtx::gui::appContext().frequency = source;
}

} // namespace vtxtest
