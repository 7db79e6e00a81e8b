// The PDFs the program writes, read back as a reader sees them: text at its point size (not the
// printer's device pixels), every receipt whole on one page, long bet lines whole.

#include "PdfText.h"
#include "engine/pools/TBolao.h"
#include "print/exports/TableExport.h"
#include "print/pools/PoolReceipts.h"
#include "print/reports/StatisticsReports.h"
#include "support/TestEnv.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <map>
#include <random>

using namespace vtx;

namespace {

void ensurePdfApp()
{
    static int argc = 1;
    static char name[] = "vtx_print_tests";
    static char* argv[] = { name, nullptr };
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

std::vector<vtxtest::PdfPage> readBack(const std::filesystem::path& file)
{
    bool ok = false;
    auto pages = vtxtest::readPdf(file, &ok);
    if (!ok)
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << file;
    return pages;
}

QString lotomaniaLine(int shift)
{
    QStringList tokens;
    for (int i = 0; i < 50; ++i)
        tokens << QStringLiteral("%1").arg((i * 2 + shift) % 100, 2, 10, QLatin1Char('0'));
    return tokens.join(QLatin1Char(' '));
}

} // namespace

TEST(PdfReadBackTest, PoolReceiptsAreReadableAndWholeOnTheirPage)
{
    ensurePdfApp();
    vtxtest::TempDir tmp;
    DadosBolao dados;
    dados.concurso = "2800";
    dados.modalidade = "Mega Sena";
    dados.qtdeCotas = 10;
    dados.valorCota = "R$ 25,00";
    dados.premiacao = "Premiação dividida igualmente entre as cotas";
    dados.titulo = "Bolão da Firma";
    dados.dezenasParticipantes = "01 02 03 04 05 06 07 08 09 10";
    dados.incluirJogos = true;
    dados.colunas = 1;
    const std::vector<std::string> bets { "01 02 03 04 05 06", "07 08 09 10 11 12", "13 14 15 16 17 18" };
    const std::vector<CotaBolao> cotas = TBolao::cotas(dados, bets);
    ASSERT_EQ(cotas.size(), 10u);

    for (bool corte : { true, false }) {
        SCOPED_TRACE(corte);
        const auto file = tmp / (corte ? "cotas_corte.pdf" : "cotas.pdf");
        QString error;
        ASSERT_TRUE(PoolReceipts::writePdf(cotas, corte, false, QString::fromStdString(file.string()), &error))
            << error.toStdString();
        const auto pages = readBack(file);
        ASSERT_GE(pages.size(), 2u); // ten receipts do not fit on one A4 page
        std::vector<int> seen(11, 0);
        for (std::size_t p = 0; p < pages.size(); ++p) {
            const vtxtest::PdfPage& page = pages[p];
            SCOPED_TRACE(p + 1);
            // Every page holds whole receipts: as many quotas ("Cota:" and "Valor Cota:"),
            // contests, numbers and bets.
            const int receipts = page.count(QStringLiteral("Concurso:"));
            EXPECT_GE(receipts, 1);
            EXPECT_EQ(page.count(QStringLiteral("Cota:")), 2 * receipts);
            EXPECT_EQ(page.count(QStringLiteral("Firma")), receipts);
            EXPECT_EQ(page.count(QStringLiteral("Participantes:")), receipts);
            EXPECT_EQ(page.count(QStringLiteral("Jogos:")), receipts);
            EXPECT_EQ(page.count(QStringLiteral("16")), receipts); // the last number of the last bet line
            for (int q = 1; q <= 10; ++q)
                seen[std::size_t(q)] += page.count(QStringLiteral("%1").arg(q, 4, 10, QLatin1Char('0')));
            // Ten-point text is about ten points high, not a device pixel.
            const vtxtest::PdfWord* word = page.find(QStringLiteral("Cota:"));
            ASSERT_TRUE(word);
            EXPECT_GT(word->height, 8.0);
            EXPECT_LT(word->height, 16.0);
        }
        // Quotas 0001..0010 each once, in order on the pages.
        for (int q = 1; q <= 10; ++q)
            EXPECT_EQ(seen[std::size_t(q)], 1) << q;
        EXPECT_NE(pages.front().text().indexOf(QStringLiteral("0001")), -1);
        EXPECT_NE(pages.back().text().indexOf(QStringLiteral("0010")), -1);
    }
}

TEST(PdfReadBackTest, ExportedTablesKeepTheirPointSizeAndLongLinesWhole)
{
    ensurePdfApp();
    vtxtest::TempDir tmp;
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines << lotomaniaLine(i);
    ASSERT_EQ(lines[0].size(), 149);
    const ExportTable t = TableExport::bets(lines, QStringLiteral("Filtros"));
    const auto file = tmp / "filtros.pdf";
    QString error;
    ASSERT_TRUE(TableExport::write(t, QString::fromStdString(file.string()), &error)) << error.toStdString();
    const auto pages = readBack(file);
    ASSERT_GE(pages.size(), 3u);
    EXPECT_EQ(pages.front().words.front().text, QStringLiteral("Filtros"));
    const vtxtest::PdfWord* caption = pages.front().find(QStringLiteral("Dezenas"));
    ASSERT_TRUE(caption);
    EXPECT_GT(caption->height, 7.0);
    EXPECT_LT(caption->height, 14.0);
    // Every token of every line is on the pages: 120 lines of 50 numbers, wrapped, not cut.
    int numbers = 0;
    for (const auto& page : pages)
        for (const auto& w : page.words)
            if (w.text.size() == 2 && w.text.at(0).isDigit() && w.text.at(1).isDigit())
                ++numbers;
    EXPECT_GE(numbers, 120 * 50);
    // The last line number closes the last page.
    EXPECT_NE(pages.back().text().indexOf(QStringLiteral("120 ")), -1);
}

namespace {

// Words that are exactly a contest number of `first`..`last`, over all pages.
std::map<int, int> contestsSeen(const std::vector<vtxtest::PdfPage>& pages, int first, int last)
{
    std::map<int, int> seen;
    for (const auto& page : pages)
        for (const auto& w : page.words) {
            bool ok = false;
            const int n = w.text.toInt(&ok);
            if (ok && n >= first && n <= last && !w.text.startsWith(QLatin1Char('0')))
                ++seen[n];
        }
    return seen;
}

} // namespace

// The statistics PDFs (Região Demarcada, Lotomania lines and columns, Zona Premiada) at point
// size, their heading sections on the first page and every draw row whole somewhere.
TEST(PdfReadBackTest, StatisticsReportsAreReadableAndHoldEveryDraw)
{
    ensurePdfApp();
    vtxtest::TempDir tmp;

    // Região Demarcada: 400 draws x 2 regions, with and without the per-draw analysis.
    const std::vector<Regiao> regions { { "clRed", "01 02 03" }, { "clBlue", "10 20" } };
    ResultadoRegiao region;
    for (int c = 1001; c <= 1400; ++c) {
        region.linhas.push_back({ c, "clRed", c % 4 });
        region.linhas.push_back({ c, "clBlue", c % 3 });
    }
    region.geral = { { "clRed", 600, 60 }, { "clBlue", 400, 40 } };
    for (bool full : { true, false }) {
        SCOPED_TRACE(full);
        const auto file = tmp / (full ? "regiao_completa.pdf" : "regiao.pdf");
        QString error;
        ASSERT_TRUE(print::StatisticsReports::regiao(QStringLiteral("Mega Sena"), 1001, 1400, regions, region, full)
                        .writePdf(file, &error))
            << error.toStdString();
        const auto pages = readBack(file);
        ASSERT_FALSE(pages.empty());
        const QString first = pages.front().text();
        EXPECT_NE(first.indexOf(QStringLiteral("Região Demarcada - Mega Sena")), -1);
        EXPECT_NE(first.indexOf(QStringLiteral("Resultado Geral")), -1);
        EXPECT_NE(first.indexOf(QStringLiteral("01 02 03")), -1);
        const vtxtest::PdfWord* title = pages.front().find(QStringLiteral("Demarcada"));
        const vtxtest::PdfWord* caption = pages.front().find(QStringLiteral("Dezenas"));
        ASSERT_TRUE(title && caption);
        EXPECT_GT(caption->height, 7.0);
        EXPECT_LT(caption->height, 14.0);
        EXPECT_GT(title->height, caption->height);
        if (full) {
            EXPECT_GE(pages.size(), 10u);
            EXPECT_NE(first.indexOf(QStringLiteral("Análise por Concurso")), -1);
            const auto seen = contestsSeen(pages, 1001, 1400);
            EXPECT_EQ(seen.size(), 400u);
            // One row per region, none cut or repeated (the range line names the first and last).
            for (const auto& [contest, times] : seen)
                EXPECT_EQ(times, contest == 1001 || contest == 1400 ? 3 : 2) << contest;
        } else {
            EXPECT_EQ(pages.size(), 1u);
            EXPECT_EQ(first.indexOf(QStringLiteral("Análise")), -1);
        }
    }

    // Lotomania lines and columns: the card, the summary and 300 rows.
    ResultadoLotomania lotomania;
    for (int c = 2001; c <= 2300; ++c)
        lotomania.linhas.push_back({ c, c % 5 == 0 ? "3-7" : "Completo", c % 5 == 0 ? 2 : 0, "Completo", 0 });
    lotomania.porcentagemLinha = 20;
    lotomania.maximoLinha = 2;
    {
        const auto file = tmp / "lotomania.pdf";
        ASSERT_TRUE(print::StatisticsReports::lotomania(2001, 2300, lotomania).writePdf(file));
        const auto pages = readBack(file);
        ASSERT_GE(pages.size(), 3u);
        const vtxtest::PdfPage& first = pages.front();
        for (const char* label : { "L1", "L10", "C1", "C10", "01", "00", "91", "Resumo" })
            EXPECT_TRUE(first.find(QString::fromLatin1(label))) << label;
        EXPECT_NE(first.text().indexOf(QStringLiteral("Concursos com linha sem dezenas: 20%")), -1);
        const vtxtest::PdfWord* cell = first.find(QStringLiteral("L10"));
        ASSERT_TRUE(cell);
        EXPECT_GT(cell->height, 7.0);
        EXPECT_LT(cell->height, 14.0);
        const auto seen = contestsSeen(pages, 2001, 2300);
        EXPECT_EQ(seen.size(), 300u);
    }

    // Zona Premiada: ten intervals, then every positioned draw.
    std::vector<SorteioEstatistica> draws;
    std::mt19937 random(7);
    for (int c = 1; c <= 150; ++c) {
        const CombinacaoMega m = TZonaPremiada::combinacao(std::uniform_int_distribution<std::int64_t>(1, TZonaPremiada::kTotal)(random));
        draws.push_back({ c, "", TZonaPremiada::texto(m), "" });
    }
    const ResultadoZona zone = TZonaPremiada::gerar(draws, 10);
    {
        const auto file = tmp / "zona.pdf";
        ASSERT_TRUE(print::StatisticsReports::zonaPremiada(10, 1, 150, zone).writePdf(file));
        const auto pages = readBack(file);
        ASSERT_GE(pages.size(), 2u);
        const QString first = pages.front().text();
        EXPECT_NE(first.indexOf(QStringLiteral("Zona Premiada Posições Mega Sena")), -1);
        EXPECT_NE(first.indexOf(QStringLiteral("1 até 5006386")), -1);
        EXPECT_NE(first.indexOf(QStringLiteral("45057475 até 50063860")), -1);
        int positioned = 0;
        for (const auto& page : pages)
            for (const PosicaoSorteio& p : zone.posicoes)
                positioned += page.find(QString::number(p.posicao)) ? 1 : 0;
        EXPECT_EQ(positioned, int(zone.posicoes.size()));
    }
}
