#include "core/settings/SettingsHelpers.h"

#include "core/settings/IniValues.h"

#include <charconv>

namespace vtx
{

std::string identifierFromText(std::string_view text)
{
    std::string out(text);
    for (char& c : out) {
        if (c == ' ')
            c = '_';
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

std::string padRight(std::string_view text, std::size_t width)
{
    std::size_t chars = 0;
    for (char c : text) {
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++chars;
    }
    std::string out(text);
    if (chars < width)
        out.append(width - chars, ' ');
    return out;
}

std::uint32_t colorFromText(std::string_view text, std::uint32_t def)
{
    text = trimIni(text);
    if (text.size() != 6)
        return def;
    std::uint32_t v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
    if (ec != std::errc() || ptr != text.data() + text.size())
        return def;
    return v;
}

} // namespace vtx
