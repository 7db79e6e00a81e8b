/*
 * Checks and prepares the printing of bet lines on lottery slips. lerLinhas reads the non-empty
 * lines of a file. validar (through validarOpcoes) checks the job's options, source, range and
 * first line, and validarLinhas checks each line in range against the slip template; each returns
 * the first SlipRefusal found. montarCartoes groups lines into SlipCard records, up to the
 * porCartao it is given (apostasPorCartao gives each game's limit), and variaveis gathers the
 * calibration and options drawn with them.
 */
#include "print/slips/SlipPrintJob.h"

#include "core/betline/BetLine.h"
#include "core/betline/TDezenasEspeciais.h"
#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/progress/Progress.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCase.h"
#include "core/text/TextCodec.h"
#include "engine/checking/CheckingRules.h"

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <charconv>
#include <set>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace vtx {

namespace {

// The dezenas field once TDezenasEspeciais splits the line at '|'; specialPart takes the especial
// field of the same split.
std::string numbersPart(std::string_view line)
{
    TDezenasDefault d;
    TDezenasEspeciais::split(line, "|", d);
    return d.dezenas;
}

std::string specialPart(std::string_view line)
{
    TDezenasDefault d;
    TDezenasEspeciais::split(line, "|", d);
    return d.especial;
}

std::string twoDigits(int n)
{
    return zeroPad(std::to_string(n), 2);
}

// The tokens of a numbers part as values; false at the first token that is not a number of one or
// two digits, left in `bad`.
bool valuesOf(std::string_view text, std::vector<int>& values, std::string& bad)
{
    // Empty tokens left by repeated blanks are skipped. A token longer than two characters, or not
    // wholly numeric, stops the scan: '05 12 7a' stores 5 and 12, leaves '7a' in bad and returns
    // false. Values read before the failure stay in `values`.
    std::vector<std::string> tokens;
    splitText(trimBlanks(text), " ", tokens);
    for (const std::string& t : tokens) {
        if (t.empty())
            continue;
        int v = 0;
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (t.size() > 2 || ec != std::errc() || end != t.data() + t.size()) {
            bad = t;
            return false;
        }
        values.push_back(v);
    }
    return true;
}

// Names compare without blanks and in lower case, so 'Sao Paulo' and 'saopaulo ' both reduce to
// 'saopaulo'.
std::string withoutBlanksLower(std::string_view text)
{
    std::string out;
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c)))
            out += c;
    return toLowerPt(out);
}

// Phrases the accepted counts for messages: none gives 'nenhuma quantidade', {15} gives '15', {6,
// 7, 8} gives '6 a 8' and {6, 8, 10} gives '6, 8 ou 10'. The contiguous test expects ascending
// counts, as quantidadesAceitas returns them.
std::string countText(const std::vector<int>& counts)
{
    if (counts.empty())
        return "nenhuma quantidade";
    if (counts.size() == 1)
        return std::to_string(counts.front());
    bool contiguous = true;
    for (std::size_t i = 1; i < counts.size(); ++i)
        contiguous = contiguous && counts[i] == counts[i - 1] + 1;
    if (contiguous)
        return std::to_string(counts.front()) + " a " + std::to_string(counts.back());
    std::string out;
    for (std::size_t i = 0; i < counts.size(); ++i)
        out += (i == 0 ? "" : i + 1 == counts.size() ? " ou " : ", ") + std::to_string(counts[i]);
    return out;
}

// `n` is the line's 1-based position in the list being checked.
SlipRefusal badLine(int n, std::string_view line, const std::string& why)
{
    return SlipRefusal { "Linha Inválida",
        "A linha " + std::to_string(n) + " (\"" + std::string(trimBlanks(line)) + "\") não pode ser impressa: " + why
            + ". Corrija a linha antes de imprimir." };
}

} // namespace

std::optional<SlipRefusal> SlipPrintJob::validarOpcoes(const SlipRunInput& in)
{
    // Only the first line's count is weighed against dzMax here; validarLinhas checks every line.
    // The layout position is looked for as text inside habilitarCota.
    const std::string firstLine = in.linhas.empty() ? std::string() : in.linhas.front();
    const int firstCount = tokenCount(numbersPart(firstLine));
    if (in.habilitarCota.find(std::to_string(in.layout.posicao)) != std::string::npos
        && in.posicaoTeimosinha > 0 && in.posicaoCota > 0)
        return SlipRefusal { "Teimosinha não permitido",
            "Não é permitido a escolha de teimosinha caso a opção cota de bolão esteja selecionada !" };
    if (in.layout.dzMax != 0 && in.layout.dzMax < firstCount)
        return SlipRefusal { "Template Impressão",
            "Este template de jogo só aceita no máximo " + std::to_string(in.layout.dzMax) + " dezenas" };
    return std::nullopt;
}

