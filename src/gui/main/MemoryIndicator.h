#pragma once
// Status-bar pane with the system's memory load: "NN% de Memória Usada" beside a light that is
// steady green below 70 %, steady yellow from 70 % and flashing from 90 %.

#include <QWidget>
#include <optional>
#include <string_view>

class QLabel;
class QTimer;

namespace vtx::gui {

class MemoryIndicator : public QWidget {
    Q_OBJECT
public:
    enum class Band { Green, Yellow, Flashing };

    explicit MemoryIndicator(QWidget* parent = nullptr);

    // Memory load in percent from the text of /proc/meminfo (MemAvailable, or MemFree plus caches on
    // old kernels); nothing when the text lacks the figures.
    static std::optional<int> loadFromMeminfo(std::string_view meminfo);
    static Band bandFor(int loadPercent);
    static QString textFor(int loadPercent);

    void start();
    void stop();
    bool isRunning() const;
    // Shows a load as the timer would (the timer feeds the system's figure).
    void setLoad(int loadPercent);
    int load() const { return m_load; }
    Band band() const { return bandFor(m_load); }

private:
    void tick();

    QLabel* m_light = nullptr;
    QLabel* m_text = nullptr;
    QTimer* m_timer = nullptr;
    int m_load = 0;
    bool m_flashOn = false;
    int m_flashTicks = 0;
};

} // namespace vtx::gui
