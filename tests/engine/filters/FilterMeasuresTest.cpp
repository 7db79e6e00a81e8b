// The measures and comparisons of the seventeen filters. Every case runs through the text rules
// (TFiltrosView::Eliminar) and through the compiled evaluator, which must agree.

#include "core/catalog/Games.h"
#include "core/settings/TVTXINI.h"
#include "engine/filters/FilterEvaluator.h"
#include "engine/filters/TFiltroUtils.h"
#include "engine/filters/TFiltrosView.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <random>

using namespace vtx;

namespace {

TFiltroInfo filtro(int kind, int op, std::string valor, int item = 0)
{
    TFiltroInfo f;
    f.Filtro = static_cast<std::uint8_t>(kind);
    f.Operador = static_cast<std::uint8_t>(op);
    f.Valor = std::move(valor);
    f.Item = item;
    return f;
}

TFiltroCasasHV megaHouses()
{
    return TFiltroUtils::CarregarCasas(kMegaSena, TVTXINI(vtxtest::stagedData() / "config" / "config.ini"));
}

// Asserts that both evaluations agree and answers theirs.
bool eliminates(const TFiltroInfo& f, const std::string& line, int jogo = kMegaSena,
    const TFiltroCasasHV& casas = {}, const TFiltroCJResultados& draws = {})
{
    const bool reference = TFiltrosView::Eliminar(line, { f }, casas, jogo, draws);
    FilterEvaluator ev({ f }, casas, jogo, draws);
    EXPECT_EQ(reference, ev.eliminates(line)) << "kind " << int(f.Filtro) << " line \"" << line << "\"";
    return reference;
}

// The measure of a compared kind is m when "Igual (=)" m eliminates and m - 1, m + 1 do not.
void expectMeasure(int kind, const std::string& line, int m, int jogo = kMegaSena, int item = 0,
    const TFiltroCasasHV& casas = {}, const TFiltroCJResultados& draws = {})
{
    EXPECT_TRUE(eliminates(filtro(kind, 1, std::to_string(m), item), line, jogo, casas, draws))
        << "kind " << kind << " \"" << line << "\" should measure " << m;
    EXPECT_FALSE(eliminates(filtro(kind, 1, std::to_string(m + 1), item), line, jogo, casas, draws));
    EXPECT_FALSE(eliminates(filtro(kind, 1, std::to_string(m - 1), item), line, jogo, casas, draws));
}

} // namespace

TEST(FilterMeasures, ComparedMeasures)
{
    struct Case {
        int kind;
        int jogo;
        const char* line;
        int measure;
        int item;
    };
    const Case cases[] = {
        { 1, kMegaSena, "04 07 15 23 33 45 60", 187, 0 },
        { 1, kLotomania, "00 01 02", 3, 0 }, // 00 adds nothing
        { 2, kMegaSena, "06 07 08 12 18 30", 3, 0 },
        { 2, kMegaSena, "05 06", 0, 0 },
        { 2, kMegaSena, "01 03 05 07 09", 0, 0 },
        { 2, kLotomania, "97 98 99 00", 4, 0 },
        { 2, kLotomania, "00 99 98 97", 4, 0 }, // order of the tokens does not matter
        { 3, kMegaSena, "08 15 30 36 38", 4, 0 },
        { 3, kLotomania, "00 01", 1, 0 }, // 100 is even
        { 4, kMegaSena, "15 18 20 21 27 29", 4, 0 },
        { 8, kMegaSena, "01 06 11 23 33 37", 3, 0 },
        { 9, kMegaSena, "01 02 04 08 13 60", 4, 0 },
        { 10, kMegaSena, "01 20 31 32 33 60", 1, 0 },
        { 10, kMegaSena, "01 10", 2, 0 },
        { 10, kMegaSena, "12 21 33", 3, 0 },
        { 10, kLotomania, "00 01", 2, 0 }, // the inverse of 100 is "001", holding "00" and "01"
        { 10, kMegaSena, "05 50 02 20", 4, 0 },
        { 11, kMegaSena, "01 03 08 12 16 18", 3, 3 },
        { 11, kLotomania, "00 10 15", 2, 10 },
        { 11, kMegaSena, "01 02 03", 0, 0 }, // no divisor: nothing counts
        { 14, kMilionaria, "01 02 03 04 05 06", 0, 0 },
        { 14, kLotomania, "61 62 00", 2, 0 },
        { 14, kMegaSena, "01 12 13 60", 2, 0 },
    };
    for (const Case& c : cases)
        expectMeasure(c.kind, c.line, c.measure, c.jogo, c.item);
}