std::optional<SlipRefusal> SlipPrintJob::validar(const SlipRunInput& in)
{
    // Checks run in a fixed order and the first refusal is returned. The order is: options, the
    // Quina limit for old models, the source, the range, the team or month of the first line, and
    // the end card against the lines loaded.
    if (auto refusal = validarOpcoes(in))
        return refusal;
    const std::string firstLine = in.linhas.empty() ? std::string() : in.linhas.front();
    const int firstCount = tokenCount(numbersPart(firstLine));
    // The old Quina models took at most 7 numbers; a layout that states its largest bet is judged
    // by that value instead (checked above).
    if (in.jogo == kQuina && in.layout.dzMax == 0 && in.layout.indice <= 5 && firstCount > 7)
        return SlipRefusal { "Modelo Não Compatível",
            "O template escolhido não é compatível com a quantidade de dezenas escolhidas" };
    if (in.origem.empty())
        return SlipRefusal { "Defina um tipo de jogo", "Defina um tipo de jogo para ser imprimido!" };
    // A source containing '[' is not treated as a file path, so it is not checked on disk. An
    // error while checking counts as a missing file.
    if (in.origem.find('[') == std::string::npos) {
        std::error_code ec;
        if (!std::filesystem::exists(pathFromUtf8(in.origem), ec))
            return SlipRefusal { "Arquivo Inexistente", "O arquivo mencionado não existe!" };
    }
    if (in.fim < in.inicio)
        return SlipRefusal { "Inicio maior que fim",
            "A quantidade de cartões do inicio e maior do que o fim. Por favor verifique." };
    if (in.jogo == kTimemania && specialPart(firstLine).empty())
        return SlipRefusal { "Definição de Time",
            "É necessário definir um time para realizar a impressão nas linhas dos jogos. Para isso, use o "
            "comando Editar - Gerar Times/Mês no jogo de origem" };
    if (in.jogo == kDiaDeSorte && specialPart(firstLine).empty())
        return SlipRefusal { "Definição de Mês",
            "É necessário definir um mês para realizar a impressão nas linhas dos jogos. Para isso, use o "
            "comando Editar - Gerar Times/Mês no jogo de origem" };
    if (in.fim > int(in.linhas.size()))
        return SlipRefusal { "Cartão Fim Maior",
            "O cartão fim mencionado é maior do que o carregado na impressão!" };
    return std::nullopt;
}

std::vector<int> SlipPrintJob::quantidadesAceitas(int jogo, const SlipTemplate& tpl, int dzMax)
{
    const GameRules& rules = gameRules(jogo);
    std::vector<int> counts;
    // The template's own range takes precedence over the game's. Example: primeiro 6 and
    // quantidade 15 give 6..20, and dzMax 15 then leaves 6..15. Counts below 1 or below the game's
    // minimum are always dropped.
    if (tpl.quantidade.presente) {
        for (int i = 0; i < tpl.quantidade.quantidade; ++i)
            counts.push_back(tpl.quantidade.primeiro + i);
    } else {
        for (int k = rules.minBet; k <= rules.maxBet; ++k)
            counts.push_back(k);
    }
    std::erase_if(counts, [&](int k) { return k < std::max(1, rules.minBet) || (dzMax > 0 && k > dzMax); });
    return counts;
}

std::optional<SlipRefusal> SlipPrintJob::validarSurpresinha(int jogo, const SlipTemplate& tpl, int dzMax, int numeros)
{
    const std::vector<int> counts = quantidadesAceitas(jogo, tpl, dzMax);
    if (std::find(counts.begin(), counts.end(), numeros) != counts.end())
        return std::nullopt;
    return SlipRefusal { "Surpresinha",
        "Este volante não marca uma Surpresinha de " + std::to_string(numeros) + " números. Escolha "
            + countText(counts) + " números." };
}

