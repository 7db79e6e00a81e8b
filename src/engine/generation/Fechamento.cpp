#include "engine/generation/Fechamento.h"

#include "core/combo/Binomial.h"
#include "core/combo/TComboSet.h"
#include "core/progress/Progress.h"

#include <algorithm>

namespace vtx {

namespace {

std::int64_t choose(std::int64_t n, std::int64_t k)
{
    if (n < 0 || k < 0 || k > n)
        return 0;
    return binomialExact(n, k).value_or(0);
}

} // namespace

FechamentoCounts Fechamento::counts(int chosen, int k, int cardSize)
{
    if (cardSize >= chosen || k < 1 || k > cardSize)
        return {};
    return { choose(chosen, cardSize), choose(chosen - (cardSize - k), k) };
}

GenResult Fechamento::generate(const FechamentoParams& params, Progress& progress, Random& rng)
{
    progress.reset();
    const FechamentoCounts c = counts(int(params.chosen.size()), params.k, params.cardSize);
    if (c.combinacoes == 0)
        return refused("Fechamento", "Não há dezenas suficiente para fechar este fechamento");

    const int fixedPerCard = params.cardSize - params.k;
    std::vector<std::string> varying = params.chosen;
    std::vector<std::string> fixed;
    for (const std::string& n : params.fixed) {
        const auto at = std::find(varying.begin(), varying.end(), n);
        if (at == varying.end())
            continue; // not among the chosen numbers (the board keeps them so; a stale list is ignored)
        fixed.push_back(n);
        varying.erase(at);
    }
    if (static_cast<int>(fixed.size()) > fixedPerCard)
        return refused("Dezenas fixas",
            "Foram fixadas " + std::to_string(fixed.size()) + " dezenas, mas com Fechamento "
                + std::to_string(params.k) + " cada cartão tem apenas " + std::to_string(fixedPerCard)
                + " dezenas fixas. Diminua o Fechamento ou libere dezenas fixas.");
    while (static_cast<int>(fixed.size()) < fixedPerCard) {
        const std::size_t at = std::size_t(rng.below(varying.size()));
        fixed.push_back(varying[at]);
        varying.erase(varying.begin() + std::ptrdiff_t(at));
    }

    GenResult result;
    progress.begin(c.cartoes);
    result.lines.reserve(std::size_t(std::min<std::int64_t>(c.cartoes, 1 << 20)));
    TComboSet combos;
    combos.Setup(params.k, int(varying.size()), 0);
    std::vector<std::string> card;
    while (combos.Next()) {
        if (progress.cancelled()) {
            result.status = GenStatus::Cancelled;
            result.messages.push_back(cancelledMessage());
            break;
        }
        card = fixed;
        for (int i = 1; i <= combos.K(); ++i)
            card.push_back(varying[std::size_t(combos.Selected(i) - 1)]);
        std::sort(card.begin(), card.end());
        std::string line;
        for (const std::string& n : card) {
            if (!line.empty())
                line += ' ';
            line += n;
        }
        result.lines.push_back(std::move(line));
        ++result.made;
        progress.step(result.made);
    }
    if (TeamMonth::appliesTo(params.game))
        TeamMonth::appendTo(result.lines, params.game, params.teamMonth, rng);
    return result;
}

} // namespace vtx
