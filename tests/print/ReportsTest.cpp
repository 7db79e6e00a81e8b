// Report templates, their data set and the PDF output of the results reports.

#include "print/reports/ReportDataSet.h"
#include "print/reports/ReportDocument.h"
#include "print/reports/ReportTemplate.h"
#include "print/reports/StatisticsReports.h"
#include "print/reports/TablePages.h"
#include "PdfText.h"
#include "store/db/Database.h"
#include "store/db/StoreError.h"
#include "store/results/ResultsCatalog.h"
#include "store/results/ResultsWriter.h"
#include "support/TestEnv.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageSize>
#include <QPdfWriter>
#include <QSqlQuery>
#include <QPainter>
#include <filesystem>
#include <map>
#include <gtest/gtest.h>

using namespace vtx;
using namespace vtx::print;

namespace {

// QTextDocument and QPdfWriter need a GUI application (offscreen in the test run).
void ensureApp()
{
    // QGuiApplication keeps the argc and argv it is given for its whole life, so they are static
    // and outlive this call.
    static int argc = 1;
    static char name[] = "vtx_print_tests";
    static char* argv[] = { name, nullptr };
    // Built once per process and never deleted; every later test reuses the same application.
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// The second row holds markup characters and a null prize, so templates show both escaping and
// what an empty value renders as ("&lt;b&gt;&amp;" and nothing).
ReportDataSet sample()
{
    ReportDataSet set;
    set.setColumns({ QStringLiteral("CONCURSO"), QStringLiteral("DEZENAS"), QStringLiteral("PREM_6") });
    set.addRow({ 2650, QStringLiteral("01 02 03 04 05 06"), 1234567.5 });
    set.addRow({ 2651, QStringLiteral("<b>&"), QVariant() });
    return set;
}

// The date's day is concurso % 9 + 1, always one digit: contest 12 gives "04/03/2024" and contest
// 8 gives "09/03/2024".
ContestRow row(const std::string& table, int concurso)
{
    ContestRow r;
    r.table = table;
    r.concurso = concurso;
    r.data = "0" + std::to_string(concurso % 9 + 1) + "/03/2024";
    r.dezenas = "05 12 23 34 45 56";
    // Ten tiers, where index N feeds the column with suffix N: for quina QTDE_6 reads 7 and PREM_3
    // reads 200.
    r.qtde = { 10, 0, 3, 2, 1, 0, 7, 0, 0, 0 };
    r.prem = { 1.5, 0, 1000.25, 200, 30, 0, 5e6, 0, 0, 0 };
    r.acumulado = 12345.67;
    // Only these three tables get an extra value; every other table keeps an empty one.
    if (table == "timemania")
        r.extra = "BARRA FC/SC";
    else if (table == "dia_sorte")
        r.extra = "Março";
    else if (table == "milionaria")
        r.extra = "03 05";
    return r;
}

// Each test gets its own copy of the staged database in a temporary folder, so writes never reach
// the staged file.
class ResultsStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureApp();
        file = tmp / "base.vbd";
        std::filesystem::copy_file(vtxtest::stagedData() / "resultados" / "base_dados_universal.vbd", file);
        Database::registerFile(QStringLiteral("reports_test"), file);
        db = Database::connection(QStringLiteral("reports_test"));
    }
    void TearDown() override
    {
        // The test's own handle is released before the thread's connections are closed, so none is
        // still held while they close.
        db = QSqlDatabase();
        Database::closeThreadConnections();
    }

    // Declared first, so it is destroyed last, after the database handle and path that point into
    // it.
    vtxtest::TempDir tmp;
    std::filesystem::path file;
    QSqlDatabase db;
};

} // namespace

