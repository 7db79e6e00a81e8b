#include "core/text/TextCase.h"

#include <gtest/gtest.h>

using namespace vtx;

TEST(TextCase, MapsAsciiAndLatin1Letters)
{
    EXPECT_EQ(toUpperPt("lotofácil ação são joão ü ñ"), "LOTOFÁCIL AÇÃO SÃO JOÃO Ü Ñ");
    EXPECT_EQ(toLowerPt("MILIONÁRIA ÀÉÎÕÇ Þ"), "milionária àéîõç þ");
    // Signs and characters outside Latin-1 keep their form.
    EXPECT_EQ(toUpperPt("× ÷ ß € 12"), "× ÷ ß € 12");
    EXPECT_EQ(toLowerPt("× ÷ ß € 12"), "× ÷ ß € 12");
}

TEST(TextCase, EqualsIgnoreCase)
{
    EXPECT_TRUE(equalsIgnoreCase("Lotofácil", "LOTOFÁCIL"));
    EXPECT_TRUE(equalsIgnoreCase("TimeMania", "Timemania"));
    EXPECT_FALSE(equalsIgnoreCase("Lotofácil", "Lotofacil"));
    EXPECT_FALSE(equalsIgnoreCase("Quina", "Quina "));
    EXPECT_TRUE(equalsIgnoreCase("SÃO JOÃO", "são joão"));
    EXPECT_FALSE(equalsIgnoreCase("×", "÷")); // signs, not a letter pair
    EXPECT_FALSE(equalsIgnoreCase("\x83", "\xA3")); // lone continuation bytes are not letters
}
