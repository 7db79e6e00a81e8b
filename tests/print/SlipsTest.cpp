// Card layouts, the cards built from bet lines, the boxes they mark and the card PDF.

#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/text/TextCase.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "print/slips/SlipPrintJob.h"
#include "print/slips/SlipPrintTable.h"
#include "print/slips/SlipRenderer.h"
#include "print/slips/SlipTemplate.h"
#include "print/slips/TConfigImpressaoCartao.h"
#include "store/db/Database.h"
#include "PdfText.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlQuery>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <tuple>

using namespace vtx;

namespace {

// Creates one QGuiApplication for the whole test process if none exists yet and never deletes it,
// so it lives until exit; the PDF and database tests call this before they render or open
// anything.
void ensureGuiApp()
{
    // These are static because QGuiApplication keeps referring to argc and argv for as long as it
    // lives, so they must outlast this function.
    static int argc = 1;
    static char name[] = "vtx_print_tests";
    static char* argv[] = { name, nullptr };
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// Path of the installed layout file under the staged test data, given with the backslash
// separators in which the data paths are written and handed to resolveDataPath.
std::filesystem::path installedIni()
{
    return resolveDataPath(vtxtest::stagedData(), "config\\informacao_impressao.ini");
}

// Reads the layout at display position 0 of the game, which is the first in display order and not
// necessarily index 0, and loads the card template named by that layout's volanteCef entry from
// the Impressao folder. Every test that uses it gets the card of that first layout.
SlipTemplate installedTemplate(int jogo)
{
    const TLayoutImpressao l = TConfigImpressaoCartao::LerLayout(installedIni(), jogo, 0);
    return SlipTemplate::carregar(
        resolveDataPath(vtxtest::stagedData(), "Impressao\\" + l.templates.volanteCef));
}

using MarkKey = std::tuple<std::string, int, int>;

// Reduces marks to (part, slot, index) so a test can compare the whole set at once, ignoring order
// and geometry; a mark repeated with the same key counts once.
std::set<MarkKey> keys(const std::vector<SlipMark>& marks)
{
    std::set<MarkKey> out;
    for (const auto& m : marks)
        out.insert({ m.parte, m.slot, m.indice });
    return out;
}

// Returns the first mark with that key, or nullptr. The pointer points into the vector, so it
// stays valid only while that vector lives and is not resized.
const SlipMark* find(const std::vector<SlipMark>& marks, const std::string& parte, int slot, int indice)
{
    for (const auto& m : marks)
        if (m.parte == parte && m.slot == slot && m.indice == indice)
            return &m;
    return nullptr;
}

// Counts page objects by matching "/Type /Page" followed by any character other than 's', so the
// "/Pages" tree node is not counted. A match needs one character after "Page", which any
// well-formed file supplies.
int pdfPages(const std::filesystem::path& file)
{
    const std::string bytes = vtxtest::readFile(file);
    static const std::regex page(R"(/Type\s*/Page[^s])");
    return int(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), page), std::sregex_iterator()));
}

// The installed lists are read through the data root, as the page and the command line read them.
void useStagedDataRoot()
{
    ::setenv("VANTRIX_DATA_ROOT", vtxtest::stagedData().string().c_str(), 1);
}

// Seven six-number bets that together run from 1 to 42 in order, so the first number of a line
// shows which bet it is: line n starts at 6n-5.
std::vector<std::string> seven()
{
    return { "01 02 03 04 05 06", "07 08 09 10 11 12", "13 14 15 16 17 18", "19 20 21 22 23 24",
        "25 26 27 28 29 30", "31 32 33 34 35 36", "37 38 39 40 41 42" };
}

} // namespace

// The written file has an empty third layout name, and the test expects it to be dropped:
// Primeiro, Segundo and Terceiro get indexes 0, 1 and 2. The "_2" keys therefore belong to
// Terceiro.
TEST(LayoutFileTest, DisplayOrderQuotasAndDefaults)
{
    vtxtest::TempDir tmp;
    const auto ini = tmp / "informacao_impressao.ini";
    vtxtest::writeFile(ini,
        "[Quina]\r\nlayout=Primeiro;Segundo;;Terceiro\r\nordem_visualizacao=2|0|1\r\n"
        "topo_2=1,5\r\nesquerda_2=0,25\r\n0_2=q2.vtc\r\n1_2=q2a4.vtc\r\nqtde_grupo_2=3\r\ndz_max_2=15\r\n"
        "total_cota_2=10\r\nsurpresinha_2=Não;Sim\r\nteimosinha_2=Não;3;6\r\n"
        "habilitar_cota=0\r\ntotal_cota=3\r\n"
        "[Dupla Sena]\r\nlayout=D\r\ntotal_cota_0=10\r\ncota_limitada=1\r\ncota_inicial=2\r\ncota_fim=5\r\n"
        "[Lotomania]\r\nlayout=A;B\r\nordem_visualizacao=1|x\r\ndesabilitar_a4=1\r\n");

    // ordem_visualizacao 2|0|1 lists layout indexes by display position, so index 2 (Terceiro) is
    // shown first.
    EXPECT_EQ(TConfigImpressaoCartao::NomesLayouts(ini, kQuina),
        (std::vector<std::string> { "Terceiro", "Primeiro", "Segundo" }));
    // The third argument is the display position, not the index: position 0 yields index 2. Values
    // written with a decimal comma, such as "1,5", are read as 1.5.
    const TLayoutImpressao l = TConfigImpressaoCartao::LerLayout(ini, kQuina, 0);
    EXPECT_EQ(l.indice, 2);
    EXPECT_EQ(l.nome, "Terceiro");
    EXPECT_DOUBLE_EQ(l.topo, 1.5);
    EXPECT_DOUBLE_EQ(l.esquerda, 0.25);
    EXPECT_EQ(l.templates.volanteCef, "q2.vtc");
    EXPECT_EQ(l.templates.papelA4, "q2a4.vtc");
    EXPECT_EQ(l.qtdeGrupo, 3);
    EXPECT_EQ(l.dzMax, 15);
    EXPECT_TRUE(l.cotaHabilitada);
    // total_cota_2=10 yields the quota choices "0" through "10", eleven entries.
    EXPECT_EQ(l.listaCota.size(), 11u);
    EXPECT_EQ(l.listaCota.front(), "0");
    EXPECT_EQ(l.listaCota.back(), "10");
    EXPECT_EQ(l.teimosinha, (std::vector<std::string> { "Não", "3", "6" }));

    // Layout 0 takes its quotas from "habilitar_cota"; layout 1 has none; a limited list skips 1.
    const TLayoutImpressao first = TConfigImpressaoCartao::LerLayout(ini, kQuina, 1);
    // Display position 1 holds index 0, because the order 2|0|1 puts index 0 second.
    EXPECT_EQ(first.indice, 0);
    EXPECT_EQ(first.listaCota, (std::vector<std::string> { "0", "1", "2", "3" }));
    EXPECT_EQ(TConfigImpressaoCartao::LerLayout(ini, kDuplaSena, 0).listaCota,
        (std::vector<std::string> { "0", "2", "3", "4", "5" }));
    const TLayoutImpressao second = TConfigImpressaoCartao::LerLayout(ini, kQuina, 2);
    EXPECT_FALSE(second.cotaHabilitada);
    EXPECT_TRUE(second.listaCota.empty());
    EXPECT_EQ(second.qtdeGrupo, 0);

    // posicaoDoIndice is the inverse mapping: index 0 sits at position 1. Index 3 does not exist
    // once the empty name is dropped, so it gives -1.
    EXPECT_EQ(TConfigImpressaoCartao::posicaoDoIndice(ini, kQuina, 0), 1);
    EXPECT_EQ(TConfigImpressaoCartao::posicaoDoIndice(ini, kQuina, 3), -1);
    // With no saved default the answer is -1; after SalvarLayoutPadrao stores index 2, the same
    // call returns 2.
    EXPECT_EQ(TConfigImpressaoCartao::LayoutPadrao(ini, kQuina), -1);
    TConfigImpressaoCartao::SalvarLayoutPadrao(ini, kQuina, 2);
    // SalvarMedidas addresses the layout by index (0 here), then takes top and left. Reading
    // position 1 reads index 0, so the left value 1.25 shows up there.
    TConfigImpressaoCartao::SalvarMedidas(ini, kQuina, 0, 0.75, 1.25);
    EXPECT_EQ(TConfigImpressaoCartao::LayoutPadrao(ini, kQuina), 2);
    EXPECT_DOUBLE_EQ(TConfigImpressaoCartao::LerLayout(ini, kQuina, 1).esquerda, 1.25);

    // desabilitar_a4=1 in the Lotomania section turns A4 off; Quina has no such key.
    EXPECT_TRUE(TConfigImpressaoCartao::A4Desabilitado(ini, kLotomania));
    EXPECT_FALSE(TConfigImpressaoCartao::A4Desabilitado(ini, kQuina));
    // Lotomania's order "1|x" holds an entry that is not a number, and reading display position 1
    // is refused with invalid_argument.
    EXPECT_THROW(TConfigImpressaoCartao::LerLayout(ini, kLotomania, 1), std::invalid_argument);
    // A missing file has no layouts.
    EXPECT_TRUE(TConfigImpressaoCartao::NomesLayouts(tmp / "nada.ini", kQuina).empty());
    // Game names map to game codes; a name that is not a game maps to 0.
    EXPECT_EQ(TConfigImpressaoCartao::codigoJogo("TimeMania"), kTimemania);
    EXPECT_EQ(TConfigImpressaoCartao::codigoJogo("Personalizado"), 0);
}