// Exercises repeated blocks, the inverted block for no rows, escaping of values, the row count in
// Registros and an unknown name that renders as nothing.
TEST(ReportTemplateTest, RepeatsTheRowBlockAndFillsVariables)
{
    const ReportTemplate tpl(
        QStringLiteral("<h1>{{Titulo}}</h1>{{Registros}}|"
                       "{{#DataSetReport}}[{{CONCURSO}} {{DEZENAS}} {{PREM_6|moeda}}]{{/DataSetReport}}"
                       "{{^DataSetReport}}vazio{{/DataSetReport}}|{{desconhecido}}"));
    // Trace: PREM_6 1234567.5 with moeda gives "R$ 1.234.567,50"; the null prize of row 2651 gives
    // an empty string before "]".
    const QString html
        = tpl.render(sample(), { { QStringLiteral("Titulo"), QStringLiteral("Mega & Sena") } });
    EXPECT_EQ(html,
        QStringLiteral(
            "<h1>Mega &amp; Sena</h1>2|[2650 01 02 03 04 05 06 R$ 1.234.567,50][2651 &lt;b&gt;&amp; ]|"));

    // Columns but no rows: Registros is 0, the repeated block vanishes and only the inverted
    // block's "vazio" shows.
    ReportDataSet empty;
    empty.setColumns({ QStringLiteral("CONCURSO") });
    EXPECT_EQ(tpl.render(empty), QStringLiteral("<h1></h1>0|vazio|"));
}

TEST(ReportTemplateTest, FiltersAndFaults)
{
    // One column, two rows, to compare the plain form of a number with each filter.
    ReportDataSet set;
    set.setColumns({ QStringLiteral("V") });
    set.addRow({ 1234.5 });
    set.addRow({ 3.0 });
    // The lower-case `v` still finds column V, so column names are matched without regard to case.
    const ReportTemplate tpl(
        QStringLiteral("{{#DataSetReport}}{{V}};{{V|numero}};{{V|inteiro}};{{v|moeda}}/{{/DataSetReport}}"));
    // Trace for 1234.5: plain "1234,50", numero "1.234,50", inteiro "1234", moeda "R$ 1.234,50";
    // for 3.0 the same forms give "3,00", "3,00", "3" and "R$ 3,00".
    EXPECT_EQ(tpl.render(set), QStringLiteral("1234,50;1.234,50;1234;R$ 1.234,50/3;3,00;3;R$ 3,00/"));

    // A block of another data set renders nothing; an unterminated one is a template fault.
    EXPECT_EQ(ReportTemplate(QStringLiteral("a{{#Outro}}x{{/Outro}}b")).render(set), QStringLiteral("ab"));
    // An opened block without its end and a tag without "}}" both throw rather than render partly.
    EXPECT_THROW(ReportTemplate(QStringLiteral("{{#DataSetReport}}x")).render(set), std::runtime_error);
    EXPECT_THROW(ReportTemplate(QStringLiteral("{{x")).render(set), std::runtime_error);
}

// Both files carry the same word, one encoded as UTF-8 and one in a single-byte code page; both
// must load to the same text.
TEST(ReportTemplateTest, ReadsUtf8AndWindows1252Files)
{
    vtxtest::TempDir tmp;
    vtxtest::writeFile(tmp / "utf8.vrl", "M\xC3\xAAs {{X}}");
    vtxtest::writeFile(tmp / "ansi.vrl", "M\xEAs {{X}}");
    ReportDataSet none;
    for (const char* name : { "utf8.vrl", "ansi.vrl" })
        EXPECT_EQ(
            ReportTemplate::load(tmp / name).render(none, { { QStringLiteral("X"), QStringLiteral("1") } }),
            QStringLiteral("Mês 1"));
    // A missing template file fails at load, not at render.
    EXPECT_THROW(ReportTemplate::load(tmp / "absent.vrl"), std::runtime_error);
}

TEST_F(ResultsStore, DataSetReadsTheTableOrARangeWithBoundValues)
{
    // Contests go in out of order; the reads below expect them back in ascending order.
    ResultsWriter::upsert(db, { row("quina", 12), row("quina", 10), row("quina", 11), row("quina", 13) });

    const ReportDataSet all = ReportDataSet::readResults(db, "quina");
    EXPECT_EQ(all.name(), QStringLiteral("DataSetReport"));
    ASSERT_EQ(all.rowCount(), 4);
    EXPECT_EQ(all.value(0, QStringLiteral("CONCURSO")).toInt(), 10);
    EXPECT_EQ(all.value(3, QStringLiteral("concurso")).toInt(), 13);
    EXPECT_EQ(all.value(0, QStringLiteral("QTDE_6")).toInt(), 7);
    EXPECT_DOUBLE_EQ(all.value(0, QStringLiteral("PREM_3")).toDouble(), 200.0);
    // The data set has exactly the catalog's columns for the table.
    EXPECT_EQ(all.columns().size(), int(ResultsCatalog::columns("quina").size()));

    // Both bounds are inclusive: 11..12 yields two rows.
    const ReportDataSet range = ReportDataSet::readResults(db, "quina", 11, 12);
    ASSERT_EQ(range.rowCount(), 2);
    EXPECT_EQ(range.value(0, QStringLiteral("CONCURSO")).toInt(), 11);
    EXPECT_EQ(range.value(1, QStringLiteral("CONCURSO")).toInt(), 12);

    // A table name carrying SQL is rejected with StoreError; the count after it shows the table
    // still holds its four rows.
    EXPECT_THROW(ReportDataSet::readResults(db, "quina; DROP TABLE quina"), StoreError);
    EXPECT_EQ(ReportDataSet::readResults(db, "quina").rowCount(), 4);
}