TEST(FilterMeasures, ComparisonCodes)
{
    // Sum 6 against the value 6 under each code, then against 7.
    const bool at6[] = { true, false, true, false, true };
    const bool at7[] = { false, true, true, false, false };
    for (int op = 1; op <= 5; ++op) {
        EXPECT_EQ(at6[op - 1], eliminates(filtro(1, op, "6"), "01 02 03")) << op;
        EXPECT_EQ(at7[op - 1], eliminates(filtro(1, op, "7"), "01 02 03")) << op;
    }
    EXPECT_FALSE(eliminates(filtro(1, 0, "6"), "01 02 03"));
}

TEST(FilterMeasures, NumberSetKind)
{
    EXPECT_TRUE(eliminates(filtro(0, 0, ""), "01 02 03"));
    EXPECT_TRUE(eliminates(filtro(0, 0, "01 06 12"), "01 02 06 12 30 45"));
    EXPECT_FALSE(eliminates(filtro(0, 0, "01 06 12"), "01 02 06 13 30 45"));
}

TEST(FilterMeasures, HousesAndPatterns)
{
    const TFiltroCasasHV casas = megaHouses();
    ASSERT_EQ(casas.CasasH.size(), 6u);
    ASSERT_EQ(casas.CasasV.size(), 10u);
    expectMeasure(5, "01 02 03 11 21 60", 3, kMegaSena, 0, casas);
    expectMeasure(6, "01 02 03 11 21 60", 3, kMegaSena, 0, casas);
    EXPECT_TRUE(eliminates(filtro(12, 0, "3-2-1-0-0-1"), "01 02 03 11 12 21 60", kMegaSena, casas));
    EXPECT_FALSE(eliminates(filtro(15, 0, "3-2-1-0-0-1"), "01 02 03 11 12 21 60", kMegaSena, casas));
    // A value with another number of parts never equals.
    EXPECT_FALSE(eliminates(filtro(12, 0, "3-2-1"), "01 02 03 11 12 21 60", kMegaSena, casas));
    EXPECT_TRUE(eliminates(filtro(15, 0, "3-2-1"), "01 02 03 11 12 21 60", kMegaSena, casas));
    EXPECT_FALSE(eliminates(filtro(13, 0, "03-0-0-0-0-0-0-0-0-0"), "01 11 21", kMegaSena, casas));
    EXPECT_TRUE(eliminates(filtro(13, 0, "3-0-0-0-0-0-0-0-0-0"), "01 11 21", kMegaSena, casas));
    // The custom game has one empty house of each kind.
    const TFiltroCasasHV custom = TFiltroUtils::CarregarCasas(kPersonalizado, TVTXINI("/nonexistent.ini"));
    ASSERT_EQ(custom.CasasH.size(), 1u);
    EXPECT_TRUE(eliminates(filtro(12, 0, "0"), "01 02", kPersonalizado, custom));
    expectMeasure(5, "01 02", 0, kPersonalizado, 0, custom);
}

TEST(FilterMeasures, ResultsBase)
{
    TFiltroCJResultados draws;
    draws.Sorteio1 = { "01 02 03 04 05 06", "10 20 30 40 50 60" };
    EXPECT_TRUE(eliminates(filtro(7, 5, "5"), "01 02 03 04 05 33", kMegaSena, {}, draws));
    EXPECT_FALSE(eliminates(filtro(7, 5, "5"), "01 02 03 04 33 34", kMegaSena, {}, draws));
    // Dupla Sena: the second draws count as well.
    draws.Sorteio2 = { "31 32 33 34 35 36" };
    EXPECT_TRUE(eliminates(filtro(7, 5, "5"), "31 32 33 34 35 50", kDuplaSena, {}, draws));
    EXPECT_TRUE(eliminates(filtro(7, 1, "0"), "07 08 09", kDuplaSena, {}, draws));
    EXPECT_TRUE(eliminates(filtro(7, 2, "1"), "01 08 09", kDuplaSena, {}, draws));
    EXPECT_FALSE(eliminates(filtro(7, 4, "6"), "01 02 03 04 05 06 07", kDuplaSena, {}, draws));
    // No stored draw (the custom game): nothing is eliminated.
    EXPECT_FALSE(eliminates(filtro(7, 5, "0"), "01 02", kPersonalizado, {}, {}));
}

