#include "engine/generation/RandomGames.h"

#include "core/betline/BetLine.h"
#include "core/progress/Progress.h"
#include "engine/generation/CardSet.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace vtx {

namespace {

constexpr std::int64_t kTick = 1 << 12;

std::vector<std::string> tokensOf(std::string_view line)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

GenMessage limiteSuperado()
{
    return { "Limite Superado",
        "A quantidade definida para geração dos jogos, é superior ao número de uma combinação fechada.", 1 };
}

GenMessage quantidadeCartoes()
{
    return { "Quantidade de cartões", "Informa a quantidade de cartões que deseja gerar", 1 };
}

GenResult refusedWith(GenMessage m)
{
    return refused(std::move(m.titulo), std::move(m.texto));
}

// Draws k distinct positions of 0..n-1 into the first k slots of `pool` (a partial shuffle).
// The pool stays a permutation, so it never needs resetting between cards.
template <typename T> void drawPositions(std::vector<T>& pool, int k, Random& rng)
{
    const std::size_t n = pool.size();
    for (std::size_t i = 0; i < static_cast<std::size_t>(k); ++i) {
        const std::size_t j = i + static_cast<std::size_t>(rng.below(n - i));
        std::swap(pool[i], pool[j]);
    }
}

// Sorted tokens, each followed by one blank (the random draw's card form).
std::string joinSorted(std::vector<std::string_view>& pieces)
{
    std::sort(pieces.begin(), pieces.end());
    std::string card;
    for (auto p : pieces) {
        card.append(p);
        card.push_back(' ');
    }
    return card;
}

std::string cardOfMask(const CardMask& m)
{
    std::string card;
    card.reserve(24);
    for (int part = 0; part < 2; ++part) {
        std::uint64_t bits = part == 0 ? m.lo : m.hi;
        while (bits) {
            const int n = part * 64 + std::countr_zero(bits);
            bits &= bits - 1;
            card.push_back(static_cast<char>('0' + n / 10));
            card.push_back(static_cast<char>('0' + n % 10));
            card.push_back(' ');
        }
    }
    return card;
}

// The three passes of the random pages: `asked` draws, then as many more as are missing, then
// one at a time until the list is full. `draw` returns whether the card was new. `giveUp` ends the
// last pass early (the pre-defined page's clock).
template <typename Draw, typename GiveUp>
bool fill(std::int64_t asked, Progress& progress, Draw&& draw, std::size_t& have, GiveUp&& giveUp)
{
    progress.begin(asked);
    for (std::int64_t i = 0; i < asked; ++i) {
        if (progress.cancelled())
            return false;
        draw();
        if (((i + 1) & (kTick - 1)) == 0)
            progress.step(i + 1);
    }
    progress.step(asked);
    const auto missing = asked - static_cast<std::int64_t>(have);
    for (std::int64_t i = 0; i < missing; ++i)
        draw();
    while (static_cast<std::int64_t>(have) < asked) {
        if (progress.cancelled() || giveUp())
            break;
        draw();
    }
    return true;
}

} // namespace

