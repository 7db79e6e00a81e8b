#pragma once
// Text forms of the values kept in the program's INI files: booleans "1"/"0", decimal integers,
// reals with a decimal comma and colours. Parsers answer std::nullopt for text they cannot read,
// so callers fall back to their own default.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vtx
{

// Decimal, with an optional sign; "$1F" and "0x1F" are read as hexadecimal, as the settings files
// of earlier releases may hold them. Values outside the int range are unreadable.
std::optional<int> parseIniInteger(std::string_view text);

// Any non-zero integer is true.
std::optional<bool> parseIniBool(std::string_view text);

// The decimal comma is the file's separator; a point is accepted as well. No thousands separators.
std::optional<double> parseIniFloat(std::string_view text);

// Shortest text with at most 15 significant digits and a decimal comma: 2.5 -> "2,5", 3 -> "3".
std::string formatIniFloat(double value);

// Colours are stored the way the original settings files hold them: a colour name ("clRed",
// "clWhite", ... compared without regard to case) or "$" and hexadecimal digits giving the
// value as blue, green, red from the left ("$0000FF" is red; "$00BBGGRR" with eight digits is
// read too). Plain decimal numbers use the same byte order. The answer is 0xRRGGBB.
std::optional<std::uint32_t> parseIniColor(std::string_view text);

// "$BBGGRR" for a 0xRRGGBB colour, the form parseIniColor reads back.
std::string formatIniColor(std::uint32_t rgb);

// Leading and trailing blanks and tabs removed.
std::string_view trimIni(std::string_view text);

} // namespace vtx
