#pragma once
// The name of a matrix file, NN-KK-GG-CC.mvt: NN numbers chosen, KK numbers per card, GG points
// guaranteed when CC of the NN numbers are drawn. Fields are zero-padded to two digits; larger
// values are written in full.

#include <optional>
#include <string>
#include <string_view>

namespace vtx {

inline constexpr std::string_view kMatrixExtension = ".mvt";

class MatrixName {
public:
    MatrixName() = default;
    MatrixName(int numbers, int perCard, int guarantee, int condition)
        : nn(numbers)
        , kk(perCard)
        , gg(guarantee)
        , cc(condition)
    {
    }

    // "10-06-04-05" (no extension).
    std::string stem() const;
    // "10-06-04-05.mvt".
    std::string fileName() const { return stem() + std::string(kMatrixExtension); }
    // "10 Dezenas Garante 04 Pontos Acertando 05".
    std::string description() const;

    // The four fields of a file name, with or without the extension or a folder; nullopt when the
    // name is not four "-"-separated decimal fields.
    static std::optional<MatrixName> parse(std::string_view name);
    // The description of a file name; the fields are shown as written in the name.
    static std::string describe(std::string_view name);
    // Two digits at least: 6 -> "06", 100 -> "100".
    static std::string field(int value);

    int nn = 0;
    int kk = 0;
    int gg = 0;
    int cc = 0;

    bool operator==(const MatrixName&) const = default;
};

} // namespace vtx
