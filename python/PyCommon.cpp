/*
 * Turns the Python values that scripts pass into engine inputs: a game index, a game's board,
 * lists of lines, normalised number lines and their tokens. It also turns engine outcomes into
 * Python results or errors, caps output at kLimiteLinhas and finds a data root when none is set.
 * The helpers keep no state of their own. garantirPastaDados changes the data root only when
 * dataRoot() throws.
 */
#include "PyCommon.h"

#include "core/betline/BetLine.h"
#include "core/catalog/GameNames.h"
#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCase.h"

#include <array>
#include <utility>

namespace vtx::python {

int jogoDe(const py::handle& jogo)
{
    // In Python, bool is a subclass of int, so True would otherwise pass as game 1; bools are
    // refused first.
    if (py::isinstance<py::bool_>(jogo))
        throw py::value_error("Jogo inválido: informe o nome do jogo ou um número de 0 a 9");
    if (py::isinstance<py::int_>(jogo)) {
        const long n = jogo.cast<long>();
        // Any int from 0 up to kGameCount - 1 is accepted.
        if (n >= 0 && n < kGameCount)
            return static_cast<int>(n);
        throw py::value_error("Jogo inválido: " + std::to_string(n) + " (use um número de 0 a 9)");
    }
    if (py::isinstance<py::str>(jogo)) {
        const std::string texto = jogo.cast<std::string>();
        if (auto n = gameOfAnyName(texto))
            return *n;
        throw py::value_error("Jogo desconhecido: \"" + texto
            + "\" (use \"Mega Sena\", \"Quina\", \"Lotofácil\"... ou megasena, quina, lotofacil...)");
    }
    throw py::type_error("O jogo deve ser um texto (\"Mega Sena\") ou um número de 0 a 9");
}

FaixaJogo faixaDe(int jogo)
{
    // kPersonalizado is refused before gameRules is consulted, so the custom game never yields a
    // board.
    if (jogo == kPersonalizado)
        throw py::value_error(
            "O jogo Personalizado não tem faixa fixa de dezenas: escolha um jogo das loterias");
    const GameRules& r = gameRules(jogo);
    FaixaJogo f { r.first, r.last, r.minBet, r.maxBet, r.drawn };
    // Lotomania's hundredth number is written "00": its board runs from 00 to 99.
    if (f.ultima == 100) {
        f.primeira = 0;
        f.ultima = 99;
    }
    return f;
}

std::vector<std::string> linhasDe(const py::handle& linhas)
{
    std::vector<std::string> out;
    if (py::isinstance<py::str>(linhas)) {
        const std::string texto = linhas.cast<std::string>();
        std::size_t pos = 0;
        while (pos < texto.size()) {
            // \r, \n and \r\n each end one line, and a \r\n pair is consumed as one: "a\r\nb"
            // gives ["a", "b"], while "a\r\rb" gives ["a", "", "b"]. A final line end adds no
            // empty line.
            std::size_t fim = texto.find_first_of("\r\n", pos);
            if (fim == std::string::npos) {
                out.push_back(texto.substr(pos));
                break;
            }
            out.push_back(texto.substr(pos, fim - pos));
            pos = fim + (texto[fim] == '\r' && fim + 1 < texto.size() && texto[fim + 1] == '\n' ? 2 : 1);
        }
        return out;
    }
    // Any other iterable must yield only str; the first item that is not a str raises TypeError.
    if (!py::isinstance<py::iterable>(linhas))
        throw py::type_error("Informe as linhas como texto ou como lista de textos");
    for (const py::handle item : linhas) {
        if (!py::isinstance<py::str>(item))
            throw py::type_error("Cada linha deve ser um texto, por exemplo \"01 02 03 04 05 06\"");
        out.push_back(item.cast<std::string>());
    }
    return out;
}

std::string dezenasDe(const py::handle& dezenas)
{
    if (py::isinstance<py::str>(dezenas))
        return normalizeLine(dezenas.cast<std::string>(), true);
    if (!py::isinstance<py::iterable>(dezenas))
        throw py::type_error("Informe as dezenas como texto (\"01 02 03\") ou lista ([1, 2, 3])");
    std::string texto;
    for (const py::handle item : dezenas) {
        // bool is refused here too, because True would otherwise read as the number 1.
        if (py::isinstance<py::int_>(item) && !py::isinstance<py::bool_>(item)) {
            const long n = item.cast<long>();
            if (n < 0 || n > 100)
                throw py::value_error("Dezena inválida: " + std::to_string(n));
            // Lotomania's hundredth number is written "00" on bets and draws.
            texto += numberToken(n == 100 ? 0 : static_cast<int>(n));
        } else if (py::isinstance<py::str>(item)) {
            texto += item.cast<std::string>();
        } else {
            throw py::type_error("Cada dezena deve ser um número ou um texto");
        }
        // A space after each item keeps texts and numbers apart. normalizeLine then sorts the
        // joined text, so [12, "5"] gives "05 12".
        texto += ' ';
    }
    return normalizeLine(texto, true);
}

std::vector<std::string> tokensDe(const std::string& linha)
{
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < linha.size()) {
        // When no space is left, find returns npos, and min clamps it to the end. Runs of spaces
        // give empty spans that are skipped, so " 01  05 " yields ["01", "05"].
        const std::size_t fim = std::min(linha.find(' ', i), linha.size());
        if (fim > i)
            tokens.push_back(linha.substr(i, fim - i));
        i = fim + 1;
    }
    return tokens;
}

std::string semBrancoFinal(std::string linha)
{
    // Only spaces are removed; other blanks at the end stay.
    while (!linha.empty() && linha.back() == ' ')
        linha.pop_back();
    return linha;
}

std::vector<std::string> linhasOuErro(GenResult&& resultado)
{
    // Any status other than Done is an error. The message is the first message's title and text,
    // or only its text when the title is empty; a generic text is used when there are no messages.
    if (resultado.status != GenStatus::Done) {
        std::string texto = "O processo não terminou";
        if (!resultado.messages.empty()) {
            const GenMessage& m = resultado.messages.front();
            texto = m.titulo.empty() ? m.texto : m.titulo + ": " + m.texto;
        }
        throw py::value_error(texto);
    }
    for (std::string& l : resultado.lines)
        l = semBrancoFinal(std::move(l));
    // The trimmed lines are moved out of the result rather than copied.
    return std::move(resultado.lines);
}

void checarLimite(std::int64_t total)
{
    // A total equal to the limit passes: 1,000,000 is allowed, and 1,000,001 raises.
    if (total > kLimiteLinhas)
        throw py::value_error("Limite superado: " + std::to_string(total) + " linhas passam do limite de "
            + std::to_string(kLimiteLinhas) + " por chamada");
}

void garantirPastaDados()
{
    try {
        (void)dataRoot();
        return;
    } catch (const std::exception&) {
    }
    const py::object arquivo = py::module_::import("vtx").attr("__file__");
    const std::filesystem::path modulo = pathFromUtf8(arquivo.cast<std::string>());
    // The three parent_path calls drop the file name and two folders, so a module at
    // <root>/Interpretador/python/<module file> sets <root> as the default data root.
    setDefaultDataRoot(modulo.parent_path().parent_path().parent_path());
}

} // namespace vtx::python
