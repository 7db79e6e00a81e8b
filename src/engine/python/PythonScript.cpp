/*
 * Handles Python scripts and their output. contemErro reports whether output text contains the
 * name of any built-in Python exception class. lerDiretiva finds the first line holding
 * "#importar_meus_jogos:" and reads two things from it into a TExportar: an optional file name
 * between bars, kept only when the `existe` callback accepts it, and a game chosen by keyword.
 */
#include "engine/python/PythonScript.h"

#include <stdexcept>

namespace vtx {

namespace {

// Changes only A to Z, so the bytes of accented letters pass through unchanged.
std::string lowerAscii(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// Leaves '\n' alone, because callers split lines on it; the '\r' of a CRLF line is removed here.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

const std::array<std::string_view, 48>& PythonScript::nomesErros()
{
    // A function-local static, built once and shared by every call.
    static const std::array<std::string_view, 48> names = { "StopIteration", "StopAsyncIteration",
        "ArithmeticError", "FloatingPointError", "OverflowError", "ZeroDivisionError", "AssertionError",
        "AttributeError", "BufferError", "EOFError", "ImportError", "ModuleNotFoundError", "LookupError",
        "IndexError", "KeyError", "MemoryError", "NameError", "UnboundLocalError", "OSError", "BlockingIOError",
        "ChildProcessError", "ConnectionError", "BrokenPipeError", "ConnectionAbortedError",
        "ConnectionRefusedError", "ConnectionResetError", "FileExistsError", "FileNotFoundError",
        "InterruptedError", "IsADirectoryError", "NotADirectoryError", "PermissionError", "ProcessLookupError",
        "TimeoutError", "ReferenceError", "RuntimeError", "NotImplementedError", "RecursionError", "SyntaxError",
        "IndentationError", "TabError", "SystemError", "TypeError", "ValueError", "UnicodeError",
        "UnicodeDecodeError", "UnicodeEncodeError", "UnicodeTranslateError" };
    return names;
}

bool PythonScript::contemErro(std::string_view saida)
{
    // A case-sensitive substring search anywhere in the text, not just in a traceback. The first
    // hit returns true.
    for (std::string_view name : nomesErros())
        if (saida.find(name) != std::string_view::npos)
            return true;
    return false;
}

TExportar PythonScript::lerDiretiva(std::string_view script, const std::function<bool(const std::string&)>& existe)
{
    // An empty script throws instead of returning a default, so callers must catch
    // std::invalid_argument.
    if (script.empty())
        throw std::invalid_argument("Defina o script Python");
    TExportar d;
    std::size_t start = 0;
    std::string_view line;
    bool found = false;
    // The test `start <= size` lets the last line be read even when no newline ends it. Only the
    // first line holding the marker, at any position, is used.
    while (start <= script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string_view::npos)
            end = script.size();
        line = script.substr(start, end - start);
        if (line.find("#importar_meus_jogos:") != std::string_view::npos) {
            found = true;
            break;
        }
        start = end + 1;
    }
    // Without the marker, the default-constructed TExportar is returned as it is.
    if (!found)
        return d;
    d.presente = true;

    // The name is the trimmed text between the first and second "|", or to the line end when there
    // is no second bar. Without `existe`, arquivo stays default.
    const std::size_t bar = line.find('|');
    if (bar != std::string_view::npos) {
        std::string_view field = line.substr(bar + 1);
        if (const std::size_t next = field.find('|'); next != std::string_view::npos)
            field = field.substr(0, next);
        const std::string file(trimmed(field));
        if (!file.empty() && existe && existe(file))
            d.arquivo = file;
    }

    // Each key found replaces the one before, in this order, whatever its place on the line.
    struct Key {
        std::string_view key;
        int jogo;
        int selecao;
    };
    // Every key found is applied in table order, so a line naming both "quina" and "lotofacil"
    // ends with jogo 4 and selecao 2. Keys are also matched inside the file name.
    static constexpr Key keys[] = { { "mega_sena", 0, 0 }, { "quina", 1, 4 }, { "dupla_sena", 2, 1 },
        { "lotomania", 3, 3 }, { "lotofacil", 4, 2 }, { "timemania", 5, 5 }, { "dia_sorte", 6, 6 },
        { "personalizado", 9, 9 } };
    // Lowering makes the keys case-insensitive, so "Mega_Sena" matches.
    const std::string lower = lowerAscii(line);
    for (const Key& k : keys)
        if (lower.find(k.key) != std::string::npos) {
            d.jogo = k.jogo;
            d.selecao = k.selecao;
        }
    return d;
}

} // namespace vtx
