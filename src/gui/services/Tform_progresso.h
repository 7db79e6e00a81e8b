#pragma once
// The progress window of long operations: the operation's title, the bar, the elapsed time and the
// stop button. While it is shown every other window of the program is disabled. At most one exists
// at a time.

#include <QColor>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vtx {
class Progress;
}

namespace vtx::gui {

class BusyAnimation;

class Tform_progresso : public QDialog {
    Q_OBJECT
public:
    explicit Tform_progresso(QWidget* parent = nullptr);
    ~Tform_progresso() override;

    // The window currently open, if any.
    static Tform_progresso* current();
    // Whole seconds as "hh:mm:ss".
    static QString formatElapsed(qint64 seconds);

    // Sets the title, enables the stop button only when stopping is allowed, sets the bar's maximum
    // (0: the bar runs from 0 to 100) and shows the window without waiting.
    void start(const QString& title, bool stopAllowed, qint64 maximum);
    void setMaximum(qint64 maximum);
    void setPosition(qint64 value);
    // Re-enables the other windows and hides the window; the owner destroys it.
    void finish();

    // The stop flag of the running operation (`cancelar_processo`).
    bool cancelar_processo() const { return m_cancel; }
    // Clears the stop flag; an operation does this when it starts.
    void resetCancel();
    // The stop button also cancels this progress (the worker's view of the flag).
    void bindProgress(vtx::Progress* progress) { m_progress = progress; }
    // Colour at the end of the bar.
    void setBarColor(const QColor& color);
    QColor barColor() const { return m_barColor; }

Q_SIGNALS:
    void stopRequested();

public Q_SLOTS:
    void reject() override; // the window cannot be closed by the user, only stopped

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void onStop();
    void tick();

    QLabel* m_title;
    QProgressBar* m_bar;
    QLabel* m_elapsedLabel;
    QPushButton* m_stop;
    BusyAnimation* m_animation;
    QTimer* m_seconds;
    QElapsedTimer m_elapsed;
    qint64 m_maximum = 100;
    int m_scale = 1; // totals beyond the bar's int range are shown scaled down
    bool m_cancel = false;
    bool m_finishing = false;
    vtx::Progress* m_progress = nullptr;
    QColor m_barColor;
};

} // namespace vtx::gui
