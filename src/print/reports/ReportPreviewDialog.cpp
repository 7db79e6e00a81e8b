/*
 * Shows table report pages in a scrolling preview with zoom and page navigation. PageView stacks
 * the sheets one under the other, each one scaled paper height plus a gap apart. It paints only
 * the sheets that cross the repainted strip, asking the shared TablePages for each page by number.
 * The dialog adds a toolbar whose actions go through showPage, setZoom and fitWidth, and these
 * refresh the zoom label or the page spin box. The spin box and the scroll bar drive each other
 * through currentPage, and a signal blocker stops the loop between them. After the caller's print
 * action the pages are laid out again for the preview layout, and the page range and the view are
 * refreshed.
 */
#include "print/reports/ReportPreviewDialog.h"

#include "print/reports/TablePages.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace vtx::print {

// The sheets one under the other on a grey desk; only the sheets in sight are painted.
class PageView final : public QAbstractScrollArea {
public:
    PageView(std::shared_ptr<TablePages> pages, const QPageLayout& layout, QWidget* parent)
        : QAbstractScrollArea(parent)
        , m_pages(std::move(pages))
    {
        setObjectName(QStringLiteral("preview_paginas"));
        // Paper and paintable area are measured in TablePages dots, the same units the pages were
        // laid out in; scale() later turns dots into screen pixels.
        const int dots = int(TablePages::kDotsPerInch);
        m_paper = layout.fullRectPixels(dots).size();
        m_area = layout.paintRectPixels(dots);
        viewport()->setBackgroundRole(QPalette::Dark);
        viewport()->setAutoFillBackground(true);
        verticalScrollBar()->setSingleStep(20);
        // Always there, so fitting the width does not make room for it afterwards.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }

    // Screen pixels per dot.
    qreal scale() const { return m_zoom * logicalDpiX() / TablePages::kDotsPerInch; }
    qreal zoom() const { return m_zoom; }
    // Every sheet's offset grows with the zoom, so the sheet at the top is remembered first and
    // scrolled back into place afterwards; the zoom is kept between 0.1 and 4.
    void setZoom(qreal zoom)
    {
        const int page = currentPage();
        m_zoom = std::clamp(zoom, 0.1, 4.0);
        updateBars();
        showPage(page);
        viewport()->update();
    }
    // Picks the zoom at which the paper's width equals the viewport width minus one gap on each
    // side. For example, a 900-pixel viewport leaves 868 pixels, and a sheet 794 pixels wide at
    // zoom 1 gives a zoom of about 1.09. While the viewport has no room yet, the zoom is left
    // unchanged.
    void fitWidth()
    {
        const qreal room = viewport()->width() - 2 * kGap;
        if (room > 0)
            setZoom(room / (m_paper.width() * logicalDpiX() / TablePages::kDotsPerInch));
    }
    int pageCount() const { return m_pages->pageCount(); }
    // 0-based, the sheet at the top of the view.
    int currentPage() const
    {
        const qreal step = pageStep();
        // Scrolled to the end: the last sheet, even when the view holds more than one.
        if (verticalScrollBar()->maximum() > 0 && verticalScrollBar()->value() >= verticalScrollBar()->maximum())
            return std::max(0, pageCount() - 1);
        // A sheet becomes current once less than a third of its step is hidden above the top edge.
        // For example, with a step of 1000 a scroll value of 700 gives (700 + 333) / 1000 = 1,
        // which is the second sheet.
        return step > 0 ? std::clamp(int((verticalScrollBar()->value() + step / 3) / step), 0, std::max(0, pageCount() - 1)) : 0;
    }
    // Sheet p starts p page steps down the content, so that offset brings its leading gap to the
    // top of the view.
    void showPage(int page) { verticalScrollBar()->setValue(int(std::lround(std::clamp(page, 0, pageCount()) * pageStep()))); }
    // Called after the pages were laid out again, because the page count, and with it the scroll
    // range, may have changed.
    void relaid()
    {
        updateBars();
        viewport()->update();
    }

protected:
    // The scroll ranges depend on the viewport size, so each resize recomputes them.
    void resizeEvent(QResizeEvent* event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        updateBars();
    }

    // Ctrl with the wheel zooms by 1.25 per notch up and 0.8 per notch down, which cancel each
    // other out; the wheel alone scrolls as usual.
    void wheelEvent(QWheelEvent* event) override
    {
        if (event->modifiers() & Qt::ControlModifier) {
            setZoom(m_zoom * (event->angleDelta().y() > 0 ? 1.25 : 0.8));
            event->accept();
            return;
        }
        QAbstractScrollArea::wheelEvent(event);
    }

    // Converts the damaged rect into content coordinates to find the first and last sheet it
    // crosses, so a long report paints only a few pages. Each sheet gets a shadow offset by 3
    // pixels, then a white face, then its page. The page is painted in dots: moved to the sheet,
    // scaled to the screen, shifted to the paintable area's corner and clipped to that area.
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(viewport());
        const qreal s = scale();
        const qreal step = pageStep();
        const qreal top = verticalScrollBar()->value() + event->rect().top();
        const qreal bottom = verticalScrollBar()->value() + event->rect().bottom();
        const qreal paperWidth = m_paper.width() * s;
        // A sheet narrower than the viewport is centred; a wider one starts one gap in and moves
        // with the horizontal scroll bar.
        const qreal left = std::max<qreal>(kGap, (viewport()->width() - paperWidth) / 2) - horizontalScrollBar()->value();
        // The leading gap is subtracted so that a strip inside the top gap still maps to sheet 0.
        // With no pages, last is -1 and the loop paints nothing.
        const int first = std::max(0, int((top - kGap) / step));
        const int last = std::min(pageCount() - 1, int(bottom / step));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (int p = first; p <= last; ++p) {
            const qreal y = kGap + p * step - verticalScrollBar()->value();
            const QRectF sheet(left, y, paperWidth, m_paper.height() * s);
            painter.fillRect(sheet.translated(3, 3), QColor(0, 0, 0, 90));
            painter.fillRect(sheet, Qt::white);
            painter.save();
            painter.translate(sheet.topLeft());
            painter.scale(s, s);
            painter.translate(m_area.topLeft());
            painter.setClipRect(QRectF(QPointF(0, 0), m_area.size()));
            m_pages->paintPage(painter, p);
            painter.restore();
        }
    }

private:
    // Screen pixels between and around the sheets; unlike the sheets, the gaps do not grow with
    // the zoom.
    static constexpr int kGap = 16;

