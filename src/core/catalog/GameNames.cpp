#include "core/catalog/GameNames.h"

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/text/TextCase.h"

#include <charconv>
#include <string>
#include <utility>

namespace vtx {

std::optional<int> gameOfAnyName(std::string_view text)
{
    if (auto game = gameNumberOfText(text))
        return game;
    if (auto game = gameOfApiKey(text))
        return game;
    std::string key;
    for (char c : toLowerPt(stripAccents(text)))
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key.push_back(c);
    static constexpr std::pair<std::string_view, int> kKeys[] = {
        { "megasena", kMegaSena }, { "mega", kMegaSena }, { "quina", kQuina }, { "duplasena", kDuplaSena },
        { "duplasena1", kDuplaSena }, { "duplasena2", kDuplaSena }, { "lotomania", kLotomania },
        { "lotofacil", kLotofacil }, { "timemania", kTimemania }, { "diadesorte", kDiaDeSorte },
        { "diasorte", kDiaDeSorte }, { "supersete", kSuperSete }, { "super7", kSuperSete },
        { "milionaria", kMilionaria }, { "maismilionaria", kMilionaria }, { "personalizado", kPersonalizado },
        { "custom", kPersonalizado },
    };
    for (const auto& [k, game] : kKeys)
        if (k == key)
            return game;
    // A catalogue number, written alone ("3", "09").
    std::string_view t = text;
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    int n = -1;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (!t.empty() && ec == std::errc() && end == t.data() + t.size() && n >= 0 && n < kGameCount)
        return n;
    return std::nullopt;
}

} // namespace vtx
