// The filters added to the first seventeen: the modes of "Conjunto de Dezenas", "Base de
// Resultados" over a contest range, repeated numbers of the previous contest, final digits, empty
// lines and columns of the card; how each list entry carries them compatibly; and how many bets
// each filter removed in a run. Every verdict runs through the text rules and the compiled
// evaluator, which must agree.

#include "core/catalog/Games.h"
#include "core/settings/TVTXINI.h"
#include "engine/filters/FilterEvaluator.h"
#include "engine/filters/FilterRun.h"
#include "engine/filters/TFiltroUtils.h"
#include "engine/filters/TFiltrosView.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace vtx;

namespace {

TFiltroInfo filtro(int kind, int op, std::string valor, int item = 0, int de = 0, int ate = 0)
{
    TFiltroInfo f;
    f.Filtro = static_cast<std::uint8_t>(kind);
    f.Operador = static_cast<std::uint8_t>(op);
    f.Valor = std::move(valor);
    f.Item = item;
    f.ConcursoDe = de;
    f.ConcursoAte = ate;
    return f;
}

TFiltroCasasHV houses(int game)
{
    return TFiltroUtils::CarregarCasas(game, TVTXINI(vtxtest::stagedData() / "config" / "config.ini"));
}

bool eliminates(const TFiltroInfo& f, const std::string& line, int jogo, const TFiltroCasasHV& casas = {},
    const TFiltroCJResultados& draws = {})
{
    const bool reference = TFiltrosView::Eliminar(line, { f }, casas, jogo, draws);
    FilterEvaluator ev({ f }, casas, jogo, draws);
    EXPECT_EQ(reference, ev.eliminates(line)) << TFiltrosView::FiltrosParaTexto({ f }) << " \"" << line << "\"";
    return reference;
}

// Draws stored out of contest order, with a hole (contest 3 is missing).
TFiltroCJResultados megaDraws()
{
    TFiltroCJResultados d;
    d.Sorteio1 = { "01 02 03 04 05 06", "10 20 30 40 50 60", "01 02 03 40 50 60", "11 12 13 14 15 16" };
    d.Concursos1 = { 1, 4, 2, 5 };
    return d;
}

} // namespace

TEST(FilterNewKinds, NumberSetModes)
{
    struct Case {
        int op;
        int item;
        const char* valor;
        const char* line;
        bool eliminated;
    };
    const Case cases[] = {
        { kConjuntoTodas, 0, "01 06 12", "01 02 06 12 30 45", true },
        { kConjuntoTodas, 0, "01 06 12", "01 02 06 13 30 45", false },
        { kConjuntoAoMenos, 2, "01 06 12", "01 02 06 13 30 45", true }, // 01 and 06
        { kConjuntoAoMenos, 3, "01 06 12", "01 02 06 13 30 45", false },
        { kConjuntoAoMenos, 1, "1 6 12", "12 20 30 40 50 60", true }, // typed without zeros
        { kConjuntoAoMenos, 1, "", "01 02 03", false }, // at least one of no number: never
        { kConjuntoNenhuma, 0, "01 06 12", "02 03 04 05 07 08", true },
        { kConjuntoNenhuma, 0, "01 06 12", "02 03 04 05 07 12", false },
        { kConjuntoNenhuma, 0, "10 20", "01 02 03", true },
        { kConjuntoNenhuma, 0, "", "01 02 03", true }, // none of no number, as "all of" it
    };
    for (const Case& c : cases)
        EXPECT_EQ(eliminates(filtro(0, c.op, c.valor, c.item), c.line, kMegaSena), c.eliminated)
            << c.op << " " << c.item << " [" << c.valor << "] " << c.line;
}

