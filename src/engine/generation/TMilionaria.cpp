#include "engine/generation/TMilionaria.h"

#include "core/betline/Tokens.h"
#include "core/combo/Binomial.h"
#include "core/combo/TComboSet.h"
#include "core/progress/Progress.h"

#include <algorithm>
#include <vector>

namespace vtx {

namespace {

std::vector<std::string> tokensOf(std::string_view text)
{
    std::vector<std::string> out;
    forEachToken(text, [&](std::string_view t) { out.emplace_back(t); });
    return out;
}

std::int64_t choose(std::int64_t n, std::int64_t k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    return binomialExact(n, k).value_or(0);
}

std::string joined(std::vector<std::string> parts)
{
    std::sort(parts.begin(), parts.end());
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty())
            out += ' ';
        out += p;
    }
    return out;
}

} // namespace

std::int64_t TMilionaria::cards(int chosenNumbers, int chosenTrevos, int k, bool randomTrevos, int cardSize)
{
    const std::int64_t numbers = choose(chosenNumbers + k - cardSize, k);
    const std::int64_t pairs = !randomTrevos && chosenTrevos >= 3 ? choose(chosenTrevos, 2) : 1;
    return numbers * pairs;
}

GenResult TMilionaria::generate(const MilionariaParams& params, Progress& progress, Random& rng)
{
    progress.reset();
    std::vector<std::string> numbers = tokensOf(params.numbers);
    const std::vector<std::string> trevos = tokensOf(params.trevos);
    if (int(numbers.size()) < params.cardSize + 1)
        return refused("Dezenas", "Selecione pelos menos " + std::to_string(params.cardSize + 1) + " dezenas");
    if (trevos.size() < 2)
        return refused("Trevos", "Selecione pelos menos dois trevos");

    std::vector<std::string> pairs;
    for (std::size_t a = 0; a < trevos.size(); ++a)
        for (std::size_t b = a + 1; b < trevos.size(); ++b)
            pairs.push_back(trevos[a] + " " + trevos[b]);

    // The fixed numbers leave the varying ones in board order.
    std::vector<std::string> fixed;
    const int fixedCount = std::clamp(params.cardSize - params.k, 0, int(numbers.size()));
    for (int i = 0; i < fixedCount; ++i) {
        const std::size_t at = std::size_t(rng.below(numbers.size()));
        fixed.push_back(numbers[at]);
        numbers.erase(numbers.begin() + std::ptrdiff_t(at));
    }

    GenResult result;
    const int k = params.k;
    const int n = int(numbers.size());
    const std::int64_t total = cards(int(numbers.size() + fixed.size()), int(trevos.size()), k,
        params.randomTrevos, params.cardSize);
    progress.begin(total);
    if (k < 1 || k > n)
        return result;

    TComboSet combos;
    combos.Setup(k, n, 0);
    std::vector<std::string> part;
    while (combos.Next()) {
        if (progress.cancelled()) {
            result.status = GenStatus::Cancelled;
            result.messages.push_back(cancelledMessage());
            break;
        }
        part = fixed;
        for (int i = 1; i <= combos.K(); ++i)
            part.push_back(numbers[std::size_t(combos.Selected(i) - 1)]);
        const std::string numbersPart = joined(part);
        if (params.randomTrevos) {
            std::string pair = trevos[0] + " " + trevos[1];
            if (trevos.size() > 2) {
                std::vector<std::string> from = trevos;
                std::vector<std::string> two;
                for (int i = 0; i < 2; ++i) {
                    const std::size_t at = std::size_t(rng.below(from.size()));
                    two.push_back(from[at]);
                    from.erase(from.begin() + std::ptrdiff_t(at));
                }
                std::sort(two.begin(), two.end()); // single digits: text order is number order
                pair = two[0] + " " + two[1];
            }
            result.lines.push_back(numbersPart + " | " + pair + " ");
        } else {
            for (const std::string& pair : pairs)
                result.lines.push_back(numbersPart + " | " + pair + " ");
        }
        result.made = std::int64_t(result.lines.size());
        progress.step(result.made);
    }
    return result;
}

} // namespace vtx