GenResult RandomGames::aleatorios(const AleatoriosParams& p, Progress& progress, Random& rng)
{
    const int k = p.numbersPerCard;
    // The limit counts the numbers the board really holds: for a board that does not start at 1
    // the last number alone would allow more cards than exist, and the filling would never end.
    const std::int64_t rangeSize = std::max<std::int64_t>(0, static_cast<std::int64_t>(p.last) - p.first + 1);
    if (combinations(static_cast<int>(rangeSize), k) < static_cast<long double>(p.cards))
        return refusedWith(limiteSuperado());
    if (p.cards <= 0)
        return refusedWith(quantidadeCartoes());

    progress.reset();
    GenResult result;
    bool completed = false;
    if (p.first >= 0 && p.last <= 99) {
        // Every card is a set of at most 100 numbers: draw integers, keep them as 128-bit masks.
        std::vector<std::uint8_t> pool(static_cast<std::size_t>(rangeSize));
        std::iota(pool.begin(), pool.end(), static_cast<std::uint8_t>(p.first));
        CardSet seen;
        std::vector<CardMask> order;
        const auto reserve = static_cast<std::size_t>(std::min<std::int64_t>(p.cards, 1 << 24));
        seen.reserve(reserve);
        order.reserve(reserve);
        std::size_t have = 0;
        auto draw = [&] {
            drawPositions(pool, k, rng);
            CardMask m;
            for (int i = 0; i < k; ++i)
                m.set(pool[static_cast<std::size_t>(i)]);
            if (seen.insert(m)) {
                order.push_back(m);
                ++have;
            }
        };
        completed = fill(p.cards, progress, draw, have, [] { return false; });
        std::shuffle(order.begin(), order.end(), rng.engine());
        result.lines.reserve(order.size());
        for (const auto& m : order)
            result.lines.push_back(cardOfMask(m));
    } else {
        std::vector<std::string> pool;
        for (std::int64_t n = p.first; n <= p.last; ++n)
            pool.push_back(numberToken(static_cast<int>(n)));
        CardSet seen;
        std::size_t have = 0;
        std::vector<std::string_view> pieces;
        auto draw = [&] {
            drawPositions(pool, k, rng);
            pieces.assign(pool.begin(), pool.begin() + k);
            std::string card = joinSorted(pieces);
            if (seen.insert(card)) {
                result.lines.push_back(std::move(card));
                ++have;
            }
        };
        completed = fill(p.cards, progress, draw, have, [] { return false; });
        shuffleTexts(result.lines, rng);
    }
    if (!completed || progress.cancelled()) {
        result.status = GenStatus::Cancelled;
        result.messages.push_back(cancelledMessage());
    }
    TeamMonth::appendTo(result.lines, p.game, p.teamMonth, rng);
    result.made = static_cast<std::int64_t>(result.lines.size());
    return result;
}

GenResult RandomGames::preDefinidos(const PreDefinidosParams& p, Progress& progress, Random& rng)
{
    std::vector<std::string> tokens = tokensOf(p.numbers);
    const int k = p.numbersPerCard;
    if (tokens.empty())
        return refused("Dezenas não selecionadas", "Informe as dezenas para inicar o processo");
    if (p.cards <= 0)
        return refusedWith(quantidadeCartoes());
    if (k >= static_cast<int>(tokens.size()))
        return refused("Quantidade incompleta",
            "A quantidade escolhidas tem que ser maior que a quantidade de dezenas no cartão");
    if (combinations(static_cast<int>(tokens.size()), k) < static_cast<long double>(p.cards))
        return refusedWith(limiteSuperado());

    progress.reset();
    GenResult result;
    CardSet seen;
    std::size_t have = 0;
    std::vector<std::string_view> pieces;
    auto draw = [&] {
        drawPositions(tokens, k, rng);
        pieces.assign(tokens.begin(), tokens.begin() + k);
        std::string card = joinSorted(pieces);
        if (seen.insert(card)) {
            result.lines.push_back(std::move(card));
            ++have;
        }
    };
    const auto now = [&p] { return p.clock ? p.clock() : std::chrono::steady_clock::now(); };
    std::chrono::steady_clock::time_point deadline {};
    bool started = false;
    // The clock starts with the last, one-at-a-time pass: only that pass can run on without end,
    // when the numbers hold fewer distinct cards than asked (repeated tokens).
    auto giveUp = [&] {
        if (!started) {
            started = true;
            deadline = now() + p.giveUpAfter;
            return false;
        }
        return now() >= deadline;
    };
    const bool completed = fill(p.cards, progress, draw, have, giveUp);
    if (!completed || progress.cancelled()) {
        result.status = GenStatus::Cancelled;
        result.messages.push_back(cancelledMessage());
    }
    shuffleTexts(result.lines, rng);
    TeamMonth::appendTo(result.lines, p.game, p.teamMonth, rng);
    result.made = static_cast<std::int64_t>(result.lines.size());
    if (result.made < p.cards)
        result.messages.push_back({ "Insuficiência na quantidade selecionada",
            "Foi impossível fazer a quantidade de cartões solicitadas, por que o número de dezenas "
            "selecionadas é "
            "insuficiente para que não haja repetições",
            1 });
    return result;
}

