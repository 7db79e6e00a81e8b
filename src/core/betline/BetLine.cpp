/*
 * Text helpers for bet lines: tokenising with three separator sets, normalising tokens
 * (zero-padding one-character tokens, optional case-insensitive sorting, trimming and a
 * 255-character cap), random draws and complements over number tokens, padding, line counting,
 * binomials, field splitting, accent stripping and small formatters. normalizeTokens reuses one
 * thread-local buffer of token offsets, so repeated calls allocate little beyond their results.
 * The token walker forEachSeparated is shared by normalizeTokens and normalizeTypedNumbers; the
 * draw, count and complement helpers walk tokens through forEachToken instead.
 */
#include "core/betline/BetLine.h"

#include "core/betline/Tokens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace vtx {

namespace {

// The cap counts UTF-8 characters, not bytes.
constexpr std::size_t kMaxLineChars = 255;

bool isContinuationByte(char c)
{
    // Continuation bytes have the form 10xxxxxx. utf8Length counts every other byte, so "é" (two
    // bytes) has length 1.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t utf8Length(std::string_view text)
{
    std::size_t n = 0;
    for (char c : text)
        n += isContinuationByte(c) ? 0 : 1;
    return n;
}

bool isPrintable(char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Only ASCII 33..126 counts as printable, so blanks, control bytes and every byte of a
    // multibyte character are stripped when they sit at either end of a trimmed line.
    return u >= 33 && u <= 126;
}

bool isBlankOrControl(char c)
{
    return static_cast<unsigned char>(c) <= 32;
}

char asciiLower(char c)
{
    // Only ASCII letters are folded; accented letters keep their case.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool lessIgnoringCase(std::string_view a, std::string_view b)
{
    // Bytes are compared as unsigned after folding, and a proper prefix sorts first: "ab" < "abc",
    // while "B" and "b" compare equal, so the stable sort keeps their input order.
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(asciiLower(a[i]));
        const auto cb = static_cast<unsigned char>(asciiLower(b[i]));
        if (ca != cb)
            return ca < cb;
    }
    return a.size() < b.size();
}

void trimPrintableInPlace(std::string& s)
{
    std::size_t first = 0;
    while (first < s.size() && !isPrintable(s[first]))
        ++first;
    s.erase(0, first);
    if (s.size() > kMaxLineChars) {
        // Cut at a character boundary: the limit counts characters, and half a UTF-8 sequence
        // would be garbage.
        std::size_t chars = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // Lead bytes are counted, and the string is cut just before the lead byte of the 256th
            // character.
            if (!isContinuationByte(s[i]) && ++chars > kMaxLineChars) {
                s.resize(i);
                break;
            }
        }
    }
    // The trailing trim runs after the cut, so a cut that ends on a blank still loses it.
    std::size_t last = s.size();
    while (last > 0 && !isPrintable(s[last - 1]))
        --last;
    s.resize(last);
}

// The tokens of a line as offsets into one padded buffer; kept per thread so that normalising a
// million lines allocates little more than the results.
struct Piece {
    // Offsets into NormaliserScratch::padded are valid only until the next normalizeTokens call on
    // the same thread clears the buffer.
    std::uint32_t pos;
    std::uint32_t len;
};

struct NormaliserScratch {
    std::string padded;
    std::vector<Piece> pieces;
};

NormaliserScratch& normaliserScratch()
{
    // thread_local gives each thread its own buffers, and clear() keeps their capacity between
    // calls.
    thread_local NormaliserScratch scratch;
    return scratch;
}

enum class Separators { General, NumbersPart, Typed };

bool isSeparator(char c, Separators kind)
{
    // Blank, semicolon, dash and comma separate in every set. A bar separates only in General, a
    // tab only in NumbersPart and Typed, and the other line breaks only in Typed.
    switch (c) {
    case ' ':
    case ';':
    case '-':
    case ',':
        return true;
    case '|':
        return kind == Separators::General;
    case '\t':
        return kind != Separators::General;
    case '\n':
    case '\r':
    case '\v':
    case '\f':
        return kind == Separators::Typed;
    default:
        return false;
    }
}

// Calls `take` with each token of the text, in order: the runs between separators of `kind`.
template <typename Take>
void forEachSeparated(std::string_view text, Separators kind, Take&& take)
{
    // Runs of separators are skipped, so no empty token is produced: "1,,2" yields "1" and "2".
    std::size_t i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i], kind)) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < text.size() && !isSeparator(text[i], kind))
            ++i;
        take(text.substr(start, i - start));
    }
}

