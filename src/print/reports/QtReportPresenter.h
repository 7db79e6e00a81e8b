#pragma once
// The report presenter of the program: QPrintPreviewDialog for the preview, QPrintDialog before
// printing.

#include "print/reports/ReportPresenter.h"

namespace vtx::print {

class QtReportPresenter final : public ReportPresenter {
public:
    void preview(const ReportDocument& report, QWidget* owner) override;
    bool print(const ReportDocument& report, QWidget* owner) override;
};

} // namespace vtx::print
