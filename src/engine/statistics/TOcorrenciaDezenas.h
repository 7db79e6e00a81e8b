#pragma once
// Ocorrência de Dezenas: how often each number occurs in a text file of bets.

#include <filesystem>
#include <string>
#include <vector>

namespace vtx {

struct LinhaOcorrencia {
    int dezena = 0;
    int qtde = 0;
    bool operator==(const LinhaOcorrencia&) const = default;
};

enum class OrdemOcorrencia {
    Dezenas, // "Dezenas": number ascending
    QtdeOcorrencias, // "Qte Ocorrências": count ascending, equal counts by number ascending
};

class TOcorrenciaDezenas {
public:
    TOcorrenciaDezenas() = delete;

    // Every blank-separated piece of every line that is a number 0..99 counts once for that
    // number ("00" is 0). A bet's special part (from the piece "|" on: month, team, clovers) is
    // not a number of the card and is not read; other pieces that are not numbers are skipped.
    // One row per number that occurs, by number ascending.
    static std::vector<LinhaOcorrencia> contar(const std::vector<std::string>& linhas);

    // The same for a file (CR LF or LF). Throws std::runtime_error when it cannot be read.
    static std::vector<LinhaOcorrencia> contarArquivo(const std::filesystem::path& arquivo);

    static void ordenar(std::vector<LinhaOcorrencia>& linhas, OrdemOcorrencia ordem);
};

} // namespace vtx
