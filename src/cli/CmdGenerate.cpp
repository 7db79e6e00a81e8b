#include "cli/CmdGenerate.h"

#include "cli/CliMessages.h"
#include "cli/CliValidators.h"
#include "core/betline/BetLine.h"
#include "core/catalog/GameNames.h"
#include "core/catalog/Games.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/progress/Progress.h"
#include "core/random/Random.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCase.h"
#include "engine/generation/ColumnGames.h"
#include "engine/generation/Combinacoes.h"
#include "engine/generation/RandomGames.h"
#include "engine/generation/Tabuada.h"
#include "engine/generation/TeamMonth.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <set>

namespace vtx::cli {

namespace {

// Gathers lines into large blocks so the stream sees few, big writes.
class LineOut {
public:
    explicit LineOut(std::ostream& out)
        : m_out(out)
    {
        m_block.reserve(kBlock + 4096);
    }
    void line(std::string_view text)
    {
        // The random pages' cards end in a blank; the command line writes plain bet lines.
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        m_block.append(text);
        m_block.push_back('\n');
        if (m_block.size() >= kBlock)
            flush();
    }
    bool flush()
    {
        m_out.write(m_block.data(), static_cast<std::streamsize>(m_block.size()));
        m_block.clear();
        m_out.flush();
        return static_cast<bool>(m_out);
    }

private:
    static constexpr std::size_t kBlock = 1 << 20;
    std::ostream& m_out;
    std::string m_block;
};

std::string simpleKey(std::string_view name)
{
    std::string key;
    for (char c : toLowerPt(stripAccents(name)))
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key.push_back(c);
    return key;
}

void showMessages(std::ostream& err, std::string_view command, const std::vector<GenMessage>& messages)
{
    for (const auto& m : messages)
        err << "generate " << command << ": " << m.titulo << ": " << m.texto << '\n';
}

int exitCodeOf(const GenResult& r)
{
    switch (r.status) {
    case GenStatus::Done:
        return 0;
    case GenStatus::Refused:
    case GenStatus::NeedsConfirmation:
        return 2;
    default:
        return 1;
    }
}

// "--especial": a club or month name, or "aleatorio" for a new pick per card from the installed
// list. Empty when not asked for or not a Timemania / Dia de Sorte game.
std::optional<TeamMonthChoice> teamMonthChoice(int game, const std::string& special, std::ostream& err)
{
    TeamMonthChoice choice;
    if (special.empty() || !TeamMonth::appliesTo(game))
        return choice;
    if (simpleKey(special) == "aleatorio") {
        try {
            choice.entries = loadTeamMonthList(
                dataFile(game == kTimemania ? "config\\times.cps" : "config\\mes_diasorte.cps"));
        } catch (const std::exception& e) {
            err << "generate: --especial aleatorio precisa da lista instalada (VANTRIX_DATA_ROOT): "
                << e.what() << '\n';
            return std::nullopt;
        }
        choice.index = 0;
    } else {
        choice.entries = { std::string(kAleatorio), special };
        choice.index = 1;
    }
    return choice;
}

// Every token of a line zero-filled; false when one is not a number of the range.
bool tokensInRange(const std::string& line, const CmdGenerate::GameRange& range, std::string& bad)
{
    std::size_t i = 0;
    while (i < line.size()) {
        const auto end = std::min(line.find(' ', i), line.size());
        const std::string token = line.substr(i, end - i);
        i = end + 1;
        int v = -1;
        if (!token.empty() && token.size() <= 3
            && std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; }))
            v = std::stoi(token);
        if (v < range.first || v > range.last) {
            bad = token;
            return false;
        }
    }
    return true;
}

std::vector<std::string> splitAt(const std::string& text, char sep)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto end = text.find(sep, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

} // namespace

std::optional<int> CmdGenerate::gameOfName(std::string_view name)
{
    // Generation serves the games of numbers up to Dia de Sorte.
    const auto game = gameOfAnyName(name);
    if (game && *game >= kMegaSena && *game <= kDiaDeSorte)
        return game;
    return std::nullopt;
}

