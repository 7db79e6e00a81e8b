#pragma once
// Conversions between the program's internal UTF-8 text and the Windows-1252 bytes of its text
// files (settings, bets, workspaces). Readers also accept UTF-8 files, so decoding detects them.

#include <string>
#include <string_view>

namespace vtx
{

// Every byte maps to a code point; the five bytes Windows-1252 leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) pass through as the C1 controls of the same value, as the Windows converter does.
std::string cp1252ToUtf8(std::string_view bytes);

// Code points without a Windows-1252 byte, and malformed UTF-8 sequences, become '?'.
std::string utf8ToCp1252(std::string_view utf8);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The text of a file whose encoding is not recorded: valid UTF-8 (with or without a byte-order
// mark) is taken as is, minus the mark; anything else is read as Windows-1252.
std::string decodeTextFile(std::string_view bytes);

} // namespace vtx
