#pragma once
// The busy indicator of short operations: a small borderless window with an animation and a text,
// shown while the user-interface thread works. Every other window is disabled meanwhile.

#include <QPointer>
#include <QString>
#include <QWidget>

class QLabel;

namespace vtx::gui {

class BusyAnimation;

class TLoadingWait {
public:
    static constexpr int kWidth = 325;

    TLoadingWait();
    ~TLoadingWait(); // closes the window when still shown
    TLoadingWait(const TLoadingWait&) = delete;
    TLoadingWait& operator=(const TLoadingWait&) = delete;

    // 0..4: "GIF_BLOCKS", "GIF_RIPPLE", "GIF_SEARCH", "GIF_ELLIPS", "GIF_GEAR".
    void setKind(int kind) { m_kind = kind; }
    int kind() const { return m_kind; }
    void setText(const QString& text);
    QString text() const { return m_text; }
    void setScreenCentre(bool on) { m_screenCentre = on; }
    void setKeepCursor(bool on) { m_keepCursor = on; }
    // Shows the indicator inside this window (centred in it) instead of on its own.
    void setHost(QWidget* host) { m_host = host; }

    // Shows the indicator with the given text, or with the object's text when none is given.
    void show(const QString& text = {});
    void close();
    bool isShown() const { return m_window != nullptr; }
    QWidget* window() const { return m_window; }

private:
    int m_kind = 0;
    QString m_text = QStringLiteral("Aguarde o processo ...");
    bool m_screenCentre = false;
    bool m_keepCursor = false;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_window;
    QLabel* m_label = nullptr;
    bool m_cursorSet = false;
};

} // namespace vtx::gui
