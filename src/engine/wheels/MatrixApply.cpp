#include "engine/wheels/MatrixApply.h"

#include "core/progress/Progress.h"
#include "engine/wheels/MatrixName.h"

#include <algorithm>
#include <charconv>

namespace vtx {

namespace {

GenMessage matrixError()
{
    return { "Matriz", "Ocorreu um erro no processamento dessa matriz. Tente novamente", 4 };
}

} // namespace

std::vector<std::string> MatrixApply::chosenTokens(std::vector<int> chosen)
{
    for (int& c : chosen)
        if (c == 100)
            c = 0;
    std::sort(chosen.begin(), chosen.end());
    std::vector<std::string> tokens;
    tokens.reserve(chosen.size());
    for (int c : chosen)
        tokens.push_back(MatrixName::field(c));
    return tokens;
}

GenResult MatrixApply::run(const MatrixApplyParams& params, Progress& progress, Random& rng)
{
    const auto name = MatrixName::parse(params.matrixName);
    if (!name || name->nn != static_cast<int>(params.chosen.size()))
        return refused("Quantidade de dezenas erradas",
            "A quantidade de dezenas escolhidas não confere com a matriz selecionada");

    const std::vector<std::string> numbers = chosenTokens(params.chosen);
    const int perCard = name->kk;
    const auto total = static_cast<std::int64_t>(params.matrixLines.size());

    GenResult result;
    result.lines.reserve(params.matrixLines.size());
    progress.reset();
    progress.begin(total);
    std::string card;
    for (std::int64_t i = 0; i < total; ++i) {
        if (progress.cancelled()) {
            result.status = GenStatus::Cancelled;
            break;
        }
        const std::string& line = params.matrixLines[static_cast<std::size_t>(i)];
        card.clear();
        std::size_t pos = 0;
        bool ok = perCard > 0;
        for (int token = 0; ok && token < perCard; ++token) {
            while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
                ++pos;
            const std::size_t start = pos;
            while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t')
                ++pos;
            int p = 0;
            const auto [ptr, ec] = std::from_chars(line.data() + start, line.data() + pos, p);
            ok = start < pos && ec == std::errc() && ptr == line.data() + pos && p >= 1
                && p <= static_cast<int>(numbers.size());
            if (ok) {
                if (token > 0)
                    card.push_back(' ');
                card.append(numbers[static_cast<std::size_t>(p - 1)]);
            }
        }
        if (!ok) {
            result.status = GenStatus::Failed;
            result.messages.push_back(matrixError());
            break;
        }
        result.lines.push_back(card);
        progress.step(i + 1);
    }
    result.made = static_cast<std::int64_t>(result.lines.size());
    if (result.status == GenStatus::Cancelled)
        result.messages.push_back(cancelledMessage());
    TeamMonth::appendTo(result.lines, params.game, params.teamMonth, rng);
    return result;
}

} // namespace vtx