std::optional<SlipRefusal> SlipPrintJob::validarLinhas(const SlipRunInput& in, const SlipTemplate& tpl,
    const std::vector<std::string>& times, const std::vector<std::string>& meses)
{
    const std::vector<int> counts = quantidadesAceitas(in.jogo, tpl, in.layout.dzMax);
    // Only the lines from inicio to fim that exist are checked, numbered from 1.
    const int first = std::max(1, in.inicio);
    const int last = std::min(in.fim, int(in.linhas.size()));
    for (int n = first; n <= last; ++n) {
        const std::string& line = in.linhas[std::size_t(n - 1)];
        TDezenasDefault parts;
        TDezenasEspeciais::split(line, "|", parts);
        // For these four games only the dezenas field is read as numbers; any other game reads the
        // whole line.
        const bool withSpecial = in.jogo == kTimemania || in.jogo == kDiaDeSorte || in.jogo == kMilionaria
            || in.jogo == kSuperSete;
        const std::string numbers = withSpecial ? parts.dezenas : line;
        std::vector<int> values;
        std::string bad;
        if (!valuesOf(numbers, values, bad))
            return badLine(n, line, "\"" + bad + "\" não é um número do volante");
        std::set<int> seen;
        // Each value must be a position on the template's number grid and appear once; after that,
        // the count must be one that quantidadesAceitas allows.
        for (int v : values) {
            if (tpl.numeros.indiceDoValor(v) < 0)
                return badLine(n, line, "o número " + twoDigits(v) + " não existe no volante");
            if (!seen.insert(v).second)
                return badLine(n, line, "o número " + twoDigits(v) + " está repetido");
        }
        if (std::find(counts.begin(), counts.end(), int(values.size())) == counts.end())
            return badLine(n, line,
                "o volante aceita apostas de " + countText(counts) + " números, a linha tem "
                    + std::to_string(values.size()));
        if (in.jogo == kSuperSete) {
            // A Super Sete number gives its column in the tens digit: 12 and 15 count for column
            // 1, and 73 for column 7. Each of the seven columns needs 1 to 3 numbers; a value
            // whose tens digit is 0 or above 7 adds to no column.
            std::array<int, 7> perColumn {};
            for (int v : values)
                if (v / 10 >= 1 && v / 10 <= 7)
                    ++perColumn[std::size_t(v / 10 - 1)];
            for (std::size_t c = 0; c < perColumn.size(); ++c)
                if (perColumn[c] < 1 || perColumn[c] > 3)
                    return badLine(n, line,
                        "cada coluna deve ter de 1 a 3 números, a coluna " + std::to_string(c + 1) + " tem "
                            + std::to_string(perColumn[c]));
        }
        if (in.jogo == kTimemania || in.jogo == kDiaDeSorte) {
            const bool team = in.jogo == kTimemania;
            const std::string name(trimBlanks(parts.especial));
            if (name.empty())
                return badLine(n, line, team ? "falta o time do coração" : "falta o mês de sorte");
            // The name is matched against `times` or `meses` by posicaoNome, which ignores blanks
            // and case.
            if (posicaoNome(team ? times : meses, name) < 0)
                return badLine(n, line,
                    (team ? "o time \"" : "o mês \"") + name
                        + (team ? "\" não está na lista de times" : "\" não está na lista de meses"));
        }
        if (in.jogo == kMilionaria) {
            std::vector<int> trevos;
            if (!valuesOf(parts.especial, trevos, bad))
                return badLine(n, line, "\"" + bad + "\" não é um trevo do volante");
            std::set<int> seenTrevos;
            for (int v : trevos) {
                // Trevos are checked against the template only when it declares them. Duplicates
                // and a count outside 2..6 are refused in either case.
                if (tpl.trevos.presente && tpl.trevos.indiceDoValor(v) < 0)
                    return badLine(n, line, "o trevo " + std::to_string(v) + " não existe no volante");
                if (!seenTrevos.insert(v).second)
                    return badLine(n, line, "o trevo " + std::to_string(v) + " está repetido");
            }
            if (trevos.size() < 2 || trevos.size() > 6)
                return badLine(n, line, "a aposta deve ter de 2 a 6 trevos, a linha tem " + std::to_string(trevos.size()));
        }
    }
    return std::nullopt;
}