std::string normalizeTokens(std::string_view text, bool sort, Separators kind)
{
    NormaliserScratch& s = normaliserScratch();
    s.padded.clear();
    s.pieces.clear();
    forEachSeparated(text, kind, [&s](std::string_view piece) {
        const std::size_t pos = s.padded.size();
        // A token of one byte or of fewer than two characters gets a leading '0': "7" becomes "07"
        // and "é" becomes "0é", while "12" stays as it is.
        if (piece.size() == 1 || utf8Length(piece) < 2)
            s.padded += '0';
        s.padded += piece;
        s.pieces.push_back(
            { static_cast<std::uint32_t>(pos), static_cast<std::uint32_t>(s.padded.size() - pos) });
    });
    const auto view = [&s](const Piece& p) { return std::string_view(s.padded).substr(p.pos, p.len); };
    // Sorting is textual, not numeric; the padding makes "07" sort before "12", but "100" still
    // sorts before "20".
    if (sort) {
        const auto less
            = [&view](const Piece& a, const Piece& b) { return lessIgnoringCase(view(a), view(b)); };
        // Bet lines hold a few dozen tokens at most: an insertion sort is stable, allocates nothing
        // and beats stable_sort's buffer at that size.
        if (s.pieces.size() <= 64) {
            for (std::size_t i = 1; i < s.pieces.size(); ++i) {
                const Piece p = s.pieces[i];
                std::size_t j = i;
                for (; j > 0 && less(p, s.pieces[j - 1]); --j)
                    s.pieces[j] = s.pieces[j - 1];
                s.pieces[j] = p;
            }
        } else {
            std::stable_sort(s.pieces.begin(), s.pieces.end(), less);
        }
    }
    std::string out;
    // Each token is followed by one blank; the trim then removes the last blank and applies the
    // 255-character cap.
    out.reserve(s.padded.size() + s.pieces.size());
    for (const Piece& p : s.pieces) {
        out += view(p);
        out += ' ';
    }
    trimPrintableInPlace(out);
    return out;
}

bool isNumbersPartEdge(char c)
{
    return isBlankOrControl(c) || c == ';' || c == '-' || c == ',';
}

// Joins tokens, each followed by one blank, after an optional sort in text order.
std::string joinDrawn(std::vector<std::string>& drawn, bool sort)
{
    // Unlike normalizeTokens, the result keeps its trailing blank and is not trimmed.
    if (sort)
        std::sort(drawn.begin(), drawn.end(),
            [](const std::string& a, const std::string& b) { return lessIgnoringCase(a, b); });
    std::string out;
    out.reserve(drawn.size() * 3);
    for (const std::string& t : drawn) {
        out += t;
        out += ' ';
    }
    return out;
}

// k distinct elements in uniformly random order (partial Fisher-Yates over the pool).
std::string drawFromPool(std::vector<std::string>& pool, int k, bool sort, Random& rng)
{
    // k must lie in 0..pool size; any other value throws instead of drawing.
    if (k < 0 || static_cast<std::size_t>(k) > pool.size())
        throw std::out_of_range("Quantidade a sortear (" + std::to_string(k) + ") fora do intervalo de "
            + std::to_string(pool.size()) + " dezenas");
    const std::size_t want = static_cast<std::size_t>(k);
    for (std::size_t i = 0; i < want; ++i) {
        // j comes from the undrawn tail starting at i, and the swap fixes position i, so the first
        // k slots end up holding distinct elements.
        const std::size_t j = i + static_cast<std::size_t>(rng.below(pool.size() - i));
        std::swap(pool[i], pool[j]);
    }
    pool.resize(want);
    return joinDrawn(pool, sort);
}

std::size_t findIgnoringCase(std::string_view text, std::string_view what, std::size_t from)
{
    // A start past the end yields npos; an empty pattern matches at `from` itself.
    if (from > text.size())
        return std::string_view::npos;
    auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), what.begin(),
        what.end(), [](char a, char b) { return asciiLower(a) == asciiLower(b); });
    return it == text.end() ? std::string_view::npos : static_cast<std::size_t>(it - text.begin());
}

} // namespace

std::string normalizeLine(std::string_view text, bool sort)
{
    return normalizeTokens(text, sort, Separators::General);
}

std::string normalizeTypedNumbers(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 4);
    forEachSeparated(text, Separators::Typed, [&out](std::string_view token) {
        // Tokens are joined by single blanks with no trailing blank, and only a lone ASCII digit
        // is padded: "1 23\t4" becomes "01 23 04".
        if (!out.empty())
            out += ' ';
        if (token.size() == 1 && token[0] >= '0' && token[0] <= '9')
            out += '0';
        out += token;
    });
    return out;
}