TEST(FilterNewKinds, ResultsBaseOverAContestRange)
{
    const TFiltroCJResultados d = megaDraws();
    const std::string bet = "01 02 03 04 05 33"; // 5 hits in contest 1, 3 in contest 2, 0 elsewhere
    struct Case {
        int op;
        int valor;
        int de;
        int ate;
        bool eliminated;
    };
    const Case cases[] = {
        { 5, 5, 0, 0, true }, // every contest
        { 5, 5, 2, 0, false }, // from contest 2 on: contest 1 left out
        { 5, 3, 2, 0, true },
        { 5, 3, 0, 1, true }, // up to contest 1
        { 5, 3, 4, 5, false },
        { 1, 0, 4, 5, true }, // 0 hits in 4 and 5
        { 1, 0, 1, 2, false },
        { 5, 1, 3, 3, false }, // contest 3 is not stored: nothing to compare
    };
    for (const Case& c : cases)
        EXPECT_EQ(eliminates(filtro(7, c.op, std::to_string(c.valor), 0, c.de, c.ate), bet, kMegaSena, {}, d),
            c.eliminated)
            << c.op << " " << c.valor << " " << c.de << ".." << c.ate;
    // Dupla Sena: the second draws of the range count too, the others do not.
    TFiltroCJResultados dupla;
    dupla.Sorteio1 = { "40 41 42 43 44 45", "40 41 42 43 44 45" };
    dupla.Concursos1 = { 1, 2 };
    dupla.Sorteio2 = { "01 02 03 04 05 06", "46 47 48 49 50 30" };
    dupla.Concursos2 = { 1, 2 };
    EXPECT_TRUE(eliminates(filtro(7, 5, "5", 0, 1, 1), bet, kDuplaSena, {}, dupla));
    EXPECT_FALSE(eliminates(filtro(7, 5, "5", 0, 2, 0), bet, kDuplaSena, {}, dupla));
    // Without contest numbers (a script's list) the draws are contests 1, 2, ... in order.
    TFiltroCJResultados plain;
    plain.Sorteio1 = { "01 02 03 04 05 06", "10 20 30 40 50 60" };
    EXPECT_TRUE(eliminates(filtro(7, 5, "5", 0, 1, 1), bet, kMegaSena, {}, plain));
    EXPECT_FALSE(eliminates(filtro(7, 5, "5", 0, 2, 2), bet, kMegaSena, {}, plain));
}

TEST(FilterNewKinds, RepeatedFromThePreviousContest)
{
    // The newest contest (5: 11 12 13 14 15 16) is the last by number, not by position.
    const TFiltroCJResultados d = megaDraws();
    struct Case {
        const char* line;
        int measure;
    };
    const Case cases[] = {
        { "11 12 13 20 21 22", 3 },
        { "01 02 03 04 05 06", 0 },
        { "11 12 13 14 15 16", 6 },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(eliminates(filtro(17, 1, std::to_string(c.measure)), c.line, kMegaSena, {}, d)) << c.line;
        EXPECT_FALSE(eliminates(filtro(17, 1, std::to_string(c.measure + 1)), c.line, kMegaSena, {}, d));
    }
    // Lotofácil: 9 of the 15 numbers of the last draw repeat.
    TFiltroCJResultados loto;
    loto.Sorteio1 = { "02 03 05 06 09 10 11 13 14 15 18 20 23 24 25" };
    loto.Concursos1 = { 3000 };
    const std::string bet = "01 02 03 04 05 06 07 08 09 10 11 12 13 15 17";
    EXPECT_TRUE(eliminates(filtro(17, 7, "8", 10), bet, kLotofacil, {}, loto)); // "Entre 8 e 10"
    EXPECT_FALSE(eliminates(filtro(17, 4, "9"), bet, kLotofacil, {}, loto));
    EXPECT_TRUE(eliminates(filtro(17, 1, "9"), bet, kLotofacil, {}, loto));
    // No stored draw: no number repeats.
    EXPECT_TRUE(eliminates(filtro(17, 1, "0"), bet, kLotofacil, {}, {}));
}

