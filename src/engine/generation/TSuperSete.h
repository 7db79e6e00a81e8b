#pragma once
// The Super Sete closure. Each of the seven columns holds the chosen cell codes ("13" is column 1,
// digit 3). The columns are put in closing order (fewest codes first, ties by column number, full
// columns last); the first N are closed: every combination of one code from each closed column
// makes a card, and every open column adds one of its codes drawn at random.

#include "core/random/Random.h"
#include "engine/generation/GenResult.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class Progress;

class TSuperSete {
public:
    static constexpr int kColumns = 7;

    // Column i (1 to 7): its codes, blank-separated. Other numbers are ignored.
    void setColumn(int i, std::string_view codes);
    const std::vector<std::string>& column(int i) const { return m_columns[std::size_t(i - 1)]; }

    // The number of closed columns; also puts the columns in closing order.
    void setN(int n);
    int n() const { return m_n; }
    // Column numbers (1 to 7) in closing order.
    const std::array<int, kColumns>& order() const { return m_order; }

    // Product of the seven column sizes.
    std::int64_t totalCombinations() const;
    // Product of the sizes of the closed columns; 0 when N is outside 3..7.
    std::int64_t cards() const;

    // Every card of the closure, codes in ascending order joined by blanks. Refused with
    // "Coluna sem Dezenas" when a column has no code. A stop keeps the cards made so far.
    GenResult generate(Progress& progress, Random& rng = Random::shared()) const;

private:
    std::array<std::vector<std::string>, kColumns> m_columns;
    std::array<int, kColumns> m_order { 1, 2, 3, 4, 5, 6, 7 };
    int m_n = 0;
};

} // namespace vtx
