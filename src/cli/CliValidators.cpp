#include "cli/CliValidators.h"

#include <charconv>
#include <string>

namespace vtx::cli {

CLI::Validator integerBetween(std::int64_t lo, std::int64_t hi)
{
    const std::string range = std::to_string(lo) + " a " + std::to_string(hi);
    return CLI::Validator(
        [lo, hi, range](std::string& text) -> std::string {
            std::int64_t value = 0;
            const char* first = text.data();
            const char* last = first + text.size();
            const auto [end, ec] = std::from_chars(first, last, value);
            if (ec != std::errc {} || end != last || value < lo || value > hi)
                return "o valor \"" + text + "\" não é um inteiro de " + range;
            return {};
        },
        "inteiro de " + range);
}

} // namespace vtx::cli
