#pragma once
// Text work of the matrix editor that needs no window: formatting the typed lines and reading
// the matrix's measures back for the save dialog.

#include <optional>
#include <string>
#include <vector>

namespace vtx {

// What "Ler Matriz" puts into the save dialog.
struct MatrixMeasures {
    int numbers = 0; // the largest position found in all lines
    int perCard = 0; // tokens of the first line

    bool operator==(const MatrixMeasures&) const = default;
};

class MatrixEditor {
public:
    MatrixEditor() = delete;

    // Every line through the line normaliser, special-part variant, sorted.
    static std::vector<std::string> format(const std::vector<std::string>& lines);

    // The largest token of all lines (before any "|") and the token count of the first line;
    // nullopt when there is no token or the largest one is not a number (the dialog then shows
    // "Matriz" / "Ocorreu um erro no processamento dessa matriz. Tente novamente"). Tokens are
    // compared as text, the shorter one first, so "100" is larger than "99".
    static std::optional<MatrixMeasures> measures(const std::vector<std::string>& lines);
};

} // namespace vtx