std::vector<std::string> SlipPrintJob::nomesEspeciais(int jogo)
{
    if (jogo == kTimemania) {
        // The slip has boxes for the clubs of the list in force, in its order; the program's club
        // list also holds the clubs drawn in earlier years, which no box can take.
        const auto slipClubs = dataFile("impressao\\times_volante.cps");
        std::error_code ec;
        if (std::filesystem::exists(slipClubs, ec))
            return loadTeamMonthNames(slipClubs);
        return loadTeamMonthNames(dataFile("config\\times.cps"));
    }
    // Other games have no named special part and get an empty list.
    if (jogo == kDiaDeSorte)
        return loadTeamMonthNames(dataFile("config\\mes_diasorte.cps"));
    return {};
}

int SlipPrintJob::posicaoNome(const std::vector<std::string>& nomes, std::string_view nome)
{
    // An empty or all-blank name never matches. Otherwise the first name that is equal after
    // withoutBlanksLower wins, and -1 is returned when none is.
    const std::string wanted = withoutBlanksLower(nome);
    if (wanted.empty())
        return -1;
    for (std::size_t i = 0; i < nomes.size(); ++i)
        if (withoutBlanksLower(nomes[i]) == wanted)
            return int(i);
    return -1;
}

int SlipPrintJob::apostasPorCartao(int jogo, int qtdeGrupo)
{
    // These three games take one bet per card. Other games clamp the requested group to 1..3, or
    // to 1..4 for +Milionária with its slot D. Example: a group of 5 gives 3, or 4 for
    // +Milionária; 0 gives 1.
    if (jogo == kLotomania || jogo == kTimemania || jogo == kSuperSete)
        return 1;
    const int maxSlots = jogo == kMilionaria ? 4 : 3;
    return std::clamp(qtdeGrupo, 1, maxSlots);
}

std::vector<SlipCard> SlipPrintJob::montarCartoes(int jogo, const std::vector<std::string>& linhas,
    int inicio, int fim, int porCartao, TipoPapel papel, std::string_view rodape,
    const std::vector<std::string>& times, const std::vector<std::string>& meses, Progress* progress)
{
    std::vector<SlipCard> cards;
    // The range is clipped to the lines present, so a fim beyond the list stops at the last line.
    // porCartao is raised to at least 1.
    const int first = std::max(1, inicio);
    const int last = std::min(fim, int(linhas.size()));
    porCartao = std::max(1, porCartao);
    if (progress) {
        progress->reset();
        progress->begin(std::max(0, last - first + 1));
    }

    SlipCard card;
    std::string title;
    for (int n = first; n <= last; ++n) {
        const std::string& line = linhas[std::size_t(n - 1)];
        // A4 titles put each bet on its own line as 'Cartão: n - line'. Slip titles list the
        // two-digit line numbers, each followed by a space when a card holds several.
        if (papel == TipoPapel::PapelA4) {
            if (!title.empty())
                title += '\n';
            title += "Cartão: " + std::to_string(n) + " - " + line;
        } else {
            title += porCartao == 1 ? twoDigits(n) : twoDigits(n) + " ";
        }

        // `slot` is the card's next free slot, A first; month positions exist only for slots A..C.
        const std::size_t slot = std::size_t(card.ocupados);
        switch (jogo) {
        case kDiaDeSorte: {
            TDezenasDiaSorte d;
            TDezenasEspeciais::split(line, "|", d);
            card.dz[slot] = d.dezenas;
            if (slot < card.mes.size())
                card.mes[slot] = posicaoNome(meses, d.mes);
            break;
        }
        case kMilionaria: {
            TDezenasMilionaria d;
            TDezenasEspeciais::split(line, "|", d);
            card.dz[slot] = d.dezenas;
            card.trevo[slot] = "0" + d.trevos;
            break;
        }
        case kTimemania: {
            TDezenasTimeMania d;
            TDezenasEspeciais::split(line, "|", d);
            card.dz[slot] = d.dezenas;
            card.timeCoracao = posicaoNome(times, d.time);
            break;
        }
        case kSuperSete:
            card.dz[slot] = numbersPart(line);
            break;
        default:
            card.dz[slot] = line;
            break;
        }
        ++card.ocupados;

        if (card.ocupados == porCartao || n == last) {
            card.titulo = title + std::string(rodape);
            cards.push_back(std::move(card));
            card = SlipCard {};
            title.clear();
        }
        if (progress) {
            progress->step(n - first + 1);
            if (progress->cancelled())
                break;
        }
    }
    return cards;
}

