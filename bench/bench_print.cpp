// Reports written to PDF: the complete results report of Quina (about 7,100 contests with their
// prize tiers) through the installed template, and the contest/date/numbers table of the same
// contests; and what the preview of the complete report does before it shows: read the rows, lay
// every page out and paint the first two sheets on screen. The contests are the operator's recorded results when the folder is found beside the
// repository (or named by VTX_CAIXA_DIR), otherwise as many made-up contests.

#include "core/catalog/Games.h"
#include "print/exports/TableExport.h"
#include "print/reports/ReportDataSet.h"
#include "print/reports/ReportDocument.h"
#include "print/reports/ReportTemplate.h"
#include "print/reports/TablePages.h"
#include "store/caixa/CaixaResults.h"
#include "store/db/Database.h"
#include "store/results/ResultsWriter.h"

#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

fs::path sourceRoot()
{
    return fs::path(__FILE__).parent_path().parent_path();
}

// Painting and PDF output need a GUI application object; an existing one is reused, and the static
// pointer keeps the one made here alive for the whole process.
void ensureGuiApp()
{
    static std::unique_ptr<QGuiApplication> app;
    if (QCoreApplication::instance())
        return;
    // Offscreen is set only when the variable is unset, so the benches run without a display and a
    // user's choice still wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // argc and argv are static because the application keeps referring to them while it exists.
    static int argc = 1;
    static char name[] = "vtx_bench";
    static char* argv[] = { name, nullptr };
    app = std::make_unique<QGuiApplication>(argc, argv);
}

std::vector<vtx::ContestRow> quinaContests()
{
    const char* env = std::getenv("VTX_CAIXA_DIR");
    // This looks one level above the source tree, in shared/data/caixa, unlike the other benches.
    const fs::path dir = env ? fs::path(env) : sourceRoot().parent_path() / "shared" / "data" / "caixa";
    const fs::path file = dir / vtx::CaixaResults::fileNameOfGame(vtx::kQuina);
    std::vector<vtx::ContestRow> rows;
    if (fs::exists(file))
        for (auto& row : vtx::CaixaResults::readFile(file))
            if (row.table == "quina")
                rows.push_back(std::move(row));
    // Fallback: 7,100 identical made-up contests; only tiers 3 to 6 of the ten qtde and prem slots
    // hold values.
    if (rows.empty())
        for (int c = 1; c <= 7100; ++c) {
            vtx::ContestRow r;
            r.table = "quina";
            r.concurso = c;
            r.data = "01/01/2020";
            r.dezenas = "05 17 33 48 71";
            r.qtde = { 0, 0, 0, 40, 3000, 60000, 1, 0, 0, 0 };
            r.prem = { 0, 0, 0, 3.5, 100.25, 8000, 5e6, 0, 0, 0 };
            rows.push_back(r);
        }
    return rows;
}

// A results base holding every Quina contest, built once in a scratch folder.
QSqlDatabase quinaBase()
{
    // The base is built once per process; later calls only return the named connection.
    static bool ready = false;
    const QString name = QStringLiteral("bench_print");
    if (!ready) {
        const fs::path dir = fs::temp_directory_path() / "vtx_bench_print";
        fs::create_directories(dir);
        const fs::path file = dir / "base_dados_universal.vbd";
        // Removing and copying the staged base gives each process a fresh copy before the contests
        // are written in.
        fs::remove(file);
        fs::copy_file(fs::path(VTX_STAGED_DATA) / "resultados" / "base_dados_universal.vbd", file,
            fs::copy_options::overwrite_existing);
        vtx::Database::registerFile(name, file);
        QSqlDatabase db = vtx::Database::connection(name);
        // Writes every contest from quinaContests into the copy, so the reports read all of them.
        vtx::ResultsWriter::upsert(db, quinaContests());
        ready = true;
    }
    return vtx::Database::connection(name);
}

