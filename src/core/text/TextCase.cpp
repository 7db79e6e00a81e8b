#include "core/text/TextCase.h"

namespace vtx
{

namespace
{

    // The Latin-1 letters U+00C0..U+00FE are encoded as 0xC3 followed by 0x80..0xBE; upper and
    // lower case differ by 0x20 in the second byte. U+00D7 (×) and U+00F7 (÷) are not letters.
    template <bool Lower> std::string mapCase(std::string_view in)
    {
        std::string out(in);
        for (std::size_t i = 0; i < out.size(); ++i) {
            auto b = static_cast<unsigned char>(out[i]);
            if (b < 0x80) {
                if (Lower && b >= 'A' && b <= 'Z')
                    out[i] = static_cast<char>(b + 32);
                else if (!Lower && b >= 'a' && b <= 'z')
                    out[i] = static_cast<char>(b - 32);
                continue;
            }
            if (b != 0xC3 || i + 1 >= out.size())
                continue;
            const auto c = static_cast<unsigned char>(out[i + 1]);
            if (Lower && c >= 0x80 && c <= 0x9E && c != 0x97)
                out[i + 1] = static_cast<char>(c + 0x20);
            else if (!Lower && c >= 0xA0 && c <= 0xBE && c != 0xB7)
                out[i + 1] = static_cast<char>(c - 0x20);
            ++i;
        }
        return out;
    }

} // namespace

std::string toLowerPt(std::string_view utf8)
{
    return mapCase<true>(utf8);
}

std::string toUpperPt(std::string_view utf8)
{
    return mapCase<false>(utf8);
}

bool equalsIgnoreCase(std::string_view a, std::string_view b)
{
    // Same result as comparing toLowerPt of both, without building the two strings: case mapping
    // keeps every byte in place, and 0xC3 is never a continuation byte, so the byte before
    // tells whether a byte is the second half of a Latin-1 letter.
    if (a.size() != b.size())
        return false;
    const auto lowerAt = [](std::string_view s, std::size_t i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 'A' && c <= 'Z')
            return static_cast<unsigned char>(c + 32);
        if (i > 0 && static_cast<unsigned char>(s[i - 1]) == 0xC3 && c >= 0x80 && c <= 0x9E && c != 0x97)
            return static_cast<unsigned char>(c + 0x20);
        return c;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && lowerAt(a, i) != lowerAt(b, i))
            return false;
    }
    return true;
}

} // namespace vtx