std::vector<SlipCard> SlipPrintJob::cartoesSurpresinha(int c)
{
    // Gives `c` empty cards; a negative count gives none.
    return std::vector<SlipCard>(std::size_t(std::max(0, c)));
}

std::string SlipPrintJob::rodape(std::string_view textoRodape)
{
    // The footer starts with a newline so it sits on its own line under the title. With no text
    // given, a default line ending in checking::kSite is used.
    if (!textoRodape.empty())
        return "\n" + std::string(textoRodape);
    return "\nVantrix Studio - " + std::string(checking::kSite);
}

std::pair<std::string, std::string> SlipPrintJob::digitosCota(int cota)
{
    // Splits a quota count into the tens and units the card marks, with '-1' for a box left empty.
    // Example: 0 gives ('-1', '-1'), 7 gives ('-1', '7') and 25 gives ('2', '5'); 100 or more
    // gives ('maximo', '').
    if (cota >= 100)
        return { "maximo", "" };
    const std::string dezenas = cota < 10 ? "-1" : std::to_string(cota / 10);
    const std::string unidade = cota <= 0 ? "-1" : std::to_string(cota % 10);
    return { dezenas, unidade };
}

SlipVariables SlipPrintJob::variaveis(int jogo, const TLayoutImpressao& layout, TipoPapel papel, int nSp,
    int nTm, int cota, bool apostaEspelho, int nTime, bool economica)
{
    SlipVariables v;
    // Calibration applies only to the official slip; on A4 paper the offsets stay 0 and the scales
    // 1.
    if (papel == TipoPapel::VolanteCef) {
        v.topo = layout.topo;
        v.esquerda = layout.esquerda;
        v.escalaX = layout.escalaX;
        v.escalaY = layout.escalaY;
    }
    v.economica = economica;
    // +Milionária gets no Surpresinha or Teimosinha position, and Lotomania gets no quota. Only
    // Lotomania keeps the mirror bet and only Timemania the club position. Negative inputs are
    // raised to 0.
    const bool withOptions = jogo != kMilionaria;
    const bool withQuota = jogo != kLotomania;
    if (withOptions) {
        v.nSp = std::max(0, nSp);
        v.nTm = std::max(0, nTm);
    }
    if (withQuota) {
        v.cota = std::max(0, cota);
        std::tie(v.cotaDezenas, v.cotaUnidade) = digitosCota(v.cota);
        // The Timemania card has no tens box for quotas.
        if (jogo == kTimemania)
            v.cotaDezenas = "-1";
    }
    if (jogo == kLotomania)
        v.apostaEspelho = apostaEspelho;
    if (jogo == kTimemania)
        v.nTime = std::max(0, nTime);
    return v;
}

std::string SlipPrintJob::nomeArquivoPdf(int jogo)
{
    // The name comes from the game's 'impressao_cartoes' selector entry when there is one, and
    // from gameName otherwise. Example: an entry 'Dia de Sorte' gives
    // 'impressao_jogo_dia_de_sorte'.
    std::string text(gameName(jogo));
    for (const auto& entry : selectorEntries("impressao_cartoes"))
        if (gameNumberOfText(entry) == jogo) {
            text = entry;
            break;
        }
    std::string name = toLowerPt(stripAccents(text));
    std::replace(name.begin(), name.end(), ' ', '_');
    return "impressao_jogo_" + name;
}

std::vector<std::string> SlipPrintJob::lerLinhas(const std::filesystem::path& file)
{
    // The whole file is read as bytes and passed to decodeTextFile. A file that cannot be opened
    // throws std::runtime_error naming its UTF-8 path.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("Não foi possível ler o arquivo " + pathToUtf8(file));
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text = decodeTextFile(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Splits at '\r', '\n' or a '\r\n' pair, trims each line and drops empty ones, so positions in
    // the result count only non-empty lines. The <= lets a last line without a line break be read;
    // a trailing break yields one empty piece, which is dropped.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        const std::string_view line = trimBlanks(std::string_view(text).substr(start, end - start));
        if (!line.empty())
            lines.emplace_back(line);
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return lines;
}

} // namespace vtx