CmdGenerate::GameRange CmdGenerate::rangeOf(int game)
{
    const GameRules& rules = gameRules(game);
    GameRange r { rules.first, rules.last, rules.minBet, rules.maxBet };
    // Lotomania's hundredth number is written "00": the board's tokens run from 00 to 99.
    if (r.last == 100) {
        r.first = 0;
        r.last = 99;
    }
    return r;
}

CmdGenerate::CmdGenerate(CLI::App& parent)
    : m_command(parent.add_subcommand("generate",
        "Gera apostas: combinações de grupos, jogos aleatórios, "
        "jogo de colunas e tabuada das combinações"))
{
    usePortugueseHelp(*m_command);
    m_command->require_subcommand(1);
    const std::string gameHelp
        = "Jogo: \"Mega Sena\", \"Lotofácil\"... ou megasena, quina, duplasena, lotomania, "
          "lotofacil, timemania, diadesorte (obrigatório)";
    const std::string specialHelp
        = "Timemania e Dia de Sorte: time ou mês acrescentado a cada cartão depois de "
          "\" | \"; \"aleatorio\" sorteia um por cartão da lista instalada";

    m_combos = m_command->add_subcommand("combos",
        "Combinações: um cartão para cada escolha de K grupos, com as dezenas fixas; na saída padrão ou em "
        "arquivos divididos NOME0000.txt, NOME0001.txt... (CR LF, Windows-1252)");
    usePortugueseHelp(*m_combos);
    m_combos->add_option("-g,--game", m_game, gameHelp)->required();
    m_combos
        ->add_option(
            "--groups", m_groups, "Grupos separados por \";\", dezenas separadas por espaço (obrigatório)")
        ->required();
    m_combos->add_option("-k,--per-card", m_perCard, "Grupos por cartão (obrigatório)")
        ->required()
        ->check(integerBetween(1, 99));
    m_combos->add_option("--fixed", m_fixed, "Dezenas fixas, presentes em todos os cartões");
    m_combos->add_option("--split", m_split, "Grava em arquivos divididos: PASTA/NOME (NOME0000.txt, ...)");
    m_combos->add_option("--lines", m_lines, "Linhas por arquivo dividido (2 a 99999999)")
        ->check(integerBetween(0, 99999999));
    m_combos->add_flag("--overwrite", m_overwrite, "Substitui uma série existente com o mesmo nome");
    m_combos->add_option("--especial", m_special, specialHelp);

    m_random = m_command->add_subcommand("random",
        "Jogos aleatórios sem repetição, em ordem aleatória; com --from, tirados das dezenas informadas");
    usePortugueseHelp(*m_random);
    m_random->add_option("-g,--game", m_game, gameHelp)->required();
    m_random->add_option("-k,--numbers", m_numbers, "Dezenas por cartão (obrigatório)")
        ->required()
        ->check(integerBetween(1, 100));
    m_random->add_option("-c,--cards", m_cards, "Quantidade de cartões (obrigatório)")
        ->required()
        ->check(integerBetween(0, 100000000));
    m_random->add_option("--from", m_from, "Dezenas de onde os cartões são tirados (Pré - Definidos)");
    m_random->add_option("--seed", m_seed, "Semente do gerador, para repetir a mesma saída");
    m_random->add_option("--especial", m_special, specialHelp);

    m_columns = m_command->add_subcommand("columns",
        "Jogo de Colunas: cada --column é uma coluna, com sublinhas separadas por \";\" e as dezenas de uma "
        "sublinha por espaço; todas as sublinhas de uma coluna têm o mesmo número de dezenas. Cada cartão "
        "toma uma sublinha de cada coluna, a coluna 1 variando mais devagar; as dezenas ficam na ordem das "
        "colunas");
    usePortugueseHelp(*m_columns);
    m_columns->add_option("-g,--game", m_game, gameHelp)->required();
    m_columns
        ->add_option("--column", m_columnTexts, "Uma coluna, por exemplo \"01 02;03 04\" (2 a 10 colunas)")
        ->required()
        ->take_all()
        ->allow_extra_args(false)
        ->expected(1, 10);
    m_columns->add_option("-k,--per-card", m_columnsPerCard,
        "Dezenas por cartão; deve ser a soma das dezenas de uma sublinha de cada coluna (padrão: essa soma)");
    m_columns->add_option("--seed", m_seed, "Semente do gerador (para --especial aleatorio)");
    m_columns->add_option("--especial", m_special, specialHelp);

    m_tabuada = m_command->add_subcommand("tabuada",
        "Tabuada das Combinações: \"X x k = C(X, k)\" para k de 1 a X - 1; com --to, de X até Y, cada tabela "
        "seguida de uma linha vazia");
    usePortugueseHelp(*m_tabuada);
    m_tabuada->add_option("-x,--x", m_x, "Valor X (obrigatório)")->required();
    m_tabuada->add_option("-y,--to", m_to, "Valor final Y");

    for (CLI::App* sub : { m_combos, m_random, m_columns, m_tabuada })
        sub->group("Comandos");
}

