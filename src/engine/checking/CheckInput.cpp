/*
 * Checks and normalises typed results and bet lines. CheckGame::of copies a catalogue game's
 * board, bet sizes and draw count. resultado and aposta split a text at the first "|", parse its
 * numbers, check their count and, for Super Sete, the columns, then rebuild it as sorted two-digit
 * numbers followed by the trevos or the part after "|". apostas runs aposta over a list in place
 * and builds the message for the first failing line with erroLinha.
 */
#include "engine/checking/CheckInput.h"

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/catalog/MilionariaAposta.h"
#include "core/catalog/TInfoJogo.h"

#include <algorithm>
#include <set>

namespace vtx {

namespace {

// '-' is a separator, so a sign never reaches the parser and "01-02" reads as two numbers.
bool separator(char c)
{
    return c == ' ' || c == '\t' || c == ';' || c == ',' || c == '-' || c == '\r' || c == '\n';
}

// Runs of separators give no empty tokens, so an empty or blank text gives no numbers.
std::vector<std::string_view> tokens(std::string_view text)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        if (separator(text[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < text.size() && !separator(text[j]))
            ++j;
        out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

// Pads to two digits only: 5 gives "05", and 100 stays "100".
std::string two(int v)
{
    return v < 10 ? "0" + std::to_string(v) : std::to_string(v);
}

std::string board(const CheckGame& g)
{
    return "de " + two(g.inicio) + " a " + two(g.fim);
}

// The numbers of a text, sorted, each checked against the board; nullopt and `erro` on a fault.
std::optional<std::vector<int>> numbers(const CheckGame& g, std::string_view text, std::string& erro)
{
    std::vector<int> out;
    std::set<int> seen;
    for (std::string_view tok : tokens(text)) {
        // At most three digits, so stoi cannot overflow, and a sign or letter fails here instead
        // of inside stoi.
        const bool digits = tok.size() <= 3 && std::all_of(tok.begin(), tok.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        if (!digits) {
            erro = "\"" + std::string(tok) + "\" não é um número.";
            return std::nullopt;
        }
        int v = std::stoi(std::string(tok));
        if (g.jogo == kLotomania && v == 100)
            v = 0; // the hundredth number is written "00"
        if (v < g.inicio || v > g.fim) {
            erro = "o número " + std::string(tok) + " não existe neste jogo (" + board(g) + ").";
            return std::nullopt;
        }
        // Repeats are caught after the Lotomania mapping, so "00" and "100" count as the same
        // number.
        if (!seen.insert(v).second) {
            erro = "o número " + two(v) + " se repete.";
            return std::nullopt;
        }
        out.push_back(v);
    }
    // Sorting makes "05 01" and "01 05" come out as the same text.
    std::sort(out.begin(), out.end());
    return out;
}

std::string joined(const std::vector<int>& v)
{
    std::string out;
    for (int n : v) {
        if (!out.empty())
            out += ' ';
        out += two(n);
    }
    return out;
}

// Super Sete: how many of the seven columns the cells cover.
int columns(const std::vector<int>& cells)
{
    // The column of a cell is its value divided by 10: 3, 14 and 27 fall in columns 0, 1 and 2.
    std::set<int> c;
    for (int v : cells)
        c.insert(v / 10);
    return static_cast<int>(c.size());
}

// +Milionária trevos (1..6, each once), written as single digits.
std::optional<std::string> trevos(std::string_view text, int minimo, int maximo, std::string& erro)
{
    std::set<int> seen;
    for (std::string_view tok : tokens(text)) {
        const bool digits = !tok.empty() && tok.size() <= 2 && std::all_of(tok.begin(), tok.end(), [](char c) {
            return c >= '0' && c <= '9';
        });
        // A token that is not one or two digits becomes -1, so it fails the range test with its
        // own text in the message.
        const int v = digits ? std::stoi(std::string(tok)) : -1;
        if (v < 1 || v > 6) {
            erro = "o trevo \"" + std::string(tok) + "\" não existe (os trevos vão de 1 a 6).";
            return std::nullopt;
        }
        if (!seen.insert(v).second) {
            erro = "o trevo " + std::to_string(v) + " se repete.";
            return std::nullopt;
        }
    }
    const int n = static_cast<int>(seen.size());
    if (n < minimo || n > maximo) {
        erro = minimo == maximo ? "são " + std::to_string(minimo) + " trevos; foram informados " + std::to_string(n) + "."
                                : "são de " + std::to_string(minimo) + " a " + std::to_string(maximo)
                + " trevos; foram informados " + std::to_string(n) + ".";
        return std::nullopt;
    }
    std::string out;
    // std::set yields the trevos in ascending order, so "2 1" comes back as "1 2".
    for (int v : seen) {
        if (!out.empty())
            out += ' ';
        out += std::to_string(v);
    }
    return out;
}

} // namespace

CheckGame CheckGame::of(const TInfoJogo& info)
{
    CheckGame g;
    g.jogo = info.jogo;
    g.nome = info.jogo == kMilionaria ? "+Milionária" : info.jogo == kTimemania ? "Timemania" : info.nome;
    g.inicio = info.inicio;
    g.fim = info.fim;
    g.minAposta = info.dezena;
    // The largest bet size is never below the smallest, even when info.max is smaller.
    g.maxAposta = std::max(info.dezena, info.max);
    // The settings price only the simple +Milionária bet, yet the game takes up to 12 numbers.
    if (info.jogo == kMilionaria)
        g.maxAposta = std::max(g.maxAposta, milionaria::kDezenasMax);
    // A count of 0 makes resultado accept anything from one number to the whole board.
    g.sorteadas = info.jogo == kPersonalizado ? 0 : gameRules(info.jogo).drawn;
    return g;
}

std::optional<std::string> CheckInput::resultado(
    const CheckGame& g, std::string_view texto, std::string& erro, bool comTimeMes)
{
    std::string_view numeros = texto;
    std::string_view especial;
    const std::size_t bar = texto.find('|');
    if (bar != std::string_view::npos) {
        numeros = texto.substr(0, bar);
        especial = texto.substr(bar + 1);
    }
    if (g.jogo == kMilionaria && bar == std::string_view::npos) {
        erro = "O resultado da +Milionária leva as dezenas e os trevos separados por \"|\" "
               "(por exemplo \"01 02 03 04 05 06 | 1 2\").";
        return std::nullopt;
    }
    // Only +Milionária, Timemania and Dia de Sorte take a part after "|".
    if (g.jogo != kMilionaria && g.jogo != kTimemania && g.jogo != kDiaDeSorte && bar != std::string_view::npos) {
        erro = "O resultado da " + g.nome + " não tem parte depois de \"|\".";
        return std::nullopt;
    }
    std::string falha;
    const auto v = numbers(g, numeros, falha);
    if (!v) {
        erro = "Resultado inválido: " + falha;
        return std::nullopt;
    }
    const int n = static_cast<int>(v->size());
    const int tamanhoTabuleiro = g.fim - g.inicio + 1;
    // With no fixed count, a board from 01 to 25 accepts 1 to 25 numbers; with one, only that
    // exact count passes.
    if ((g.sorteadas > 0 && n != g.sorteadas) || (g.sorteadas == 0 && (n < 1 || n > tamanhoTabuleiro))) {
        erro = "O resultado da " + g.nome + " tem " + std::to_string(g.sorteadas) + " números; foram informados "
            + std::to_string(n) + ".";
        // The fixed-count message is replaced when the game has no fixed count.
        if (g.sorteadas == 0)
            erro = "Informe de 1 a " + std::to_string(tamanhoTabuleiro) + " números para o resultado.";
        return std::nullopt;
    }
    if (g.jogo == kSuperSete && columns(*v) != 7) {
        erro = "O resultado da Super Sete tem um número em cada uma das 7 colunas.";
        return std::nullopt;
    }
    if (g.jogo == kMilionaria) {
        // A result takes exactly two trevos, while a bet takes two to six.
        const auto t = trevos(especial, 2, 2, falha);
        if (!t) {
            erro = "Resultado inválido: " + falha;
            return std::nullopt;
        }
        return joined(*v) + " | " + *t;
    }
    // With comTimeMes the trimmed part after "|" is kept without checks; without it the part is
    // dropped.
    if (comTimeMes && !trimBlanks(especial).empty())
        return joined(*v) + " | " + std::string(trimBlanks(especial));
    return joined(*v);
}

std::optional<std::string> CheckInput::aposta(const CheckGame& g, std::string_view linha, std::string& erro)
{
    const bool especial = g.jogo == kMilionaria || g.jogo == kTimemania || g.jogo == kDiaDeSorte;
    std::string_view numeros = linha;
    std::string_view resto;
    const std::size_t bar = linha.find('|');
    if (bar != std::string_view::npos) {
        if (!especial) {
            erro = "a " + g.nome + " não tem parte depois de \"|\".";
            return std::nullopt;
        }
        numeros = linha.substr(0, bar);
        resto = trimBlanks(linha.substr(bar + 1));
    }
    const auto v = numbers(g, numeros, erro);
    if (!v)
        return std::nullopt;
    const int n = static_cast<int>(v->size());
    // For a game with minAposta 6 and maxAposta 15, five numbers fail with "aceita apostas de 6 a
    // 15 números"; with equal bounds only one size is named.
    if (n < g.minAposta || n > g.maxAposta) {
        erro = "tem " + std::to_string(n) + " números; a " + g.nome + " aceita apostas de "
            + std::to_string(g.minAposta) + (g.minAposta == g.maxAposta ? "" : " a " + std::to_string(g.maxAposta))
            + " números.";
        return std::nullopt;
    }
    if (g.jogo == kSuperSete && columns(*v) != 7) {
        erro = "uma aposta da Super Sete marca ao menos um número em cada uma das 7 colunas.";
        return std::nullopt;
    }
    std::string out = joined(*v);
    if (g.jogo == kMilionaria) {
        const auto t = trevos(resto, 2, 6, erro);
        if (!t)
            return std::nullopt;
        out += " | " + *t;
    } else if (especial && !resto.empty()) {
        out += " | " + std::string(resto);
    }
    return out;
}

std::string CheckInput::erroLinha(const CheckGame& g, std::int64_t linha, std::string_view texto, const std::string& falha)
{
    // A line of a megabyte is shown by its start, as the filter shows bet lines.
    std::string_view shown = trimBlanks(texto);
    // The text is cut at 80 bytes; any trailing continuation bytes and the lead byte before them
    // are then removed, so a character is never shown split.
    std::string cut(shown.substr(0, 80));
    if (shown.size() > 80) {
        // Not inside a UTF-8 sequence.
        while (!cut.empty() && (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)
            cut.pop_back();
        if (!cut.empty() && static_cast<unsigned char>(cut.back()) >= 0xC0)
            cut.pop_back();
        cut += "…";
    }
    return "A linha " + std::to_string(linha) + " (\"" + cut + "\") não é uma aposta de " + g.nome + ": " + falha;
}

bool CheckInput::apostas(const CheckGame& g, std::vector<std::string>& linhas, CheckInputError& erro)
{
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        // Blank lines are cleared but kept in place, so the numbers of the lines after them do not
        // shift.
        if (trimBlanks(linhas[i]).empty()) {
            linhas[i].clear();
            continue;
        }
        std::string falha;
        const auto normal = aposta(g, linhas[i], falha);
        if (!normal) {
            // Line numbers are 1-based; checking stops at the first bad line, so the lines before
            // it are already normalised and those after it are untouched.
            erro.linha = static_cast<int>(i) + 1;
            erro.mensagem = erroLinha(g, static_cast<std::int64_t>(i) + 1, linhas[i], falha);
            return false;
        }
        linhas[i] = *normal;
    }
    return true;
}

} // namespace vtx
