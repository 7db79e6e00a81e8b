#pragma once
// The command line speaks Portuguese: help labels and the parser's most common complaints.

#include <CLI/CLI.hpp>
#include <string>

namespace vtx::cli {

// Portuguese labels for the help screen of `app`; call it on each subcommand too.
void usePortugueseHelp(CLI::App& app);

// The message for a failed parse, in Portuguese where the parser's text is one of the usual ones.
std::string describeParseError(const CLI::ParseError& error);

} // namespace vtx::cli