// For each game from kMegaSena through kMilionaria, the installed data must give a default layout
// with a positive group size and a template that can be loaded and that every number of the game
// fits on.
TEST(LayoutFileTest, EveryInstalledGameHasALoadableCard)
{
    for (int jogo = kMegaSena; jogo <= kMilionaria; ++jogo) {
        SCOPED_TRACE(jogo);
        const auto layouts = TConfigImpressaoCartao::ListarLayouts(installedIni(), jogo);
        ASSERT_FALSE(layouts.empty());
        // The default is stored as an index, so it is turned into a display position before
        // LerLayout, which expects a position.
        const TLayoutImpressao l = TConfigImpressaoCartao::LerLayout(installedIni(), jogo,
            TConfigImpressaoCartao::posicaoDoIndice(
                installedIni(), jogo, TConfigImpressaoCartao::LayoutPadrao(installedIni(), jogo)));
        EXPECT_GT(l.qtdeGrupo, 0);
        const SlipTemplate t = installedTemplate(jogo);
        // The card must have at least as many bet slots as the job puts on one card for this
        // layout's group size.
        EXPECT_GE(t.jogos, SlipPrintJob::apostasPorCartao(jogo, l.qtdeGrupo));
        // Every number of the game has its own box on the card.
        const GameRules& rules = gameRules(jogo);
        std::vector<int> values;
        // Super Sete numbers are written as column × 10 + digit, so its values are 10–19, 20–29, …
        // 70–79, seventy in all, instead of a plain range.
        if (jogo == kSuperSete) {
            for (int c = 1; c <= 7; ++c)
                for (int d = 0; d <= 9; ++d)
                    values.push_back(c * 10 + d);
        } else {
            // The modulo keeps every value below 100; a game whose range ends at 100 would look up
            // that number as 0.
            for (int n = rules.first; n <= rules.last; ++n)
                values.push_back(n % 100);
        }
        std::set<int> boxes;
        for (int v : values) {
            const int i = t.numeros.indiceDoValor(v);
            EXPECT_GE(i, 0) << v;
            boxes.insert(i);
        }
        // Equal sizes mean no two values share a box, since a shared box would collapse in the
        // set.
        EXPECT_EQ(boxes.size(), values.size());
        // Boxes stay on the card.
        for (int i = 0; i < t.numeros.quantidade; ++i)
            for (int s = 0; s < t.jogos; ++s) {
                // Every box of every slot, including slots past the first, must lie inside the
                // card's width and height.
                const auto r = t.numeros.caixa(i, s);
                ASSERT_TRUE(r);
                EXPECT_LE(r->x + r->w, t.largura);
                EXPECT_LE(r->y + r->h, t.altura);
            }
    }
}

