#include "engine/generation/CardSet.h"

namespace vtx {

bool CardSet::maskOf(std::string_view card, CardMask& mask)
{
    mask = {};
    int previous = -1;
    std::size_t i = 0;
    const std::size_t n = card.size();
    while (i < n) {
        // A token: two digits, or three digits from 100 up; each followed by one blank or the end.
        if (i + 1 >= n)
            return false;
        const char a = card[i], b = card[i + 1];
        if (a < '0' || a > '9' || b < '0' || b > '9')
            return false;
        int value = (a - '0') * 10 + (b - '0');
        std::size_t end = i + 2;
        if (end < n && card[end] != ' ') {
            const char c = card[end];
            if (a == '0' || c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
            ++end;
            if (value > 127 || (end < n && card[end] != ' '))
                return false;
        }
        if (value <= previous)
            return false;
        previous = value;
        mask.set(value);
        i = end;
        if (i < n) {
            ++i; // the blank
            if (i < n && card[i] == ' ')
                return false;
        }
    }
    return previous >= 0;
}

void CardSet::reserve(std::size_t n)
{
    std::size_t slots = 16;
    while (slots < n * 2)
        slots <<= 1;
    if (slots > m_slots.size())
        grow(slots);
}

void CardSet::grow(std::size_t slots)
{
    std::vector<CardMask> old(slots);
    old.swap(m_slots);
    for (const auto& m : old)
        if (m.lo != 0 || m.hi != 0)
            m_slots[slotOf(m)] = m;
}

std::size_t CardSet::slotOf(const CardMask& mask) const
{
    const std::size_t wrap = m_slots.size() - 1;
    std::size_t i = CardMaskHash {}(mask)&wrap;
    while ((m_slots[i].lo != 0 || m_slots[i].hi != 0) && !(m_slots[i] == mask))
        i = (i + 1) & wrap;
    return i;
}

bool CardSet::insert(const CardMask& mask)
{
    if (mask.lo == 0 && mask.hi == 0) {
        const bool added = !m_hasEmpty;
        m_hasEmpty = true;
        return added;
    }
    // Kept at most half full, so probes stay short.
    if ((m_maskCount + 1) * 2 > m_slots.size())
        grow(m_slots.empty() ? 16 : m_slots.size() * 2);
    CardMask& slot = m_slots[slotOf(mask)];
    if (slot == mask)
        return false;
    slot = mask;
    ++m_maskCount;
    return true;
}

bool CardSet::contains(const CardMask& mask) const
{
    if (mask.lo == 0 && mask.hi == 0)
        return m_hasEmpty;
    return !m_slots.empty() && m_slots[slotOf(mask)] == mask;
}

bool CardSet::insert(std::string_view card)
{
    CardMask mask;
    if (maskOf(card, mask))
        return insert(mask);
    return m_texts.emplace(card).second;
}

bool CardSet::contains(std::string_view card) const
{
    CardMask mask;
    if (maskOf(card, mask))
        return contains(mask);
    return m_texts.count(std::string(card)) != 0;
}

void CardSet::clear()
{
    m_slots.clear();
    m_maskCount = 0;
    m_hasEmpty = false;
    m_texts.clear();
}

} // namespace vtx