int CmdGenerate::execute(CliIo& io) const
{
    if (m_combos->parsed())
        return runCombos(io);
    if (m_random->parsed())
        return runRandom(io);
    if (m_columns->parsed())
        return runColumns(io);
    if (m_tabuada->parsed())
        return runTabuada(io);
    return 2;
}

int CmdGenerate::runCombos(CliIo& io) const
{
    const auto game = gameOfName(m_game);
    if (!game) {
        io.err << "generate combos: jogo desconhecido: " << m_game << '\n';
        return 2;
    }
    const GameRange range = rangeOf(*game);
    CombinacoesParams p;
    p.game = *game;
    for (const auto& g : splitAt(m_groups, ';'))
        p.groups.push_back(normalizeLine(g, true));
    p.fixed = normalizeLine(m_fixed, true);
    p.groupsPerCard = m_perCard;
    std::string bad;
    for (const auto& line : p.groups)
        if (!tokensInRange(line, range, bad)) {
            io.err << "generate combos: dezena fora do jogo: " << bad << '\n';
            return 2;
        }
    if (!tokensInRange(p.fixed, range, bad)) {
        io.err << "generate combos: dezena fora do jogo: " << bad << '\n';
        return 2;
    }
    if (!m_split.empty()) {
        const std::filesystem::path target = pathFromUtf8(m_split);
        p.split = true;
        p.folder = target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
        p.baseName = pathToUtf8(target.filename());
        p.linesPerFile = m_lines;
        p.overwrite = m_overwrite;
    } else if (m_lines != 0) {
        io.err << "generate combos: --lines só vale com --split\n";
        return 2;
    }
    const auto special = teamMonthChoice(*game, m_special, io.err);
    if (!special)
        return 2;
    p.teamMonth = *special;

    Random seeded(m_seed.value_or(0));
    Random& rng = m_seed ? seeded : Random::shared();
    NullProgress progress;
    LineOut out(io.out);
    // Without a club or month the cards stream straight to the output; with one they are collected
    // so the engine can append it.
    const bool collect = p.teamMonth.usable();
    Combinacoes::CardSink sink;
    if (!collect && !p.split)
        sink = [&out](std::string_view card) { out.line(card); };
    GenResult r = Combinacoes::run(p, progress, rng, sink);
    for (const auto& line : r.lines)
        out.line(line);
    if (!out.flush()) {
        io.err << "generate combos: falha ao escrever a saída\n";
        return 1;
    }
    if (r.status == GenStatus::NeedsConfirmation) {
        showMessages(io.err, "combos", r.messages);
        io.err << "generate combos: use --overwrite para substituir a série\n";
        return 2;
    }
    if (r.status != GenStatus::Done) {
        showMessages(io.err, "combos", r.messages);
        return exitCodeOf(r);
    }
    if (p.split)
        io.err << "generate combos: " << r.made << " cartões em " << r.files.size() << " arquivo(s) em "
               << pathToUtf8(p.folder) << '\n';
    return 0;
}

