#pragma once
// What a person sees, checked on a shown window: texts that fit their widgets, widgets inside their
// window, a window inside the screen, no mis-decoded accents, no English left from Qt's defaults,
// combo and spin boxes that draw their arrows. Each fault is one readable line naming the widget.

#include <QRect>
#include <QString>
#include <QStringList>

class QWidget;

namespace vtxtest {

class LookInspector {
public:
    // The area a window may take on the user's screen (the screen less the task bar).
    explicit LookInspector(QRect available)
        : m_available(available)
    {
    }

    // Every fault of the visible widgets of a top-level window; `where` prefixes each line.
    QStringList inspect(QWidget* window, const QString& where) const;

    // Saves a picture of the window as <dir>/<name>.png when the environment asks for pictures
    // (VTX_SHOTS_DIR); nothing otherwise.
    static void shoot(QWidget* window, const QString& name);

private:
    QRect m_available;
};

} // namespace vtxtest