    // Content distance from the top of one sheet to the top of the next: the scaled paper height
    // plus one gap.
    qreal pageStep() const { return m_paper.height() * scale() + kGap; }

    // The content is one gap followed by one step per sheet, and the bar's maximum is that height
    // minus the visible height, so the end of the range shows the last sheet's bottom. The width
    // is the scaled sheet plus a gap on each side.
    void updateBars()
    {
        const qreal s = scale();
        const int height = int(std::ceil(kGap + pageCount() * pageStep()));
        verticalScrollBar()->setRange(0, std::max(0, height - viewport()->height()));
        verticalScrollBar()->setPageStep(viewport()->height());
        const int width = int(std::ceil(m_paper.width() * s + 2 * kGap));
        horizontalScrollBar()->setRange(0, std::max(0, width - viewport()->width()));
        horizontalScrollBar()->setPageStep(viewport()->width());
    }

    std::shared_ptr<TablePages> m_pages;
    QSizeF m_paper;
    QRectF m_area;
    qreal m_zoom = 1;
};

ReportPreviewDialog::ReportPreviewDialog(std::shared_ptr<TablePages> pages, const QPageLayout& layout,
    const QString& title, std::function<bool(QWidget*)> print, QWidget* parent)
    : QDialog(parent)
    , m_pages(std::move(pages))
    , m_layout(layout)
    , m_print(std::move(print))
{
    setObjectName(QStringLiteral("preview_relatorio"));
    setWindowTitle(title.isEmpty() ? QStringLiteral("Visualizar Impressão") : title);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    resize(900, 760);

    // The view shares the dialog's TablePages, so a layout done after printing is seen by both.
    m_view = new PageView(m_pages, layout, this);
    auto* bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("preview_barra"));
    auto button = [&](const QString& name, const QString& text, const QString& hint, auto slot) {
        QAction* a = bar->addAction(text);
        a->setObjectName(name);
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    // The result of m_print is not checked, so the pages are laid out again even after a cancelled
    // print. The spin box maximum then follows the new page count.
    button(QStringLiteral("preview_imprimir"), QStringLiteral("Imprimir"), QStringLiteral("Imprimir o relatório"), [this] {
        if (!m_print)
            return;
        m_print(this);
        // The printer may have its own paper: lay the pages out for the preview again.
        m_pages->layOut(m_layout.paintRectPixels(int(TablePages::kDotsPerInch)).size());
        m_page->setMaximum(std::max(1, m_pages->pageCount()));
        m_view->relaid();
        updatePageLabel();
    });
    bar->addSeparator();
    // All navigation goes through showPage, which clamps 1-based numbers to the page range, so "<"
    // on the first page and ">" on the last stay where they are.
    button(QStringLiteral("preview_primeira"), QStringLiteral("|<"), QStringLiteral("Primeira página"), [this] { showPage(1); });
    button(QStringLiteral("preview_anterior"), QStringLiteral("<"), QStringLiteral("Página anterior"),
        [this] { showPage(currentPage() - 1); });
    m_page = new QSpinBox(bar);
    m_page->setObjectName(QStringLiteral("preview_pagina"));
    m_page->setRange(1, std::max(1, m_pages->pageCount()));
    // Without keyboard tracking, a typed page number jumps only when editing ends, not on every
    // digit.
    m_page->setKeyboardTracking(false);
    bar->addWidget(m_page);
    m_count = new QLabel(bar);
    m_count->setObjectName(QStringLiteral("preview_total"));
    bar->addWidget(m_count);
    button(QStringLiteral("preview_proxima"), QStringLiteral(">"), QStringLiteral("Próxima página"),
        [this] { showPage(currentPage() + 1); });
    button(QStringLiteral("preview_ultima"), QStringLiteral(">|"), QStringLiteral("Última página"),
        [this] { showPage(m_pages->pageCount()); });
    bar->addSeparator();
    button(QStringLiteral("preview_menos"), QStringLiteral("−"), QStringLiteral("Diminuir o zoom"), [this] { setZoom(zoom() * 0.8); });
    m_zoomText = new QLabel(bar);
    m_zoomText->setObjectName(QStringLiteral("preview_zoom"));
    m_zoomText->setMinimumWidth(48);
    m_zoomText->setAlignment(Qt::AlignCenter);
    bar->addWidget(m_zoomText);
    button(QStringLiteral("preview_mais"), QStringLiteral("+"), QStringLiteral("Aumentar o zoom"), [this] { setZoom(zoom() * 1.25); });
    button(QStringLiteral("preview_largura"), QStringLiteral("Ajustar à Largura"), QStringLiteral("A página na largura da janela"),
        [this] { fitWidth(); });
    // Fits the whole sheet's height. The viewport height less 32 pixels (two gaps) is divided by
    // the paper height in screen pixels at zoom 1.
    button(QStringLiteral("preview_inteira"), QStringLiteral("Página Inteira"), QStringLiteral("A página inteira na janela"), [this] {
        const qreal perDot = logicalDpiY() / TablePages::kDotsPerInch;
        const qreal paper = m_layout.fullRectPixels(int(TablePages::kDotsPerInch)).height() * perDot;
        if (paper > 0)
            setZoom((m_view->viewport()->height() - 32) / paper);
    });
    auto* close = new QPushButton(QStringLiteral("Fechar"), this);
    close->setObjectName(QStringLiteral("preview_fechar"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(bar);
    lay->addWidget(m_view, 1);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    lay->addLayout(row);

    // Only a value the user chose moves the view. updatePageLabel sets the spin box under a signal
    // blocker, so its own updates never reach this handler.
    connect(m_page, qOverload<int>(&QSpinBox::valueChanged), this, [this](int page) {
        if (page != currentPage())
            m_view->showPage(page - 1);
    });
    // Every scroll, whether by the wheel, the bar or showPage, refreshes the page number shown.
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updatePageLabel(); });
    updatePageLabel();
    m_zoomText->setText(QStringLiteral("100%"));
}

