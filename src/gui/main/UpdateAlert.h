#pragma once
// The small alert window "Atualização Vantrix Studio" that tells about updates. It sits at the
// bottom right of the screen, closes by itself after 15 seconds or by its close button.

#include <QFrame>

class QLabel;

namespace vtx::gui {

class UpdateAlert : public QFrame {
    Q_OBJECT
public:
    enum class Tone { Orange, Green };

    UpdateAlert(Tone tone, const QString& text, QWidget* parent = nullptr);

    // Shows the alert near the bottom right corner of the screen of `anchor` and starts its timeout.
    void popUp(QWidget* anchor);
    QString text() const;

    static constexpr int kTimeoutMs = 15000;

private:
    QLabel* m_text = nullptr;
};

} // namespace vtx::gui
