#pragma once
// Case mapping for Portuguese text held as UTF-8: ASCII letters and the Latin-1 letters
// (À..Þ <-> à..þ, Ç <-> ç). Other characters are left untouched.

#include <string>
#include <string_view>

namespace vtx
{

std::string toLowerPt(std::string_view utf8);
std::string toUpperPt(std::string_view utf8);
bool equalsIgnoreCase(std::string_view a, std::string_view b);

} // namespace vtx
