#include "net/results/ResultsServiceSettings.h"

#include "core/settings/TVTXINI.h"

namespace vtx {

namespace {

std::string trimmed(std::string s)
{
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

} // namespace

std::string ResultsServiceSettings::baseUrl(const TVTXINI& ini)
{
    std::string url = trimmed(ini.ReadString(kSection, kUrlKey, std::string(kDefaultUrl)));
    return url.empty() ? std::string(kDefaultUrl) : url;
}

std::string ResultsServiceSettings::token(const TVTXINI& ini)
{
    std::string t = trimmed(ini.ReadString(kSection, kTokenKey, std::string(kDefaultToken)));
    return t.empty() ? std::string(kDefaultToken) : t;
}

} // namespace vtx
