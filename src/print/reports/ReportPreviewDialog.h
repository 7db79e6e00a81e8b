#pragma once
// The preview of a table report ("Visualizar Impressão"): owns the page view, the zoom and the page
// navigation. Pages are painted when they come into sight, so a report of hundreds of pages opens
// at once; "Imprimir" hands the report to the caller's print action.

#include <QDialog>
#include <QPageLayout>
#include <functional>
#include <memory>

class QLabel;
class QSpinBox;

namespace vtx::print {

class TablePages;
class PageView;

// No Q_OBJECT: the print layer runs no moc; the dialog's wiring is lambdas.
class ReportPreviewDialog : public QDialog {
public:
    // `pages` already laid out for the paintable area of `layout`; `print` prints the report
    // (false when the user cancelled), after which the pages are laid out again for the preview.
    ReportPreviewDialog(std::shared_ptr<TablePages> pages, const QPageLayout& layout, const QString& title,
        std::function<bool(QWidget*)> print, QWidget* parent = nullptr);
    ~ReportPreviewDialog() override;

    int currentPage() const; // 1-based
    void showPage(int page);
    qreal zoom() const;
    void setZoom(qreal zoom); // 1 = the paper at its real size on screen
    void fitWidth();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void updatePageLabel();

    std::shared_ptr<TablePages> m_pages;
    QPageLayout m_layout;
    std::function<bool(QWidget*)> m_print;
    PageView* m_view = nullptr;
    QSpinBox* m_page = nullptr;
    QLabel* m_count = nullptr;
    QLabel* m_zoomText = nullptr;
    bool m_fitted = false;
};

} // namespace vtx::print
