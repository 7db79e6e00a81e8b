#pragma once
// The frequency list of the statistics page as the number picker's "Dezenas Mais Saem" mode sees
// it. The statistics page installs one in the application context once it exists.

#include <QList>

namespace vtx::gui {

class FrequencySource {
public:
    virtual ~FrequencySource() = default;
    // The game chosen on the frequency tab (game number and draw, as the game selectors yield them).
    virtual int game() const = 0;
    virtual int draw() const = 0;
    virtual bool isEmpty() const = 0;
    virtual bool orderedByNumber() const = 0;
    // Switches the list to its frequency order and re-applies it on the page.
    virtual void orderByFrequency() = 0;
    // The list's numbers in their current order.
    virtual QList<int> numbers() const = 0;
};

} // namespace vtx::gui
