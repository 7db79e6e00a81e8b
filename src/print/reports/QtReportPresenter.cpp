#include "print/reports/QtReportPresenter.h"

#include "print/reports/ReportDocument.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vtx::print {

namespace {
void preparePrinter(QPrinter& printer, const ReportDocument& report)
{
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    printer.setDocName(report.title());
}

QtReportPresenter& qtPresenter()
{
    static QtReportPresenter presenter;
    return presenter;
}

ReportPresenter*& installed()
{
    static ReportPresenter* presenter = nullptr;
    return presenter;
}
} // namespace

void QtReportPresenter::preview(const ReportDocument& report, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    QPrintPreviewDialog dialog(&printer, owner);
    dialog.setWindowTitle(report.title().isEmpty() ? QStringLiteral("Visualizar Impressão") : report.title());
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&report](QPrinter* target) { report.print(*target); });
    dialog.exec();
}

bool QtReportPresenter::print(const ReportDocument& report, QWidget* owner)
{
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, report);
    QPrintDialog dialog(&printer, owner);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    report.print(printer);
    return true;
}

ReportPresenter& reportPresenter()
{
    ReportPresenter* p = installed();
    return p ? *p : qtPresenter();
}

void setReportPresenter(ReportPresenter* presenter)
{
    installed() = presenter;
}

} // namespace vtx::print