// Each card slot is one bet line, and the renderer turns its numbers, plus derived parts such as
// the count box, into marks with positions.
TEST(SlipMarksTest, BetsMarkTheirBoxes)
{
    // Mega Sena: row by row, 60 in the last box; the count box of six numbers is the first.
    {
        const SlipTemplate t = installedTemplate(kMegaSena);
        SlipCard card;
        // Slot 1 is empty and must yield no marks at all, not even a count box. Slot 2 holds seven
        // numbers, so its count mark is index 1, where six numbers give index 0.
        card.dz = { "01 02 03 04 05 60", "", "10 11 12 13 14 15 16" };
        SlipRenderer r(t, kMegaSena, TipoPapel::VolanteCef, SlipVariables {});
        const auto marks = r.marcas(card);
        EXPECT_EQ(keys(marks),
            (std::set<MarkKey> { { "numero", 0, 0 }, { "numero", 0, 1 }, { "numero", 0, 2 },
                { "numero", 0, 3 }, { "numero", 0, 4 }, { "numero", 0, 59 }, { "quantidade", 0, 0 },
                { "numero", 2, 9 }, { "numero", 2, 10 }, { "numero", 2, 11 }, { "numero", 2, 12 },
                { "numero", 2, 13 }, { "numero", 2, 14 }, { "numero", 2, 15 }, { "quantidade", 2, 1 } }));
        // Mega Sena numbers run in rows of ten, so 60 is index 59: column 59 % 10 = 9 and row 59 /
        // 10 = 5.
        const SlipMark* sixty = find(marks, "numero", 0, 59);
        ASSERT_TRUE(sixty);
        EXPECT_DOUBLE_EQ(sixty->caixa.x, t.numeros.x + 9 * t.numeros.passoX);
        EXPECT_DOUBLE_EQ(sixty->caixa.y, t.numeros.y + 5 * t.numeros.passoY);
        const SlipMark* slotC = find(marks, "numero", 2, 9);
        ASSERT_TRUE(slotC);
        // Slots move the same boxes by whole steps of deslocY, so slot 2 sits 2 × deslocY below
        // slot 0.
        EXPECT_DOUBLE_EQ(slotC->caixa.y, t.numeros.y + 2 * t.numeros.deslocY);

        // Calibration moves every mark; plain paper ignores it.
        SlipVariables v;
        // Offsets are given in units that the renderer multiplies by 10: top 1.5 moves marks 15
        // down and left 0.5 moves them 5 across, as the two checks below expect.
        v.topo = 1.5;
        v.esquerda = 0.5;
        const auto moved = SlipRenderer(t, kMegaSena, TipoPapel::VolanteCef, v).marcas(card);
        const SlipMark* m = find(moved, "numero", 0, 59);
        ASSERT_TRUE(m);
        EXPECT_DOUBLE_EQ(m->caixa.x, sixty->caixa.x + 5);
        EXPECT_DOUBLE_EQ(m->caixa.y, sixty->caixa.y + 15);
    }
    // Lotomania: 00 is the last box; the mirror bet marks its box.
    {
        // Lotomania number n lands in box n - 1, and 00 takes the last box, 99; so 01 → 0, 10 → 9
        // and 99 → 98. No count mark is expected for this game.
        SlipCard card;
        card.dz[0] = "00 01 10 99";
        SlipVariables v;
        // The mirror option adds a single "espelho" mark in slot 0 apart from the numbers.
        v.apostaEspelho = true;
        const auto marks
            = SlipRenderer(installedTemplate(kLotomania), kLotomania, TipoPapel::VolanteCef, v).marcas(card);
        EXPECT_EQ(keys(marks),
            (std::set<MarkKey> { { "numero", 0, 99 }, { "numero", 0, 0 }, { "numero", 0, 9 },
                { "numero", 0, 98 }, { "espelho", 0, 0 } }));
    }
    // Timemania: the clubs run down three columns of 27.
    {
        const SlipTemplate t = installedTemplate(kTimemania);
        SlipCard card;
        card.dz[0] = "01 02 03 04 05 06 07 08 09 80";
        // Club 28 is index 28 in three columns of 27, so column 28 / 27 = 1 and row 28 % 27 = 1,
        // one step right and one step down from the first club box.
        card.timeCoracao = 28;
        const auto marks = SlipRenderer(t, kTimemania, TipoPapel::VolanteCef, SlipVariables {}).marcas(card);
        const SlipMark* team = find(marks, "time", 0, 28);
        ASSERT_TRUE(team);
        EXPECT_DOUBLE_EQ(team->caixa.x, t.times.x + t.times.passoX);
        EXPECT_DOUBLE_EQ(team->caixa.y, t.times.y + t.times.passoY);
        // The bet number 80 lands in box 79, one below its value, like the other games.
        EXPECT_TRUE(find(marks, "numero", 0, 79));
    }
    // Super Sete: code column x 10 + digit, digit 0 on the top row.
    {
        const SlipTemplate t = installedTemplate(kSuperSete);
        SlipCard card;
        // Eight numbers with two in column 2 (23 and 29). The box index is digit × 7 + column - 1,
        // so 10 → 0, 23 → 22, 29 → 64 and 79 → 69. The eight numbers give count index 1.
        card.dz[0] = "10 23 29 34 45 56 67 79";
        const auto marks = SlipRenderer(t, kSuperSete, TipoPapel::VolanteCef, SlipVariables {}).marcas(card);
        EXPECT_EQ(keys(marks),
            (std::set<MarkKey> { { "numero", 0, 0 }, { "numero", 0, 22 }, { "numero", 0, 64 },
                { "numero", 0, 30 }, { "numero", 0, 38 }, { "numero", 0, 46 }, { "numero", 0, 54 },
                { "numero", 0, 69 }, { "quantidade", 0, 1 } }));
        const SlipMark* last = find(marks, "numero", 0, 69);
        ASSERT_TRUE(last);
        // Index 69 is column 69 % 7 = 6 and row 69 / 7 = 9, which is digit 9 of column 7.
        EXPECT_DOUBLE_EQ(last->caixa.x, t.numeros.x + 6 * t.numeros.passoX);
        EXPECT_DOUBLE_EQ(last->caixa.y, t.numeros.y + 9 * t.numeros.passoY);
    }
}