TEST_F(ResultsStore, EveryInstalledTemplateRendersItsTableToAPdf)
{
    // Each catalog table gets two rows and is rendered through the template file of the same name.
    for (const ResultsTable& t : ResultsCatalog::tables()) {
        const std::string table(t.table);
        SCOPED_TRACE(table);
        ResultsWriter::upsert(db, { row(table, 100), row(table, 101) });
        const auto tplFile = vtxtest::stagedData() / "Resultados" / (table + ".vrl");
        ASSERT_TRUE(std::filesystem::exists(tplFile));
        const ReportTemplate tpl = ReportTemplate::load(tplFile);
        const ReportDataSet rows = ReportDataSet::readResults(db, table);
        ASSERT_EQ(rows.rowCount(), 2);

        const ReportDocument report(
            tpl, rows, { { QStringLiteral("Titulo"), QStringLiteral("Resultados") } });
        // The rows reached the page: contest, numbers, a prize and the extra column.
        const QString text = report.plainText();
        EXPECT_TRUE(text.contains(QStringLiteral("101")));
        EXPECT_TRUE(text.contains(QStringLiteral("05 12 23 34 45 56")));
        // acumulado 12345.67 must appear formatted as currency.
        EXPECT_TRUE(text.contains(QStringLiteral("R$ 12.345,67")));
        if (!t.extraColumn.empty()) {
            // The extra value depends only on the table, so any contest number gives the expected
            // text.
            EXPECT_TRUE(text.contains(QString::fromUtf8(row(table, 1).extra.c_str()))) << text.toStdString();
        }
        // No tag may be left unreplaced in the output.
        EXPECT_FALSE(text.contains(QStringLiteral("{{")));
        // Every installed template is a table report: drawn straight, not through rich text.
        EXPECT_TRUE(report.tablePages());

        const auto pdf = tmp / (table + ".pdf");
        QString error;
        ASSERT_TRUE(report.writePdf(pdf, &error)) << error.toStdString();
        ASSERT_TRUE(std::filesystem::exists(pdf));
        // Size and the "%PDF-" header show a real PDF was written, not an empty file.
        EXPECT_GT(std::filesystem::file_size(pdf), 1000u);
        EXPECT_EQ(vtxtest::readFile(pdf).substr(0, 5), "%PDF-");
    }
}

