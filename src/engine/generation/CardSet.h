#pragma once
// Duplicate detection for large runs of generated cards. Cards whose tokens are canonical numbers
// 00..127 in ascending order (every sorted generator card) are keyed by a 128-bit mask of their
// numbers, so a look-up costs one hash of two words; any other text falls back to a hash set of
// strings. A trailing blank does not make a card different. The masks live in one flat open-addressing
// table (no allocation per card), which keeps a million insertions well inside a second.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace vtx {

struct CardMask {
    std::uint64_t lo = 0; // numbers 0..63
    std::uint64_t hi = 0; // numbers 64..127

    bool operator==(const CardMask&) const = default;
    void set(int n)
    {
        if (n < 64)
            lo |= std::uint64_t { 1 } << n;
        else
            hi |= std::uint64_t { 1 } << (n - 64);
    }
};

struct CardMaskHash {
    std::size_t operator()(const CardMask& m) const noexcept
    {
        // Mixes both words (splitmix64 finaliser) so masks differing in a few bits spread well.
        std::uint64_t x = m.lo ^ (m.hi * 0x9E3779B97F4A7C15ULL);
        x ^= x >> 30;
        x *= 0xBF58476D1CE4E5B9ULL;
        x ^= x >> 27;
        x *= 0x94D049BB133111EBULL;
        x ^= x >> 31;
        return static_cast<std::size_t>(x);
    }
};

class CardSet {
public:
    void reserve(std::size_t n);
    // True when the card was not there yet.
    bool insert(std::string_view card);
    bool insert(const CardMask& mask);
    bool contains(std::string_view card) const;
    bool contains(const CardMask& mask) const;
    std::size_t size() const { return m_maskCount + (m_hasEmpty ? 1 : 0) + m_texts.size(); }
    void clear();

    // The mask of a card in canonical ascending form; false when the card is not in that form.
    static bool maskOf(std::string_view card, CardMask& mask);

private:
    void grow(std::size_t slots);
    std::size_t slotOf(const CardMask& mask) const;

    // Open addressing with linear probing; the all-zero mask marks a free slot, so the empty card
    // (no numbers) is kept apart in m_hasEmpty.
    std::vector<CardMask> m_slots;
    std::size_t m_maskCount = 0;
    bool m_hasEmpty = false;
    std::unordered_set<std::string> m_texts;
};

} // namespace vtx