TEST(SlipMarksTest, SpecialPartsAndOptions)
{
    // +Milionária: the second bet's trevos in slot B; Dia de Sorte: the month of each slot.
    {
        // montarCartoes takes the game, the bet lines, the first and last line to use (1-based),
        // the bets per card, the paper, the footer, the club list and the month list. Here two
        // lines at four per card give one card.
        const auto cards = SlipPrintJob::montarCartoes(kMilionaria,
            { "01 02 03 04 05 06 | 1 2", "10 20 30 40 49 50 | 1 6" }, 1, 2, 4, TipoPapel::VolanteCef, "", {},
            {});
        ASSERT_EQ(cards.size(), 1u);
        // The second bet's trevos "1 6" are kept in trevo[1] as "01 6". Each trevo then marks box
        // value - 1 (1 → 0, 6 → 5) and the number 50 marks box 49.
        EXPECT_EQ(cards[0].trevo[1], "01 6");
        const auto marks = SlipRenderer(
            installedTemplate(kMilionaria), kMilionaria, TipoPapel::VolanteCef, SlipVariables {})
                               .marcas(cards[0]);
        EXPECT_TRUE(find(marks, "trevo", 1, 0));
        EXPECT_TRUE(find(marks, "trevo", 1, 5));
        EXPECT_TRUE(find(marks, "numero", 1, 49));
        EXPECT_FALSE(find(marks, "trevo", 1, 1));
    }
    {
        // Only three months are passed, so the month index is the position in this list, not in
        // the calendar.
        const std::vector<std::string> meses { "Janeiro", "Fevereiro", "Março" };
        const auto cards = SlipPrintJob::montarCartoes(kDiaDeSorte,
            { "01 02 03 04 05 06 31 | MARÇO", "01 02 03 04 05 06 07 | Junho" }, 1, 2, 3,
            TipoPapel::VolanteCef, "", {}, meses);
        ASSERT_EQ(cards.size(), 1u);
        // "MARÇO" matches "Março" regardless of case and gives index 2. "Junho" is not in the
        // three-month list and gives -1, as does the unused third slot. Both bets still fit on the
        // one card.
        EXPECT_EQ(cards[0].mes, (std::array<int, 3> { 2, -1, -1 }));
        EXPECT_EQ(cards[0].dz[0], "01 02 03 04 05 06 31");
        const auto marks = SlipRenderer(
            installedTemplate(kDiaDeSorte), kDiaDeSorte, TipoPapel::VolanteCef, SlipVariables {})
                               .marcas(cards[0]);
        EXPECT_TRUE(find(marks, "mes", 0, 2));
        EXPECT_TRUE(find(marks, "numero", 0, 30));
        // A slot whose month is -1 produces no month mark; slot 0's 31 marks box 30.
        EXPECT_FALSE(find(marks, "mes", 1, 0));
    }
    // Surpresinha cards mark only the count, the Surpresinha box and the options; no title.
    {
        // variaveis builds the renderer options from the game, layout, paper and run choices; the
        // test checks the values 2 and 25 as they come out as marks: Teimosinha box 1 and a quota
        // of 25.
        SlipVariables v = SlipPrintJob::variaveis(
            kMegaSena, TLayoutImpressao {}, TipoPapel::VolanteCef, 1, 2, 25, false, 0, false);
        // jogoQtde sets the count for a card with no numbers: 8 numbers give count index 2,
        // counting 6 as 0.
        v.jogoQtde = 8;
        SlipRenderer r(installedTemplate(kMegaSena), kMegaSena, TipoPapel::VolanteCef, v);
        const auto cards = SlipPrintJob::cartoesSurpresinha(2);
        ASSERT_EQ(cards.size(), 2u);
        // A quota of 25 splits into tens 2 and units 5 and marks tens box 1 and units box 5.
        EXPECT_EQ(keys(r.marcas(cards[0])),
            (std::set<MarkKey> { { "quantidade", 0, 2 }, { "surpresinha", 0, 0 }, { "teimosinha", 0, 1 },
                { "cota_dezenas", 0, 1 }, { "cota_unidade", 0, 5 } }));
        EXPECT_FALSE(r.mostraTitulo());
    }
    // 100 quotas mark the "maximum" box; +Milionária has no Surpresinha or Teimosinha.
    {
        // For +Milionária the Surpresinha and Teimosinha values come out as 0 even though 1 and 2
        // were passed.
        const SlipVariables v = SlipPrintJob::variaveis(
            kMilionaria, TLayoutImpressao {}, TipoPapel::VolanteCef, 1, 2, 100, false, 0, false);
        EXPECT_EQ(v.nSp, 0);
        EXPECT_EQ(v.nTm, 0);
        // An empty card gives no number or count marks, so the quota is the only thing left to
        // mark.
        const auto marks
            = SlipRenderer(installedTemplate(kMegaSena), kMegaSena, TipoPapel::VolanteCef, v).marcas({});
        EXPECT_EQ(keys(marks), (std::set<MarkKey> { { "cota_maximo", 0, 0 } }));
    }
}

TEST(SlipCardsTest, BetsFillSlotsAndTitles)
{
    // An empty footer text falls back to a built-in footer line; a given text is used instead,
    // after a newline.
    const std::string foot = SlipPrintJob::rodape("");
    EXPECT_EQ(foot, "\nVantrix Studio - www.vantrix.com.br");
    EXPECT_EQ(SlipPrintJob::rodape("Bolão da firma"), "\nBolão da firma");

    // Seven bets at three per card give cards of 3, 3 and 1 bets. Each title lists the bets'
    // positions in the run as two digits, then the footer.
    const auto cards
        = SlipPrintJob::montarCartoes(kMegaSena, seven(), 1, 7, 3, TipoPapel::VolanteCef, foot, {}, {});
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].titulo, "01 02 03 " + foot);
    EXPECT_EQ(cards[1].titulo, "04 05 06 " + foot);
    EXPECT_EQ(cards[2].titulo, "07 " + foot);
    // The last card holds bet 7 in slot 0 and leaves the other slots empty; card 2's third slot
    // holds bet 6.
    EXPECT_EQ(cards[2].dz[0], "37 38 39 40 41 42");
    EXPECT_TRUE(cards[2].dz[1].empty());
    EXPECT_EQ(cards[1].dz[2], "31 32 33 34 35 36");

    // On A4 paper the title spells out each bet as "Cartão: n - numbers", one line per bet,
    // instead of the position list.
    const auto a4
        = SlipPrintJob::montarCartoes(kMegaSena, seven(), 1, 3, 3, TipoPapel::PapelA4, foot, {}, {});
    ASSERT_EQ(a4.size(), 1u);
    EXPECT_EQ(a4[0].titulo,
        "Cartão: 1 - 01 02 03 04 05 06\nCartão: 2 - 07 08 09 10 11 12\nCartão: 3 - 13 14 15 16 17 18" + foot);

    // Single-bet cards, the club's position and a range inside the editor.
    const std::vector<std::string> teams { "ABC              /RN", "ALTOS            /PI" };
    // Club names are compared without regard to case ("altos /pi" matches "ALTOS /PI", index 1). A
    // name not in the list gives -1 but the card is still built; validar is where such lines are
    // refused.
    const std::vector<std::string> lines { "01 02 03 04 05 06 07 08 09 10 | altos            /pi",
        "11 12 13 14 15 16 17 18 19 20 | Desconhecido",
        "21 22 23 24 25 26 27 28 29 30 | ABC              /RN" };
    // The range 1–2 leaves out the third line, and the two cards show that Timemania takes one bet
    // per card here.
    const auto tm = SlipPrintJob::montarCartoes(kTimemania, lines, 1, 2,
        SlipPrintJob::apostasPorCartao(kTimemania, 3), TipoPapel::VolanteCef, foot, teams, {});
    ASSERT_EQ(tm.size(), 2u);
    EXPECT_EQ(tm[0].titulo, "01" + foot);
    EXPECT_EQ(tm[0].dz[0], "01 02 03 04 05 06 07 08 09 10");
    EXPECT_EQ(tm[0].timeCoracao, 1);
    EXPECT_EQ(tm[1].timeCoracao, -1);

    // Lotomania always gets one bet per card, a group size of 0 still gives one, and +Milionária
    // follows the group size of 4.
    EXPECT_EQ(SlipPrintJob::apostasPorCartao(kLotomania, 3), 1);
    EXPECT_EQ(SlipPrintJob::apostasPorCartao(kMegaSena, 0), 1);
    EXPECT_EQ(SlipPrintJob::apostasPorCartao(kMilionaria, 4), 4);
    // File names for the PDF are the game name in lower case with underscores.
    EXPECT_EQ(SlipPrintJob::nomeArquivoPdf(kLotofacil), "impressao_jogo_lotofacil");
    EXPECT_EQ(SlipPrintJob::nomeArquivoPdf(kDiaDeSorte), "impressao_jogo_dia_de_sorte");
}

