#include "gui/pages/estatisticas/StatisticsWidgets.h"

#include "core/settings/DataPaths.h"
#include "gui/pages/impressao_cartoes/AvisoPdf.h"
#include "gui/services/AppContext.h"
#include "gui/services/DocumentFolders.h"
#include "print/exports/TableExport.h"
#include "print/reports/ReportDocument.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTableWidget>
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

QList<int> selectedRows(const QTableWidget* grid)
{
    QList<int> rows;
    for (const QTableWidgetItem* item : grid->selectedItems())
        if (!rows.contains(item->row()))
            rows << item->row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

QStringList rowLines(const QTableWidget* grid, int column)
{
    static const QRegularExpression notDigits(QStringLiteral("[^0-9]+"));
    QStringList lines;
    for (int row : selectedRows(grid))
        if (const QTableWidgetItem* item = grid->item(row, column)) {
            QList<int> numbers;
            for (const QString& n : item->text().split(notDigits, Qt::SkipEmptyParts))
                numbers << n.toInt();
            if (!numbers.isEmpty())
                lines << betLine(numbers);
        }
    return lines;
}

QString betLine(QList<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList parts;
    for (int n : numbers)
        parts << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char(' '));
}

namespace {

// Whole numbers, decimals with a comma ("12,50") or a point; nullopt-like false for other texts.
bool numberOf(const QString& text, double& value)
{
    static const QLocale brazil(QLocale::Portuguese, QLocale::Brazil);
    bool ok = false;
    const QString t = text.trimmed();
    value = brazil.toDouble(t, &ok);
    if (!ok)
        value = t.toDouble(&ok);
    return ok;
}

bool cellLess(const QTableWidgetItem* a, const QTableWidgetItem* b)
{
    const QString ta = a ? a->text() : QString();
    const QString tb = b ? b->text() : QString();
    double na = 0;
    double nb = 0;
    const bool aNumber = numberOf(ta, na);
    const bool bNumber = numberOf(tb, nb);
    if (aNumber && bNumber)
        return na < nb;
    if (aNumber != bNumber)
        return aNumber; // numbers before texts
    return QString::localeAwareCompare(ta, tb) < 0;
}

Qt::SortOrder nextOrder(QHeaderView* header, int column)
{
    const bool again = header->isSortIndicatorShown() && header->sortIndicatorSection() == column
        && header->sortIndicatorOrder() == Qt::AscendingOrder;
    return again ? Qt::DescendingOrder : Qt::AscendingOrder;
}

} // namespace

void sortRows(QTableWidget* grid, int column, Qt::SortOrder order)
{
    const int rows = grid->rowCount();
    const int columns = grid->columnCount();
    if (column < 0 || column >= columns || rows < 2)
        return;
    std::vector<std::vector<QTableWidgetItem*>> taken(
        static_cast<std::size_t>(rows), std::vector<QTableWidgetItem*>(static_cast<std::size_t>(columns)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            taken[std::size_t(r)][std::size_t(c)] = grid->takeItem(r, c);
    const auto key = std::size_t(column);
    std::stable_sort(taken.begin(), taken.end(), [&](const auto& a, const auto& b) {
        return order == Qt::AscendingOrder ? cellLess(a[key], b[key]) : cellLess(b[key], a[key]);
    });
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            grid->setItem(r, c, taken[std::size_t(r)][std::size_t(c)]);
}

void sortOnHeaderClick(QTableWidget* grid)
{
    QHeaderView* header = grid->horizontalHeader();
    header->setSectionsClickable(true);
    QObject::connect(header, &QHeaderView::sectionClicked, grid, [grid, header](int column) {
        const Qt::SortOrder order = nextOrder(header, column);
        header->setSortIndicatorShown(true);
        header->setSortIndicator(column, order);
        sortRows(grid, column, order);
    });
}

void sortOnHeaderClick(QTreeWidget* list)
{
    QHeaderView* header = list->header();
    header->setSectionsClickable(true);
    QObject::connect(header, &QHeaderView::sectionClicked, list, [list, header](int column) {
        const Qt::SortOrder order = nextOrder(header, column);
        header->setSortIndicatorShown(true);
        header->setSortIndicator(column, order);
        // The list texts carry leading zeros: text order is number order.
        list->sortItems(column, order);
    });
}

bool exportReportPdf(QWidget* owner, const print::ReportDocument& report, const QString& baseName, const QString& chosen)
{
    QString file = chosen;
    if (file.isEmpty()) {
        file = fileDialogs().saveFileName(owner, QStringLiteral("Exportar Dados PDF"),
            exportedGamesFolder() + QLatin1Char('/') + baseName + QStringLiteral(".pdf"),
            QStringLiteral("Arquivo PDF (*.pdf)"));
        if (file.isEmpty())
            return false;
        if (QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".pdf");
    }
    QString error;
    if (!report.writePdf(pathFromUtf8(file.toStdString()), &error)) {
        messenger().simple(owner, QStringLiteral("Exportar Dados PDF"), error, MsgKind::Error);
        return false;
    }
    avisarPdfGravado(owner, file);
    return true;
}

bool writeExportTable(QWidget* owner, const TabelaExportacao& t, const QString& chosenFile)
{
    ExportTable table;
    table.header = qs(t.cabecalho);
    for (const CampoExportacao& c : t.campos) {
        ExportColumn column { qs(c.nome), qs(c.nome), c.tamanho > 0 ? c.tamanho : 10 };
        for (const std::string& l : t.legendas)
            if (l.rfind(c.nome + "=", 0) == 0)
                column.caption = qs(l.substr(c.nome.size() + 1));
        for (const std::string& l : t.larguras)
            if (l.rfind(c.nome + "=", 0) == 0)
                column.width = std::atoi(l.substr(c.nome.size() + 1).c_str());
        table.columns.push_back(column);
    }
    for (const auto& row : t.linhas) {
        QStringList cells;
        for (const std::string& cell : row)
            cells << qs(cell);
        table.rows.push_back(cells);
    }
    QString file = chosenFile;
    if (file.isEmpty()) {
        const QString folder = exportedGamesFolder();
        file = fileDialogs().saveFileName(owner, QStringLiteral("Exportar"),
            folder + QLatin1Char('/') + qs(t.nomeArquivo) + QStringLiteral(".xlsx"),
            QStringLiteral("Planilha Excel (*.xlsx);;Arquivo CSV (*.csv);;Página HTML (*.html);;Arquivo PDF "
                           "(*.pdf);;Arquivo de Texto (*.txt)"));
        if (file.isEmpty())
            return false;
        if (QFileInfo(file).suffix().isEmpty())
            file += QStringLiteral(".xlsx");
    }
    QString error;
    if (!TableExport::write(table, file, &error)) {
        messenger().simple(owner, QStringLiteral("Exportar"), error, MsgKind::Error);
        return false;
    }
    return true;
}

int showMessage(QWidget* owner, const MensagemEstatistica& m)
{
    return messenger().simple(owner, qs(m.titulo), qs(m.texto), static_cast<MsgKind>(m.tipo));
}

} // namespace vtx::gui::statistics
