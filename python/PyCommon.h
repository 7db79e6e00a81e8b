#pragma once
// What every submodule of the `vtx` package shares: reading the game a script names, its number
// range, the lines and numbers scripts pass (a text or a list), and turning the engine's refusals
// into Python errors with the program's own Portuguese messages.

#include "engine/generation/GenResult.h"

#include <cstdint>
#include <optional>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#include <string>
#include <vector>

namespace vtx::python {

namespace py = pybind11;

// No call hands back more lines than this: a script asking for more is almost always a mistake,
// and the list would take the machine's memory before it could be printed.
inline constexpr std::int64_t kLimiteLinhas = 1'000'000;

struct FaixaJogo {
    int primeira = 0; // smallest number of the board ("00" of Lotomania is 0)
    int ultima = 0;
    int minimo = 0; // numbers per bet for which a price exists
    int maximo = 0;
    int sorteadas = 0; // numbers per draw
};

// The game named by a script: 0..9, a selector text ("Mega Sena", "Lotofácil", "Dia de Sorte") or
// a simple key ("megasena", "mega_sena", "lotofacil", "diadesorte"). ValueError otherwise.
int jogoDe(const py::handle& jogo);

// The board of a catalogue game. The custom game's range lives in the user's settings, so it is
// refused with a ValueError.
FaixaJogo faixaDe(int jogo);

// A text of lines (any line end) or an iterable of texts.
std::vector<std::string> linhasDe(const py::handle& linhas);

// Numbers as a bet line in normal form ("01 05 12"): a text, or an iterable of numbers (100 is
// written "00") or texts.
std::string dezenasDe(const py::handle& dezenas);

// The tokens of a normalised line.
std::vector<std::string> tokensDe(const std::string& linha);

// Drops the blanks the random generators leave after the last number.
std::string semBrancoFinal(std::string linha);

// A refused, failed or cancelled run becomes a ValueError carrying its first message.
std::vector<std::string> linhasOuErro(GenResult&& resultado);

// ValueError("<total> linhas passam do limite ...") when total exceeds kLimiteLinhas.
void checarLimite(std::int64_t total);

// The data root of the installed program: VANTRIX_DATA_ROOT when set, else the folder two levels
// above this module ("<data root>/Interpretador/python/vtx...so").
void garantirPastaDados();

} // namespace vtx::python