TEST(FilterMeasures, ListOrderAndInactiveFilters)
{
    std::vector<TFiltroInfo> list { filtro(3, 5, "0"), filtro(1, 5, "0"), filtro(4, 5, "0") };
    list[0].Ativo = 0;
    FilterEvaluator ev(list, {}, kMegaSena, {});
    EXPECT_EQ(ev.firstEliminating("01 02"), 1);
    EXPECT_EQ(ev.activeCount(), 2);
    EXPECT_FALSE(TFiltrosView::Eliminar("01 02", {}, {}, kMegaSena, {}));
    EXPECT_THROW(TFiltrosView::Eliminar("01 xx", list, {}, kMegaSena, {}), std::invalid_argument);
    EXPECT_THROW(ev.eliminates("01 xx"), std::invalid_argument);
}

// Random lines, including forms outside the two-digit distinct one ("5", "100", repeats), against
// random filters of every kind: the compiled evaluator gives the answers of the text rules.
TEST(FilterMeasures, EvaluatorAgreesWithTextRules)
{
    std::mt19937 rng(12345);
    const TFiltroCasasHV casas = megaHouses();
    TFiltroCJResultados draws;
    auto token = [&](bool odd) {
        const int n = static_cast<int>(rng() % 100);
        if (odd && rng() % 6 == 0)
            return std::to_string(n); // "5", "100" style tokens
        char b[3] = { static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10), 0 };
        return std::string(b);
    };
    auto randomLine = [&](int maxLen, bool odd) {
        std::string s;
        const int k = static_cast<int>(rng() % static_cast<unsigned>(maxLen + 1));
        for (int i = 0; i < k; ++i)
            s += (i ? " " : "") + token(odd);
        return s;
    };
    for (int i = 0; i < 400; ++i)
        draws.Sorteio1.push_back(randomLine(6, false));
    draws.Sorteio2 = { "01 02 03 04 05 06" };
    const char* patterns[] = { "1-1-1-1-1-1", "0-0-0-0-0-0", "1-0-1-0-1-0-0-0-0-0", "", "2-1" };
    for (int round = 0; round < 300; ++round) {
        std::vector<TFiltroInfo> list;
        const int nf = 1 + static_cast<int>(rng() % 3);
        for (int j = 0; j < nf; ++j) {
            const int kind = static_cast<int>(rng() % 17);
            const int op = 1 + static_cast<int>(rng() % 5);
            std::string valor;
            if (kind == 0)
                valor = randomLine(3, true);
            else if (kind == 12 || kind == 13 || kind == 15 || kind == 16)
                valor = patterns[rng() % 5];
            else
                valor = std::to_string(kind == 1 ? rng() % 400 : rng() % 8);
            list.push_back(filtro(kind, (kind == 0 || (kind >= 12 && kind != 14)) ? 0 : op, valor,
                kind == 11 ? 2 + static_cast<int>(rng() % 10) : 0));
        }
        const int jogo = static_cast<int>(rng() % 10);
        FilterEvaluator ev(list, casas, jogo, draws);
        for (int l = 0; l < 40; ++l) {
            const std::string line = randomLine(12, l % 4 == 0);
            ASSERT_EQ(TFiltrosView::Eliminar(line, list, casas, jogo, draws), ev.eliminates(line))
                << TFiltrosView::FiltrosParaTexto(list) << " / \"" << line << "\" game " << jogo;
        }
    }
}

