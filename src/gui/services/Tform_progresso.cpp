/*
 * A modal progress dialog for long operations, with a title, a bar, an elapsed-time label, a stop
 * button and a busy animation. A file-level pointer remembers the newest window. Constructing one
 * finishes the previous window, and finish() or the destructor clears the pointer. start() fills
 * in the title, stop button and range, then shows the window. setPosition() feeds the bar, scaled
 * down when the maximum exceeds the int range. The stop button raises a cancel flag, cancels any
 * bound Progress and emits stopRequested. Closing by Escape or by the window system is refused
 * until finish() has run.
 */
#include "gui/services/Tform_progresso.h"

#include "core/progress/Progress.h"
#include "gui/services/BusyAnimation.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <climits>

namespace vtx::gui {

namespace {
// The newest window, read by current(). Only the constructor sets it; finish() and the destructor
// clear it only while it still points at their own window.
Tform_progresso* g_current = nullptr;
const QColor kNeutralBlue(0x1e, 0x64, 0xc8);
} // namespace

// CustomizeWindowHint together with only WindowTitleHint gives a title bar without the close,
// minimise and maximise buttons.
Tform_progresso::Tform_progresso(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Tform_progresso"));
    setWindowTitle(QStringLiteral("Aguarde ..."));
    // Application modality blocks input to every other window of the program while this one is
    // shown.
    setWindowModality(Qt::ApplicationModal);
    setMinimumWidth(420);

    m_title = new QLabel(QStringLiteral(". . . Gerando . . ."), this);
    m_title->setObjectName(QStringLiteral("title_gerando"));
    QFont f = m_title->font();
    f.setBold(true);
    m_title->setFont(f);

    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("progresso_barra"));
    // Placeholder range until start() or setMaximum() sets the real one.
    m_bar->setRange(0, 100);
    m_bar->setFormat(QStringLiteral("%p%"));
    m_bar->setTextVisible(true);

    m_elapsedLabel = new QLabel(this);
    m_elapsedLabel->setObjectName(QStringLiteral("tempo_operacao"));

    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("botao_parar"));
    connect(m_stop, &QPushButton::clicked, this, &Tform_progresso::onStop);

    m_animation = new BusyAnimation(4, this);

    m_seconds = new QTimer(this);
    m_seconds->setObjectName(QStringLiteral("tempo_seg"));
    // The one-second tick only refreshes the elapsed label; the time itself comes from m_elapsed.
    m_seconds->setInterval(1000);
    connect(m_seconds, &QTimer::timeout, this, &Tform_progresso::tick);

    auto* text = new QVBoxLayout;
    text->addWidget(m_title);
    text->addWidget(m_bar);
    auto* foot = new QHBoxLayout;
    foot->addWidget(m_elapsedLabel);
    foot->addStretch(1);
    foot->addWidget(m_stop);
    text->addLayout(foot);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_animation, 0, Qt::AlignTop);
    layout->addLayout(text, 1);

    // What creating the window does: a fresh stop button, the clock at zero, the animation running.
    m_stop->setText(QStringLiteral("Parar"));
    m_stop->setEnabled(true);
    // The clock starts at construction, not in start(), so the elapsed time counts from when the
    // window was created.
    m_elapsed.start();
    m_elapsedLabel->setText(formatElapsed(0));
    m_seconds->start();
    m_animation->start();
    setBarColor(kNeutralBlue);

    // The previous window is only finished (hidden and unregistered), not deleted; its owner still
    // destroys it.
    if (g_current && g_current != this)
        g_current->finish();
    g_current = this;
}

Tform_progresso::~Tform_progresso()
{
    // A window that was already replaced must not clear the pointer to the newer one.
    if (g_current == this)
        g_current = nullptr;
}

Tform_progresso* Tform_progresso::current()
{
    return g_current;
}

QString Tform_progresso::formatElapsed(qint64 seconds)
{
    // Example: 3725 s gives 3725/3600 = 1, (3725/60)%60 = 2 and 3725%60 = 5, so "01:02:05". Hours
    // do not wrap: 360000 s gives "100:00:00".
    if (seconds < 0)
        seconds = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// The cancel flag and the clock are left as they are; show() returns at once, so the caller keeps
// working while the window is up.
void Tform_progresso::start(const QString& title, bool stopAllowed, qint64 maximum)
{
    m_title->setText(title);
    m_stop->setEnabled(stopAllowed);
    setMaximum(maximum);
    setPosition(0);
    show();
}

void Tform_progresso::setMaximum(qint64 maximum)
{
    // Example: a maximum of 5,000,000,000 exceeds INT_MAX (2,147,483,647), so the scale becomes 10
    // and the bar runs 0..500,000,000. A maximum of 0 or less falls back to 100 with scale 1.
    m_maximum = maximum > 0 ? maximum : 100;
    m_scale = 1;
    while (m_maximum / m_scale > INT_MAX)
        m_scale *= 10;
    m_bar->setRange(0, int(m_maximum / m_scale));
}

void Tform_progresso::setPosition(qint64 value)
{
    // Values are clamped to 0..maximum before scaling. setValue is skipped when the scaled value
    // has not moved, so frequent calls within one scaled step cause no repaint.
    if (value < 0)
        value = 0;
    if (value > m_maximum)
        value = m_maximum;
    const int shown = int(value / m_scale);
    if (shown != m_bar->value())
        m_bar->setValue(shown);
}

void Tform_progresso::finish()
{
    // This flag is never cleared, so once finish() has run, reject() and close events go through
    // for the rest of the window's life.
    m_finishing = true;
    m_seconds->stop();
    m_animation->stop();
    hide();
    if (g_current == this)
        g_current = nullptr;
}

void Tform_progresso::resetCancel()
{
    m_cancel = false;
    // The bound Progress is reset together with the local flag, so the worker's view of the flag
    // and the window's agree again.
    if (m_progress)
        m_progress->reset();
}

void Tform_progresso::setBarColor(const QColor& color)
{
    // An invalid colour falls back to the neutral blue. The gradient starts at the colour
    // lightened to 170% and ends at the colour itself.
    m_barColor = color.isValid() ? color : kNeutralBlue;
    // The bar fades from a light shade into the game's colour at its end.
    m_bar->setStyleSheet(
        QStringLiteral("QProgressBar { border: 1px solid #9aa4b1; border-radius: 3px; background: #f4f6f8;"
                       " text-align: center; min-height: 20px; }"
                       "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0,"
                       " stop:0 %1, stop:1 %2); }")
            .arg(m_barColor.lighter(170).name(), m_barColor.name()));
}

// Escape reaches reject(). It does nothing until finish() has set m_finishing.
void Tform_progresso::reject()
{
    if (m_finishing)
        QDialog::reject();
}

void Tform_progresso::closeEvent(QCloseEvent* event)
{
    if (m_finishing)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

// Disabling the button makes stopping a one-shot until the button is enabled again. Both flags are
// set before the signal, so slots already see the stop.
void Tform_progresso::onStop()
{
    m_stop->setEnabled(false);
    m_stop->setText(QStringLiteral("Parando ..."));
    m_cancel = true;
    if (m_progress)
        m_progress->cancel();
    Q_EMIT stopRequested();
}

void Tform_progresso::tick()
{
    // Milliseconds are truncated to whole seconds before formatting.
    m_elapsedLabel->setText(formatElapsed(m_elapsed.elapsed() / 1000));
}

} // namespace vtx::gui
