#include "engine/wheels/MatrixGuarantee.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST(MatrixGuarantee, FindsWhatTheLinesReallyGuarantee)
{
    using vtx::MatrixCheck;
    using vtx::MatrixGuarantee;
    // Five cards of 10 numbers cannot keep "10-06-05-05" (that needs 50): the walk finds 3.
    const std::vector<std::string> five { "01 02 03 04 05 06", "01 02 03 07 08 09", "04 05 06 07 08 10",
        "01 04 07 09 10 02", "03 05 06 08 09 10" };
    MatrixCheck c = MatrixGuarantee::check(five, 10, 6, 5);
    ASSERT_EQ(c.outcome, MatrixCheck::Outcome::Checked);
    EXPECT_EQ(c.guaranteed, 3);

    // Three cards over 9 numbers: every 4 drawn meet some card in 3.
    c = MatrixGuarantee::check({ "01 02 03 04 05 06", "01 02 03 07 08 09", "04 05 06 07 08 09" }, 9, 6, 4);
    EXPECT_EQ(c.guaranteed, 3);

    // Every 6-card of 8 numbers: 6 points whenever 6 are drawn.
    std::vector<std::string> all;
    for (int a = 1; a <= 8; ++a)
        for (int b = a + 1; b <= 8; ++b) {
            std::string line;
            for (int n = 1; n <= 8; ++n)
                if (n != a && n != b)
                    line += (line.empty() ? "" : " ") + std::string(n < 10 ? "0" : "") + std::to_string(n);
            all.push_back(line);
        }
    EXPECT_EQ(MatrixGuarantee::check(all, 8, 6, 6).guaranteed, 6);
    all.pop_back();
    EXPECT_EQ(MatrixGuarantee::check(all, 8, 6, 6).guaranteed, 5);

    // Lines that are no cards of the matrix are named.
    for (const auto& bad : { std::vector<std::string> { "01 02 03 04 05 06", "01 02 03 04 05" },
             std::vector<std::string> { "01 02 03 04 05 11" }, std::vector<std::string> { "01 02 03 04 05 05" } }) {
        c = MatrixGuarantee::check(bad, 10, 6, 5);
        EXPECT_EQ(c.outcome, MatrixCheck::Outcome::Invalid);
        EXPECT_EQ(c.fault.rfind("Linha ", 0), 0u) << c.fault;
    }
}