ReportPreviewDialog::~ReportPreviewDialog() = default;

// The viewport has its real width only once the dialog is shown, so the first fit happens here.
// m_fitted keeps later shows from resetting a zoom the user picked.
void ReportPreviewDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_fitted) {
        // The sheet fills the window's width at first, no larger than twice its real size.
        m_fitted = true;
        fitWidth();
        if (zoom() > 2)
            setZoom(2);
    }
}

// The view counts sheets from 0; the dialog and its spin box count from 1.
int ReportPreviewDialog::currentPage() const
{
    return m_view->currentPage() + 1;
}

void ReportPreviewDialog::showPage(int page)
{
    m_view->showPage(std::clamp(page, 1, std::max(1, m_pages->pageCount())) - 1);
    updatePageLabel();
}

qreal ReportPreviewDialog::zoom() const
{
    return m_view->zoom();
}

// The view clamps the zoom, so the label reads the value back from it; asking for 10 shows 400%.
void ReportPreviewDialog::setZoom(qreal zoom)
{
    m_view->setZoom(zoom);
    m_zoomText->setText(QStringLiteral("%1%").arg(qRound(m_view->zoom() * 100)));
    updatePageLabel();
}

void ReportPreviewDialog::fitWidth()
{
    m_view->fitWidth();
    m_zoomText->setText(QStringLiteral("%1%").arg(qRound(m_view->zoom() * 100)));
}

// Runs on every scroll. The blocker keeps setValue from emitting valueChanged, which would move
// the view again.
void ReportPreviewDialog::updatePageLabel()
{
    const QSignalBlocker block(m_page);
    m_page->setValue(currentPage());
    m_count->setText(QStringLiteral(" de %1 ").arg(m_pages->pageCount()));
}

} // namespace vtx::print