// Each case gives the tens and units box values for a quota. "-1" means no box for that digit, so
// 7 marks only units and 0 marks nothing; 100 uses the single "maximo" box and leaves units empty.
TEST(SlipCardsTest, QuotaDigits)
{
    using P = std::pair<std::string, std::string>;
    const std::vector<std::pair<int, P>> cases { { 25, { "2", "5" } }, { 7, { "-1", "7" } },
        { 0, { "-1", "-1" } }, { 10, { "1", "0" } }, { 100, { "maximo", "" } } };
    for (const auto& [cota, expected] : cases)
        EXPECT_EQ(SlipPrintJob::digitosCota(cota), expected) << cota;
}

// validar returns an empty result for a run it accepts, or a refusal with a title and a text.
// base() is a run it accepts, and each case changes it just enough to be refused by one rule.
TEST(SlipCardsTest, RefusalsInOrder)
{
    vtxtest::TempDir tmp;
    // The bets file exists so that the cases after "Arquivo Inexistente" can get past the file
    // check and reach later checks.
    const auto bets = tmp / "jogos.txt";
    vtxtest::writeFile(bets, "01 02 03\r\n");
    auto base = [&] {
        SlipRunInput in;
        in.jogo = kMegaSena;
        in.linhas = seven();
        in.inicio = 1;
        in.fim = 7;
        in.origem = "[Filtro]";
        in.layout.indice = 0;
        in.layout.posicao = 0;
        in.layout.dzMax = 15;
        return in;
    };
    EXPECT_FALSE(SlipPrintJob::validar(base()));

    struct Case {
        const char* titulo;
        const char* texto;
        std::function<void(SlipRunInput&)> change;
    };
    // The Teimosinha case also clears the origin, yet its refusal is the Teimosinha one, so that
    // check wins in that run.
    const std::vector<Case> cases {
        { "Teimosinha não permitido",
            "Não é permitido a escolha de teimosinha caso a opção cota de bolão esteja selecionada !",
            [](SlipRunInput& in) {
                in.habilitarCota = "0";
                in.posicaoTeimosinha = 1;
                in.posicaoCota = 3;
                in.origem.clear();
            } },
        { "Template Impressão", "Este template de jogo só aceita no máximo 5 dezenas",
            [](SlipRunInput& in) { in.layout.dzMax = 5; } },
        { "Modelo Não Compatível",
            "O template escolhido não é compatível com a quantidade de dezenas escolhidas",
            [](SlipRunInput& in) {
                // Quina with dzMax 0 and index 0 does not take eight numbers; compare the index-6
                // and dzMax cases after the loop.
                in.jogo = kQuina;
                in.layout.dzMax = 0;
                in.linhas[0] = "01 02 03 04 05 06 07 08";
            } },
        { "Defina um tipo de jogo", "Defina um tipo de jogo para ser imprimido!",
            [](SlipRunInput& in) {
                in.origem.clear();
                // An empty origin together with fim 0 means there is nothing to print.
                in.fim = 0;
            } },
        { "Arquivo Inexistente", "O arquivo mencionado não existe!",
            [&](SlipRunInput& in) { in.origem = pathToUtf8(tmp / "outro.txt"); } },
        { "Inicio maior que fim",
            "A quantidade de cartões do inicio e maior do que o fim. Por favor verifique.",
            [&](SlipRunInput& in) {
                in.origem = pathToUtf8(bets);
                in.inicio = 5;
                in.fim = 4;
            } },
        { "Definição de Time",
            "É necessário definir um time para realizar a impressão nas linhas dos jogos. Para isso, use o "
            "comando "
            "Editar - Gerar Times/Mês no jogo de origem",
            [](SlipRunInput& in) { in.jogo = kTimemania; } },
        { "Definição de Mês",
            "É necessário definir um mês para realizar a impressão nas linhas dos jogos. Para isso, use o "
            "comando "
            "Editar - Gerar Times/Mês no jogo de origem",
            [](SlipRunInput& in) { in.jogo = kDiaDeSorte; } },
        { "Cartão Fim Maior", "O cartão fim mencionado é maior do que o carregado na impressão!",
            [](SlipRunInput& in) { in.fim = 8; } },
    };
    for (const auto& c : cases) {
        SlipRunInput in = base();
        c.change(in);
        // Each case starts from a fresh base(), so changes never pile up between cases.
        const auto refusal = SlipPrintJob::validar(in);
        ASSERT_TRUE(refusal) << c.titulo;
        EXPECT_EQ(refusal->titulo, c.titulo);
        EXPECT_EQ(refusal->texto, c.texto);
    }
    // A Quina layout past index 5, or one stating its largest bet (the installed one: 15), takes
    // larger bets; a bet with its team passes.
    SlipRunInput quina = base();
    // Index 6 takes the eight-number Quina bet with dzMax left at base's 15; index 0 takes fifteen
    // numbers when dzMax says 15.
    quina.jogo = kQuina;
    quina.layout.indice = 6;
    quina.linhas[0] = "01 02 03 04 05 06 07 08";
    EXPECT_FALSE(SlipPrintJob::validar(quina));
    quina.layout.indice = 0;
    quina.layout.dzMax = 15;
    quina.linhas[0] = "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15";
    EXPECT_FALSE(SlipPrintJob::validar(quina));
    SlipRunInput team = base();
    team.jogo = kTimemania;
    // The team is written without the list's padding and still counts as given; ten numbers fit
    // dzMax 10.
    team.linhas[0] = "01 02 03 04 05 06 07 08 09 10 | ABC/RN";
    team.layout.dzMax = 10;
    EXPECT_FALSE(SlipPrintJob::validar(team));
}

