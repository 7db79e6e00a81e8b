#pragma once
// The toolbar's "Time Coração:" and "Mês Dia de Sorte:" boxes as the generators see them: the
// entries and the chosen index of the box that belongs to a game.

#include "engine/generation/TeamMonth.h"

class QWidget;

namespace vtx::gui {

// For Timemania the club box, for Dia de Sorte the month box, for other games an empty choice.
// Inside the main window the toolbar boxes answer; a page shown on its own (tests, previews) reads
// the installed lists and the indexes stored in the settings ("InfoExtra").
TeamMonthChoice teamMonthChoiceFor(const QWidget* page, int game);

} // namespace vtx::gui