TEST(FilterNewKinds, FinalDigits)
{
    struct Case {
        int jogo;
        const char* line;
        int digit;
        int measure;
    };
    const Case cases[] = {
        { kMegaSena, "01 05 11 15 21 23", 1, 3 },
        { kMegaSena, "01 05 11 15 21 23", 5, 2 },
        { kMegaSena, "01 05 11 15 21 23", 9, 0 },
        { kLotomania, "00 10 20 55", 0, 3 }, // "00", the hundredth number, ends in 0
        { kSuperSete, "13 23 33 40 51 63 79", 3, 4 }, // Super Sete cells: the digit of each column
        { kPersonalizado, "1 11 21", 1, 3 }, // unpadded numbers are read as bets
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(eliminates(filtro(18, 1, std::to_string(c.measure), c.digit), c.line, c.jogo)) << c.line;
        EXPECT_FALSE(eliminates(filtro(18, 1, std::to_string(c.measure + 1), c.digit), c.line, c.jogo));
        EXPECT_TRUE(eliminates(filtro(18, 6, std::to_string(c.measure + 1), c.digit), c.line, c.jogo));
    }
    EXPECT_FALSE(TFiltroUtils::FiltroDependenteCartao(18));
}

TEST(FilterNewKinds, EmptyLinesAndColumns)
{
    const TFiltroCasasHV loto = houses(kLotofacil);
    ASSERT_EQ(loto.CasasH.size(), 5u);
    ASSERT_EQ(loto.CasasV.size(), 5u);
    const TFiltroCasasHV mega = houses(kMegaSena);
    struct Case {
        int jogo;
        const TFiltroCasasHV* casas;
        const char* line;
        int lines;
        int columns;
    };
    const Case cases[] = {
        { kLotofacil, &loto, "01 02 03 04 05 06 07 08 09 10 11 12 13 14 15", 2, 0 },
        { kLotofacil, &loto, "01 02 03 04 06 07 08 09 11 12 13 14 16 17 18", 1, 1 },
        { kLotofacil, &loto, "01 07 13 19 25 02 08 14 20 21 03 09 15 16 22", 0, 0 },
        { kMegaSena, &mega, "01 02 03 04 05 06", 5, 4 },
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(eliminates(filtro(19, 1, std::to_string(c.lines)), c.line, c.jogo, *c.casas)) << c.line;
        EXPECT_FALSE(eliminates(filtro(19, 1, std::to_string(c.lines + 1)), c.line, c.jogo, *c.casas));
        EXPECT_TRUE(eliminates(filtro(20, 1, std::to_string(c.columns)), c.line, c.jogo, *c.casas)) << c.line;
        EXPECT_FALSE(eliminates(filtro(20, 5, std::to_string(c.columns + 1)), c.line, c.jogo, *c.casas));
    }
    // With the custom game these kinds are locked, as the other card kinds are.
    std::vector<TFiltroInfo> list { filtro(19, 1, "0"), filtro(20, 1, "0"), filtro(17, 1, "0"), filtro(18, 1, "0") };
    EXPECT_EQ(TFiltrosView::AplicarTravas(list, kPersonalizado), (std::vector<bool> { true, true, true, false }));
}

// Random lines (unpadded and repeated tokens too) against random filters of the new kinds.
TEST(FilterNewKinds, EvaluatorAgreesWithTextRules)
{
    std::mt19937 rng(2026);
    const TFiltroCasasHV casas = houses(kLotofacil);
    TFiltroCJResultados draws;
    auto line = [&](int maxLen) {
        std::string s;
        const int k = static_cast<int>(rng() % static_cast<unsigned>(maxLen + 1));
        for (int i = 0; i < k; ++i) {
            const int n = static_cast<int>(rng() % 100);
            s += (i ? " " : "") + (rng() % 7 == 0 ? std::to_string(n) : (n < 10 ? "0" : "") + std::to_string(n));
        }
        return s;
    };
    auto padded = [&](int k) {
        std::string s;
        for (int i = 0; i < k; ++i) {
            const int n = 1 + static_cast<int>(rng() % 25);
            s += (i ? " " : "") + std::string(n < 10 ? "0" : "") + std::to_string(n);
        }
        return s;
    };
    for (int i = 0; i < 50; ++i) {
        draws.Sorteio1.push_back(padded(15));
        draws.Concursos1.push_back(static_cast<int>(rng() % 60) + 1);
    }
    for (int round = 0; round < 300; ++round) {
        const int kind = 17 + static_cast<int>(rng() % 4);
        int op = 1 + static_cast<int>(rng() % 7);
        TFiltroInfo f = filtro(kind, op, std::to_string(rng() % 8), kind == 18 ? static_cast<int>(rng() % 10)
                                                                               : static_cast<int>(rng() % 9));
        if (round % 3 == 0) { // the modes of "Conjunto de Dezenas" and ranges of "Base de Resultados"
            f = rng() % 2 ? filtro(0, rng() % 2 ? kConjuntoAoMenos : kConjuntoNenhuma, line(4), 1 + static_cast<int>(rng() % 3))
                          : filtro(7, op, std::to_string(rng() % 4), 6, static_cast<int>(rng() % 30), static_cast<int>(rng() % 60));
        }
        TFiltrosView::Limitar(f, TFiltrosView::Catalogo());
        FilterEvaluator ev({ f }, casas, kLotofacil, draws);
        for (int l = 0; l < 40; ++l) {
            const std::string s = line(16);
            ASSERT_EQ(TFiltrosView::Eliminar(s, { f }, casas, kLotofacil, draws), ev.eliminates(s))
                << TFiltrosView::FiltrosParaTexto({ f }) << " / \"" << s << "\"";
        }
    }
}