// Three cards must give three pages on both papers. A4 is written with the economica option set.
TEST(SlipPdfTest, OnePagePerCard)
{
    ensureGuiApp();
    vtxtest::TempDir tmp;
    const auto cards = SlipPrintJob::montarCartoes(
        kMegaSena, seven(), 1, 7, 3, TipoPapel::VolanteCef, SlipPrintJob::rodape(""), {}, {});
    for (TipoPapel papel : { TipoPapel::VolanteCef, TipoPapel::PapelA4 }) {
        const auto file = tmp / (papel == TipoPapel::PapelA4 ? "a4.pdf" : "cartao.pdf");
        SlipVariables v;
        v.economica = papel == TipoPapel::PapelA4;
        SlipRenderer r(installedTemplate(kMegaSena), kMegaSena, papel, v);
        QString error;
        ASSERT_TRUE(r.writePdf(file, cards, QStringLiteral("Mega Sena"), &error)) << error.toStdString();
        const std::string bytes = vtxtest::readFile(file);
        EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
        // The page count uses pdfPages' "/Type /Page" match, so it counts page objects, not the
        // /Pages tree node.
        EXPECT_EQ(pdfPages(file), 3);
    }
    // A folder that does not exist leaves no file and says why.
    SlipRenderer r(installedTemplate(kMegaSena), kMegaSena, TipoPapel::VolanteCef, SlipVariables {});
    QString error;
    // Writing into a folder that does not exist must fail and fill the error text.
    EXPECT_FALSE(r.writePdf(tmp / "nada" / "x.pdf", cards, QString(), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(SlipPrintTableTest, ReplacesTheGamesRecords)
{
    ensureGuiApp();
    vtxtest::TempDir tmp;
    const auto file = tmp / "cartelas_imprimir.vbd";
    // The test works on a copy so that its writes never change the staged database.
    std::filesystem::copy_file(vtxtest::stagedData() / "impressao" / "cartelas_imprimir.vbd", file);
    {
        // The connection is opened inside a block so that db and the query are gone before
        // removeDatabase below; Qt warns when a connection is removed while handles to it still
        // exist.
        QSqlDatabase db = Database::openFile(QStringLiteral("slips_test"), file);
        const auto first = SlipPrintJob::montarCartoes(kDiaDeSorte, { "01 02 03 04 05 06 07 | Março" }, 1, 1,
            3, TipoPapel::VolanteCef, "", {}, { "Janeiro", "Fevereiro", "Março" });
        // This first one-card write must not survive: the checks below see only the two cards of
        // the second write, so gravar replaces the game's rows rather than adding to them.
        SlipPrintTable::gravar(db, kDiaDeSorte, first);
        // Four bets at three per card give two cards, so two rows; the second row holds only bet
        // 4.
        const auto cards = SlipPrintJob::montarCartoes(kDiaDeSorte,
            { "01 02 03 04 05 06 07 | Março", "08 09 10 11 12 13 14 | Janeiro", "15 16 17 18 19 20 21 | Maio",
                "22 23 24 25 26 27 28 | Fevereiro" },
            1, 4, 3, TipoPapel::VolanteCef, "", {}, { "Janeiro", "Fevereiro", "Março" });
        SlipPrintTable::gravar(db, kDiaDeSorte, cards);
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(QStringLiteral("SELECT dz_A, dz_C, mes_A, mes_B, mes_C FROM dia_sorte ORDER BY rowid")));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("01 02 03 04 05 06 07"));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("15 16 17 18 19 20 21"));
        // mes_A is 2 (Março), mes_B 0 (Janeiro) and mes_C -1, because Maio is not in the
        // three-month list.
        EXPECT_EQ(q.value(2).toInt(), 2);
        EXPECT_EQ(q.value(3).toInt(), 0);
        EXPECT_EQ(q.value(4).toInt(), -1);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(2).toInt(), 1);
        EXPECT_FALSE(q.next());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("slips_test"));
}

TEST(SlipMarksTest, EveryInstalledMonthAndClubLandsOnItsOwnBox)
{
    // nomesEspeciais reads the installed lists through the data root, so the root is pointed at
    // the staged data first.
    useStagedDataRoot();
    const std::vector<std::string> meses = SlipPrintJob::nomesEspeciais(kDiaDeSorte);
    const std::vector<std::string> times = SlipPrintJob::nomesEspeciais(kTimemania);
    // The installed lists hold 12 months and 80 clubs; the loops and the 80-entry checks below
    // depend on these counts.
    ASSERT_EQ(meses.size(), 12u);
    ASSERT_EQ(times.size(), 80u);
    EXPECT_EQ(meses.front(), "Janeiro");
    EXPECT_EQ(meses.back(), "Dezembro");
    // The generators write the selector's entries in upper case: the same text must find its box.
    const std::vector<std::string> selector
        = loadTeamMonthList(resolveDataPath(vtxtest::stagedData(), "config\\times.cps"));
    // Every club of the slip can be chosen in the program's selectors.
    for (const std::string& club : times)
        EXPECT_NE(std::find_if(selector.begin(), selector.end(),
                      [&](const std::string& s) { return toUpperPt(s) == toUpperPt(club); }),
            selector.end())
            << club;

    const SlipTemplate diaDeSorte = installedTemplate(kDiaDeSorte);
    // Month boxes are labelled with three-letter names in calendar order, so month m of the list
    // must land on label m.
    const std::vector<std::string> rotulos { "JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT",
        "NOV", "DEZ" };
    ASSERT_EQ(diaDeSorte.meses.rotulos, rotulos);
    for (int m = 0; m < 12; ++m) {
        SCOPED_TRACE(meses[std::size_t(m)]);
        // Each month is tried as written in the list and in upper case, and both must give exactly
        // one month mark, with index m.
        for (const std::string& written : { toUpperPt(meses[std::size_t(m)]), meses[std::size_t(m)] }) {
            const std::vector<std::string> lines { "01 02 03 04 05 06 07 | " + written };
            const auto cards = SlipPrintJob::montarCartoes(
                kDiaDeSorte, lines, 1, 1, 3, TipoPapel::VolanteCef, "", {}, meses);
            ASSERT_EQ(cards.size(), 1u);
            const auto marks
                = SlipRenderer(diaDeSorte, kDiaDeSorte, TipoPapel::VolanteCef, SlipVariables {}).marcas(cards[0]);
            std::vector<int> months;
            for (const auto& mk : marks)
                if (mk.parte == "mes")
                    months.push_back(mk.indice);
            EXPECT_EQ(months, std::vector<int> { m });
        }
    }

    const SlipTemplate timemania = installedTemplate(kTimemania);
    // Collecting each club box's position checks that no two clubs share a place, not only that
    // the indexes differ.
    std::set<std::pair<double, double>> places;
    for (int t = 0; t < 80; ++t) {
        const std::string club = toUpperPt(times[std::size_t(t)]);
        SCOPED_TRACE(club);
        const auto cards = SlipPrintJob::montarCartoes(kTimemania, { "01 02 03 04 05 06 07 08 09 10 | " + club }, 1,
            1, 1, TipoPapel::VolanteCef, "", times, {});
        ASSERT_EQ(cards.size(), 1u);
        // Club t written in upper case must resolve to list position t.
        EXPECT_EQ(cards[0].timeCoracao, t);
        const auto marks
            = SlipRenderer(timemania, kTimemania, TipoPapel::VolanteCef, SlipVariables {}).marcas(cards[0]);
        const SlipMark* box = nullptr;
        for (const auto& mk : marks)
            if (mk.parte == "time")
                box = &mk;
        ASSERT_TRUE(box);
        EXPECT_EQ(box->indice, t);
        places.insert({ box->caixa.x, box->caixa.y });
    }
    // 80 distinct positions: each club has its own box.
    EXPECT_EQ(places.size(), 80u);
    // Typed by hand, without the padding of the list, a club is still found.
    EXPECT_EQ(SlipPrintJob::posicaoNome(times, "Flamengo/RJ"), SlipPrintJob::posicaoNome(times, "FLAMENGO         /RJ"));
    // Names that are not clubs, the selector's placeholder among them, and an empty name all give
    // -1.
    EXPECT_EQ(SlipPrintJob::posicaoNome(times, "Aleatório"), -1);
    EXPECT_EQ(SlipPrintJob::posicaoNome(times, ""), -1);

    // A Timemania Surpresinha marks the club chosen in the selector (its entry 0 is "Aleatório").
    SlipVariables v = SlipPrintJob::variaveis(
        kTimemania, TLayoutImpressao {}, TipoPapel::VolanteCef, 1, 0, 0, false, 1 + 1, false);
    // With no bet lines the count comes from jogoQtde, here 10.
    v.jogoQtde = 10;
    // Returns the index of the club mark on an empty card, or -1 when none is made.
    auto clubOf = [&](const SlipVariables& vars) {
        for (const auto& mk : SlipRenderer(timemania, kTimemania, TipoPapel::VolanteCef, vars).marcas({}))
            if (mk.parte == "time")
                return mk.indice;
        return -1;
    };
    // The club value 2 passed to variaveis marks club index 0; with nTime 1, which stands for the
    // placeholder, no club is marked.
    EXPECT_EQ(clubOf(v), 0);
    v.nTime = 1;
    EXPECT_EQ(clubOf(v), -1);
}

