#pragma once
// The colour text of filter lists: a platform colour name where the 32-bit value has one
// ("clWhite"), otherwise "$" and eight upper-case hexadecimal digits ("$00A8FFD3"). Values are in the
// platform's blue-green-red order and are never swapped.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vtx {

class FilterColor {
public:
    FilterColor() = delete;

    static std::string toText(std::uint32_t cor);
    // Reads the colour names (ignoring case), "$" with 1 to 8 hexadecimal digits, "0x" with
    // hexadecimal digits, and decimal integers; nullopt for anything else.
    static std::optional<std::uint32_t> fromText(std::string_view text);
};

} // namespace vtx
