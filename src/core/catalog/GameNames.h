#pragma once
// Reading a game from the names people and files give it.

#include <optional>
#include <string_view>

namespace vtx {

// Any name a person or a file may give a game: the selector text ("Mega Sena", "+Milionária"),
// the operator's API key ("megasena", "maismilionaria"), a plain key read without blanks, signs,
// accents or case ("lotofacil", "Dia-de-Sorte", "mega", "duplasena2", "supersete", "custom"), or
// the catalogue number ("0" to "9"). Callers that serve only some games refuse the others.
std::optional<int> gameOfAnyName(std::string_view text);

} // namespace vtx
