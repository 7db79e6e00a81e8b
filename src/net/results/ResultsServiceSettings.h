#pragma once
// Where the results web service is and the token its paths carry, from the [config] section of
// config.ini; missing keys give the defaults (a service on this computer, the program's token).

#include <string>
#include <string_view>

namespace vtx {

class TVTXINI;

class ResultsServiceSettings {
public:
    static constexpr std::string_view kSection = "config";
    static constexpr std::string_view kUrlKey = "servidor_resultados";
    static constexpr std::string_view kTokenKey = "token_resultados";
    static constexpr std::string_view kDefaultUrl = "http://127.0.0.1:8710";
    static constexpr std::string_view kDefaultToken = "Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np";

    static std::string baseUrl(const TVTXINI& ini);
    static std::string token(const TVTXINI& ini);
};

} // namespace vtx