// A plain file stands where a folder is needed, so the path can never be created; the write must
// fail, explain why and leave nothing behind.
TEST(ReportDocumentTest, PdfIntoAFolderThatCannotExistFailsCleanly)
{
    ensureApp();
    vtxtest::TempDir tmp;
    vtxtest::writeFile(tmp / "plain", "x");
    const ReportDocument report(QStringLiteral("<p>x</p>"));
    QString error;
    EXPECT_FALSE(report.writePdf(tmp / "plain" / "out.pdf", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(std::filesystem::exists(tmp / "plain" / "out.pdf"));
}

// The template is split into style, text before the block, one part per row and text after it,
// without the html, head and body shells.
TEST(ReportDocumentTest, LongReportsBreakBetweenRowsOverSeveralPages)
{
    ensureApp();
    const ReportTemplate tpl(
        QStringLiteral("<html><head><style>p { color: #333333; }</style></head><body>"
                       "<h1>{{Titulo}}</h1>{{#DataSetReport}}<p>{{N}}</p>{{/DataSetReport}}"
                       "<p>fim</p></body></html>"));
    ReportDataSet set;
    set.setColumns({ QStringLiteral("N") });
    for (int i = 0; i < 400; ++i)
        set.addRow({ i });
    const ReportDocument report(tpl, set, { { QStringLiteral("Titulo"), QStringLiteral("Lista") } });
    const ReportParts& parts = report.parts();
    EXPECT_EQ(parts.css, QStringLiteral("p { color: #333333; }"));
    EXPECT_EQ(parts.prefix, QStringLiteral("<h1>Lista</h1>"));
    ASSERT_EQ(parts.rows.size(), 400);
    EXPECT_EQ(parts.rows[399], QStringLiteral("<p>399</p>"));
    EXPECT_EQ(parts.suffix, QStringLiteral("<p>fim</p>"));
    EXPECT_TRUE(report.html().contains(QStringLiteral("<p>0</p><p>1</p>")));

    vtxtest::TempDir tmp;
    ASSERT_TRUE(report.writePdf(tmp / "lista.pdf"));
    // A probe writer at 300 dpi on A4; paint returns how many pages it drew.
    QPdfWriter probe(QString::fromStdString((tmp / "probe.pdf").string()));
    probe.setPageSize(QPageSize(QPageSize::A4));
    probe.setResolution(300);
    EXPECT_GT(report.paint(probe), 3); // 400 paragraphs do not fit on a few A4 pages
}

TEST(StatisticsReportsTest, FrequencyListAndChartPages)
{
    ensureApp();
    vtxtest::TempDir tmp;
    std::vector<std::pair<QString, QString>> rows;
    for (int n = 1; n <= 60; ++n)
        rows.emplace_back(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), QString::number(300 + n));
    // Sixty numbers with values 301..360 go into the frequency list.
    const ReportDocument doc
        = StatisticsReports::lista(StatisticsReports::Frequencia, QStringLiteral("Mega Sena"), 1, 2800, rows);
    EXPECT_EQ(doc.title(), QStringLiteral("Estatísticas da Mega Sena"));
    // The 60 entries become 20 row parts.
    EXPECT_EQ(doc.parts().rows.size(), 20);
    const QString text = doc.plainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Estatística do(s) concurso(s) 1 ao 2800")));
    EXPECT_TRUE(text.contains(QStringLiteral("QTDE")));
    // 360 is the value of the last entry, 60, so its presence shows the list reached its end.
    EXPECT_TRUE(text.contains(QStringLiteral("360")));
    ASSERT_TRUE(doc.writePdf(tmp / "freq.pdf"));
    bool ok = false;
    const auto pages = vtxtest::readPdf(tmp / "freq.pdf", &ok);
    ASSERT_TRUE(ok) << "pdftotext (poppler-utils) is needed";
    // The whole frequency list fits on one page at a readable size.
    ASSERT_EQ(pages.size(), 1u);
    const vtxtest::PdfWord* qtde = pages[0].find(QStringLiteral("QTDE"));
    ASSERT_TRUE(qtde);
    EXPECT_GT(qtde->height, 7.0);
    EXPECT_TRUE(pages[0].find(QStringLiteral("360")));

    // An empty list still yields the heading and the column title of the delay report.
    const ReportDocument atrasos = StatisticsReports::lista(StatisticsReports::Atrasos, QStringLiteral("Quina"), 5, 9, {});
    EXPECT_TRUE(atrasos.plainText().contains(QStringLiteral("Estatística de atrasos do(s) concurso(s) 5 ao 9")));
    EXPECT_TRUE(atrasos.plainText().contains(QStringLiteral("ATRASO")));

    QImage chart(400, 200, QImage::Format_RGB32);
    chart.fill(Qt::white);
    QPdfWriter writer(QString::fromStdString((tmp / "grafico.pdf").string()));
    // A real image prints as one page; a null image prints none.
    EXPECT_EQ(StatisticsReports::imprimirGrafico(writer, chart, QStringLiteral("Frequência")), 1);
    EXPECT_EQ(StatisticsReports::imprimirGrafico(writer, QImage(), QStringLiteral("x")), 0);
}

// The complete results report of many contests, as the reader of the PDF sees it: text at its point
// size, the heading once, the column titles on top of every later page, "Página N de M" at the
// bottom, every contest once with all its tiers on the same page.
TEST_F(ResultsStore, QuinaReportPagesHoldWholeContestsUnderRepeatedColumnTitles)
{
    // 600 contests, 1001..1600, enough for dozens of pages.
    std::vector<ContestRow> rows;
    for (int c = 1001; c <= 1600; ++c)
        rows.push_back(row("quina", c));
    ResultsWriter::upsert(db, rows);
    const ReportTemplate tpl = ReportTemplate::load(vtxtest::stagedData() / "Resultados" / "quina.vrl");
    const ReportDocument report(tpl, ReportDataSet::readResults(db, "quina"),
        { { QStringLiteral("Titulo"), QStringLiteral("Resultados da Quina") },
            { QStringLiteral("DataImpressao"), QStringLiteral("14/12/2026") } });
    ASSERT_TRUE(report.tablePages());
    const auto pdf = tmp / "quina.pdf";
    ASSERT_TRUE(report.writePdf(pdf));
    bool ok = false;
    const auto pages = vtxtest::readPdf(pdf, &ok);
    ASSERT_TRUE(ok) << "pdftotext (poppler-utils) is needed";
    ASSERT_GE(pages.size(), 30u);

    const vtxtest::PdfPage& first = pages.front();
    // The title and the contest total open the first page.
    EXPECT_NE(first.text().indexOf(QStringLiteral("Resultados da Quina Total de concursos: 600")), -1) << first.text().toStdString();
    std::map<int, int> seen;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p + 1);
        const vtxtest::PdfPage& page = pages[p];
        ASSERT_FALSE(page.words.empty());
        // The heading only on the first page; the column titles on every page, above the rows.
        EXPECT_EQ(page.count(QStringLiteral("Total")), p == 0 ? 1 : 0);
        const vtxtest::PdfWord* titles = page.find(QStringLiteral("Acumulado"));
        ASSERT_TRUE(titles);
        EXPECT_GT(titles->height, 6.0);
        EXPECT_LT(titles->height, 12.0);
        // The footer closes the page.
        const QString footer = QStringLiteral("Página %1 de %2").arg(p + 1).arg(pages.size());
        // The footer must be the last words of each page, numbered against the total page count.
        EXPECT_TRUE(page.text().endsWith(footer)) << page.text().right(60).toStdString();
        int contests = 0;
        for (const vtxtest::PdfWord& w : page.words) {
            bool isNumber = false;
            const int n = w.text.toInt(&isNumber);
            // Only contest numbers fall in 1001..1600: the drawn numbers are below 100 and prizes
            // are formatted with symbols and separators.
            if (isNumber && n >= 1001 && n <= 1600) {
                ++seen[n];
                ++contests;
                EXPECT_GT(w.height, 6.0) << "eight-point text, not a device pixel";
                EXPECT_LT(w.height, 12.0);
                // pdftotext's y grows downwards, so a larger y is lower on the page than the
                // column titles.
                EXPECT_GT(w.y, titles->y); // under the column titles
            }
        }
        // Whole contests: each with its four tiers on the same page.
        EXPECT_GT(contests, p + 1 < pages.size() ? 5 : 0);
        // Each contest prints one Duque and one Quadra label, so equal counts mean no contest's
        // tiers were split across pages.
        EXPECT_EQ(page.count(QStringLiteral("Duque")), contests);
        EXPECT_EQ(page.count(QStringLiteral("Quadra")), contests);
    }
    // All 600 contests appear, each exactly once, so none was lost or repeated at a page break.
    EXPECT_EQ(seen.size(), 600u);
    for (const auto& [contest, times] : seen)
        EXPECT_EQ(times, 1) << contest;
}

