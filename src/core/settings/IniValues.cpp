#include "core/settings/IniValues.h"

#include "core/text/TextCase.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vtx
{

namespace
{

    struct NamedColor {
        std::string_view name;
        std::uint32_t rgb;
    };

    constexpr std::array<NamedColor, 22> kNamedColors = { {
        { "clblack", 0x000000 },
        { "clmaroon", 0x800000 },
        { "clgreen", 0x008000 },
        { "clolive", 0x808000 },
        { "clnavy", 0x000080 },
        { "clpurple", 0x800080 },
        { "clteal", 0x008080 },
        { "clgray", 0x808080 },
        { "clsilver", 0xC0C0C0 },
        { "clred", 0xFF0000 },
        { "cllime", 0x00FF00 },
        { "clyellow", 0xFFFF00 },
        { "clblue", 0x0000FF },
        { "clfuchsia", 0xFF00FF },
        { "claqua", 0x00FFFF },
        { "clwhite", 0xFFFFFF },
        { "clmoneygreen", 0xC0DCC0 },
        { "clskyblue", 0xA6CAF0 },
        { "clcream", 0xFFFBF0 },
        { "clmedgray", 0xA0A0A4 },
        { "clltgray", 0xC0C0C0 },
        { "cldkgray", 0x808080 },
    } };

    std::optional<std::int64_t> parseWide(std::string_view t)
    {
        t = trimIni(t);
        bool negative = false;
        if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
            negative = t.front() == '-';
            t.remove_prefix(1);
        }
        int base = 10;
        if (!t.empty() && t.front() == '$') {
            base = 16;
            t.remove_prefix(1);
        } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
            base = 16;
            t.remove_prefix(2);
        }
        if (t.empty() || t.front() == '+' || t.front() == '-')
            return std::nullopt;
        std::int64_t v = 0;
        const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v, base);
        if (ec != std::errc() || ptr != t.data() + t.size())
            return std::nullopt;
        return negative ? -v : v;
    }

    std::uint32_t swapRedBlue(std::uint32_t c)
    {
        return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    }

} // namespace

std::string_view trimIni(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

std::optional<int> parseIniInteger(std::string_view text)
{
    const auto v = parseWide(text);
    if (!v || *v < std::numeric_limits<int>::min() || *v > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*v);
}

std::optional<bool> parseIniBool(std::string_view text)
{
    const auto v = parseIniInteger(text);
    if (!v)
        return std::nullopt;
    return *v != 0;
}

std::optional<double> parseIniFloat(std::string_view text)
{
    text = trimIni(text);
    if (text.empty())
        return std::nullopt;
    std::string buf(text);
    if (buf.front() == '+')
        buf.erase(0, 1);
    if (buf.empty() || buf.front() == '+')
        return std::nullopt;
    int separators = 0;
    for (char& c : buf) {
        if (c == ',' || c == '.') {
            c = '.';
            ++separators;
        }
    }
    if (separators > 1)
        return std::nullopt;
    double v = 0;
    const auto [ptr, ec] = std::from_chars(buf.data(), buf.data() + buf.size(), v);
    if (ec != std::errc() || ptr != buf.data() + buf.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string formatIniFloat(double value)
{
    std::array<char, 64> buf {};
    const auto [ptr, ec]
        = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general, 15);
    std::string out(buf.data(), ec == std::errc() ? ptr : buf.data());
    for (char& c : out) {
        if (c == '.')
            c = ',';
    }
    return out;
}

std::optional<std::uint32_t> parseIniColor(std::string_view text)
{
    text = trimIni(text);
    if (text.size() > 2 && (text[0] == 'c' || text[0] == 'C') && (text[1] == 'l' || text[1] == 'L')) {
        const std::string lower = toLowerPt(text);
        for (const auto& named : kNamedColors) {
            if (named.name == lower)
                return named.rgb;
        }
        return std::nullopt;
    }
    const auto v = parseWide(text);
    // The high byte marks system colours (button face, window text, ...), which depend on the
    // desktop theme and have no fixed value here.
    if (!v || *v < 0 || *v > 0xFFFFFF)
        return std::nullopt;
    return swapRedBlue(static_cast<std::uint32_t>(*v));
}

std::string formatIniColor(std::uint32_t rgb)
{
    std::array<char, 16> buf {};
    std::snprintf(buf.data(), buf.size(), "$%06X", swapRedBlue(rgb & 0xFFFFFF));
    return buf.data();
}

} // namespace vtx
