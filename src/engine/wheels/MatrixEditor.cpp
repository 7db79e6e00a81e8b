#include "engine/wheels/MatrixEditor.h"

#include "core/betline/BetLine.h"

#include <charconv>
#include <string_view>

namespace vtx {

namespace {

std::string_view numbersPart(std::string_view line)
{
    const auto bar = line.find('|');
    return bar == std::string_view::npos ? line : line.substr(0, bar);
}

template <typename F> void forEachToken(std::string_view line, F&& f)
{
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t'))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t')
            ++pos;
        if (pos > start)
            f(line.substr(start, pos - start));
    }
}

} // namespace

std::vector<std::string> MatrixEditor::format(const std::vector<std::string>& lines)
{
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& line : lines)
        out.push_back(normalizeLineSpecial(line, true));
    return out;
}

std::optional<MatrixMeasures> MatrixEditor::measures(const std::vector<std::string>& lines)
{
    if (lines.empty())
        return std::nullopt;
    std::string_view largest;
    for (const auto& line : lines)
        forEachToken(numbersPart(line), [&largest](std::string_view token) {
            if (token.size() > largest.size() || (token.size() == largest.size() && token > largest))
                largest = token;
        });
    MatrixMeasures m;
    const auto [ptr, ec] = std::from_chars(largest.data(), largest.data() + largest.size(), m.numbers);
    if (largest.empty() || ec != std::errc() || ptr != largest.data() + largest.size())
        return std::nullopt;
    forEachToken(numbersPart(lines.front()), [&m](std::string_view) { ++m.perCard; });
    return m;
}

} // namespace vtx
