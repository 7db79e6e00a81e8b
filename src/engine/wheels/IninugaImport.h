#pragma once
// Wheels written by the outside wheel program Ininuga (".dat" text files): a header of 11 lines,
// the first of them a fixed signature, followed by one card per line.

#include "engine/generation/GenResult.h"

#include <filesystem>
#include <string_view>

namespace vtx {

// Two blanks after "#" and after the comma.
inline constexpr std::string_view kIninugaHeader = "#  Ininuga - Lotto Wheels,  by Tarn Velsik";
inline constexpr int kIninugaHeaderLines = 11;

class IninugaImport {
public:
    IninugaImport() = delete;

    // The card lines of the file's text (UTF-8): refused with "Matriz inválida" unless the first
    // line is exactly the signature; otherwise the header is dropped and every other line goes
    // through the line normaliser (special-part variant, order kept).
    static GenResult fromText(std::string_view text);
    // The same for a file (Windows-1252 or UTF-8). Throws std::runtime_error when unreadable.
    static GenResult fromFile(const std::filesystem::path& file);
};

} // namespace vtx
