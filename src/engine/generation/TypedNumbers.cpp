/*
 * Reads typed numbers one token at a time and stops at the first token that is not a number, lies
 * outside first..last or repeats a value; the message names that token. Valid numbers come back as
 * one blank-joined string of zero-filled values. checkLines runs read on each line's text before
 * "|" and puts a 1-based line number in front of the first fault.
 */
#include "engine/generation/TypedNumbers.h"

#include <algorithm>
#include <bitset>

namespace vtx {

namespace {

// Pads to at least two characters: 7 gives "07", 100 stays "100".
std::string twoDigits(int n)
{
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

std::string board(int first, int last)
{
    return "as dezenas deste jogo vão de " + twoDigits(first) + " a " + twoDigits(last);
}

// Semicolons and line breaks also split tokens, so a pasted multi-line text reads as one list.
bool separator(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '\r' || c == '\n'; }

} // namespace

std::optional<std::string> TypedNumbers::read(
    std::string_view text, int first, int last, GenMessage& fault, bool sort)
{
    std::vector<int> values;
    std::bitset<1000> seen;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && separator(text[i]))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && !separator(text[i]))
            ++i;
        // Reached only when the separators run to the end of the text.
        if (i == start)
            break;
        const std::string_view token = text.substr(start, i - start);
        // At most three ASCII digits, so "-5", "+5" and "1000" are refused as non-numbers, and
        // "007" reads as 7.
        const bool digits = token.size() <= 3
            && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!digits) {
            fault = { std::string(kTitle),
                "\"" + std::string(token) + "\" não é uma dezena: digite números de dois algarismos separados por "
                    "espaço (" + board(first, last) + ").",
                1 };
            return std::nullopt;
        }
        const int v = std::stoi(std::string(token));
        if (v < first || v > last) {
            fault = { std::string(kTitle), "A dezena " + twoDigits(v) + " não existe neste jogo: " + board(first, last) + ".",
                1 };
            return std::nullopt;
        }
        // The check runs on values, not on text, so "05 5" is refused as a repeat of 5.
        if (seen.test(static_cast<std::size_t>(v))) {
            fault = { std::string(kTitle),
                "A dezena " + twoDigits(v) + " foi digitada mais de uma vez: cada dezena vale uma vez só.", 1 };
            return std::nullopt;
        }
        seen.set(static_cast<std::size_t>(v));
        values.push_back(v);
    }
    // With sort false the values keep their typed order.
    if (sort)
        std::sort(values.begin(), values.end());
    std::string out;
    // An empty or all-separator text gives an empty string, which is still a value and not
    // nullopt.
    for (int v : values) {
        if (!out.empty())
            out.push_back(' ');
        out += twoDigits(v);
    }
    return out;
}

std::optional<GenMessage> TypedNumbers::checkLines(const std::vector<std::string>& lines, int first, int last)
{
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = lines[n];
        GenMessage fault;
        // With no "|", substr(0, npos) takes the whole line. A blank line reads as empty and
        // passes.
        if (!read(line.substr(0, line.find('|')), first, last, fault)) {
            fault.texto = "Linha " + std::to_string(n + 1) + ": " + fault.texto;
            return fault;
        }
    }
    return std::nullopt;
}

} // namespace vtx