GenResult RandomGames::baseLines(
    int first, int last, int size, std::int64_t count, Progress& progress, Random& rng)
{
    progress.reset();
    progress.begin(count);
    GenResult result;
    for (std::int64_t i = 0; i < count; ++i) {
        if (progress.cancelled()) {
            result.status = GenStatus::Cancelled;
            result.messages.push_back(cancelledMessage());
            break;
        }
        result.lines.push_back(randomDraw(first, last, size, true, rng));
        progress.step(i + 1);
    }
    result.made = static_cast<std::int64_t>(result.lines.size());
    return result;
}

GenResult RandomGames::porLinha(const PorLinhaParams& p, Progress& progress, Random& rng)
{
    std::vector<const std::string*> bases;
    for (const auto& line : p.baseLines)
        if (tokenCount(line) > 0)
            bases.push_back(&line);
    if (bases.empty())
        return refused(
            "Definição de jogos de linha", "Falta definir os jogos aleatórios de linha no quadro acima!");
    if (p.numbersPerCard >= tokenCount(*bases.front()))
        return refused("Defina mais dezenas",
            "Para definir os jogos aleatórios por linha, você não pode definir apenas "
                + std::to_string(p.baseLineSize)
                + " por linha,  pois cada linha terá que ser feita um aleatório. Sugerimos que defina mais "
                  "dezenas");

    progress.reset();
    progress.begin(static_cast<std::int64_t>(bases.size()));
    GenResult result;
    std::int64_t done = 0;
    for (const std::string* base : bases) {
        if (tokenCount(*base) >= p.numbersPerCard)
            for (int c = 0; c < p.cardsPerLine; ++c)
                result.lines.push_back(randomSubset(*base, p.numbersPerCard, true, rng));
        progress.step(++done);
        if (progress.cancelled()) {
            result.status = GenStatus::Cancelled;
            result.messages.push_back(cancelledMessage());
            break;
        }
    }
    TeamMonth::appendTo(result.lines, p.game, p.teamMonth, rng);
    result.made = static_cast<std::int64_t>(result.lines.size());
    return result;
}

GenResult RandomGames::autoCompletar(
    const std::vector<std::string>& lines, int first, int last, int numbersPerCard, Random& rng)
{
    if (std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return trimBlanks(l).empty(); }))
        return refused("Informe dezenas ou um jogo",
            "Não há dezenas ou jogos para realizar o processo de auto completar. Importe um arquivo TXT ou "
            "cole as "
            "dezenas");
    GenResult result;
    result.lines.reserve(lines.size());
    for (const auto& line : lines) {
        const auto bar = line.find('|');
        const std::string numbers(trimBlanks(std::string_view(line).substr(0, bar)));
        const int have = tokenCount(numbers);
        if (numbers.empty() || have >= numbersPerCard) {
            result.lines.push_back(line);
            continue;
        }
        const std::string free = complementLine(numbers, first, last);
        const int missing = std::min(numbersPerCard - have, tokenCount(free));
        std::string completed = normalizeLine(numbers + " " + randomSubset(free, missing, false, rng), true);
        if (bar != std::string::npos) {
            const std::string_view special = trimBlanks(std::string_view(line).substr(bar + 1));
            completed = TeamMonth::withName(completed, special);
        }
        result.lines.push_back(std::move(completed));
        ++result.made;
    }
    return result;
}

} // namespace vtx