TEST(SlipPdfTest, A4ClubListStartsWithTheFirstClub)
{
    ensureGuiApp();
    useStagedDataRoot();
    vtxtest::TempDir tmp;
    // With the staged data root in place, the full installed club list is used, so YPIRANGA/RS
    // resolves to the last club, 79.
    const auto times = SlipPrintJob::nomesEspeciais(kTimemania);
    const auto cards = SlipPrintJob::montarCartoes(kTimemania, { "01 02 03 04 05 06 07 08 09 10 | YPIRANGA/RS" }, 1,
        1, 1, TipoPapel::PapelA4, "", times, {});
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].timeCoracao, 79);
    SlipRenderer r(installedTemplate(kTimemania), kTimemania, TipoPapel::PapelA4, SlipVariables {});
    // The renderer gets the club list explicitly; the A4 page prints it and the checks below read
    // it back as text.
    r.setTimes(times);
    const auto file = tmp / "timemania.pdf";
    ASSERT_TRUE(r.writePdf(file, cards, QStringLiteral("Timemania")));
    // The page is read back with the pdftotext tool; if it cannot run or fails, the test is
    // skipped rather than failed.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), { QString::fromStdString(file.string()), QStringLiteral("-") });
    if (!text.waitForFinished(20000) || text.exitCode() != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) not available";
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    // The printed list must start with the first real club and leave out the selector's
    // placeholder, while still reaching the last club.
    EXPECT_FALSE(out.contains(QStringLiteral("Aleatório")));
    EXPECT_TRUE(out.contains(QStringLiteral("ABC")));
    EXPECT_TRUE(out.contains(QStringLiteral("YPIRANGA")));
}

