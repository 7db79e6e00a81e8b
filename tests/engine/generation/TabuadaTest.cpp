/*
 * Checks the combinations table: one(n) writes a line "n x k = C(n,k)" for k from 1 to n-1, and
 * range(x, y) writes the tables of x to y, each followed by a blank line. Counts stay exact beyond
 * 64 bits, with dots as thousands separators. A start of zero or an end not above the start is
 * refused. A stop keeps the lines already made. Lines can go to a sink instead of the result, with
 * their size estimated beforehand.
 */
#include "engine/generation/Tabuada.h"

#include "GenTestSupport.h"
#include "core/progress/Progress.h"

#include <gtest/gtest.h>

using namespace vtx;

TEST(Tabuada, OneValue)
{
    NullProgress progress;
    // 6 x 2 = 15 is C(6,2); the table stops at k = n - 1, so one(1) has no lines.
    EXPECT_EQ(Tabuada::one(6, progress).lines,
        (std::vector<std::string> { "6 x 1 = 6", "6 x 2 = 15", "6 x 3 = 20", "6 x 4 = 15", "6 x 5 = 6" }));
    EXPECT_TRUE(Tabuada::one(1, progress).lines.empty());
    EXPECT_EQ(Tabuada::one(60, progress).lines.at(5), "60 x 6 = 50.063.860");
    // Zero is refused with a kind-1 message rather than returning an empty table.
    const GenResult r = Tabuada::one(0, progress);
    EXPECT_EQ(r.status, GenStatus::Refused);
    EXPECT_EQ(r.messages.at(0),
        (GenMessage { "Valor Não Definido", "Defina um valor inicial para a Tabuada de Combinações", 1 }));
}

TEST(Tabuada, Range)
{
    NullProgress progress;
    EXPECT_EQ(Tabuada::range(3, 4, progress).lines,
        (std::vector<std::string> {
            "3 x 1 = 3", "3 x 2 = 3", "", "4 x 1 = 4", "4 x 2 = 6", "4 x 3 = 4", "" }));
    EXPECT_EQ(Tabuada::range(5, 4, progress).messages.at(0).texto, "O valor final é menor que o inicial");
    // Equal ends get the start-value message, not the order message.
    EXPECT_EQ(Tabuada::range(4, 4, progress).messages.at(0).texto,
        "Defina um valor inicial para a Tabuada de Combinações");
}

TEST(Tabuada, CountsStayExactPast64Bits)
{
    EXPECT_EQ(Tabuada::binomialText(100, 50), "100.891.344.545.564.193.334.812.497.256");
    EXPECT_EQ(Tabuada::binomialText(1000, 1), "1.000");
    EXPECT_EQ(Tabuada::binomialText(5, 0), "1");
    NullProgress progress;
    EXPECT_EQ(Tabuada::one(100, progress).lines.at(49), "100 x 50 = 100.891.344.545.564.193.334.812.497.256");
}

TEST(Tabuada, StopKeepsTheLinesMade)
{
    // StopAt(3) stops after the third line, and those three lines are kept.
    gentest::StopAt progress(3);
    const GenResult r = Tabuada::one(10, progress);
    EXPECT_EQ(r.status, GenStatus::Cancelled);
    EXPECT_EQ(r.lines.size(), 3u);
}

TEST(Tabuada, SinkGetsTheSameLinesAndTheSizeIsKnownBeforehand)
{
    NullProgress progress;
    std::vector<std::string> sunk;
    const Tabuada::LineSink sink = [&sunk](std::string_view line) { sunk.emplace_back(line); };
    const GenResult r = Tabuada::range(2, 40, progress, sink);
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(sunk, Tabuada::range(2, 40, progress).lines);
    EXPECT_EQ(r.made, static_cast<std::int64_t>(sunk.size()));

    // The estimate a page decides by (editor or file) stays within a few percent of the text made.
    for (const auto& [x, y] : { std::pair<std::int64_t, std::int64_t> { 1, 300 }, { 700, 700 }, { 950, 1000 } }) {
        long double bytes = 0;
        // Each line counts two more bytes for its line end; range needs y above x, so the 700..700
        // case is measured again with one().
        Tabuada::range(x, std::max(y, x + 1), progress, [&bytes](std::string_view line) { bytes += line.size() + 2; });
        if (x == y) {
            bytes = 0;
            Tabuada::one(x, progress, [&bytes](std::string_view line) { bytes += line.size() + 2; });
        }
        const long double estimate = Tabuada::textBytes(x, y);
        // textBytes must land within 5 percent of the bytes actually sent to the sink.
        EXPECT_NEAR(static_cast<double>(estimate / bytes), 1.0, 0.05) << x << ".." << y;
    }
}

TEST(Tabuada, StopIsSeenInsideALargeTable)
{
    // One table of a range can take seconds: the stop must not wait for its end.
    NullProgress progress;
    std::int64_t lines = 0;
    const GenResult r = Tabuada::range(3000, 3001, progress, [&](std::string_view) {
        if (++lines == 10)
            progress.cancel();
    });
    EXPECT_EQ(r.status, GenStatus::Cancelled);
    EXPECT_EQ(lines, 10);
}
