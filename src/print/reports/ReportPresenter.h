#pragma once
// Where a rendered report goes when the user asks for a preview or a printout. Production shows
// the print preview and the print dialog (QtReportPresenter); tests install a recorder so reports
// can be checked without a window or a printer.

class QWidget;

namespace vtx::print {

class ReportDocument;

class ReportPresenter {
public:
    virtual ~ReportPresenter() = default;
    // Shows the report's pages with print, zoom and page navigation; returns when it is closed.
    virtual void preview(const ReportDocument& report, QWidget* owner) = 0;
    // Asks for a printer and prints; false when the user cancelled.
    virtual bool print(const ReportDocument& report, QWidget* owner) = 0;
};

// The presenter in use: the one installed, else the Qt dialogs.
ReportPresenter& reportPresenter();
// Installs a presenter (null restores the Qt dialogs); the caller keeps it alive while installed.
void setReportPresenter(ReportPresenter* presenter);

} // namespace vtx::print
