#pragma once
// What the Python page reads from a script and from its output: the directive that sends the
// output (or a file the script wrote) to Meus Jogos, and whether a run failed. A run fails when the
// interpreter could not run the script, ended with an error status, or printed the name of one of
// Python's built-in exceptions (the traceback of an uncaught error always holds it).

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace vtx {

// The directive "#importar_meus_jogos: <game key> | <file>" of a script.
struct TExportar {
    bool presente = false;
    int jogo = 9; // game code; 9 (Personalizado) when no key is named
    int selecao = 9; // entry of the Meus Jogos game list
    std::string arquivo; // the named file when it exists, else empty
};

class PythonScript {
public:
    PythonScript() = delete;

    static const std::array<std::string_view, 48>& nomesErros();

    // True when the output holds one of the error names anywhere (plain text search).
    static bool contemErro(std::string_view saida);

    // The first line holding "#importar_meus_jogos:". `existe` tells whether a file exists (tests
    // replace it). Throws std::invalid_argument("Defina o script Python") for an empty script.
    static TExportar lerDiretiva(std::string_view script, const std::function<bool(const std::string&)>& existe);
};

} // namespace vtx