std::string normalizeLineSpecial(std::string_view text, bool sort)
{
    const std::size_t bar = text.find('|');
    // Without a bar, substr keeps the whole text as the numbers part.
    std::string_view numbers = text.substr(0, bar);
    // The separators become blanks before the parts are trimmed, so they go with the trim.
    while (!numbers.empty() && isNumbersPartEdge(numbers.front()))
        numbers.remove_prefix(1);
    while (!numbers.empty() && isNumbersPartEdge(numbers.back()))
        numbers.remove_suffix(1);
    // NumbersPart separators include tabs but not bars.
    std::string out = normalizeTokens(numbers, sort, Separators::NumbersPart);
    if (bar == std::string_view::npos)
        return out;

    // Only the first bar splits the line, so later bars stay in the special part. For example,
    // "1;2 | A-B" gives "01 02 | A B".
    std::string special(text.substr(bar + 1));
    std::replace_if(
        special.begin(), special.end(), [](char c) { return c == ';' || c == '-' || c == ','; }, ' ');
    const std::string_view trimmed = trimBlanks(special);
    // An empty special part drops the bar altogether.
    if (!trimmed.empty()) {
        out += " | ";
        out += trimmed;
    }
    return out;
}

std::string zeroPad(std::string_view text, int width)
{
    const std::size_t len = utf8Length(text);
    std::string out;
    // Width is measured in characters, and a text already at or beyond the width is returned
    // unchanged: zeroPad("7", 2) gives "07".
    if (width > 0 && static_cast<std::size_t>(width) > len)
        out.assign(static_cast<std::size_t>(width) - len, '0');
    out += text;
    return out;
}

std::string blankPad(std::string_view text, int width)
{
    const std::size_t len = utf8Length(text);
    std::string out(text);
    if (width > 0 && static_cast<std::size_t>(width) > len)
        out.append(static_cast<std::size_t>(width) - len, ' ');
    return out;
}

std::string removeBlanks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

int tokenCount(std::string_view line)
{
    int n = 0;
    forEachToken(line, [&n](std::string_view) { ++n; });
    return n;
}

std::int64_t fileLineCount(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        const std::u8string name = file.u8string();
        throw std::runtime_error(
            "Não foi possível abrir o arquivo \"" + std::string(name.begin(), name.end()) + "\"");
    }
    std::int64_t lines = 0;
    bool anyByte = false;
    // last starts as '\n', so an empty file counts zero lines.
    char last = '\n';
    bool pendingCr = false;
    std::array<char, 1 << 16> buf;
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        const std::streamsize got = in.gcount();
        for (std::streamsize i = 0; i < got; ++i) {
            const char c = buf[static_cast<std::size_t>(i)];
            if (c == '\n') {
                // A CR counts the line and marks a pending CR, so the LF that follows it is not
                // counted again: "a\r\nb" counts 1 at the CR and 1 for the final "b", giving 2.
                if (!pendingCr)
                    ++lines;
                pendingCr = false;
            } else if (c == '\r') {
                ++lines;
                pendingCr = true;
            } else {
                pendingCr = false;
            }
            last = c;
            anyByte = true;
        }
    }
    // A last line without a terminator still counts.
    if (anyByte && last != '\n' && last != '\r')
        ++lines;
    return lines;
}

std::string numberToken(int n)
{
    // Only 0..9 are padded: 5 gives "05", while -3 gives "-3".
    if (n >= 0 && n <= 9)
        return std::string { '0', static_cast<char>('0' + n) };
    return std::to_string(n);
}

std::string randomDraw(int first, int last, int k, bool sort, Random& rng)
{
    std::vector<std::string> pool;
    if (last >= first) {
        // The size is computed in 64 bits so that last - first + 1 cannot overflow int.
        pool.reserve(static_cast<std::size_t>(static_cast<std::int64_t>(last) - first + 1));
        for (std::int64_t n = first; n <= last; ++n)
            pool.push_back(numberToken(static_cast<int>(n)));
    }
    return drawFromPool(pool, k, sort, rng);
}

std::string randomSubset(std::string_view line, int k, bool sort, Random& rng)
{
    std::vector<std::string> pool;
    forEachToken(line, [&pool](std::string_view t) { pool.emplace_back(t); });
    return drawFromPool(pool, k, sort, rng);
}

std::string complementLine(std::string_view line, int first, int last)
{
    std::vector<std::string_view> held;
    forEachToken(line, [&held](std::string_view t) { held.push_back(t); });
    std::string out;
    // Matching is exact text against the padded form, so a held "5" does not remove "05".
    for (std::int64_t n = first; n <= last; ++n) {
        const std::string token = numberToken(static_cast<int>(n));
        if (std::find(held.begin(), held.end(), token) != held.end())
            continue;
        if (!out.empty())
            out += ' ';
        out += token;
    }
    return out;
}

