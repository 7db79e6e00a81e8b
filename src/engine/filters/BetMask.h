#pragma once
// A bet line read once for the compiled filters: the numbers as a bit set (bit n for number n,
// "00" being 100) plus the numbers in ascending order. Only lines whose tokens are all two
// decimal digits, all different, take this form: for them every membership count of the text rules
// is exactly a bit count. Other lines go through the text rules themselves.

#include <bit>
#include <cstdint>
#include <string_view>

namespace vtx {

struct Mask128 {
    std::uint64_t lo = 0; // numbers 0..63
    std::uint64_t hi = 0; // numbers 64..127

    void set(int n)
    {
        if (n < 64)
            lo |= std::uint64_t { 1 } << n;
        else
            hi |= std::uint64_t { 1 } << (n - 64);
    }
    bool test(int n) const { return n < 64 ? (lo >> n) & 1u : (hi >> (n - 64)) & 1u; }
    Mask128 operator&(const Mask128& o) const { return { lo & o.lo, hi & o.hi }; }
    Mask128 operator|(const Mask128& o) const { return { lo | o.lo, hi | o.hi }; }
    int count() const { return std::popcount(lo) + std::popcount(hi); }
    int countAnd(const Mask128& o) const { return std::popcount(lo & o.lo) + std::popcount(hi & o.hi); }
    bool operator==(const Mask128&) const = default;
};

struct BetMask {
    Mask128 mask;
    std::uint8_t nums[100]; // ascending
    int count = 0;

    // Fills the record from a numbers part; false when the line is not of the two-digit, distinct
    // form (nothing is promised about the record then).
    bool parse(std::string_view line);

    // The set of numbers whose two-digit token occurs anywhere in the set text, which is exactly
    // what a membership count against that text counts for such lines.
    static Mask128 maskOfText(std::string_view setText);
};

// Inline: it runs once per line inside the evaluator's hot loop.
inline bool BetMask::parse(std::string_view line)
{
    mask = {};
    const char* p = line.data();
    const char* const end = p + line.size();
    int n = 0;
    while (p < end) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        if (end - p < 2)
            return false;
        const unsigned d0 = static_cast<unsigned>(p[0] - '0');
        const unsigned d1 = static_cast<unsigned>(p[1] - '0');
        if (d0 > 9 || d1 > 9 || (end - p > 2 && p[2] != ' '))
            return false;
        int v = static_cast<int>(d0 * 10 + d1);
        if (v == 0)
            v = 100;
        if (mask.test(v))
            return false;
        mask.set(v);
        ++n;
        p += 2;
    }
    count = n;
    // Ascending order comes from the bits, whatever order the tokens had.
    int i = 0;
    for (std::uint64_t w = mask.lo; w; w &= w - 1)
        nums[i++] = static_cast<std::uint8_t>(std::countr_zero(w));
    for (std::uint64_t w = mask.hi; w; w &= w - 1)
        nums[i++] = static_cast<std::uint8_t>(64 + std::countr_zero(w));
    return true;
}

} // namespace vtx
