/*
 * Converts text between UTF-8 and Windows-1252 bytes. Decoding maps each byte to one code point,
 * through kHigh for 0x80..0x9F and by value otherwise, and appendUtf8 encodes it. Encoding walks
 * the UTF-8 with decodeOne and looks each code point up with toCp1252. isValidUtf8 uses the same
 * strict decoder, so decodeTextFile takes a text as UTF-8 only when every sequence passes, and
 * reads anything else as Windows-1252.
 */
#include "core/text/TextCodec.h"

#include <array>
#include <cstdint>

namespace vtx
{

namespace
{

    // Code points of the bytes 0x80..0x9F; the rest of the code page equals Latin-1.
    constexpr std::array<char32_t, 32> kHigh = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
    };

    // Encodes one code point in one to four bytes, the length chosen by its size; U+00E9 gives
    // 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) = 0xA9.
    void appendUtf8(std::string& out, char32_t cp)
    {
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }

    // Decodes one strict UTF-8 sequence at s[i]; returns its length, or 0 when malformed.
    std::size_t decodeOne(std::string_view s, std::size_t i, char32_t& cp)
    {
        const auto b0 = static_cast<unsigned char>(s[i]);
        if (b0 < 0x80) {
            cp = b0;
            return 1;
        }
        std::size_t len;
        char32_t min;
        // The lead byte's high bits give the length and its low bits the first payload bits; a
        // continuation byte (0x80..0xBF) or 0xF8..0xFF as a lead matches no branch and fails.
        if ((b0 & 0xE0) == 0xC0) {
            len = 2;
            cp = b0 & 0x1F;
            min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3;
            cp = b0 & 0x0F;
            min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4;
            cp = b0 & 0x07;
            min = 0x10000;
        } else {
            return 0;
        }
        if (i + len > s.size())
            return 0;
        for (std::size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                return 0;
            cp = (cp << 6) | (b & 0x3F);
        }
        // The minimum rejects overlong forms: C0 80 decodes to 0 with length 2, below 0x80, so it
        // fails.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return 0;
        return len;
    }

    // Values below 0x80 and from 0xA0 to 0xFF are the same byte; anything else is searched in
    // kHigh, whose index plus 0x80 is the byte, so the C1 values held there (0x81 at index 1)
    // round-trip.
    char toCp1252(char32_t cp)
    {
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
            return static_cast<char>(cp);
        for (std::size_t k = 0; k < kHigh.size(); ++k) {
            if (kHigh[k] == cp)
                return static_cast<char>(0x80 + k);
        }
        return '?';
    }

} // namespace

std::string cp1252ToUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            out.push_back(c);
        else if (b < 0xA0)
            appendUtf8(out, kHigh[b - 0x80]);
        else
            appendUtf8(out, b);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        const std::size_t len = decodeOne(utf8, i, cp);
        // A malformed sequence costs one '?' and the next byte is decoded on its own, so C3 41
        // gives "?A".
        if (len == 0) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(toCp1252(cp));
        i += len;
    }
    return out;
}

bool isValidUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        // Plain ASCII dominates settings and bet files; skip it without decoding.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        const std::size_t len = decodeOne(bytes, i, cp);
        if (len == 0)
            return false;
        i += len;
    }
    return true;
}

std::string decodeTextFile(std::string_view bytes)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // Validity is judged with the mark still in place; the mark is valid UTF-8, so a marked UTF-8
    // file passes, while an invalid file that starts with those bytes keeps them as Windows-1252
    // text.
    if (isValidUtf8(bytes)) {
        if (bytes.substr(0, bom.size()) == bom)
            bytes.remove_prefix(bom.size());
        return std::string(bytes);
    }
    return cp1252ToUtf8(bytes);
}

} // namespace vtx
