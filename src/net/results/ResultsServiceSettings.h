#pragma once
// Where the results web service is and the token its paths carry, from the [config] section of
// config.ini. Missing keys give the defaults: the service embedded in the program ("embutido"),
// kept current from the lottery operator's public results API, and the program's token.

#include <string>
#include <string_view>

namespace vtx {

class TVTXINI;

class ResultsServiceSettings {
public:
    static constexpr std::string_view kSection = "config";
    static constexpr std::string_view kUrlKey = "servidor_resultados";
    static constexpr std::string_view kTokenKey = "token_resultados";
    // The address that means "no outside service: run one inside the program".
    static constexpr std::string_view kEmbedded = "embutido";
    static constexpr std::string_view kDefaultUrl = kEmbedded;
    static constexpr std::string_view kDefaultToken = "Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np";
    // Where the embedded service fetches new contests: a base speaking the operator's answers.
    static constexpr std::string_view kSourceKey = "fonte_resultados";
    static constexpr std::string_view kDefaultSource = "https://servicebus2.caixa.gov.br/portaldeloterias/api";
    // The least pause between two requests of the embedded service to that source, in ms.
    static constexpr std::string_view kPacingKey = "intervalo_fonte_ms";
    static constexpr int kDefaultPacingMs = 300;

    // The configured address, or "embutido".
    static std::string baseUrl(const TVTXINI& ini);
    static std::string token(const TVTXINI& ini);
    static std::string sourceUrl(const TVTXINI& ini);
    static int pacingMs(const TVTXINI& ini); // 0 to 60000

    // Whether an address asks for the embedded service: empty or "embutido" (any case, blanks
    // around it ignored).
    static bool isEmbedded(std::string_view url);
};

} // namespace vtx
