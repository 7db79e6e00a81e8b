/*
 * Loads a name=value prize file into a map of upper-case names to raw values, then answers the
 * extra-prize rules of one selected game. The constructor sets m_lido only when the file opened,
 * and SelecionarJogo must run before Premiacoes, PremiosExtras or TabelaExtras, since they use the
 * prefix and limits it stores. Values stay as text until asked for, so a malformed value is
 * reported only when its entry is read.
 */
#include "engine/checking/TPremiacaoCustomizada.h"

#include "core/betline/BetLine.h"
#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vtx {

namespace {

std::string upperAscii(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values.
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// The whole text must be an integer (blanks around it allowed), as a strict string-to-integer
// conversion reads it.
bool toInt(std::string_view text, int& out)
{
    // from_chars rejects a leading '+', so it is stripped first; " +12 " gives 12, "-3" gives -3,
    // while "12a" fails because ptr stops before the end, and an out-of-range value fails through
    // ec.
    text = trimBlanks(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), out);
    return res.ec == std::errc() && res.ptr == text.data() + text.size();
}

constexpr std::string_view kArquivo = "param_premiacao.dat";

// A malformed entry is named with its whole line, so the player (or whoever edited the file)
// finds it at once.
[[noreturn]] void entradaInvalida(std::string_view nome, std::string_view valor, std::string_view motivo)
{
    throw std::runtime_error("A entrada " + std::string(nome) + "=" + std::string(valor) + " do arquivo "
        + std::string(kArquivo) + " está malformada: " + std::string(motivo) + ".");
}

std::string prefixOf(int jogo)
{
    switch (jogo) {
    case kMegaSena:
        return "MS";
    case kQuina:
        return "QN";
    case kDuplaSena:
        return "DS";
    case kLotofacil:
        return "LF";
    case kDiaDeSorte:
        return "DDS";
    default:
        // An empty prefix marks a game without custom prizes; TemPremiacao keeps PremiosExtras
        // from building names on it.
        return {};
    }
}

} // namespace

TPremiacaoCustomizada::TPremiacaoCustomizada()
    : TPremiacaoCustomizada(dataFile("Config\\param_premiacao.dat"))
{
}

TPremiacaoCustomizada::TPremiacaoCustomizada(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // An unreadable file leaves m_lido false: construction still succeeds, lookups find nothing
    // and readInteger throws when a game with custom prizes is selected.
    if (!in)
        return;
    // Binary mode keeps the bytes as they are; loadText splits on both '\r' and '\n' itself.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    loadText(text);
    m_lido = true;
}

TPremiacaoCustomizada TPremiacaoCustomizada::fromText(std::string_view text)
{
    // The private int constructor builds an empty object without touching the disk.
    TPremiacaoCustomizada p(0);
    p.loadText(text);
    p.m_lido = true;
    return p;
}

void TPremiacaoCustomizada::loadText(std::string_view text)
{
    std::size_t pos = 0;
    // The "<=" lets a last line without a newline be parsed; for "A=1\r\nB=2" the segments are
    // "A=1", "" and "B=2", the empty one having no '=' and being skipped, and pos = size + 1 ends
    // the loop.
    while (pos <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        const std::size_t eq = line.find('=');
        if (eq != std::string_view::npos) {
            // The first line with a name counts: emplace keeps an existing entry.
            m_linhas.emplace(upperAscii(trimBlanks(line.substr(0, eq))), std::string(line.substr(eq + 1)));
        }
        pos = end + 1;
    }
}

const std::string* TPremiacaoCustomizada::find(std::string_view name) const
{
    // The name is upper-cased like the stored keys, so "ms_default" finds "MS_DEFAULT".
    const auto it = m_linhas.find(upperAscii(name));
    return it == m_linhas.end() ? nullptr : &it->second;
}

int TPremiacaoCustomizada::readInteger(const std::string& name) const
{
    // Checked before any lookup, so a missing file gets its own message instead of "missing
    // entry".
    if (!m_lido)
        throw std::runtime_error("O arquivo de premiações " + std::string(kArquivo)
            + " não foi encontrado ou não pôde ser lido (pasta Config dos dados do programa). Reinstale o "
              "programa para recuperá-lo.");
    const std::string* v = find(name);
    if (!v)
        throw std::runtime_error(
            "O arquivo " + std::string(kArquivo) + " não tem a entrada " + name + ". Reinstale o programa para recuperá-lo.");
    int out = 0;
    if (!toInt(*v, out))
        entradaInvalida(name, *v, "o valor não é um número inteiro");
    return out;
}