// Older lists load unchanged; the new fields are written only when they hold something, so a list
// without them keeps the six-field form older versions read.
TEST(FilterNewKinds, ListTextStaysCompatible)
{
    const char* old = "0;1;0;01 06 12;$00A8FFD3;0|7;1;5;4;clWhite;0|1;1;2;150";
    const FilterListParse p = TFiltrosView::TextoParaFiltros(old);
    ASSERT_TRUE(p.ok) << p.erro.texto;
    ASSERT_EQ(p.filtros.size(), 3u);
    EXPECT_EQ(p.filtros[0].Operador, kConjuntoTodas);
    EXPECT_EQ(p.filtros[1].ConcursoDe, 0);
    EXPECT_EQ(p.filtros[1].ConcursoAte, 0);
    EXPECT_EQ(TFiltrosView::FiltrosParaTexto(p.filtros),
        "0;1;0;01 06 12;$00A8FFD3;0|7;1;5;4;clWhite;0|1;1;2;150;$00A8FFD3;0");
    // The older settings converter writes "Conjunto de Dezenas" with code 1: still "every number".
    EXPECT_EQ(TFiltrosView::TextoParaFiltros("0;1;1;01 02").filtros.at(0).Operador, kConjuntoTodas);

    const std::vector<TFiltroInfo> novos { filtro(7, 5, "4", 0, 100, 2500), filtro(7, 5, "4", 0, 0, 2500),
        filtro(0, kConjuntoAoMenos, "01 02 03", 2), filtro(0, kConjuntoNenhuma, "04 05"), filtro(18, 4, "2", 7),
        filtro(17, 7, "8", 10), filtro(19, 1, "1"), filtro(20, 2, "3") };
    const std::string text = TFiltrosView::FiltrosParaTexto(novos);
    EXPECT_NE(text.find("7;1;5;4;$00A8FFD3;0;100;2500|7;1;5;4;$00A8FFD3;0;0;2500|0;1;8;01 02 03;$00A8FFD3;2|"),
        std::string::npos)
        << text;
    const FilterListParse back = TFiltrosView::TextoParaFiltros(text);
    ASSERT_TRUE(back.ok) << back.erro.texto;
    EXPECT_EQ(back.filtros, novos);
}

