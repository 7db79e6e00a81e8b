// The one rules check of a contest: every recorded answer of the operator passes, and each kind of
// broken draw is refused with a sentence naming game, contest and field.

#include "StoreTestSupport.h"
#include "core/catalog/Games.h"
#include "store/results/ContestValidator.h"
#include "store/results/MissingContests.h"

#include <gtest/gtest.h>

using namespace vtx;

namespace {

// The date is fixed and valid, so a case is refused only through the field it sets.
ContestRow row(const char* table, int contest, const char* dezenas, const char* extra = "")
{
    ContestRow r;
    r.table = table;
    r.concurso = contest;
    r.data = "19/08/2026";
    r.dezenas = dezenas;
    r.extra = extra;
    return r;
}

} // namespace

// Every game with a recording file is walked, and games without one are skipped. Dupla Sena rows
// come in pairs, so the step is 2 and each check gets both draws of one contest. The condition i +
// step <= size drops a trailing incomplete group.
TEST(ContestValidator, EveryRecordedAnswerOfTheOperatorPasses)
{
    VTX_REQUIRE_CAIXA();
    for (int game = 0; game < kGameCount; ++game) {
        if (CaixaResults::fileNameOfGame(game).empty())
            continue;
        const std::vector<ContestRow>& rows = vtxtest::caixaRows(game);
        const std::size_t step = game == kDuplaSena ? 2 : 1;
        ASSERT_FALSE(rows.empty());
        for (std::size_t i = 0; i + step <= rows.size(); i += step) {
            const std::vector<ContestRow> one(rows.begin() + static_cast<std::ptrdiff_t>(i),
                rows.begin() + static_cast<std::ptrdiff_t>(i + step));
            const auto problems = ContestValidator::problems(game, one);
            EXPECT_TRUE(problems.empty()) << ContestValidator::describe(game, one.front().concurso, problems);
        }
    }
}

