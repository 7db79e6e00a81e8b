#include "engine/wheels/MatrixName.h"

#include <array>
#include <charconv>

namespace vtx {

namespace {

// The name without folder and without a ".mvt" ending (in any case).
std::string_view bareStem(std::string_view name)
{
    const auto slash = name.find_last_of("/\\");
    if (slash != std::string_view::npos)
        name.remove_prefix(slash + 1);
    if (name.size() >= kMatrixExtension.size()) {
        const auto tail = name.substr(name.size() - kMatrixExtension.size());
        bool same = true;
        for (std::size_t i = 0; i < tail.size(); ++i) {
            char c = tail[i];
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
            same = same && c == kMatrixExtension[i];
        }
        if (same)
            name.remove_suffix(kMatrixExtension.size());
    }
    return name;
}

// The four text fields of a stem; false when there are not exactly four.
bool splitFields(std::string_view stem, std::array<std::string_view, 4>& fields)
{
    std::size_t n = 0;
    std::size_t start = 0;
    for (;;) {
        const auto dash = stem.find('-', start);
        if (n == fields.size())
            return false;
        fields[n++]
            = stem.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start);
        if (dash == std::string_view::npos)
            break;
        start = dash + 1;
    }
    return n == fields.size();
}

} // namespace

std::string MatrixName::field(int value)
{
    std::string s = std::to_string(value);
    if (s.size() < 2)
        s.insert(0, 2 - s.size(), '0');
    return s;
}

std::string MatrixName::stem() const
{
    return field(nn) + '-' + field(kk) + '-' + field(gg) + '-' + field(cc);
}

std::string MatrixName::description() const
{
    return describe(stem());
}

std::optional<MatrixName> MatrixName::parse(std::string_view name)
{
    std::array<std::string_view, 4> fields;
    if (!splitFields(bareStem(name), fields))
        return std::nullopt;
    std::array<int, 4> values {};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto f = fields[i];
        if (f.empty() || f.size() > 6)
            return std::nullopt;
        const auto [ptr, ec] = std::from_chars(f.data(), f.data() + f.size(), values[i]);
        if (ec != std::errc() || ptr != f.data() + f.size())
            return std::nullopt;
    }
    return MatrixName(values[0], values[1], values[2], values[3]);
}

std::string MatrixName::describe(std::string_view name)
{
    // The fields as written in the name, so a name shows the same text in the list and in the
    // description; a name of two-digit fields gives characters 1-2, 7-8 and 10-11.
    const std::string_view stem = bareStem(name);
    std::array<std::string_view, 4> fields;
    if (!splitFields(stem, fields)) {
        const auto at = [stem](std::size_t pos) {
            return pos < stem.size() ? stem.substr(pos, 2) : std::string_view();
        };
        fields = { at(0), at(3), at(6), at(9) };
    }
    std::string out;
    out.append(fields[0])
        .append(" Dezenas Garante ")
        .append(fields[2])
        .append(" Pontos Acertando ")
        .append(fields[3]);
    return out;
}

} // namespace vtx
