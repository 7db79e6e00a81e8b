#pragma once
// The user's documents folders as the file dialogs propose them.

#include <QString>

namespace vtx::gui {

// "Jogos Exportados" in the documents folder; empty when no documents folder is known, so the file
// dialog falls back to its own default.
QString exportedGamesFolder();

} // namespace vtx::gui
