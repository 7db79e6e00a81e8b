#include "gui/pages/estatisticas/EstatisticasPage.h"

namespace vtx::gui {

EstatisticasPage::EstatisticasPage(QWidget* parent)
    : ModulePage(kStatisticsPage, parent)
{
    buildUnderConstruction({});
}

QString EstatisticasPage::openTabName() const
{
    return QStringLiteral("Frequência");
}

QString EstatisticasPage::title() const
{
    return QStringLiteral("Estatísticas - ") + openTabName();
}

QString EstatisticasPage::helpTopic() const
{
    const std::string_view topic = statisticsHelpTopic(openTab());
    return QString::fromUtf8(topic.data(), static_cast<qsizetype>(topic.size()));
}

} // namespace vtx::gui
