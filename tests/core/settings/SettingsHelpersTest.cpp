/*
 * Pins three text helpers: turning a display name into an identifier, padding by character count
 * rather than byte count, and reading six-digit red-first hex colours.
 */
#include "core/settings/SettingsHelpers.h"

#include <gtest/gtest.h>

using namespace vtx;

TEST(SettingsHelpers, IdentifierFromText)
{
    EXPECT_EQ(identifierFromText("Mega Sena"), "mega_sena");
    EXPECT_EQ(identifierFromText("Dia de Sorte 2"), "dia_de_sorte_2");
    // Only A..Z are lowered; accented letters and signs stay.
    EXPECT_EQ(identifierFromText("Lotofácil Ç+X"), "lotofácil_Ç+x");
}

TEST(SettingsHelpers, PadRightCountsCharacters)
{
    EXPECT_EQ(padRight("ab", 5), "ab   ");
    // ção is five bytes but three characters, so two spaces bring it to a width of 5.
    EXPECT_EQ(padRight("ção", 5), "ção  ");
    EXPECT_EQ(padRight("longer", 3), "longer");
    EXPECT_EQ(padRight("", 2), "  ");
}

TEST(SettingsHelpers, ColorFromTextIsRedFirst)
{
    EXPECT_EQ(colorFromText("FF8000"), 0xFF8000u);
    EXPECT_EQ(colorFromText("00ff00"), 0x00FF00u);
    EXPECT_EQ(colorFromText(" 0000FF "), 0x0000FFu);
    // A wrong length, a non-hex digit or a leading $ returns the fallback given as the second
    // argument.
    EXPECT_EQ(colorFromText("FF80", 7), 7u);
    EXPECT_EQ(colorFromText("GG0000", 7), 7u);
    EXPECT_EQ(colorFromText("$FF0000", 7), 7u);
}
