#pragma once
// Small text helpers of the settings unit.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vtx
{

// Blanks become "_" and the letters A..Z become lower case; every other character is kept.
std::string identifierFromText(std::string_view text);

// Appends blanks until the text is width characters long (UTF-8 characters, not bytes); a longer
// text is returned unchanged.
std::string padRight(std::string_view text, std::size_t width);

// Six hexadecimal digits, red first ("FF8000" is orange), as 0xRRGGBB. Surrounding blanks are
// ignored; any other text gives def.
std::uint32_t colorFromText(std::string_view text, std::uint32_t def = 0);

} // namespace vtx
