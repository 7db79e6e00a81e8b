#include "engine/wheels/MatrixApply.h"

#include "core/progress/Progress.h"

#include <gtest/gtest.h>

using namespace vtx;

namespace {

class StopAfter final : public Progress {
public:
    explicit StopAfter(std::int64_t at)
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

MatrixApplyParams megaParams()
{
    MatrixApplyParams p;
    p.game = 0;
    p.matrixName = "10-06-04-05";
    p.matrixLines = { "01 02 03 04 05 06", "10 09 08 07 06 05", "01 03 05 07 09 10" };
    p.chosen = { 60, 3, 7, 12, 19, 25, 31, 40, 44, 52 }; // any order: board order is used
    return p;
}

} // namespace

TEST(MatrixApply, PositionsBecomeChosenNumbersInBoardOrder)
{
    NullProgress progress;
    const GenResult r = MatrixApply::run(megaParams(), progress);
    ASSERT_EQ(r.status, GenStatus::Done);
    EXPECT_EQ(r.lines,
        (std::vector<std::string> { "03 07 12 19 25 31", "60 52 44 40 31 25", "03 12 25 40 52 60" }));
    EXPECT_EQ(r.made, 3);

    // Lotomania: "00" is the board's first cell; 100 is the same number.
    MatrixApplyParams lm;
    lm.game = 3;
    lm.matrixName = "03-02-02-02.mvt";
    lm.matrixLines = { "01 02", "03 01" };
    lm.chosen = { 99, 100, 1 };
    EXPECT_EQ(MatrixApply::run(lm, progress).lines, (std::vector<std::string> { "00 01", "99 00" }));
}

TEST(MatrixApply, RefusesWrongCountAndFailsOnBadLines)
{
    NullProgress progress;
    MatrixApplyParams p = megaParams();
    p.chosen.pop_back();
    const GenResult refusedRun = MatrixApply::run(p, progress);
    EXPECT_EQ(refusedRun.status, GenStatus::Refused);
    EXPECT_EQ(refusedRun.messages.at(0).titulo, "Quantidade de dezenas erradas");
    EXPECT_EQ(refusedRun.messages.at(0).texto,
        "A quantidade de dezenas escolhidas não confere com a matriz selecionada");
    EXPECT_TRUE(refusedRun.lines.empty());

    // A position past NN, or a line shorter than KK, stops with the matrix error; cards before it stay.
    for (const std::string bad : { "01 02 03 04 05 11", "01 02 03 04 05", "01 02 03 04 05 xx" }) {
        p = megaParams();
        p.matrixLines.insert(p.matrixLines.begin() + 1, bad);
        const GenResult r = MatrixApply::run(p, progress);
        EXPECT_EQ(r.status, GenStatus::Failed) << bad;
        EXPECT_EQ(r.lines, std::vector<std::string> { "03 07 12 19 25 31" }) << bad;
    }
}

TEST(MatrixApply, CancelKeepsCardsAndMonthIsAppended)
{
    StopAfter progress(2);
    MatrixApplyParams p = megaParams();
    p.game = 6;
    p.matrixName = "10-06-04-05";
    p.teamMonth = { { "Aleatório", "MARÇO" }, 1 };
    const GenResult r = MatrixApply::run(p, progress);
    EXPECT_EQ(r.status, GenStatus::Cancelled);
    EXPECT_EQ(r.messages.at(0), cancelledMessage());
    EXPECT_EQ(
        r.lines, (std::vector<std::string> { "03 07 12 19 25 31 | MARÇO", "60 52 44 40 31 25 | MARÇO" }));
}
