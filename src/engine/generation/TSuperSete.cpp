#include "engine/generation/TSuperSete.h"

#include "core/betline/Tokens.h"
#include "core/progress/Progress.h"

#include <algorithm>

namespace vtx {

void TSuperSete::setColumn(int i, std::string_view codes)
{
    if (i < 1 || i > kColumns)
        return;
    std::vector<std::string>& column = m_columns[std::size_t(i - 1)];
    column.clear();
    forEachToken(codes, [&](std::string_view token) { column.emplace_back(token); });
    setN(m_n);
}

void TSuperSete::setN(int n)
{
    m_n = n;
    // Key: the code count as one digit (a full column "Z", so it sorts last), then the column.
    std::array<std::string, kColumns> keys;
    for (int c = 0; c < kColumns; ++c) {
        const std::size_t size = m_columns[std::size_t(c)].size();
        keys[std::size_t(c)] = (size < 10 ? std::string(1, char('0' + size)) : std::string("Z"))
            + std::to_string(c + 1);
        m_order[std::size_t(c)] = c + 1;
    }
    std::stable_sort(m_order.begin(), m_order.end(),
        [&](int a, int b) { return keys[std::size_t(a - 1)] < keys[std::size_t(b - 1)]; });
}

std::int64_t TSuperSete::totalCombinations() const
{
    std::int64_t total = 1;
    for (const auto& column : m_columns)
        total *= std::int64_t(column.size());
    return total;
}

std::int64_t TSuperSete::cards() const
{
    if (m_n < 3 || m_n > kColumns)
        return 0;
    std::int64_t total = 1;
    for (int i = 0; i < m_n; ++i)
        total *= std::int64_t(column(m_order[std::size_t(i)]).size());
    return total;
}

GenResult TSuperSete::generate(Progress& progress, Random& rng) const
{
    progress.reset();
    for (const auto& c : m_columns)
        if (c.empty())
            return refused("Coluna sem Dezenas",
                "É necessário que pelo todas as colunas tenha pelo menos uma dezena escolhida");
    GenResult result;
    const std::int64_t total = cards();
    progress.begin(total);
    if (total == 0)
        return result;
    result.lines.reserve(std::size_t(total));

    // An odometer over the closed columns, the first closed column outermost.
    std::vector<std::size_t> at(std::size_t(m_n), 0);
    std::vector<std::string> card;
    for (std::int64_t made = 0; made < total; ++made) {
        if (progress.cancelled()) {
            result.status = GenStatus::Cancelled;
            result.messages.push_back(cancelledMessage());
            break;
        }
        card.clear();
        for (int i = 0; i < m_n; ++i)
            card.push_back(column(m_order[std::size_t(i)])[at[std::size_t(i)]]);
        for (int i = m_n; i < kColumns; ++i) {
            const auto& open = column(m_order[std::size_t(i)]);
            card.push_back(open[std::size_t(rng.below(open.size()))]);
        }
        std::sort(card.begin(), card.end());
        std::string line;
        for (const std::string& code : card) {
            if (!line.empty())
                line += ' ';
            line += code;
        }
        result.lines.push_back(std::move(line));
        ++result.made;
        progress.step(made + 1);
        for (int i = m_n - 1; i >= 0; --i) {
            if (++at[std::size_t(i)] < column(m_order[std::size_t(i)]).size())
                break;
            at[std::size_t(i)] = 0;
        }
    }
    return result;
}

} // namespace vtx
