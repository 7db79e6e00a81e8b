/*
 * Checks the text listings built from card lines: "CartNNNN - " numbering joined by CRLF, bold
 * tags when the last flag is true, two and three column layouts padded to a width, and early stop
 * through a Progress that cancels.
 */
#include "core/betline/Listings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kLines { "01 02 03", " 04 05 06 ", "07 08 09" };

TEST(Listings, Numbered)
{
    // The numbered listing keeps each line as given, surrounding blanks included.
    EXPECT_EQ(vtx::numberedListing(kLines, false),
        "Cart0001 - 01 02 03\r\nCart0002 -  04 05 06 \r\nCart0003 - 07 08 09");
    EXPECT_EQ(vtx::numberedListing({ "01" }, true), "<b>Cart0001</b> - 01");
    EXPECT_EQ(vtx::numberedListing({}, true), "");
}

TEST(Listings, TwoColumnsPadEachLineAndBlankTheMissingEntry)
{
    // In two columns the line " 04 05 06 " is trimmed before padding to width 10, and a missing
    // partner entry in the last row is left blank.
    EXPECT_EQ(vtx::twoColumnListing(kLines, "|", 10, false),
        "Cart0001 - 01 02 03    |  Cart0002 - 04 05 06  \r\n"
        "Cart0003 - 07 08 09     ");
    EXPECT_EQ(vtx::twoColumnListing({ "01", "02" }, " ", 3, true),
        "<b>Cart0001 -</b> 01      <b>Cart0002 -</b> 02 ");
    // With markup on, the missing second entry still gets an empty bold pair and its padding.
    EXPECT_EQ(vtx::twoColumnListing({ "01" }, "|", 3, true), "<b>Cart0001 -</b> 01   <b></b> ");
}

TEST(Listings, ThreeColumnsUseWidth17)
{
    const std::string pad9(9, ' '); // 17 - 8 characters
    EXPECT_EQ(vtx::threeColumnListing(kLines, "|", false),
        "Cart0001 - 01 02 03" + pad9 + "  |  Cart0002 - 04 05 06" + pad9 + "  |  Cart0003 - 07 08 09" + pad9);
    EXPECT_EQ(vtx::threeColumnListing({ "01 02 03", "04" }, "|", false),
        "Cart0001 - 01 02 03" + pad9 + "  |  Cart0002 - 04" + std::string(15, ' ') + "   ");
}

TEST(Listings, StopsWhenCancelledKeepingWhatWasListed)
{
    struct StopAfterTwo : vtx::Progress {
        // Cancelling at the second step keeps the two entries already listed, with no CRLF after
        // the last.
        void step(std::int64_t done) override
        {
            if (done == 2)
                cancel();
        }
    } progress;
    EXPECT_EQ(vtx::numberedListing(kLines, false, &progress), "Cart0001 - 01 02 03\r\nCart0002 -  04 05 06 ");
}

} // namespace
