/*
 * Formats numbers the Brazilian way, with "," as the decimal mark and "." grouping thousands.
 * money and number round to cents through fixedGrouped, while general writes the shortest decimal
 * form. Both paths start from significantDigits, which turns a value into 15 digit characters and
 * a point position. zeroPadded works on 64-bit integers alone. NaN and infinities give "NAN",
 * "INF" or "-INF".
 */
#include "core/betline/TFormatar.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace vtx {

namespace {

// A finite value as its 15 significant decimal digits and the count of digits before the point
// (value = 0.d1d2...d15 x 10^pointPos). Fifteen digits is what a double holds reliably, so binary
// noise such as 1.005 being stored as 1.00499999... disappears before any rounding to cents.
struct SignificantDigits {
    std::string digits;
    int pointPos = 0;
};

SignificantDigits significantDigits(long double magnitude)
{
    char buf[64];
    // Precision 14 in scientific form gives one digit before the point and 14 after. For example,
    // 1234.5 reads "1.23450000000000e+03", giving digits "123450000000000", exponent 3 and
    // pointPos 4.
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, 14);
    std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf)); // "d.dddddddddddddde+XX"
    const std::size_t e = text.find('e');
    SignificantDigits out;
    out.digits.reserve(15);
    out.digits += text[0];
    out.digits.append(text.substr(2, e - 2));
    std::string_view exp = text.substr(e + 1);
    const bool negativeExp = exp.front() == '-';
    exp.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
    out.pointPos = (negativeExp ? -exponent : exponent) + 1;
    return out;
}

std::string nonFinite(long double value)
{
    if (std::isnan(value))
        return "NAN";
    return value < 0 ? "-INF" : "INF";
}

// Rounds half away from zero to `places` decimals and writes "1.234.567,89".
std::string fixedGrouped(long double value, int places, std::string_view prefix)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    const SignificantDigits sd = significantDigits(std::fabs(value));
    std::string all; // integer digits followed by the decimals, before rounding
    int wholeLen = 0;
    // For 0.00456 pointPos is -2, so two zeros go between "0" and the digits: "000456...", with
    // integer part "0".
    if (sd.pointPos <= 0) {
        all = "0" + std::string(static_cast<std::size_t>(-sd.pointPos), '0') + sd.digits;
        wholeLen = 1;
    } else if (sd.pointPos >= static_cast<int>(sd.digits.size())) {
        all = sd.digits + std::string(static_cast<std::size_t>(sd.pointPos) - sd.digits.size(), '0');
        wholeLen = sd.pointPos;
    } else {
        all = sd.digits;
        wholeLen = sd.pointPos;
    }
    const std::size_t keep = static_cast<std::size_t>(wholeLen + places);
    // Only the first dropped digit decides, which rounds half away from zero on the magnitude.
    // resize pads with zeros when fewer decimals exist.
    const bool roundUp = all.size() > keep && all[keep] >= '5';
    all.resize(keep, '0');
    if (roundUp) {
        std::size_t i = all.size();
        while (i > 0 && all[i - 1] == '9')
            all[--i] = '0';
        // The carry ran through every digit: 999.995 keeps "99999", which becomes "00000" and then
        // "100000" with one more integer digit, read as "1.000,00".
        if (i == 0) {
            all.insert(all.begin(), '1');
            ++wholeLen;
        } else {
            ++all[i - 1];
        }
    }
    // Leading zeros of the integer part, keeping one.
    std::size_t lead = 0;
    while (lead + 1 < static_cast<std::size_t>(wholeLen) && all[lead] == '0')
        ++lead;
    const std::string_view whole(all.data() + lead, static_cast<std::size_t>(wholeLen) - lead);
    const std::string_view fraction(all.data() + wholeLen, static_cast<std::size_t>(places));

    // A value that rounds to zero, such as -0.001, prints without a minus sign; otherwise the sign
    // comes before the prefix ("-R$ 1,50").
    const bool negative = value < 0 && all.find_first_not_of('0') != std::string::npos;
    std::string out;
    out.reserve(prefix.size() + whole.size() * 4 / 3 + places + 3);
    if (negative)
        out += '-';
    out += prefix;
    for (std::size_t i = 0; i < whole.size(); ++i) {
        // A dot goes wherever a multiple of three digits remains, so "1234567" gives "1.234.567".
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += '.';
        out += whole[i];
    }
    if (places > 0) {
        out += ',';
        out += fraction;
    }
    return out;
}

} // namespace

std::string TFormatar::money(long double value)
{
    return fixedGrouped(value, 2, "R$ ");
}

std::string TFormatar::number(long double value)
{
    return fixedGrouped(value, 2, "");
}

std::string TFormatar::zeroPadded(std::int64_t value, int width)
{
    // Built from the unsigned magnitude so that the most negative value has no overflow.
    const std::uint64_t magnitude = value < 0 ? std::uint64_t(0) - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, magnitude);
    const std::string_view digits(buf, static_cast<std::size_t>(res.ptr - buf));
    std::string out;
    if (value < 0)
        out += '-';
    // The width counts digits only and the sign comes on top, so (-5, 4) gives "-0005". A wider
    // number is never cut.
    if (width > static_cast<int>(digits.size()))
        out.append(static_cast<std::size_t>(width) - digits.size(), '0');
    out += digits;
    return out;
}

std::string TFormatar::general(long double value)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    if (value == 0)
        return "0";
    SignificantDigits sd = significantDigits(std::fabs(value));
    // Trailing zeros are dropped, so 1200 keeps digits "12" with pointPos 4 and is padded back to
    // "1200" below.
    while (sd.digits.size() > 1 && sd.digits.back() == '0')
        sd.digits.pop_back();
    const int n = static_cast<int>(sd.digits.size());
    std::string out;
    if (value < 0)
        out += '-';
    // Scientific form is used from 1e15 up and below 0.0001. For example, 1.5e20 gives "1,5E20"
    // and 0.00001 gives "1E-5", while 0.00012 stays "0,00012".
    if (sd.pointPos > 15 || sd.pointPos < -3) {
        out += sd.digits[0];
        if (n > 1) {
            out += ',';
            out.append(sd.digits, 1);
        }
        out += 'E';
        out += std::to_string(sd.pointPos - 1);
    } else if (sd.pointPos <= 0) {
        out += "0,";
        out.append(static_cast<std::size_t>(-sd.pointPos), '0');
        out += sd.digits;
    } else if (sd.pointPos >= n) {
        out += sd.digits;
        out.append(static_cast<std::size_t>(sd.pointPos - n), '0');
    } else {
        // There is no thousands grouping here: 1234.5 gives "1234,5".
        out.append(sd.digits, 0, static_cast<std::size_t>(sd.pointPos));
        out += ',';
        out.append(sd.digits, static_cast<std::size_t>(sd.pointPos));
    }
    return out;
}

} // namespace vtx