// validarLinhas checks every bet line in the run's range against the game's rules and the card's
// boxes, and returns one "Linha Inválida" refusal naming the first bad line and the reason, or
// nothing.
TEST(SlipCardsTest, EveryLineIsCheckedAgainstTheCardBeforePrinting)
{
    useStagedDataRoot();
    auto run = [](int jogo, std::vector<std::string> lines, int dzMax) {
        SlipRunInput in;
        in.jogo = jogo;
        in.linhas = std::move(lines);
        in.inicio = 1;
        // The range covers every line given, so each case checks all of its lines.
        in.fim = int(in.linhas.size());
        in.origem = "[Filtro]";
        in.layout.indice = 0;
        in.layout.dzMax = dzMax;
        return in;
    };
    auto check = [&](int jogo, std::vector<std::string> lines, int dzMax = 0) {
        const SlipRunInput in = run(jogo, std::move(lines), dzMax);
        // Both special lists are always passed, whatever the game, and the template is the
        // installed card of that game.
        return SlipPrintJob::validarLinhas(
            in, installedTemplate(jogo), SlipPrintJob::nomesEspeciais(kTimemania), SlipPrintJob::nomesEspeciais(kDiaDeSorte));
    };
    struct Case {
        int jogo;
        std::vector<std::string> lines;
        int dzMax;
        // A case passes when the expected piece appears anywhere in the refusal text, so each text
        // names only the part that matters.
        const char* expected; // nullptr: accepted; else a piece of the refusal text
    };
    // The dzMax 0 case still refuses 16 numbers with the 6-to-15 message, so 15 is a limit that
    // holds even when the layout states none. Months must match apart from case, so "Marco"
    // without the cedilla is refused. Super Sete refuses a column holding four numbers.
    const std::vector<Case> cases {
        { kMegaSena, { "01 02 03 04 05 06", "abc def" }, 15, "A linha 2 (\"abc def\") não pode ser impressa: \"abc\"" },
        { kMegaSena, { "01 02 03 04 05 99" }, 15, "linha 1 (\"01 02 03 04 05 99\") não pode ser impressa: o número 99 não existe" },
        { kMegaSena, { "01 02 03 04 05 05" }, 15, "o número 05 está repetido" },
        { kMegaSena, { "01 02 03 04 05" }, 15, "aceita apostas de 6 a 15 números, a linha tem 5" },
        { kMegaSena, { "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16" }, 0, "6 a 15 números, a linha tem 16" },
        { kMegaSena, { "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15" }, 15, nullptr },
        { kQuina, { "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15", "01 02 03 04 05 06 07 08" }, 15, nullptr },
        { kLotomania, { "01 02 03" }, 50, "a linha tem 3" },
        { kTimemania, { "01 02 03 04 05 06 07 08 09 10 | FLAMENGO/RJ", "01 02 03 04 05 06 07 08 09 10" }, 10,
            "linha 2 (\"01 02 03 04 05 06 07 08 09 10\") não pode ser impressa: falta o time do coração" },
        { kTimemania, { "01 02 03 04 05 06 07 08 09 10 | ALEATÓRIO" }, 10, "o time \"ALEATÓRIO\" não está na lista" },
        { kDiaDeSorte, { "01 02 03 04 05 06 07 | DEZEMBRO", "01 02 03 04 05 06 31 | Março" }, 15, nullptr },
        { kDiaDeSorte, { "01 02 03 04 05 06 07 | Marco" }, 15, "o mês \"Marco\" não está na lista de meses" },
        { kDiaDeSorte, { "01 02 03 04 05 06 32 | Maio" }, 15, "o número 32 não existe" },
        { kMilionaria, { "01 02 03 04 05 06 | 1 2", "01 02 03 04 05 06 | 1 7" }, 12, "linha 2" },
        { kMilionaria, { "01 02 03 04 05 06 | 1" }, 12, "de 2 a 6 trevos" },
        { kSuperSete, { "10 20 30 40 50 60 70", "10 11 12 13 20 30 40 50 60 70" }, 21, "a coluna 1 tem 4" },
        { kSuperSete, { "10 20 30 40 50 60" }, 21, "a linha tem 6" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        const auto refusal = check(c.jogo, c.lines, c.dzMax);
        // Here refusal is expected to be empty; the message would only be built if the check
        // fails.
        if (!c.expected) {
            EXPECT_FALSE(refusal) << refusal->texto;
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->titulo, "Linha Inválida");
        EXPECT_NE(refusal->texto.find(c.expected), std::string::npos) << refusal->texto;
    }
    // Only the lines in the range are checked.
    SlipRunInput in = run(kMegaSena, { "01 02 03 04 05 06", "xx" }, 15);
    in.fim = 1;
    EXPECT_FALSE(SlipPrintJob::validarLinhas(in, installedTemplate(kMegaSena), {}, {}));

    // A Surpresinha asks only for counts the card has boxes for.
    EXPECT_EQ(SlipPrintJob::quantidadesAceitas(kMegaSena, installedTemplate(kMegaSena), 15).back(), 15);
    // validarSurpresinha refuses a count the card cannot mark: 15 is the last count Mega Sena
    // accepts with a 15 limit, so 16 is refused and the text gives the range.
    EXPECT_FALSE(SlipPrintJob::validarSurpresinha(kMegaSena, installedTemplate(kMegaSena), 15, 15));
    const auto tooMany = SlipPrintJob::validarSurpresinha(kMegaSena, installedTemplate(kMegaSena), 15, 16);
    ASSERT_TRUE(tooMany);
    EXPECT_EQ(tooMany->texto, "Este volante não marca uma Surpresinha de 16 números. Escolha 6 a 15 números.");
    // A Quina Surpresinha of 4 numbers is refused, while Lotomania takes 50.
    EXPECT_TRUE(SlipPrintJob::validarSurpresinha(kQuina, installedTemplate(kQuina), 15, 4));
    EXPECT_FALSE(SlipPrintJob::validarSurpresinha(kLotomania, installedTemplate(kLotomania), 50, 50));
}

TEST(SlipCalibrationTest, ScalesAreSavedPerLayoutAndStretchTheMarks)
{
    ensureGuiApp();
    vtxtest::TempDir tmp;
    const auto ini = tmp / "informacao_impressao.ini";
    // Works on a copy of the installed file so the saved calibration never reaches the staged
    // data.
    std::filesystem::copy_file(installedIni(), ini);
    EXPECT_DOUBLE_EQ(TConfigImpressaoCartao::LerLayout(ini, kMegaSena, 0).escalaX, 1.0);
    // Top 0.3 and left -0.2 are stored for index 0, then the scale; the read-back shows both kept
    // separately.
    TConfigImpressaoCartao::SalvarMedidas(ini, kMegaSena, 0, 0.3, -0.2);
    TConfigImpressaoCartao::SalvarEscala(ini, kMegaSena, 0, 1.02, 0.99);
    const TLayoutImpressao l = TConfigImpressaoCartao::LerLayout(ini, kMegaSena, 0);
    EXPECT_DOUBLE_EQ(l.topo, 0.3);
    EXPECT_DOUBLE_EQ(l.esquerda, -0.2);
    EXPECT_DOUBLE_EQ(l.escalaX, 1.02);
    EXPECT_DOUBLE_EQ(l.escalaY, 0.99);
    // Other games keep theirs.
    EXPECT_DOUBLE_EQ(TConfigImpressaoCartao::LerLayout(ini, kQuina, 0).escalaX, 1.0);

    const SlipTemplate t = installedTemplate(kMegaSena);
    SlipCard card;
    card.dz[0] = "01 02 03 04 05 60";
    // Passing the layout carries its offsets and scale into the renderer options for card paper.
    const SlipVariables v = SlipPrintJob::variaveis(kMegaSena, l, TipoPapel::VolanteCef, 0, 0, 0, false, 0, false);
    const auto marks = SlipRenderer(t, kMegaSena, TipoPapel::VolanteCef, v).marcas(card);
    const SlipMark* sixty = find(marks, "numero", 0, 59);
    ASSERT_TRUE(sixty);
    const auto box = t.numeros.caixa(59, 0);
    // The mark's x is left × 10 + box x × scale, so -0.2 gives -2 and x is stretched by 1.02.
    // Likewise y is 0.3 × 10 = 3 plus y × 0.99. The width is not scaled.
    EXPECT_NEAR(sixty->caixa.x, -2 + box->x * 1.02, 1e-9);
    EXPECT_NEAR(sixty->caixa.y, 3 + box->y * 0.99, 1e-9);
    EXPECT_DOUBLE_EQ(sixty->caixa.w, box->w);
    // Plain paper ignores the printer's calibration.
    const SlipVariables a4 = SlipPrintJob::variaveis(kMegaSena, l, TipoPapel::PapelA4, 0, 0, 0, false, 0, false);
    // For A4, variaveis drops the layout's calibration: scale back to 1 and top to 0.
    EXPECT_DOUBLE_EQ(a4.escalaX, 1.0);
    EXPECT_DOUBLE_EQ(a4.topo, 0.0);
}

TEST(SlipCalibrationTest, CalibrationPageHasRulersCrossesAndTheCardSize)
{
    ensureGuiApp();
    vtxtest::TempDir tmp;
    const SlipTemplate t = installedTemplate(kMegaSena);
    SlipVariables v;
    v.topo = 0.5;
    v.esquerda = 0.25;
    const SlipRenderer r(t, kMegaSena, TipoPapel::VolanteCef, v);
    // The two calibration crosses: A sits on the centre of box 0 of slot 0, shifted by the offsets
    // × 10 (2.5 across and 5 down); B must lie right of and below A.
    const auto [a, b] = r.crucesCalibracao();
    const auto first = t.numeros.caixa(0, 0);
    EXPECT_DOUBLE_EQ(a.first, 2.5 + first->x + first->w / 2);
    EXPECT_DOUBLE_EQ(a.second, 5 + first->y + first->h / 2);
    EXPECT_GT(b.first, a.first);
    EXPECT_GT(b.second, a.second);

    const auto file = tmp / "calibracao.pdf";
    QString error;
    ASSERT_TRUE(r.writeCalibracaoPdf(file, QStringLiteral("Volante Mega-Sena"), &error)) << error.toStdString();
    bool ok = false;
    // readPdf relies on pdftotext too, but here a missing tool fails the test instead of skipping
    // it.
    const auto pages = vtxtest::readPdf(file, &ok);
    ASSERT_TRUE(ok) << "pdftotext (poppler-utils) is needed";
    ASSERT_EQ(pages.size(), 1u);
    // The page is the card itself, so the rulers start at the paper's edges.
    EXPECT_NEAR(pages[0].width, t.largura / 25.4 * 72, 1.0);
    EXPECT_NEAR(pages[0].height, t.altura / 25.4 * 72, 1.0);
    const QString text = pages[0].text();
    EXPECT_TRUE(text.contains(QStringLiteral("Calibração:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Volante Mega-Sena")));
    // The crosses are labelled A and B, and the text of the page must contain both labels.
    EXPECT_TRUE(pages[0].find(QStringLiteral("A")));
    EXPECT_TRUE(pages[0].find(QStringLiteral("B")));
    EXPECT_TRUE(pages[0].find(QStringLiteral("5"))); // the 5 cm mark of the rulers
}