// Each case gives the field name and a fragment of the detail the message must contain, besides
// the fixed "game, concurso 10, " opening.
TEST(ContestValidator, BrokenDrawsAreRefusedNamingTheField)
{
    struct Case {
        int game;
        std::vector<ContestRow> rows;
        const char* field;
        const char* what;
    };
    // dated and money copy a valid row and break exactly one field: the date, or the six-hit
    // winner count set to -1.
    auto dated = [](ContestRow r, const char* date) {
        r.data = date;
        return r;
    };
    auto money = [](ContestRow r) {
        r.qtde[6] = -1;
        return r;
    };
    // Formatting is checked apart from values: "01 02 03 04 05  06" (double space) is a format
    // error, while "1 2 3 4 5 6" (one-digit numbers) is unreadable.
    const std::vector<Case> cases = {
        { kMegaSena, { row("mega_sena", 10, "") }, "dezenas", "nenhuma dezena" },
        { kMegaSena, { row("mega_sena", 10, "01 02 03 04 05") }, "dezenas", "5 dezenas em vez de 6" },
        { kMegaSena, { row("mega_sena", 10, "01 02 03 04 05 61") }, "dezenas", "61 fora do volante" },
        { kMegaSena, { row("mega_sena", 10, "00 02 03 04 05 06") }, "dezenas", "00 fora do volante" },
        { kMegaSena, { row("mega_sena", 10, "01 02 03 04 05 05") }, "dezenas", "05 repetida" },
        { kMegaSena, { row("mega_sena", 10, "01 02 03 04 05  06") }, "dezenas", "formato" },
        { kMegaSena, { row("mega_sena", 10, "1 2 3 4 5 6") }, "dezenas", "ilegível" },
        { kMegaSena, { dated(row("mega_sena", 10, "01 02 03 04 05 06"), "32/13/2026") }, "data", "inválida" },
        { kMegaSena, { dated(row("mega_sena", 10, "01 02 03 04 05 06"), "30/02/2024") }, "data", "inválida" },
        { kMegaSena, { dated(row("mega_sena", 10, "01 02 03 04 05 06"), "2024-01-01") }, "data", "inválida" },
        { kMegaSena, { money(row("mega_sena", 10, "01 02 03 04 05 06")) }, "ganhadores (6 acertos)", "negativo" },
        { kDuplaSena, { row("dupla_sena_01", 10, "01 02 03 04 05 06") }, "sorteios", "dois sorteios" },
        { kDuplaSena, { row("dupla_sena_01", 10, "01 02 03 04 05 06"), row("dupla_sena_02", 10, "01 02 03") },
            "dezenas do 2º sorteio", "3 dezenas" },
        { kLotomania, { row("lotomania", 10, "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 18") },
            "dezenas", "18 repetida" },
        { kTimemania, { row("timemania", 10, "01 02 03 04 05 06 07", "") }, "time do coração", "inválido" },
        { kTimemania, { row("timemania", 10, "01 02 03 04 05 06 07 08", "BARRA FC/SC") }, "dezenas",
            "8 dezenas em vez de 7" },
        { kDiaDeSorte, { row("dia_sorte", 10, "01 02 03 04 05 06 31", "Marco") }, "mês", "inválido" },
        { kDiaDeSorte, { row("dia_sorte", 10, "01 02 03 04 05 06 32", "Março") }, "dezenas", "32 fora" },
        { kSuperSete, { row("super_sete", 10, "11 21 31 41 51 61 81") }, "dezenas", "coluna 7" },
        { kMilionaria, { row("milionaria", 10, "01 02 03 04 05 06", "03 07") }, "trevos", "1 a 6" },
        { kMilionaria, { row("milionaria", 10, "01 02 03 04 05 06", "03 03") }, "trevos", "diferentes" },
        { kMilionaria, { row("milionaria", 10, "01 02 03 04 05 06", "03") }, "trevos", "dois trevos" },
    };
    for (const Case& k : cases) {
        const auto problems = ContestValidator::problems(k.game, k.rows);
        ASSERT_FALSE(problems.empty()) << gameName(k.game) << " " << k.rows.front().dezenas;
        // The contest number is passed to describe explicitly; it matches the 10 used in every
        // case.
        const std::string text = ContestValidator::describe(k.game, 10, problems);
        // rfind with start 0 can only match at position 0, so this checks the opening of the text.
        EXPECT_EQ(text.rfind(std::string(gameName(k.game)) + ", concurso 10, ", 0), 0u) << text;
        EXPECT_NE(text.find(std::string(k.field) + ": "), std::string::npos) << text;
        EXPECT_NE(text.find(k.what), std::string::npos) << text;
    }

    // The valid forms of the same games pass.
    EXPECT_TRUE(ContestValidator::problems(kTimemania, { row("timemania", 1307, "11 17 26 29 32 40 54 70", "BARRA FC/SC") }).empty())
        << "contest 1307 was drawn with eight numbers";
    // In Lotomania 00 and 99 are both in range; only the repeated 18 above fails.
    EXPECT_TRUE(ContestValidator::problems(kLotomania,
        { row("lotomania", 10, "00 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 99") })
                    .empty());
    // The same layout with 81 in the seventh position is refused above, naming column 7.
    EXPECT_TRUE(ContestValidator::problems(kSuperSete, { row("super_sete", 10, "10 29 30 40 59 60 70") }).empty());
    // 50 is a valid number here, and clovers "01 06" are distinct and within 1 to 6.
    EXPECT_TRUE(ContestValidator::problems(kMilionaria, { row("milionaria", 10, "01 02 03 04 05 50", "01 06") }).empty());
}

// text writes a run of three or more consecutive contests as "x a y" and keeps a pair apart ("4,
// 5"). With a limit it lists that many items, then "e mais N concursos". ranges puts 4 and 7 into
// one request and 300 into its own. With a last argument of 2, five consecutive contests split
// into two-contest requests.
TEST(MissingContests, RunsAndRequestRanges)
{
    EXPECT_EQ(MissingContests::text({ 4 }), "4");
    EXPECT_EQ(MissingContests::text({ 4, 5 }), "4, 5");
    EXPECT_EQ(MissingContests::text({ 2702, 2705, 2706, 2707, 2710 }), "2702, 2705 a 2707, 2710");
    EXPECT_EQ(MissingContests::text({ 1, 3, 5, 7 }, 2), "1, 3 e mais 2 concursos");
    EXPECT_EQ(MissingContests::ranges({ 4, 7, 300 }, 50, 1000),
        (std::vector<std::pair<int, int>> { { 4, 7 }, { 300, 300 } }));
    EXPECT_EQ(MissingContests::ranges({ 1, 2, 3, 4, 5 }, 50, 2),
        (std::vector<std::pair<int, int>> { { 1, 2 }, { 3, 4 }, { 5, 5 } }));
}