// The pages of a table report are drawn one at a time: painting a page alone draws what the whole
// job draws on it, and a row wider than its cell wraps instead of running over the next cell.
TEST(TablePagesTest, PaintsAnyPageAloneAndWrapsLongCells)
{
    ensureApp();
    ReportParts parts;
    // A fixed font and size keep the layout the same wherever the test runs.
    parts.css = QStringLiteral("body { font-family: \"DejaVu Sans\"; font-size: 9pt; }");
    parts.prefix = QStringLiteral("<h1>Lista</h1><table width=\"100%\"><tr><th width=\"20%\">N</th><th width=\"80%\">Texto</th></tr></table>");
    for (int i = 0; i < 300; ++i) {
        // Row 7 holds 60 words, far wider than its 80% cell, to force wrapping; every row also
        // carries escaped "&" and "<b>".
        const QString text = i == 7 ? QStringLiteral("palavra ").repeated(60) : QStringLiteral("linha %1").arg(i);
        parts.rows.append(QStringLiteral("<table width=\"100%\" cellpadding=\"2\"><tr><td width=\"20%\">%1</td>"
                                         "<td width=\"80%\" align=\"right\">%2 &amp; &lt;b&gt;</td></tr></table>")
                              .arg(i)
                              .arg(text));
    }
    const ReportDocument report(parts, QStringLiteral("Lista"));
    const auto pages = report.tablePages();
    ASSERT_TRUE(pages);
    // Sizes are in the report's own device units: a page of 7 by 10 inches at kDotsPerInch.
    const qreal dots = TablePages::kDotsPerInch;
    ASSERT_TRUE(pages->layOut(QSizeF(7 * dots, 10 * dots)));
    EXPECT_GT(pages->pageCount(), 3);

    // A page painted alone is the same picture as that page of the whole run.
    auto picture = [&](int page) {
        QImage image(700, 1000, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Scaled down so a whole page fits into the small image.
        painter.scale(0.1, 0.1);
        pages->paintPage(painter, page);
        return image;
    };
    // Page 2 is painted, then page 0, then page 2 again; equal pictures show a page does not
    // depend on what was painted before it.
    const QImage third = picture(2);
    picture(0);
    EXPECT_EQ(picture(2), third);
    // Page 1 must differ, so the equality above is not two blank or identical pictures.
    EXPECT_NE(picture(1), third);

    vtxtest::TempDir tmp;
    ASSERT_TRUE(report.writePdf(tmp / "lista.pdf"));
    bool ok = false;
    const auto pdf = vtxtest::readPdf(tmp / "lista.pdf", &ok);
    ASSERT_TRUE(ok);
    int words = 0;
    for (const auto& page : pdf)
        for (const auto& w : page.words) {
            words += w.text == QStringLiteral("palavra") ? 1 : 0;
            // The right edge of every word stays inside the sheet width.
            EXPECT_LT(w.x + 1, page.width); // nothing runs off the sheet
        }
    // All 60 words of row 7 survive, wrapped within the cell rather than cut off.
    EXPECT_EQ(words, 60); // wrapped inside its cell, none lost
    // The escaped entities come out as plain "& <b>" in the PDF text.
    EXPECT_NE(pdf.front().text().indexOf(QStringLiteral("linha 0 & <b>")), -1);
}

// Rows that are not plain tables, or columns without a set width, stay with the rich-text path.
TEST(TablePagesTest, OnlyPlainTablesTakeTheDirectPath)
{
    ensureApp();
    // Two identical rows and no style are enough to decide whether the direct table path takes
    // them.
    auto pagesOf = [](const QString& row) {
        ReportParts parts;
        parts.rows = QStringList { row, row };
        return TablePages::build(parts, {});
    };
    // A table with a set width on every cell is accepted even with bold text and a line break
    // inside a cell.
    EXPECT_TRUE(pagesOf(QStringLiteral("<table width=\"100%\"><tr><td width=\"50%\">a</td><td width=\"50%\"><b>b</b> c<br>d</td></tr></table>")));
    // A paragraph, a cell without width, an image, a named entity and a heading before the table
    // each send the rows back to the rich-text path.
    EXPECT_FALSE(pagesOf(QStringLiteral("<p>texto</p>")));
    EXPECT_FALSE(pagesOf(QStringLiteral("<table><tr><td>sem largura</td></tr></table>")));
    EXPECT_FALSE(pagesOf(QStringLiteral("<table width=\"100%\"><tr><td width=\"100%\"><img src=\"x.png\"></td></tr></table>")));
    EXPECT_FALSE(pagesOf(QStringLiteral("<table width=\"100%\"><tr><td width=\"100%\">&eacute;</td></tr></table>")));
    EXPECT_FALSE(pagesOf(QStringLiteral("<h2>t</h2><table width=\"100%\"><tr><td width=\"100%\">x</td></tr></table>")));
}
