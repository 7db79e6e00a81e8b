#pragma once
// What the Super Sete and +Milionária pages share: reading their game's closure limits and price,
// and "Conferir", which hands the page's cards to the Conferência page.

#include <QString>

class QSpinBox;
class QWidget;

namespace vtx::gui {

class SpecialGameSupport {
public:
    SpecialGameSupport() = delete;

    // Limits of the closure box from the game's "prem_inicio" / "prem_fim"; starts at `start` when it
    // is one of them (else at "prem_inicio"). Price of a bet of `betSize` numbers (0 when unknown).
    static void setClosureLimits(QSpinBox* box, int game, bool startAtEnd);
    static double price(int game, int betSize);

    // Imports the page's cards into Conferência and shows that page, or tells that there is nothing
    // to check ("Não há jogos para conferir" under `title`). False when nothing was imported.
    static bool checkCards(QWidget* page, int importSource, const QString& title, bool editorEmpty);
};

} // namespace vtx::gui
