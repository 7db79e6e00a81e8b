#pragma once
// The services every page reaches: messages, file dialogs, the clipboard and the data sources of
// the shared dialogs. Production installs the Qt implementations at start-up; tests install fakes
// (see tests/gui/support) so every page runs headless.

#include "gui/services/Clipboard.h"
#include "gui/services/ContestSource.h"
#include "gui/services/FileDialogs.h"
#include "gui/services/FrequencySource.h"
#include "gui/services/Messenger.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

namespace vtx::gui {

class ModulePage;

struct AppContext {
    Messenger* messenger = nullptr;
    FileDialogs* fileDialogs = nullptr;
    Clipboard* clipboard = nullptr;
    // Stored contests for the number picker's import; null when no results store is connected.
    ContestSource* contests = nullptr;
    // The statistics page's frequency list; null until that page exists.
    FrequencySource* frequency = nullptr;
    // Colour at the end of the progress bar: the main window answers the colour of the game chosen
    // on the shown page. Unset means the neutral blue.
    std::function<QColor()> progressBarColor;
    // The window that owns the program's messages and centres the progress window.
    QPointer<QWidget> mainWindow;
    // What the main window offers the pages, widgets and services below it, so none of them needs
    // to know the window: the page of a module by index, showing a module's page, and the team or
    // month list with the entry chosen in the toolbar (Timemania: teams, Dia de Sorte: months).
    // Unset while no main window exists.
    std::function<ModulePage*(int index)> modulePage;
    std::function<void(int index)> showModule;
    std::function<void(bool teams, std::vector<std::string>& entries, int& chosen)> teamMonthBoxes;
};

// The context in use. Services that were never installed fall back to the Qt implementations.
AppContext& appContext();
// Replaces the whole context (tests install fakes; keep the objects alive while installed).
void setAppContext(const AppContext& context);
// Installs the Qt implementations of the message, file-dialog and clipboard seams and the results
// store as the source of stored contests (the store's connection names must be registered).
void installQtServices();

// Shortcuts that never return null.
Messenger& messenger();
FileDialogs& fileDialogs();
Clipboard& clipboard();

// The kind 1 "Cancelado" message that ends every stopped long operation.
void showCancelledMessage(QWidget* owner);

} // namespace vtx::gui
