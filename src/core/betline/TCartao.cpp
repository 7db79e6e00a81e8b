/*
 * Reads bet lines into integers and counts set membership by plain text search. parse cuts the
 * line at blanks and hands each token to parseToken, so one malformed token makes the whole line
 * fail. membershipCount works on the text alone and never parses numbers.
 */
#include "core/betline/TCartao.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace vtx {

namespace {
[[noreturn]] void notAnInteger(std::string_view token)
{
    throw std::invalid_argument("'" + std::string(token) + "' não é um número inteiro válido");
}
} // namespace

std::int32_t TCartao::parseToken(std::string_view token)
{
    // from_chars takes a minus sign but not a plus sign; a sign alone is no number.
    const bool plus = !token.empty() && token.front() == '+';
    const std::string_view digits = plus ? token.substr(1) : token;
    // Rejects "", "+" and "+-5"; "-3" passes and is read as -3.
    if (digits.empty() || (plus && digits.front() == '-'))
        notAnInteger(token);
    std::int32_t value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value, 10);
    // A token with trailing characters ("7a") or a value outside the 32-bit range fails here.
    if (ec != std::errc() || ptr != end)
        notAnInteger(token);
    return value == 0 ? 100 : value;
}

TListaNumeros TCartao::parse(std::string_view line)
{
    TListaNumeros numbers;
    // A normal-form line uses three characters per number, so this reservation usually avoids
    // regrowth.
    numbers.reserve(line.size() / 3 + 1);
    std::size_t pos = 0;
    while (pos < line.size()) {
        if (line[pos] == ' ') {
            ++pos;
            continue;
        }
        std::size_t end = line.find(' ', pos);
        if (end == std::string_view::npos)
            end = line.size();
        numbers.push_back(parseToken(line.substr(pos, end - pos)));
        pos = end;
    }
    return numbers;
}

void TCartao::sort(TListaNumeros& numbers)
{
    std::sort(numbers.begin(), numbers.end());
}

int TCartao::countNumbers(std::string_view line)
{
    return static_cast<int>((line.size() + 1) / 3);
}

int TCartao::membershipCount(std::string_view line, std::string_view setText)
{
    int count = 0;
    std::size_t pos = 0;
    // The <= lets the token after the last blank be read. Empty pieces from doubled or edge blanks
    // are skipped, so an empty line counts 0.
    while (pos <= line.size()) {
        std::size_t end = line.find(' ', pos);
        if (end == std::string_view::npos)
            end = line.size();
        std::string_view piece = line.substr(pos, end - pos);
        if (!piece.empty() && setText.find(piece) != std::string_view::npos)
            ++count;
        pos = end + 1;
    }
    return count;
}

} // namespace vtx
