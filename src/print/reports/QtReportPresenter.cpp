/*
 * Shows and prints reports on A4 with 12 mm margins through Qt's dialogs. preview uses
 * ReportPreviewDialog for reports that yield table pages and falls back to QPrintPreviewDialog,
 * which calls ReportDocument::print whenever it repaints. print asks for a printer first and
 * prints only when that dialog is accepted. reportPresenter returns the presenter set by
 * setReportPresenter, or one static QtReportPresenter when none is set.
 */
#include "print/reports/QtReportPresenter.h"

#include "print/reports/ReportDocument.h"
#include "print/reports/ReportPreviewDialog.h"
#include "print/reports/TablePages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vtx::print {

namespace {
// The paper of every report: A4 with 12 mm margins, as the PDF files are written.
QPageLayout reportPage()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

void preparePrinter(QPrinter& printer, const ReportDocument& report)
{
    printer.setPageLayout(reportPage());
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
    // Table reports open in the preview that paints only the pages in sight; Qt's preview paints
    // every page before it shows the first.
    if (const auto pages = report.tablePages()) {
        const QPageLayout page = reportPage();
        // The table pages are laid out for the paint rectangle of the A4 page at TablePages' own
        // resolution; if that fails, the report goes to Qt's preview below.
        if (pages->layOut(page.paintRectPixels(int(TablePages::kDotsPerInch)).size())) {
            ReportPreviewDialog dialog(pages, page, report.title(),
                [this, &report](QWidget* parent) { return print(report, parent); }, owner);
            dialog.exec();
            return;
        }
    }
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

// Only the pointer is kept, not ownership, so the object must outlive its use; passing nullptr
// restores the Qt presenter.
void setReportPresenter(ReportPresenter* presenter)
{
    installed() = presenter;
}

} // namespace vtx::print
