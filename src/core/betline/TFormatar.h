#pragma once
// Number and money texts as the Brazilian user reads them: "," before the decimals and "." between
// thousands, whatever the machine's locale says.

#include <cstdint>
#include <string>

namespace vtx {

class TFormatar {
public:
    TFormatar() = delete;

    // "R$ 1.234,50"; negative amounts read "-R$ 5,00".
    static std::string money(long double value);

    // "1.234,50": the totals' plain amount, two decimals, grouped thousands.
    static std::string number(long double value);

    // At least `width` digits, zero-filled on the left; a minus sign goes before the zeros.
    static std::string zeroPadded(std::int64_t value, int width);

    // Counts such as combinations: up to 15 significant digits, integers below 10^15 in plain
    // digits ("50063860"), larger or tiny values with an exponent ("1,00891344545564E29").
    static std::string general(long double value);
};

} // namespace vtx
