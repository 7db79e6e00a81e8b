#pragma once
// Numbers the player typed (an edit, an editor line, a board's text) read against the game before
// any card is made from them. A token that is not a number, a number outside the game's board or a
// number typed twice would otherwise turn into cards no slip can hold ("61 62 63 64 65 abc"), or
// into a search for distinct cards that can never end. The refusal names the token and the board.

#include "engine/generation/GenResult.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

class TypedNumbers {
public:
    TypedNumbers() = delete;

    // The tokens of `text` (blanks, tabs and commas separate them) as zero-filled two-digit tokens
    // in ascending order, or nullopt and `fault` ("Dezenas inválidas" and a sentence naming the
    // token) when a token is not a whole number of first..last or repeats a number. Lotomania's
    // board runs 00..99. An empty text is valid (the callers refuse it with their own message).
    static std::optional<std::string> read(
        std::string_view text, int first, int last, GenMessage& fault, bool sort = true);

    // Every non-blank line of `lines` (the text after "|" left alone) checked as above; the first
    // faulty line is named ("Linha 3: ..."). nullopt when all are valid.
    static std::optional<GenMessage> checkLines(
        const std::vector<std::string>& lines, int first, int last);

    // The refusal's title.
    static constexpr std::string_view kTitle = "Dezenas inválidas";
};

} // namespace vtx
