/*
 * Fills the four split structures through one helper that cuts at the first separator, and looks
 * names up by comparing lower-cased forms. Every overload writes both fields and clears the
 * special part when the separator is absent.
 */
#include "core/betline/TDezenasEspeciais.h"

#include "core/betline/BetLine.h"
#include "core/text/TextCase.h"

namespace vtx {

namespace {

void splitParts(std::string_view text, std::string_view separator, std::string& numbers, std::string& special)
{
    // An empty separator would be found at position 0, so it is treated as absent.
    const std::size_t at = separator.empty() ? std::string_view::npos : text.find(separator);
    if (at == std::string_view::npos) {
        // Without the separator, the numbers part is kept untrimmed.
        numbers.assign(text);
        special.clear();
        return;
    }
    // "05 12 | MARÇO" gives "05 12" and "MARÇO".
    numbers.assign(trimBlanks(text.substr(0, at)));
    special.assign(trimBlanks(text.substr(at + separator.size())));
}

} // namespace

void TDezenasEspeciais::split(std::string_view text, std::string_view separator, TDezenasDefault& out)
{
    splitParts(text, separator, out.dezenas, out.especial);
}

void TDezenasEspeciais::split(std::string_view text, std::string_view separator, TDezenasDiaSorte& out)
{
    splitParts(text, separator, out.dezenas, out.mes);
}

void TDezenasEspeciais::split(std::string_view text, std::string_view separator, TDezenasTimeMania& out)
{
    splitParts(text, separator, out.dezenas, out.time);
}

void TDezenasEspeciais::split(std::string_view text, std::string_view separator, TDezenasMilionaria& out)
{
    splitParts(text, separator, out.dezenas, out.trevos);
}

int TDezenasEspeciais::nameIndex(const std::vector<std::string>& names, std::string_view name)
{
    // The wanted name is lower-cased once, but each list entry is lower-cased on every comparison.
    // With duplicate names the first match wins.
    const std::string wanted = toLowerPt(name);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (toLowerPt(names[i]) == wanted)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace vtx
