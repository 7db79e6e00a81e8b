#include "engine/filters/FilterColor.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <utility>

namespace vtx {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t value;
};

// The named colours of the platform's colour list that filter files may hold; the palette
// colours of the list dialog have no name.
constexpr std::array<NamedColor, 22> kNames { {
    { "clBlack", 0x000000 },
    { "clMaroon", 0x000080 },
    { "clGreen", 0x008000 },
    { "clOlive", 0x008080 },
    { "clNavy", 0x800000 },
    { "clPurple", 0x800080 },
    { "clTeal", 0x808000 },
    { "clGray", 0x808080 },
    { "clSilver", 0xC0C0C0 },
    { "clRed", 0x0000FF },
    { "clLime", 0x00FF00 },
    { "clYellow", 0x00FFFF },
    { "clBlue", 0xFF0000 },
    { "clFuchsia", 0xFF00FF },
    { "clAqua", 0xFFFF00 },
    { "clWhite", 0xFFFFFF },
    { "clMoneyGreen", 0xC0DCC0 },
    { "clSkyBlue", 0xF0CAA6 },
    { "clCream", 0xF0FBFF },
    { "clMedGray", 0xA4A0A0 },
    { "clNone", 0x1FFFFFFF },
    { "clDefault", 0x20000000 },
} };

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<std::uint32_t> parseNumber(std::string_view digits, int base)
{
    if (digits.empty() || (base == 16 && digits.size() > 8))
        return std::nullopt;
    std::uint64_t v = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
    if (ec != std::errc() || ptr != digits.data() + digits.size() || v > 0xFFFFFFFFull)
        return std::nullopt;
    return static_cast<std::uint32_t>(v);
}

} // namespace

std::string FilterColor::toText(std::uint32_t cor)
{
    for (const NamedColor& n : kNames)
        if (n.value == cor)
            return std::string(n.name);
    char buf[16];
    std::snprintf(buf, sizeof buf, "$%08X", static_cast<unsigned>(cor));
    return buf;
}

std::optional<std::uint32_t> FilterColor::fromText(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    for (const NamedColor& n : kNames)
        if (equalsIgnoringCase(n.name, text))
            return n.value;
    if (text.front() == '$')
        return parseNumber(text.substr(1), 16);
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return parseNumber(text.substr(2), 16);
    if (text.front() == '-') {
        // Negative values are the platform's system colours written as signed integers.
        std::int64_t v = 0;
        const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || ptr != text.data() + text.size() || v < INT32_MIN)
            return std::nullopt;
        return static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
    }
    return parseNumber(text, 10);
}

} // namespace vtx
