// The preview of a table report driven headless: it opens on the first sheet of a long report
// having painted only the sheets in sight, moves by its page buttons and box, zooms, and hands
// "Imprimir" to the caller.

#include "print/reports/ReportDocument.h"
#include "print/reports/ReportPreviewDialog.h"
#include "print/reports/TablePages.h"

#include <QAction>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QSpinBox>
#include <QTest>

using namespace vtx::print;

namespace {

// A results-like report: a heading, column titles and `rows` contests of five lines each.
ReportDocument longReport(int rows)
{
    ReportParts parts;
    parts.css = QStringLiteral("body { font-family: \"DejaVu Sans\"; font-size: 8pt; } th { background-color: #DDDDDD; }");
    parts.prefix = QStringLiteral("<h1>Resultados da Quina</h1><table width=\"100%\" cellspacing=\"0\"><tr>"
                                  "<th width=\"20%\">Concurso</th><th width=\"80%\">Dezenas</th></tr></table>");
    for (int i = 1; i <= rows; ++i) {
        parts.rows.append(QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" "
                                         "style=\"border-top: 1px solid #999999;\">"
                                         "<tr style=\"font-weight: bold;\"><td width=\"20%\">%1</td><td width=\"80%\">05 17 33 48 71</td></tr>"
                                         "<tr><td></td><td align=\"right\">Quina &#8212; R$ 1,00</td></tr>"
                                         "<tr><td></td><td align=\"right\">Quadra &#8212; R$ 2,00</td></tr>"
                                         "<tr><td></td><td align=\"right\">Terno &#8212; R$ 3,00</td></tr>"
                                         "<tr><td></td><td align=\"right\">Duque &#8212; R$ 4,00</td></tr></table>")
                              .arg(i));
    }
    return ReportDocument(std::move(parts), QStringLiteral("Resultados da Quina"));
}

QPageLayout a4()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
}

} // namespace

class TestReportPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensPaintingOnlyTheSheetsInSight()
    {
        const ReportDocument report = longReport(3000);
        const auto pages = report.tablePages();
        QVERIFY(pages);
        QVERIFY(pages->layOut(a4().paintRectPixels(int(TablePages::kDotsPerInch)).size()));
        const int count = pages->pageCount();
        QVERIFY(count > 100);

        int printed = 0;
        ReportPreviewDialog dialog(pages, a4(), report.title(), [&](QWidget*) {
            ++printed;
            return true;
        });
        dialog.resize(800, 700);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCoreApplication::processEvents();
        dialog.grab(); // paints what is in sight, as the screen would
        QVERIFY2(pages->pagesPainted() >= 1 && pages->pagesPainted() <= 6, qPrintable(QString::number(pages->pagesPainted())));
        QCOMPARE(dialog.currentPage(), 1);
        auto* box = dialog.findChild<QSpinBox*>(QStringLiteral("preview_pagina"));
        QVERIFY(box);
        QCOMPARE(box->maximum(), count);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("preview_total"))->text().trimmed(), QStringLiteral("de %1").arg(count));

        // The last sheet, then one back, then a sheet typed in the box: each painted when shown.
        dialog.findChild<QAction*>(QStringLiteral("preview_ultima"))->trigger();
        QCOMPARE(dialog.currentPage(), count);
        QCOMPARE(box->value(), count);
        dialog.findChild<QAction*>(QStringLiteral("preview_anterior"))->trigger();
        QCOMPARE(dialog.currentPage(), count - 1);
        box->setValue(50);
        QCOMPARE(dialog.currentPage(), 50);
        const int before = pages->pagesPainted();
        dialog.grab();
        QVERIFY(pages->pagesPainted() > before);
        QVERIFY(pages->pagesPainted() < 20);

        // Zoom keeps the sheet in sight.
        const qreal zoom = dialog.zoom();
        dialog.findChild<QAction*>(QStringLiteral("preview_mais"))->trigger();
        QVERIFY(dialog.zoom() > zoom);
        QCOMPARE(dialog.currentPage(), 50);

        dialog.findChild<QAction*>(QStringLiteral("preview_imprimir"))->trigger();
        QCOMPARE(printed, 1);
        QCOMPARE(pages->pageCount(), count); // laid out again for the preview's paper
    }

    void aSheetShowsTheReportsText()
    {
        const ReportDocument report = longReport(40);
        const auto pages = report.tablePages();
        QVERIFY(pages);
        QVERIFY(pages->layOut(a4().paintRectPixels(int(TablePages::kDotsPerInch)).size()));
        ReportPreviewDialog dialog(pages, a4(), report.title(), {});
        dialog.resize(800, 700);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage shot = dialog.grab().toImage();
        // With VTX_SHOTS_DIR naming a folder, the picture is left there to be looked at.
        if (const QByteArray dir = qgetenv("VTX_SHOTS_DIR"); !dir.isEmpty())
            shot.save(QString::fromLocal8Bit(dir) + QStringLiteral("/preview_relatorio.png"));
        // A white sheet with dark text on it, not an empty desk.
        int white = 0;
        int dark = 0;
        for (int y = 0; y < shot.height(); y += 2)
            for (int x = 0; x < shot.width(); x += 2) {
                const QColor c = shot.pixelColor(x, y);
                white += c == Qt::white ? 1 : 0;
                dark += qGray(c.rgb()) < 80 ? 1 : 0;
            }
        QVERIFY(white > shot.width() * shot.height() / 16);
        QVERIFY(dark > 100);
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_report_preview.moc"