// "At least t hits" through the subset table and through the walk over the draws.
TEST(FilterMeasures, ResultsBaseSubsetTableAgrees)
{
    std::mt19937 rng(7);
    TFiltroCJResultados draws;
    for (int d = 0; d < 3000; ++d) {
        std::vector<int> pool(60);
        for (int i = 0; i < 60; ++i)
            pool[i] = i + 1;
        std::shuffle(pool.begin(), pool.end(), rng);
        std::sort(pool.begin(), pool.begin() + 6);
        std::string s;
        for (int i = 0; i < 6; ++i) {
            char b[4];
            std::snprintf(b, sizeof b, "%s%02d", i ? " " : "", pool[i]);
            s += b;
        }
        draws.Sorteio1.push_back(s);
    }
    for (int op : { 4, 5 })
        for (int v : { 2, 3, 4, 5 }) {
            const TFiltroInfo f = filtro(7, op, std::to_string(v));
            FilterEvaluator ev({ f }, {}, kMegaSena, draws);
            for (int l = 0; l < 150; ++l) {
                std::vector<int> pool(60);
                for (int i = 0; i < 60; ++i)
                    pool[i] = i + 1;
                std::shuffle(pool.begin(), pool.end(), rng);
                const int k = 6 + l % 4;
                std::sort(pool.begin(), pool.begin() + k);
                std::string s;
                for (int i = 0; i < k; ++i) {
                    char b[4];
                    std::snprintf(b, sizeof b, "%s%02d", i ? " " : "", pool[i]);
                    s += b;
                }
                ASSERT_EQ(TFiltrosView::Eliminar(s, { f }, {}, kMegaSena, draws), ev.eliminates(s))
                    << op << " " << v << " " << s;
            }
        }
}

// "Diferente (<>)" and "Entre" (value to item) through the text rules and the evaluator alike.
TEST(FilterMeasures, DifferentAndBetween)
{
    const std::string line = "01 02 03 04 05 06"; // sum 21
    EXPECT_TRUE(eliminates(filtro(1, 6, "20"), line));
    EXPECT_FALSE(eliminates(filtro(1, 6, "21"), line));
    EXPECT_TRUE(eliminates(filtro(1, 7, "20", 22), line));
    EXPECT_TRUE(eliminates(filtro(1, 7, "21", 21), line));
    EXPECT_FALSE(eliminates(filtro(1, 7, "22", 30), line));
    // A stored draw with 2 hits: "Entre 2 e 3" eliminates, "Entre 3 e 4" does not.
    TFiltroCJResultados draws;
    draws.Sorteio1 = { "01 02 40 41 42 43" };
    EXPECT_TRUE(eliminates(filtro(7, 7, "2", 3), line, kMegaSena, {}, draws));
    EXPECT_FALSE(eliminates(filtro(7, 7, "3", 4), line, kMegaSena, {}, draws));
    EXPECT_TRUE(eliminates(filtro(7, 6, "3"), line, kMegaSena, {}, draws));
    EXPECT_FALSE(eliminates(filtro(7, 6, "2"), line, kMegaSena, {}, draws));
}

// One parser and one set of bounds for the page and the command line: what a panel cannot show
// is brought within its bounds when the list is read.
TEST(FilterMeasures, ListsAreReadWithinThePanelsBounds)
{
    const FilterListParse p = TFiltrosView::TextoParaFiltros(
        "1;1;7;30;$00A8FFD3;10|11;1;7;2;$00A8FFD3;0|1;1;0;5|2;1;1;0|0;1;3;1 6 12");
    ASSERT_TRUE(p.ok) << p.erro.texto;
    ASSERT_EQ(p.filtros.size(), 5u);
    EXPECT_EQ(p.filtros[0].Operador, 7); // "Entre", its ends put in order
    EXPECT_EQ(p.filtros[0].Valor, "10");
    EXPECT_EQ(p.filtros[0].Item, 30);
    EXPECT_EQ(p.filtros[1].Operador, 6); // "Múltiplos X" has no "Entre"; its divisor is at least 2
    EXPECT_EQ(p.filtros[1].Item, 2);
    EXPECT_EQ(p.filtros[2].Operador, 1); // operator 0 reads as "Igual (=)"
    EXPECT_EQ(p.filtros[3].Valor, "2"); // fewer than two numbers make no sequence
    EXPECT_EQ(p.filtros[4].Operador, 0); // a numbers set has no operator
    EXPECT_EQ(p.filtros[4].Valor, "1 6 12");
}
