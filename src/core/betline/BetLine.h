#pragma once
// Free functions on bet lines: the line normaliser that turns typed or imported text into the
// normal form ("01 05 12", optionally " | " and a special part), padding and trimming helpers,
// random draws for the generators, binomial counts and small text utilities.
//
// Text is UTF-8 throughout. Lengths and paddings count characters (code points), not bytes.

#include "core/random/Random.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

// General variant: ";", "-", ",", "|" and blanks separate tokens (tabs do not); every token is
// zero-filled to two characters; with `sort` the tokens are put in ascending text order ignoring
// case (duplicates stay); the result has single blanks, no blank at either end, and at most 255
// characters. Never checks that tokens are numbers, never removes duplicates.
std::string normalizeLine(std::string_view text, bool sort);

// As normalizeLine, but the text after the first "|" is kept, trimmed, as a special part and
// written back after " | " ("05 12 30 | MARÇO"); tabs separate tokens too.
std::string normalizeLineSpecial(std::string_view text, bool sort);

// Numbers as a person types them into a form ("1, 2-3\t45") in the stored form ("01 02 03 45"):
// blanks of any kind (tabs, line breaks), ",", ";" and "-" separate; a lone digit is zero-filled;
// any other token ("7a", "123", "é") is kept as typed and in place, so the check that follows can
// name it. No sort, no length limit, nothing dropped.
std::string normalizeTypedNumbers(std::string_view text);

// Adds "0" on the left up to `width` characters.
std::string zeroPad(std::string_view text, int width);
// Adds blanks on the right up to `width` characters.
std::string blankPad(std::string_view text, int width);
std::string removeBlanks(std::string_view text);
// Number of non-empty blank-separated tokens.
int tokenCount(std::string_view line);
// Lines of a text file (CR LF, LF or CR ends; a final line end adds no line).
// Throws std::runtime_error when the file cannot be read.
std::int64_t fileLineCount(const std::filesystem::path& file);

// The token of a number in bet lines: 0 to 9 as "00" to "09", others in plain decimal.
std::string numberToken(int n);

// A bet line of k distinct numbers drawn uniformly from first..last, in draw order or, with `sort`,
// in ascending text order; every token is followed by one blank. Throws std::out_of_range when k
// is negative or larger than the range.
std::string randomDraw(int first, int last, int k, bool sort, Random& rng = Random::shared());
// The same over the tokens of a given line (k distinct positions of the line).
std::string randomSubset(std::string_view line, int k, bool sort, Random& rng = Random::shared());
// The tokens of first..last that the line does not hold, joined with single blanks.
std::string complementLine(std::string_view line, int first, int last);
// Puts the texts in a uniformly random order.
void shuffleTexts(std::vector<std::string>& texts, Random& rng = Random::shared());

// n! (1 for n <= 1).
long double factorial(int n);
// n! / (k! (n-k)!), rounded to the integer it is; 0 when k < 0 or k > n.
long double combinations(int n, int k);

// The n-th piece (from 1) of the text cut at the separator, matched ignoring ASCII case; empty
// when there are fewer pieces.
std::string fieldN(int n, std::string_view separator, std::string_view text);
// Drops leading characters outside codes 33..126, keeps at most 255 characters, then drops
// trailing characters outside 33..126. Accented letters count as outside.
std::string trimPrintable(std::string_view text);
// Drops blanks and control characters (codes 0..32) at both ends.
std::string_view trimBlanks(std::string_view text);
// Appends the pieces of the text cut at the separator; a text ending in the separator adds a
// final empty piece, an empty text one empty piece.
void splitText(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);
// Replaces the accented letters of Portuguese and Spanish names ("àâêôûãõáéíóúçüñý" and their
// capitals) by the plain letter. Throws std::runtime_error("Erro no processo.") on failure.
std::string stripAccents(std::string_view text);
// "'name';" with inner single quotes doubled.
std::string quotedItem(std::string_view name);
// "hh:mm:ss"; hours grow past two digits when needed, negative durations read "00:00:00".
std::string formatDuration(std::int64_t seconds);
// "11", "10", "01" or "00": the digit of a, then the digit of b.
std::string twoFlagCode(bool a, bool b);

} // namespace vtx
