/*
 * Reads the results service's address, token, source address and pacing from the [config] section
 * through TVTXINI. Each value is trimmed and falls back to its default when blank, and pacing is
 * clamped. The address is reduced to the single spelling kEmbedded whenever it asks for the
 * embedded service.
 */
#include "net/results/ResultsServiceSettings.h"

#include "core/settings/TVTXINI.h"

#include <algorithm>
#include <cctype>

namespace vtx {

namespace {

std::string trimmed(std::string_view s)
{
    // An empty or all-blank view gives an empty string, so the callers' empty checks also catch
    // values made only of blanks.
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(first, last - first + 1));
}

} // namespace

std::string ResultsServiceSettings::baseUrl(const TVTXINI& ini)
{
    std::string url = trimmed(ini.ReadString(kSection, kUrlKey, std::string(kDefaultUrl)));
    // Any spelling that isEmbedded accepts, such as " EMBUTIDO " or an empty value, comes back as
    // the one lower-case kEmbedded, so callers can compare it exactly.
    return isEmbedded(url) ? std::string(kEmbedded) : url;
}

std::string ResultsServiceSettings::token(const TVTXINI& ini)
{
    std::string t = trimmed(ini.ReadString(kSection, kTokenKey, std::string(kDefaultToken)));
    return t.empty() ? std::string(kDefaultToken) : t;
}

std::string ResultsServiceSettings::sourceUrl(const TVTXINI& ini)
{
    std::string s = trimmed(ini.ReadString(kSection, kSourceKey, std::string(kDefaultSource)));
    return s.empty() ? std::string(kDefaultSource) : s;
}

int ResultsServiceSettings::pacingMs(const TVTXINI& ini)
{
    // Out-of-range values are pulled in: -5 reads as 0, and 90000 reads as 60000.
    return std::clamp(ini.ReadInteger(kSection, kPacingKey, kDefaultPacingMs), 0, 60000);
}

bool ResultsServiceSettings::isEmbedded(std::string_view url)
{
    const std::string t = trimmed(url);
    // A length other than kEmbedded's can only count when the trimmed text is empty.
    if (t.size() != kEmbedded.size())
        return t.empty();
    // Only the address side is lowered, so kEmbedded is compared as written and has to stay in
    // lower case.
    return std::equal(t.begin(), t.end(), kEmbedded.begin(),
        [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

} // namespace vtx