void shuffleTexts(std::vector<std::string>& texts, Random& rng)
{
    std::shuffle(texts.begin(), texts.end(), rng.engine());
}

long double factorial(int n)
{
    long double f = 1;
    // n below 2 gives 1.
    for (int i = 2; i <= n; ++i)
        f *= i;
    return f;
}

long double combinations(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    // Symmetry shortens the loop: C(60, 54) runs as C(60, 6).
    k = std::min(k, n - k);
    // The running product stays an exact integer (C(n-k+i, i)) while it fits the 64-bit mantissa;
    // this avoids the huge intermediate factorials and their rounding.
    long double c = 1;
    for (int i = 1; i <= k; ++i)
        c = c * (n - k + i) / i;
    // Rounding removes drift once the product grows past the exactly representable range.
    return std::round(c);
}

std::string fieldN(int n, std::string_view separator, std::string_view text)
{
    if (n < 1)
        return {};
    // With an empty separator the whole text is field 1, and every other field is empty.
    if (separator.empty())
        return n == 1 ? std::string(text) : std::string();
    std::size_t start = 0;
    for (int piece = 1;; ++piece) {
        // The separator is matched ignoring ASCII case: fieldN(2, ";", "a;b;c") gives "b", and
        // asking past the last field gives an empty string.
        const std::size_t at = findIgnoringCase(text, separator, start);
        if (piece == n)
            return std::string(
                text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            return {};
        start = at + separator.size();
    }
}

std::string trimPrintable(std::string_view text)
{
    std::string out(text);
    trimPrintableInPlace(out);
    return out;
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlankOrControl(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlankOrControl(text.back()))
        text.remove_suffix(1);
    return text;
}

void splitText(std::string_view text, std::string_view separator, std::vector<std::string>& pieces)
{
    // Unlike fieldN, matching here is case-sensitive. Pieces are appended without clearing the
    // vector, and empty pieces are kept: "a,,b" split on "," gives "a", "" and "b".
    if (separator.empty()) {
        pieces.emplace_back(text);
        return;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

namespace {

// Plain letter for the second byte of a two-byte UTF-8 sequence led by 0xC3 (U+00C0..U+00FF);
// 0 where the letter is kept.
std::array<char, 64> buildAccentTable()
{
    constexpr std::string_view accented = "àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ";
    constexpr std::string_view plain = "aaeouaoaeioucunyAAEOUAOAEIOUCUNY";
    std::array<char, 64> table {};
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Each accented letter is two bytes, so plain[i] pairs with the second byte at 2*i+1, and
        // the table is indexed by that byte minus 0x80.
        const auto second = static_cast<unsigned char>(accented[2 * i + 1]);
        table[second - 0x80] = plain[i];
    }
    return table;
}

} // namespace

std::string stripAccents(std::string_view text)
{
    // The table is built once, on first use.
    static const std::array<char, 64> table = buildAccentTable();
    try {
        std::string out;
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            // Only a 0xC3-led pair with a table entry is replaced by one ASCII letter; every other
            // byte is copied as it is.
            if (c == 0xC3 && i + 1 < text.size()) {
                const auto next = static_cast<unsigned char>(text[i + 1]);
                if (next >= 0x80 && next <= 0xBF && table[next - 0x80] != 0) {
                    out += table[next - 0x80];
                    ++i;
                    continue;
                }
            }
            out += static_cast<char>(c);
        }
        return out;
    } catch (const std::exception&) {
        throw std::runtime_error("Erro no processo.");
    }
}

std::string quotedItem(std::string_view name)
{
    std::string out;
    out.reserve(name.size() + 3);
    out += '\'';
    // Each single quote is doubled, and the item is wrapped in quotes and ended with ';': "it's"
    // becomes "'it''s';".
    for (char c : name) {
        out += c;
        if (c == '\'')
            out += '\'';
    }
    out += "';";
    return out;
}

std::string formatDuration(std::int64_t seconds)
{
    // Negative durations print as zero. Hours are not capped, so 3725 gives "01:02:05" and 360000
    // gives "100:00:00".
    if (seconds < 0)
        seconds = 0;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
        static_cast<long long>(seconds % 3600 / 60), static_cast<long long>(seconds % 60));
    return buf;
}

std::string twoFlagCode(bool a, bool b)
{
    // Each flag becomes '1' or '0', so (true, false) gives "10".
    return std::string { a ? '1' : '0', b ? '1' : '0' };
}

} // namespace vtx
