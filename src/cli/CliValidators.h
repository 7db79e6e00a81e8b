#pragma once
// Argument checks whose failures read in Portuguese, like the rest of the command line.

#include <CLI/CLI.hpp>
#include <cstdint>

namespace vtx::cli {

// Accepts a decimal integer from lo to hi.
CLI::Validator integerBetween(std::int64_t lo, std::int64_t hi);

} // namespace vtx::cli