void BM_ResultsReportQuinaToPdf(benchmark::State& state)
{
    ensureGuiApp();
    QSqlDatabase db = quinaBase();
    const vtx::print::ReportTemplate tpl
        = vtx::print::ReportTemplate::load(sourceRoot() / "data" / "Resultados" / "quina.vrl");
    const fs::path out = fs::temp_directory_path() / "vtx_bench_print" / "quina_completo.pdf";
    int rows = 0;
    for (auto _ : state) {
        // Reading the rows is inside the loop, so the query counts in the time as in the preview.
        const vtx::print::ReportDataSet data = vtx::print::ReportDataSet::readResults(db, "quina");
        rows = data.rowCount();
        const vtx::print::ReportDocument report(tpl, data,
            { { QStringLiteral("Titulo"), QStringLiteral("Resultados da Quina") },
                { QStringLiteral("DataImpressao"), QStringLiteral("14/12/2026") } });
        // Each iteration overwrites the same PDF; the MB counter below reads the size of the last
        // one, or 0 if it is missing.
        if (!report.writePdf(out))
            state.SkipWithError("PDF not written");
    }
    state.counters["contests"] = rows;
    state.counters["MB"] = double(fs::exists(out) ? fs::file_size(out) : 0) / 1e6;
}
BENCHMARK(BM_ResultsReportQuinaToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ResultsReportQuinaPreview(benchmark::State& state)
{
    ensureGuiApp();
    QSqlDatabase db = quinaBase();
    const vtx::print::ReportTemplate tpl
        = vtx::print::ReportTemplate::load(sourceRoot() / "data" / "Resultados" / "quina.vrl");
    // A4 portrait with 12 mm margins; the paint rectangle at kDotsPerInch gives the size the table
    // is laid out to.
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    int pages = 0;
    for (auto _ : state) {
        const vtx::print::ReportDataSet data = vtx::print::ReportDataSet::readResults(db, "quina");
        const vtx::print::ReportDocument report(tpl, data,
            { { QStringLiteral("Titulo"), QStringLiteral("Resultados da Quina") },
                { QStringLiteral("DataImpressao"), QStringLiteral("14/12/2026") } });
        const auto table = report.tablePages();
        // Stops at once, since without table pages nothing after this can run.
        if (!table || !table->layOut(page.paintRectPixels(int(vtx::print::TablePages::kDotsPerInch)).size())) {
            state.SkipWithError("not a table report");
            break;
        }
        pages = table->pageCount();
        // Two sheets at 100 % on a 96-dpi screen.
        const qreal scale = 96.0 / vtx::print::TablePages::kDotsPerInch;
        // One image is reused for both sheets and filled white before each one.
        QImage screen(int(table->pageSize().width() * scale), int(table->pageSize().height() * scale), QImage::Format_RGB32);
        for (int p = 0; p < 2 && p < pages; ++p) {
            screen.fill(Qt::white);
            // A new painter per page; it ends at the end of the loop body, before the next fill.
            QPainter painter(&screen);
            painter.scale(scale, scale);
            table->paintPage(painter, p);
        }
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ResultsReportQuinaPreview)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ResultsTableQuinaToPdf(benchmark::State& state)
{
    ensureGuiApp();
    QSqlDatabase db = quinaBase();
    const QString out = QString::fromStdString((fs::temp_directory_path() / "vtx_bench_print" / "quina_parcial.pdf").string());
    std::size_t rows = 0;
    for (auto _ : state) {
        vtx::ExportTable table;
        table.header = QStringLiteral("Resultados Quina");
        QSqlQuery q(db);
        // The cast sorts contests by number, so 10 follows 9 rather than 1.
        q.exec(QStringLiteral("SELECT CONCURSO, DATA, DEZENAS FROM quina ORDER BY CAST(CONCURSO AS INTEGER)"));
        while (q.next())
            table.rows.push_back({ q.value(0).toString(), q.value(1).toString(), q.value(2).toString() });
        // Each column is given a name, a title and a width of 10, 10 or 14.
        table.columns = { { QStringLiteral("CONCURSO"), QStringLiteral("CONCURSO"), 10 },
            { QStringLiteral("DATA"), QStringLiteral("DATA"), 10 }, { QStringLiteral("DEZENAS"), QStringLiteral("DEZENAS"), 14 } };
        rows = table.rows.size();
        // Writes the table to the PDF path and marks the run as failed if that does not succeed.
        if (!vtx::TableExport::write(table, out))
            state.SkipWithError("PDF not written");
    }
    state.counters["contests"] = double(rows);
}
BENCHMARK(BM_ResultsTableQuinaToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
