#include "gui/main/MemoryIndicator.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <charconv>

namespace vtx::gui {

namespace {

std::optional<long long> meminfoField(std::string_view text, std::string_view name)
{
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (line.size() > name.size() && line.substr(0, name.size()) == name && line[name.size()] == ':') {
            std::size_t i = name.size() + 1;
            while (i < line.size() && line[i] == ' ')
                ++i;
            long long value = 0;
            auto [ptr, ec] = std::from_chars(line.data() + i, line.data() + line.size(), value);
            if (ec == std::errc())
                return value;
            return std::nullopt;
        }
        pos = end + 1;
    }
    return std::nullopt;
}

QString lightStyle(const char* colour)
{
    return QStringLiteral("background:%1; border:1px solid #6b7280; border-radius:6px;")
        .arg(QLatin1String(colour));
}

} // namespace

MemoryIndicator::MemoryIndicator(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("indicador_memoria"));
    auto* lay = new QHBoxLayout(this);
    lay->setContentsMargins(4, 0, 4, 0);
    lay->setSpacing(6);
    m_light = new QLabel(this);
    m_light->setObjectName(QStringLiteral("luz_memoria"));
    m_light->setFixedSize(12, 12);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("texto_memoria"));
    lay->addWidget(m_light);
    lay->addWidget(m_text);
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &MemoryIndicator::tick);
    setLoad(0);
}

std::optional<int> MemoryIndicator::loadFromMeminfo(std::string_view meminfo)
{
    const auto total = meminfoField(meminfo, "MemTotal");
    if (!total || *total <= 0)
        return std::nullopt;
    auto available = meminfoField(meminfo, "MemAvailable");
    if (!available) {
        const auto fr = meminfoField(meminfo, "MemFree");
        if (!fr)
            return std::nullopt;
        available = *fr + meminfoField(meminfo, "Buffers").value_or(0)
            + meminfoField(meminfo, "Cached").value_or(0);
    }
    const long long used = std::max(0LL, *total - std::min(*available, *total));
    // Rounded like the system's own memory-load figure.
    return static_cast<int>((used * 100 + *total / 2) / *total);
}

MemoryIndicator::Band MemoryIndicator::bandFor(int loadPercent)
{
    if (loadPercent < 70)
        return Band::Green;
    if (loadPercent < 90)
        return Band::Yellow;
    return Band::Flashing;
}

QString MemoryIndicator::textFor(int loadPercent)
{
    return QString::number(loadPercent) + QStringLiteral("% de Memória Usada");
}

void MemoryIndicator::start()
{
    tick();
    m_timer->start();
}
void MemoryIndicator::stop()
{
    m_timer->stop();
}
bool MemoryIndicator::isRunning() const
{
    return m_timer->isActive();
}

void MemoryIndicator::setLoad(int loadPercent)
{
    m_load = loadPercent;
    m_text->setText(textFor(loadPercent));
    switch (bandFor(loadPercent)) {
    case Band::Green:
        m_light->setStyleSheet(lightStyle("#22c55e"));
        break;
    case Band::Yellow:
        m_light->setStyleSheet(lightStyle("#facc15"));
        break;
    case Band::Flashing:
        // Flash at about 2.5 Hz regardless of the 100 ms sampling.
        if (++m_flashTicks >= 2) {
            m_flashTicks = 0;
            m_flashOn = !m_flashOn;
        }
        m_light->setStyleSheet(lightStyle(m_flashOn ? "#ef4444" : "#fde68a"));
        break;
    }
}

void MemoryIndicator::tick()
{
    QFile f(QStringLiteral("/proc/meminfo"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    if (const auto load
        = loadFromMeminfo(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        setLoad(*load);
}

} // namespace vtx::gui