int CmdGenerate::runRandom(CliIo& io) const
{
    const auto game = gameOfName(m_game);
    if (!game) {
        io.err << "generate random: jogo desconhecido: " << m_game << '\n';
        return 2;
    }
    const GameRange range = rangeOf(*game);
    if (m_numbers < range.minPerCard || m_numbers > range.maxPerCard) {
        io.err << "generate random: dezenas por cartão deve ser de " << range.minPerCard << " a "
               << range.maxPerCard << " neste jogo\n";
        return 2;
    }
    const auto special = teamMonthChoice(*game, m_special, io.err);
    if (!special)
        return 2;
    Random seeded(m_seed.value_or(0));
    Random& rng = m_seed ? seeded : Random::shared();
    NullProgress progress;
    GenResult r;
    if (!m_from.empty()) {
        PreDefinidosParams p;
        p.game = *game;
        p.numbers = normalizeLine(m_from, true);
        std::string bad;
        if (!tokensInRange(p.numbers, range, bad)) {
            io.err << "generate random: dezena fora do jogo: " << bad << '\n';
            return 2;
        }
        p.first = range.first;
        p.last = range.last;
        p.numbersPerCard = m_numbers;
        p.cards = m_cards;
        p.teamMonth = *special;
        r = RandomGames::preDefinidos(p, progress, rng);
    } else {
        AleatoriosParams p;
        p.game = *game;
        p.first = range.first;
        p.last = range.last;
        p.numbersPerCard = m_numbers;
        p.cards = m_cards;
        p.teamMonth = *special;
        r = RandomGames::aleatorios(p, progress, rng);
    }
    LineOut out(io.out);
    for (const auto& line : r.lines)
        out.line(line);
    if (!out.flush()) {
        io.err << "generate random: falha ao escrever a saída\n";
        return 1;
    }
    showMessages(io.err, "random", r.messages);
    return exitCodeOf(r);
}

int CmdGenerate::runColumns(CliIo& io) const
{
    const auto game = gameOfName(m_game);
    if (!game) {
        io.err << "generate columns: jogo desconhecido: " << m_game << '\n';
        return 2;
    }
    if (m_columnTexts.size() < 2 || m_columnTexts.size() > 10) {
        io.err << "generate columns: informe de 2 a 10 colunas (--column)\n";
        return 2;
    }
    const GameRange range = rangeOf(*game);
    ColumnGamesParams p;
    p.game = *game;
    std::set<std::string> placed;
    for (const auto& text : m_columnTexts) {
        ColumnGrid grid;
        for (const auto& rowText : splitAt(text, ';')) {
            const std::string row = normalizeLine(rowText, false);
            std::string bad;
            if (!tokensInRange(row, range, bad)) {
                io.err << "generate columns: dezena fora do jogo: " << bad << '\n';
                return 2;
            }
            std::vector<std::string> cells;
            for (const auto& cell : splitAt(row, ' ')) {
                if (cell.empty())
                    continue;
                // Every number of the board sits in at most one cell.
                if (!placed.insert(cell).second) {
                    io.err << "generate columns: dezena repetida: " << cell << '\n';
                    return 2;
                }
                cells.push_back(cell);
            }
            grid.push_back(std::move(cells));
        }
        p.columns.push_back(std::move(grid));
    }
    p.numbersPerCard = m_columnsPerCard.value_or(ColumnGames::numbersPerCard(p.columns));
    const auto special = teamMonthChoice(*game, m_special, io.err);
    if (!special)
        return 2;
    p.teamMonth = *special;
    Random seeded(m_seed.value_or(0));
    Random& rng = m_seed ? seeded : Random::shared();
    NullProgress progress;
    LineOut out(io.out);
    ColumnGames::CardSink sink;
    if (!p.teamMonth.usable())
        sink = [&out](std::string_view card) { out.line(card); };
    GenResult r = ColumnGames::generate(p, progress, rng, sink);
    for (const auto& line : r.lines)
        out.line(line);
    if (!out.flush()) {
        io.err << "generate columns: falha ao escrever a saída\n";
        return 1;
    }
    showMessages(io.err, "columns", r.messages);
    return exitCodeOf(r);
}

int CmdGenerate::runTabuada(CliIo& io) const
{
    NullProgress progress;
    GenResult r = m_to ? Tabuada::range(m_x, *m_to, progress) : Tabuada::one(m_x, progress);
    LineOut out(io.out);
    for (const auto& line : r.lines)
        out.line(line);
    if (!out.flush()) {
        io.err << "generate tabuada: falha ao escrever a saída\n";
        return 1;
    }
    showMessages(io.err, "tabuada", r.messages);
    return exitCodeOf(r);
}

} // namespace vtx::cli
