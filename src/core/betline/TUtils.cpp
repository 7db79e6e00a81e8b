#include "core/betline/TUtils.h"

#include "core/betline/NumberSets.h"
#include "core/betline/TCartao.h"
#include "core/betline/Tokens.h"

#include <algorithm>

namespace vtx {

namespace {

// Calls f with every number of the line, reading tokens as TCartao::parse does, without building
// the list: filters run these measures over millions of lines.
template <typename F> void forEachNumber(std::string_view line, F&& f)
{
    forEachToken(line, [&f](std::string_view t) { f(TCartao::parseToken(t)); });
}

void requireNumbers(std::string_view line)
{
    forEachNumber(line, [](std::int32_t) {});
}

int countIn(std::string_view line, std::string_view setText)
{
    requireNumbers(line);
    return TCartao::membershipCount(line, setText);
}

std::string profile(std::string_view line, const TCasas& regions)
{
    requireNumbers(line);
    std::string out;
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (i > 0)
            out += '-';
        out += std::to_string(TCartao::membershipCount(line, regions[i]));
    }
    return out;
}

} // namespace

std::string TUtils::vProfile(std::string_view line, const TFiltroCasasHV& regions)
{
    return profile(line, regions.CasasV);
}

std::string TUtils::hProfile(std::string_view line, const TFiltroCasasHV& regions)
{
    return profile(line, regions.CasasH);
}

int TUtils::longestRun(std::string_view line, int step)
{
    TListaNumeros numbers = TCartao::parse(line);
    if (numbers.size() < 3)
        return 0;
    TCartao::sort(numbers);
    int best = 1;
    int run = 1;
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        if (static_cast<std::int64_t>(numbers[i]) == static_cast<std::int64_t>(numbers[i - 1]) + step) {
            ++run;
            best = std::max(best, run);
        } else {
            run = 1;
        }
    }
    return best == 1 ? 0 : best;
}

std::pair<int, int> TUtils::evenOdd(std::string_view line)
{
    std::pair<int, int> counts { 0, 0 };
    forEachNumber(line, [&counts](std::int32_t n) {
        if (n % 2 == 0)
            ++counts.first;
        else
            ++counts.second;
    });
    return counts;
}

int TUtils::multiples(std::string_view line, int m)
{
    int count = 0;
    forEachNumber(line, [&count, m](std::int32_t n) {
        if (m != 0 && n % m == 0)
            ++count;
    });
    return count;
}

int TUtils::inverted(std::string_view line)
{
    std::string mirrored;
    mirrored.reserve(line.size() + 8);
    forEachNumber(line, [&mirrored](std::int32_t n) {
        if (!mirrored.empty())
            mirrored += ' ';
        std::string digits = std::to_string(n);
        if (n > 9)
            std::reverse(digits.begin(), digits.end());
        else
            digits += '0';
        mirrored += digits;
    });
    return TCartao::membershipCount(line, mirrored);
}

int TUtils::primes(std::string_view line)
{
    return countIn(line, kPrimos);
}

int TUtils::fibonacci(std::string_view line)
{
    return countIn(line, kFibonacci);
}

int TUtils::sum(std::string_view line)
{
    int total = 0;
    forEachNumber(line, [&total](std::int32_t n) { total += n == 100 ? 0 : n; });
    return total;
}

int TUtils::frame(std::string_view line, int gameCode)
{
    return countIn(line, frameSet(gameCode));
}

} // namespace vtx
