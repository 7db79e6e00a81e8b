#include "gui/pages/estatisticas/StatisticsWidgets.h"

#include "gui/services/AppContext.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidgetItem>
#include <QTreeWidget>
#include <QValueAxis>

#include <algorithm>

namespace vtx::gui::statistics {

QTreeWidget* twoColumnList(QWidget* parent, const char* name, const QString& a, const QString& b)
{
    auto* list = named(new QTreeWidget(parent), name);
    list->setHeaderLabels({ a, b });
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    list->setMinimumWidth(180);
    return list;
}

QColor colourOf(std::uint32_t rgb)
{
    return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

void wholeTicks(QValueAxis* axis, int top)
{
    const int target = std::max(1, top);
    int step = 1;
    for (int scale = 1;; scale *= 10) {
        if (target <= 5 * scale) {
            step = scale;
            break;
        }
        if (target <= 10 * scale) {
            step = 2 * scale;
            break;
        }
        if (target <= 25 * scale) {
            step = 5 * scale;
            break;
        }
    }
    const int max = ((target + target / 10) / step + 1) * step;
    axis->setRange(0, max);
    axis->setTickCount(max / step + 1);
    axis->setLabelFormat(QStringLiteral("%d"));
}

QString screenHtml(const std::string& html)
{
    QString t = QString::fromStdString(html);
    t.replace(QStringLiteral("size=\"18\""), QStringLiteral("size=\"4\""));
    t.replace(QStringLiteral("size=\"12\""), QStringLiteral("size=\"3\""));
    return t;
}

QLabel* resultLabel(QWidget* parent, const char* name)
{
    auto* label = named(new QLabel(parent), name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return label;
}

BusyFill::BusyFill(QWidget* grid, int rows)
    : m_grid(grid)
{
    if (rows > 500)
        m_wait.show();
    m_grid->setUpdatesEnabled(false);
}

BusyFill::~BusyFill()
{
    m_grid->setUpdatesEnabled(true);
    m_wait.close();
}

QTableWidgetItem* numberItem(qint64 value)
{
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    return item;
}

QString percent(double part, double whole)
{
    return whole > 0 ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(100.0 * part / whole, 'f', 2)
                     : QStringLiteral("0,00");
}

void showBars(QChartView* view, const std::vector<LinhaDezena>& bars, const QColor& colour, const QString& title)
{
    auto* chart = new QChart;
    auto* set = new QBarSet(QString());
    set->setColor(colour);
    QStringList labels;
    int top = 0;
    for (const LinhaDezena& b : bars) {
        *set << b.valor;
        labels << qs(ListaDezenas::dezena(b.dezena));
        top = std::max(top, b.valor);
    }
    auto* series = new QBarSeries;
    series->append(set);
    series->setLabelsVisible(true);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(labels);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    wholeTicks(y, top);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    chart->legend()->hide();
    chart->setTitle(title);
    QChart* old = view->chart();
    view->setChart(chart);
    delete old;
}

void clearChart(QChartView* view)
{
    QChart* old = view->chart();
    view->setChart(new QChart);
    delete old;
}

int showMessage(QWidget* owner, const MensagemEstatistica& m)
{
    return messenger().simple(owner, qs(m.titulo), qs(m.texto), static_cast<MsgKind>(m.tipo));
}

} // namespace vtx::gui::statistics
