// Listings of an editor's lines: header and footer texts and the pages of the PDF.

#include "core/progress/Progress.h"
#include "print/listings/CheckMarksDocument.h"
#include "PdfText.h"
#include "print/listings/ListingDocument.h"
#include "core/settings/TVTXINI.h"
#include "support/TestEnv.h"

#include <QGuiApplication>
#include <QPdfWriter>
#include <gtest/gtest.h>
#include <regex>

using namespace vtx;

namespace {

// QPdfWriter and the font code need a QGuiApplication; argc and argv are static because Qt keeps
// referring to them for the app's lifetime, and the app is created only once and never deleted.
void ensureListingApp()
{
    static int argc = 1;
    static char name[] = "vtx_print_tests";
    static char* argv[] = { name, nullptr };
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Counts PDF page objects by matching "/Type /Page" followed by a character other than "s", so the
// "/Pages" tree node is not counted.
int countPages(const std::string& bytes)
{
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

} // namespace

TEST(ListingTest, HeaderAndFooterMacros)
{
    // A fixed moment keeps the expansions deterministic; the expected output shows zero-padded
    // day, month, hours, minutes and seconds.
    const QDateTime when(QDate(2026, 3, 7), QTime(9, 5, 4));
    EXPECT_EQ(
        ListingDocument::expandir(QStringLiteral("Página: $PAGENUM$ de $PAGECOUNT$"), 2, 5, QString(), when),
        QStringLiteral("Página: 2 de 5"));
    // $Date$ in mixed case is still expanded, and $TITLE$ takes the default title passed in.
    EXPECT_EQ(ListingDocument::expandir(QStringLiteral("$TITLE$|Data Impressão: $Date$. Horário: $TIME$"), 1,
                  1, ListingDocument::kTituloPadrao, when),
        QStringLiteral("Vantrix Studio 2.9|Data Impressão: 07/03/2026. Horário: 09:05:04"));
}

TEST(ListingTest, PdfHoldsEveryLinePageByPage)
{
    ensureListingApp();
    vtxtest::TempDir tmp;
    std::vector<std::string> lines;
    for (int i = 1; i <= 250; ++i)
        lines.push_back("Cart" + std::to_string(1000 + i) + " - 01 02 03 04 05 06");
    ListingDocument doc(lines);

    QPdfWriter probe(QString::fromStdString((tmp / "probe.pdf").string()));
    // A probe writer gives the page geometry; pages must be the ceiling of 250 / perPage, e.g. 60
    // lines per page gives (250 + 59) / 60 = 5 pages.
    const int perPage = doc.linhasPorPagina(probe);
    const int pages = doc.paginas(probe);
    EXPECT_GT(perPage, 20);
    EXPECT_EQ(pages, (250 + perPage - 1) / perPage);
    EXPECT_GT(pages, 1);

    QString error;
    ASSERT_TRUE(doc.writePdf(tmp / "lista.pdf", &error)) << error.toStdString();
    EXPECT_EQ(countPages(vtxtest::readFile(tmp / "lista.pdf")), pages);

    // An empty editor still prints one page with its header.
    ASSERT_TRUE(ListingDocument({}).writePdf(tmp / "vazia.pdf", &error));
    // Even with no lines, the PDF still has a page.
    EXPECT_EQ(countPages(vtxtest::readFile(tmp / "vazia.pdf")), 1);
    // The folder "nada" does not exist, so writePdf must report failure.
    EXPECT_FALSE(ListingDocument(lines).writePdf(tmp / "nada" / "x.pdf", &error));
}

TEST(ListingTest, LongLinesContinueBelowInsteadOfBeingCut)
{
    ensureListingApp();
    vtxtest::TempDir tmp;
    // Lotomania lines: 50 numbers, 149 characters.
    std::vector<std::string> lines;
    // Each line holds 50 two-digit numbers, (i*2+l) % 100 zero-padded and separated by spaces:
    // 50*2 + 49 = 149 characters.
    for (int l = 0; l < 3; ++l) {
        std::string line;
        for (int i = 0; i < 50; ++i) {
            const int n = (i * 2 + l) % 100;
            line += (i ? " " : "") + std::string(n < 10 ? "0" : "") + std::to_string(n);
        }
        lines.push_back(line);
    }
    ASSERT_EQ(lines[0].size(), 149u);
    // At width 80 each 149-character line splits into two pieces, so 3 lines give 6. The
    // continuation is indented by three spaces, and joining the pieces with one space restores the
    // original.
    const auto wrapped = ListingDocument::quebrar(lines, 80);
    ASSERT_EQ(wrapped.size(), 6u);
    EXPECT_LE(wrapped[0].size(), 80);
    EXPECT_TRUE(wrapped[1].startsWith(QStringLiteral("   ")));
    EXPECT_EQ(wrapped[0] + QLatin1Char(' ') + wrapped[1].trimmed(), QString::fromStdString(lines[0]));

    ListingDocument doc(lines);
    ASSERT_TRUE(doc.writePdf(tmp / "lotomania.pdf"));
    bool ok = false;
    const auto pages = vtxtest::readPdf(tmp / "lotomania.pdf", &ok);
    ASSERT_TRUE(ok) << "pdftotext (poppler-utils) is needed";
    ASSERT_EQ(pages.size(), 1u);
    int numbers = 0;
    // Only two-digit words taller than 6 points are counted; 3 lines of 50 numbers give 150 when
    // nothing was cut.
    for (const auto& w : pages[0].words)
        if (w.text.size() == 2 && w.text.at(0).isDigit() && w.text.at(1).isDigit() && w.height > 6)
            ++numbers;
    EXPECT_EQ(numbers, 150);
}

TEST(ListingTest, MarginsHeaderAndFooterFollowTheSettings)
{
    ensureListingApp();
    vtxtest::TempDir tmp;
    const auto config = tmp / "config.ini";
    // An empty texto_rodape key is written here to show later that gravar leaves the keys it does
    // not own in place.
    vtxtest::writeFile(config, "[config]\r\ntexto_rodape=\r\n");
    const ListingSettings standard = ListingSettings::ler(config);
    // When the file lacks the listing keys, ler falls back to defaults: the page-number header and
    // line splitting turned on.
    EXPECT_EQ(standard.cabecalho1, QStringLiteral("Página: $PAGENUM$ de $PAGECOUNT$"));
    EXPECT_TRUE(standard.partirLinhas);

    ListingSettings s = standard;
    s.margemEsquerda = 30;
    s.cabecalho2 = QStringLiteral("Bolão da Firma - $TITLE$");
    s.rodape = QStringLiteral("folha $PAGENUM$");
    s.numerarLinhas = true;
    s.tamanhoFonte = 12;
    // Writes the changed settings, and the ler below reads back each changed field.
    s.gravar(config);
    const ListingSettings back = ListingSettings::ler(config);
    EXPECT_EQ(back.cabecalho2, s.cabecalho2);
    EXPECT_EQ(back.rodape, s.rodape);
    EXPECT_DOUBLE_EQ(back.margemEsquerda, 30);
    EXPECT_TRUE(back.numerarLinhas);
    EXPECT_DOUBLE_EQ(back.tamanhoFonte, 12);
    EXPECT_EQ(TVTXINI(config).ReadString("config", "texto_rodape", "x"), ""); // the rest of the file stays

    std::vector<std::string> lines;
    for (int i = 1; i <= 12; ++i)
        lines.push_back("01 02 03 04 05 " + std::to_string(10 + i));
    // "Meus Jogos" is the title that replaces $TITLE$ in the second header.
    ListingDocument doc(lines, QStringLiteral("Meus Jogos"));
    doc.setSettings(back);
    ASSERT_TRUE(doc.writePdf(tmp / "config.pdf"));
    bool ok = false;
    const auto pages = vtxtest::readPdf(tmp / "config.pdf", &ok);
    ASSERT_TRUE(ok) << "pdftotext (poppler-utils) is needed";
    ASSERT_EQ(pages.size(), 1u);
    const QString text = pages[0].text();
    EXPECT_TRUE(text.contains(QStringLiteral("Bolão da Firma - Meus Jogos"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("folha 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("12: 01 02 03 04 05 22")));
    // Twelve-point lines, starting 30 mm from the left edge.
    const vtxtest::PdfWord* first = pages[0].find(QStringLiteral("01:"));
    ASSERT_TRUE(first);
    // 30 mm is 30 / 25.4 * 72, about 85 points from the left edge, within 2 points; the first line
    // carries the zero-padded prefix "01:".
    EXPECT_NEAR(first->x, 30 / 25.4 * 72, 2);
    // A height above 11 points shows that the 12-point font size was applied.
    EXPECT_GT(first->height, 11);
}

namespace {

// Progress that cancels itself once the reported count reaches m_at; it is used to show that a
// cancelled montar returns no document.
class StopAt final : public vtx::Progress {
public:
    explicit StopAt(std::int64_t at)
        : m_at(at)
    {
    }
    void step(std::int64_t done) override
    {
        if (done >= m_at)
            cancel();
    }

private:
    std::int64_t m_at;
};

} // namespace

TEST(CheckMarksTest, MarksTheLinesWithEnoughHits)
{
    ensureListingApp();
    CheckMarksInput in;
    for (int i = 1; i <= 250; ++i)
        in.linhas.push_back(i == 7 ? "05 10 15 20 25 30" : "01 02 03 04 07 09 | 1 5");
    in.sorteadas = "05 10 15 20 33 44";
    // The angle brackets check that the title is HTML-escaped.
    in.titulo = "Concurso <2700>";
    in.minimo = 4;

    const auto doc = CheckMarksDocument::montar(in);
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->marcados(), 1);
    const QString html = doc->html();
    EXPECT_TRUE(html.contains(QStringLiteral("<b>» Cartão:007  -  </b>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<span style=\"color:#ff0000\">20 </span>25 ")));
    EXPECT_TRUE(html.contains(QStringLiteral(" -  Ponto(s): 4")));
    EXPECT_TRUE(html.contains(QStringLiteral("Concurso &lt;2700&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Qtde Jogos: </b>250")));
    EXPECT_FALSE(html.contains(QStringLiteral("Não houve cartões")));

    vtxtest::TempDir tmp;
    // arquivoPdf swaps the .txt extension for .pdf in the same folder.
    const auto pdf = CheckMarksDocument::arquivoPdf(tmp / "jogos.txt");
    EXPECT_EQ(pdf, tmp / "jogos.pdf");
    QString error;
    ASSERT_TRUE(doc->writePdf(pdf, &error)) << error.toStdString();
    EXPECT_EQ(countPages(vtxtest::readFile(pdf)), 1);

    // The trevos "1" and "5" are not the drawn 10, 15 or 05.
    in.minimo = 1;
    // Even with a minimum of one hit, the 249 other lines stay unmarked, so the trevos are not
    // matched against the drawn numbers.
    EXPECT_EQ(CheckMarksDocument::montar(in)->marcados(), 1);

    // Seven exceeds the four hits of the best line, so nothing is marked and the html shows the
    // "no cards" message.
    in.minimo = 7;
    const auto none = CheckMarksDocument::montar(in);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->marcados(), 0);
    EXPECT_TRUE(none->html().contains(QStringLiteral("<i>Não houve cartões com o critério definido</i>")));
    EXPECT_FALSE(none->html().contains(QStringLiteral("Cartão:")));

    // Every line marked spreads over several pages; a stop gives no document.
    in.minimo = 0;
    const auto all = CheckMarksDocument::montar(in);
    ASSERT_TRUE(all);
    ASSERT_TRUE(all->writePdf(pdf, &error));
    EXPECT_GT(countPages(vtxtest::readFile(pdf)), 1);
    // Cancelling once progress reaches 10 makes montar return a null result.
    StopAt stop(10);
    EXPECT_FALSE(CheckMarksDocument::montar(in, &stop));
}