void TPremiacaoCustomizada::SelecionarJogo(int jogo)
{
    m_jogo = jogo;
    m_prefixo = prefixOf(jogo);
    // A game without custom prizes returns before any read, so a missing file or missing entries
    // are no error for it.
    if (!TemPremiacao())
        return;
    m_default = readInteger(m_prefixo + "_DEFAULT");
    m_premMin = readInteger(m_prefixo + "_PREM_MIN");
    m_premMax = readInteger(m_prefixo + "_PREM_MAX");
    m_dezMin = readInteger(m_prefixo + "_DEZ_MIN");
    m_dezMax = readInteger(m_prefixo + "_DEZ_MAX");
}

bool TPremiacaoCustomizada::TemPremiacao() const
{
    return m_jogo == kMegaSena || m_jogo == kQuina || m_jogo == kDuplaSena || m_jogo == kLotofacil
        || m_jogo == kDiaDeSorte;
}

TResultadoPremiacao TPremiacaoCustomizada::parsePares(std::string_view value, std::string_view nome)
{
    TResultadoPremiacao out;
    // The untrimmed value is kept to quote the whole entry in an error message.
    const std::string_view inteiro = value;
    value = trimBlanks(value);
    if (value.empty())
        return out;
    std::vector<std::string> items;
    // Items are split at their first '-' and each side trimmed by toInt, so "5-1, 4-5" gives {5,1}
    // and {4,5}, while "-5" fails because its faixa is empty.
    splitText(value, ",", items);
    for (const std::string& item : items) {
        const std::size_t dash = item.find('-');
        TPremioExtra p;
        if (dash == std::string::npos)
            entradaInvalida(nome, inteiro, "\"" + item + "\" não é um par faixa-quantidade");
        if (!toInt(std::string_view(item).substr(0, dash), p.faixa))
            entradaInvalida(nome, inteiro, "a faixa de \"" + item + "\" não é um número inteiro");
        if (!toInt(std::string_view(item).substr(dash + 1), p.quantidade))
            entradaInvalida(nome, inteiro, "a quantidade de \"" + item + "\" não é um número inteiro");
        out.push_back(p);
    }
    return out;
}

TResultadoPremiacao TPremiacaoCustomizada::Premiacoes(int numeros, int pontos) const
{
    // With prefix "MS", 8 numbers and 5 hits the entry looked up is "MS_8_5".
    const std::string nome = m_prefixo + "_" + std::to_string(numeros) + "_" + std::to_string(pontos);
    const std::string* v = find(nome);
    return v ? parsePares(*v, nome) : TResultadoPremiacao {};
}

int TPremiacaoCustomizada::PremiacoesMes(int numeros) const
{
    // The name does not use the selected prefix, and m_lido is not checked, so a missing file just
    // gives 0.
    const std::string nome = "DDS_MES_" + std::to_string(numeros);
    const std::string* v = find(nome);
    if (!v)
        return 0;
    int out = 0;
    if (!toInt(*v, out))
        entradaInvalida(nome, *v, "o valor não é um número inteiro");
    return out;
}

TResultadoPremiacao TPremiacaoCustomizada::PremiosExtras(int numeros, int pontos) const
{
    // With DEFAULT 6 and DEZ_MAX 15, a 6-number line gets nothing here, while 7 to 15 numbers look
    // up their P_n_k entry when the hits lie in PREM_MIN..PREM_MAX.
    if (m_default < numeros && numeros <= m_dezMax && TemPremiacao() && m_premMin <= pontos
        && pontos <= m_premMax)
        return Premiacoes(numeros, pontos);
    return {};
}

std::vector<TResultadoPremiacao> TPremiacaoCustomizada::TabelaExtras(int maxNumeros, int maxPontos) const
{
    // With 128 numbers and 99 points this holds 129 * 100 = 12900 lists, one row of maxPontos + 1
    // per count of numbers; every entry in range is parsed now, so a malformed pair throws here.
    std::vector<TResultadoPremiacao> out(
        static_cast<std::size_t>(maxNumeros + 1) * static_cast<std::size_t>(maxPontos + 1));
    for (int n = 0; n <= maxNumeros; ++n)
        for (int k = 0; k <= maxPontos; ++k)
            out[static_cast<std::size_t>(n * (maxPontos + 1) + k)] = PremiosExtras(n, k);
    return out;
}

} // namespace vtx
