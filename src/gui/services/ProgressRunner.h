#pragma once
// Runs a long engine operation on a worker thread behind the modal progress window, keeping the
// window responsive. The stop button cancels the operation's Progress; whatever the operation made
// before it stopped stays where the operation put it. A stopped run ends with the "Cancelado"
// message unless the caller asks to show it itself (after post-processing that cannot be stopped).
//
//   std::vector<std::string> bets;
//   auto outcome = ProgressRunner::run(this, {QStringLiteral("Gerando Combinações")},
//       [&](vtx::Progress& p) { engine.generate(bets, p); });
//   editor->setText(...bets...);   // also after a stop

#include "core/progress/Progress.h"

#include <QColor>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

namespace vtx::gui {

struct RunOptions {
    RunOptions(QString title_ = {}, bool stopAllowed_ = true, qint64 maximum_ = 0)
        : title(std::move(title_))
        , stopAllowed(stopAllowed_)
        , maximum(maximum_)
    {
    }

    QString title;
    bool stopAllowed = true;
    // Bar maximum until the operation calls Progress::begin with a total (0: percent).
    qint64 maximum = 0;
    // Show "Cancelado" / "O processo atual foi cancelado" when the run was stopped.
    bool showCancelled = true;
    // Colour at the bar's end; unset: the application context's colour of the shown page's game.
    std::optional<QColor> barColor;
};

struct RunOutcome {
    bool cancelled = false;
};

class ProgressRunner {
public:
    using Work = std::function<void(vtx::Progress&)>;

    // Returns after the operation ended and the window is gone. An exception thrown by the work is
    // rethrown here, on the calling (user-interface) thread.
    static RunOutcome run(QWidget* owner, const RunOptions& options, const Work& work);

    // True while a run is in progress.
    static bool running();

    // For callbacks of a running operation that must touch widgets: runs fn on the user-interface
    // thread and waits for it (directly when already there).
    static void callOnUi(const std::function<void()>& fn);
};

} // namespace vtx::gui
