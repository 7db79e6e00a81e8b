#pragma once
// Matrix files on disk: the enciphered text of one card per line, and the matrix folder listing.

#include "engine/wheels/MatrixName.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vtx {

// One row of the matrix list: the file name without extension and its description.
struct MatrixEntry {
    std::string name;
    std::string description;

    // The row text: name and description joined by ";".
    std::string rowText() const { return name + ';' + description; }
    bool operator==(const MatrixEntry&) const = default;
};

class MatrixFile {
public:
    MatrixFile() = delete;

    // The card lines of a stored matrix: deciphered and cut at CR LF (LF or CR alone also end a
    // line; a final line end adds no line). Throws std::runtime_error when the file cannot be read.
    static std::vector<std::string> read(const std::filesystem::path& file);

    // The stored bytes of the lines: every line followed by CR LF, then enciphered.
    static std::string encode(const std::vector<std::string>& lines);
    // The lines of stored bytes.
    static std::vector<std::string> decode(std::string_view stored);

    // Writes the lines enciphered. The bytes go to a temporary file beside the target that is then
    // renamed over it, so an interrupted save never leaves a half-written matrix. Creates missing
    // folders. Throws std::runtime_error naming the file when it cannot be written.
    static void write(const std::filesystem::path& file, const std::vector<std::string>& lines);

    // The "*.mvt" files of the folder in name order; with a count, only those made for that many
    // numbers (the name's first field, written with two digits at least, is the count). A missing
    // folder lists nothing.
    static std::vector<MatrixEntry> list(
        const std::filesystem::path& folder, std::optional<int> count = std::nullopt);
};

} // namespace vtx