// One set of bounds: what a panel cannot hold is brought within its bounds when read.
TEST(FilterNewKinds, NewFieldsAreReadWithinBounds)
{
    struct Case {
        const char* text;
        int op;
        int item;
        int de;
        int ate;
    };
    const Case cases[] = {
        { "7;1;5;4;clWhite;0;2500;100", 5, 0, 100, 2500 }, // the range put in order
        { "7;1;5;4;clWhite;0;-3;", 5, 0, 0, 0 },
        { "1;1;5;4;clWhite;0;10;20", 5, 0, 0, 0 }, // only "Base de Resultados" has a range
        { "0;1;8;01 02;clWhite;0", kConjuntoAoMenos, 1, 0, 0 }, // "at least 0" would eliminate everything
        { "0;1;8;01 02;clWhite;500", kConjuntoAoMenos, 99, 0, 0 },
        { "0;1;9;01 02;clWhite;3", kConjuntoNenhuma, 0, 0, 0 },
        { "0;1;5;01 02;clWhite;3", kConjuntoTodas, 0, 0, 0 }, // a comparison code is no mode
        { "18;1;7;2;clWhite;12", 6, 9, 0, 0 }, // the item is the final digit: no "Entre", 0 to 9
        { "12;1;7;2-1;clWhite;0", 0, 0, 0, 0 },
    };
    for (const Case& c : cases) {
        const FilterListParse p = TFiltrosView::TextoParaFiltros(c.text);
        ASSERT_TRUE(p.ok) << c.text << ": " << p.erro.texto;
        const TFiltroInfo& f = p.filtros.at(0);
        EXPECT_EQ(f.Operador, c.op) << c.text;
        EXPECT_EQ(f.Item, c.item) << c.text;
        EXPECT_EQ(f.ConcursoDe, c.de) << c.text;
        EXPECT_EQ(f.ConcursoAte, c.ate) << c.text;
    }
    for (const char* bad : { "1;1;8;4", "7;1;5;4;clWhite;0;x;2", "7;1;5;4;clWhite;0;1;2;3" }) {
        const FilterListParse p = TFiltrosView::TextoParaFiltros(bad);
        EXPECT_FALSE(p.ok) << bad;
        EXPECT_NE(p.erro.texto.find(bad), std::string::npos) << p.erro.texto;
    }
}

// Each bet counts for the first active filter that eliminates it, in the editor, batch and stream
// runs alike, and the counts add up to the eliminated total.
TEST(FilterNewKinds, BetsRemovedPerFilter)
{
    std::vector<TFiltroInfo> list { filtro(3, 5, "3"), filtro(1, 4, "9999"), filtro(4, 5, "3"), filtro(0, 0, "01") };
    list[1].Ativo = 1;
    list[3].Ativo = 0; // inactive: never counted
    std::vector<std::string> lines;
    for (int i = 0; i < 5000; ++i) {
        lines.push_back("02 04 06 07 09 11"); // 3 even: the first filter
        lines.push_back("01 03 05 07 09 12"); // 1 even, 5 odd: the third
        lines.push_back("01 02 03 04 20 30"); // 4 even and 2 odd: the first, not the third
        lines.push_back("01 02 03 04"); // 2 even and 2 odd: kept
    }
    FilterEvaluator ev(list, {}, kMegaSena, {});
    NullProgress progress;
    FilterRunOptions small;
    small.editorChunk = 777;
    small.blockBytes = 1 << 12;
    const EditorRun editor = FilterRun::editor(lines, ev, false, progress, small);
    const std::vector<std::int64_t> expected { 10000, 0, 5000, 0 };
    EXPECT_EQ(editor.contadores.porFiltro, expected);
    EXPECT_EQ(editor.contadores.eliminados, 15000);

    std::string text;
    for (const std::string& l : lines)
        text += l + "\r\n";
    std::istringstream in(text);
    std::ostringstream out;
    const StreamRun stream = FilterRun::fluxo(in, out, nullptr, ev, progress, small);
    EXPECT_EQ(stream.contadores.porFiltro, expected);

    vtxtest::TempDir dir;
    vtxtest::writeFile(dir / "a.txt", text);
    vtxtest::writeFile(dir / "b.txt", text);
    BatchRequest pedido;
    pedido.arquivos = { { "a.txt", (dir / "a.txt").string(), 0 }, { "b.txt", (dir / "b.txt").string(), 0 } };
    pedido.saida = (dir / "saida.txt").string();
    const BatchRun batch = FilterRun::lotes(pedido, ev, progress, small);
    ASSERT_TRUE(batch.ok) << batch.erro.texto;
    EXPECT_EQ(batch.contadores.porFiltro, (std::vector<std::int64_t> { 20000, 0, 10000, 0 }));

    EXPECT_EQ(TFiltrosView::TextoEliminadosPorFiltro(list, expected),
        (std::vector<std::string> { "Filtro 1 (Dezenas Pares): 10000", "Filtro 2 (Soma das Dezenas): 0",
            "Filtro 3 (Dezenas Ímpares): 5000" }));
}
