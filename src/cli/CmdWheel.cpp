/*
 * Implements the `wheel` command and its five subcommands: list, apply, make, encode and decode.
 * The constructor registers each subcommand with CLI11 and binds its options to member fields.
 * After parsing, execute runs the one subcommand that was given. Each run method checks the game,
 * names and numbers it received, then hands the work to the matrix engine, the matrix file code or
 * the text codecs. The result goes to io.out and messages go to io.err. Exit codes are 0 on
 * success, 2 for refused input, and 1 for output, generation or write failures.
 */
#include "cli/CmdWheel.h"

#include "cli/CliMessages.h"
#include "cli/CliValidators.h"
#include "cli/CmdGenerate.h"
#include "core/betline/BetLine.h"
#include "core/catalog/GameNames.h"
#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "core/catalog/TeamMonthPick.h"
#include "core/progress/Progress.h"
#include "core/random/Random.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCase.h"
#include "core/text/TextCodec.h"
#include "engine/generation/TeamMonth.h"
#include "engine/wheels/CoveringDesign.h"
#include "engine/wheels/LottoDesign.h"
#include "engine/wheels/MatrixApply.h"
#include "engine/wheels/MatrixFile.h"
#include "engine/wheels/MatrixName.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;

namespace vtx::cli {

namespace {

// The games of the matrix page: the catalogue up to Super Sete.
std::optional<int> wheelGameOf(const std::string& text)
{
    const std::optional<int> game = gameOfAnyName(text);
    // The game ids are compared as a range, so any name that gameOfAnyName resolves outside
    // kMegaSena..kSuperSete becomes nullopt, and callers then report "jogo desconhecido" and exit
    // 2.
    if (game && *game >= kMegaSena && *game <= kSuperSete)
        return game;
    return std::nullopt;
}

void showMessages(std::ostream& err, const std::vector<GenMessage>& messages)
{
    // Each message goes on its own line as "wheel: title: text", so a caller can separate them by
    // line.
    for (const auto& m : messages)
        err << "wheel: " << m.titulo << ": " << m.texto << '\n';
}

std::string fileBytes(const fs::path& file)
{
    // Binary mode hands every byte, CR included, to the text decoder unchanged; an unopenable file
    // throws instead of yielding an empty text.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("não foi possível abrir o arquivo " + pathToUtf8(file));
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> textLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // Splits on CR, LF or CR LF, so "a\r\nb\n\nc" gives "a", "b", "" and "c". A final
        // terminator adds no empty last line, and an empty text gives no lines.
        const auto end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // Skipping the LF after a CR keeps CR LF as one break rather than two lines with an empty
        // one between them.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start;
    }
    return lines;
}

// The chosen numbers as board cells (0 = "00"); refuses tokens outside the game's board and repeats.
bool chosenCells(const std::string& numbers, int game, std::vector<int>& cells, std::ostream& err)
{
    const CmdGenerate::GameRange range = CmdGenerate::rangeOf(game);
    std::set<int> seen;
    // Unsorted normalisation keeps the typed order, turns blanks, semicolons, dashes, commas and
    // bars into single blanks and pads one-character tokens, so "5,12" becomes "05 12".
    const std::string line = normalizeLine(numbers, false);
    std::size_t i = 0;
    while (i < line.size()) {
        // find returns npos on the last token; clamping to size lets that token run to the end,
        // and i = size + 1 then ends the loop.
        const auto end = std::min(line.find(' ', i), line.size());
        const std::string token = line.substr(i, end - i);
        i = end + 1;
        int v = -1;
        // from_chars must consume the whole token, so "7a" or a lone sign is refused, as is any
        // value outside range.first..range.last.
        const auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
        if (ec != std::errc() || ptr != token.data() + token.size() || v < range.first || v > range.last) {
            err << "wheel apply: dezena fora do jogo: " << token << '\n';
            return false;
        }
        // The set catches repeats by value, so "05" and "5" in the same input count as the same
        // number.
        if (!seen.insert(v).second) {
            err << "wheel apply: dezena repetida: " << token << '\n';
            return false;
        }
        // Cells are appended in the order typed; the set serves only the duplicate check.
        cells.push_back(v);
    }
    return true;
}

} // namespace

fs::path CmdWheel::matrixFolder(int game)
{
    // The folder name is the game's "pasta" setting, falling back to gameName(game) when the
    // setting is absent, and it is always placed under dataFile("Matrizes").
    TInfoJogo info;
    info.Load(game);
    const std::string folder = info.ReadString("pasta", std::string(gameName(game)));
    return dataFile("Matrizes") / pathFromUtf8(folder);
}

CmdWheel::CmdWheel(CLI::App& parent)
    : m_command(
        parent.add_subcommand("wheel", "Matrizes (fechamentos): listar, aplicar, gerar, cifrar e decifrar"))
{
    usePortugueseHelp(*m_command);
    // Exactly one subcommand must be given, which is why execute can test them one after another
    // and stop at the first parsed.
    m_command->require_subcommand(1);
    const std::string gameHelp
        = "Jogo: \"Mega Sena\", \"Quina\"... ou megasena, quina, duplasena, lotomania, "
          "lotofacil, timemania, diadesorte, supersete";

    m_list = m_command->add_subcommand("list",
        "Lista as matrizes instaladas do jogo (nome;descrição); com --count, só as feitas para N dezenas");
    usePortugueseHelp(*m_list);
    // --count stays nullopt when omitted, and that value is passed straight to MatrixFile::list.
    m_list->add_option("-g,--game", m_game, gameHelp + " (obrigatório)")->required();
    m_list->add_option("-n,--count", m_count, "Quantidade de dezenas escolhidas")
        ->check(integerBetween(0, 100));

    m_apply = m_command->add_subcommand("apply",
        "Aplica uma matriz às dezenas escolhidas: a posição p de cada linha da matriz é a p-ésima dezena "
        "escolhida na ordem do volante (\"00\" primeiro)");
    usePortugueseHelp(*m_apply);
    m_apply->add_option("-g,--game", m_game, gameHelp + " (obrigatório)")->required();
    m_apply
        ->add_option("-m,--matrix", m_matrix,
            "Matriz: nome da pasta de matrizes do jogo (\"10-06-04-05\") ou caminho de um arquivo .mvt "
            "(obrigatório)")
        ->required();
    m_apply->add_option("--numbers", m_numbers, "Dezenas escolhidas, separadas por espaço (obrigatório)")
        ->required();
    m_apply->add_option("--especial", m_special,
        "Timemania e Dia de Sorte: time ou mês acrescentado a cada cartão; \"aleatorio\" sorteia um por "
        "cartão");
    m_apply->add_option("--seed", m_seed, "Semente do gerador (para --especial aleatorio)");

    m_make = m_command->add_subcommand("make",
        "Gera uma matriz que garante T pontos acertando P (padrão P = T): cartões de K dezenas sobre as "
        "posições 1..V tais que quaisquer P posições têm T ou mais num mesmo cartão. A mesma semente dá a "
        "mesma matriz");
    usePortugueseHelp(*m_make);
    // The checks bound each of V, K, T and P on its own; the relations between them are checked in
    // runMake, because CLI11 validators see one option at a time.
    m_make->add_option("--v", m_v, "Total de dezenas V (obrigatório)")
        ->required()
        ->check(integerBetween(1, CoveringDesign::kMaxPoints));
    m_make->add_option("--k", m_k, "Dezenas por cartão K (obrigatório)")
        ->required()
        ->check(integerBetween(1, CoveringDesign::kMaxPoints));
    m_make->add_option("--t", m_t, "Pontos garantidos T (obrigatório)")
        ->required()
        ->check(integerBetween(1, CoveringDesign::kMaxPoints));
    m_make->add_option("--p", m_p, "Acertos P entre as V dezenas para a garantia valer (padrão: T)")
        ->check(integerBetween(1, CoveringDesign::kMaxPoints));
    m_make
        ->add_option("--iterations", m_iterations,
            "Passos da busca local (padrão 200000, ou 20000 com P > T; 0 = só a construção gulosa)")
        ->check(integerBetween(0, 1'000'000'000));
    m_make->add_option("--seed", m_seed, "Semente da busca (padrão 1)");
    m_make
        ->add_option("--restarts", m_restarts,
            "Buscas com as sementes S, S+1...; fica a menor matriz (padrão 1). As buscas variam muito "
            "com a semente: várias costumam dar matrizes menores que uma busca longa")
        ->check(integerBetween(1, 10000));
    // --game is read only when --save is set, to locate the folder the matrix is written to.
    m_make->add_option("-g,--game", m_game, gameHelp + " (com --save)");
    m_make->add_flag("--save", m_save, "Grava a matriz como VV-KK-TT-TT.mvt na pasta de matrizes do jogo");
    m_make->add_flag("--overwrite", m_overwrite, "Substitui uma matriz existente com o mesmo nome");

    m_encode = m_command->add_subcommand(
        "encode", "Cifra um texto de matriz (uma linha por cartão) como arquivo .mvt");
    usePortugueseHelp(*m_encode);
    m_encode->add_option("file", m_file, "Arquivo de texto da matriz")->required();
    m_encode->add_option(
        "-o,--output", m_output, "Arquivo .mvt de saída (padrão: o mesmo nome com extensão .mvt)");

    m_decode = m_command->add_subcommand(
        "decode", "Decifra um arquivo .mvt: as linhas vão para a saída padrão ou para -o");
    usePortugueseHelp(*m_decode);
    m_decode->add_option("file", m_file, "Arquivo .mvt")->required();
    m_decode->add_option("-o,--output", m_output, "Arquivo de texto de saída (CR LF)");

    for (CLI::App* sub : { m_list, m_apply, m_make, m_encode, m_decode })
        sub->group("Comandos");
}

int CmdWheel::execute(CliIo& io) const
{
    // If no subcommand was parsed, control falls through to exit code 2.
    if (m_list->parsed())
        return runList(io);
    if (m_apply->parsed())
        return runApply(io);
    if (m_make->parsed())
        return runMake(io);
    if (m_encode->parsed())
        return runEncode(io);
    if (m_decode->parsed())
        return runDecode(io);
    return 2;
}

int CmdWheel::runList(CliIo& io) const
{
    const auto game = wheelGameOf(m_game);
    if (!game) {
        io.err << "wheel list: jogo desconhecido: " << m_game << '\n';
        return 2;
    }
    for (const MatrixEntry& e : MatrixFile::list(matrixFolder(*game), m_count))
        io.out << e.rowText() << '\n';
    // Success requires the stream to still be good after flushing, so a closed or full stdout
    // gives exit code 1.
    return io.out.flush() ? 0 : 1;
}

int CmdWheel::runApply(CliIo& io) const
{
    const auto game = wheelGameOf(m_game);
    if (!game) {
        io.err << "wheel apply: jogo desconhecido: " << m_game << '\n';
        return 2;
    }
    MatrixApplyParams p;
    p.game = *game;
    if (!chosenCells(m_numbers, *game, p.chosen, io.err))
        return 2;
    // Any slash or backslash makes the argument a file path; otherwise it is a name inside the
    // game's folder, so "10-06-04-05" becomes matrixFolder(game)/10-06-04-05.
    const bool isPath = m_matrix.find_first_of("/\\") != std::string::npos;
    fs::path file = isPath ? pathFromUtf8(m_matrix) : matrixFolder(*game) / pathFromUtf8(m_matrix);
    // The file name is validated as the user gave it, before any extension is added.
    if (!MatrixName::parse(pathToUtf8(file.filename()))) {
        io.err << "wheel apply: nome de matriz inválido: " << m_matrix << " (esperado NN-KK-GG-CC)\n";
        return 2;
    }
    // The extension is added only when missing, so a name typed with it is not extended twice.
    if (file.extension().empty())
        file += std::string(kMatrixExtension);
    p.matrixName = pathToUtf8(file.filename());
    // The count is checked before the file is read, as the page does.
    if (MatrixName::parse(p.matrixName)->nn != static_cast<int>(p.chosen.size())) {
        NullProgress none;
        showMessages(io.err, MatrixApply::run(p, none).messages);
        return 2;
    }
    p.matrixLines = MatrixFile::read(file);

    // --especial is ignored for games that TeamMonth::appliesTo rejects.
    if (!m_special.empty() && TeamMonth::appliesTo(*game)) {
        std::string key;
        // The key keeps only ASCII letters after lowercasing and accent stripping, so "Aleatório"
        // and "ALEATORIO!" both become "aleatorio".
        for (char c : toLowerPt(stripAccents(m_special)))
            if (c >= 'a' && c <= 'z')
                key.push_back(c);
        if (key == "aleatorio") {
            // Timemania loads the team list and the other game loads the month list, with index 0.
            p.teamMonth.entries = loadTeamMonthList(
                dataFile(*game == kTimemania ? "config\\times.cps" : "config\\mes_diasorte.cps"));
            p.teamMonth.index = 0;
        } else {
            // Any other text is kept verbatim as the second entry after kAleatorio, with index 1.
            p.teamMonth = { { std::string(kAleatorio), m_special }, 1 };
        }
    }
    // The seeded generator is always built, but it is used only when --seed was given; otherwise
    // the shared generator drives the draw.
    Random seeded(m_seed.value_or(0));
    NullProgress progress;
    const GenResult r = MatrixApply::run(p, progress, m_seed ? seeded : Random::shared());
    // The cards are joined with LF into one block so they reach the stream in a single write.
    std::string block;
    for (const auto& line : r.lines)
        block.append(line).push_back('\n');
    io.out << block;
    io.out.flush();
    showMessages(io.err, r.messages);
    if (!io.out)
        return 1;
    // Done maps to 0, Refused to 2, and any other status to 1.
    return r.status == GenStatus::Done ? 0 : (r.status == GenStatus::Refused ? 2 : 1);
}

int CmdWheel::runMake(CliIo& io) const
{
    // P defaults to T, which gives an ordinary covering where every T positions appear together on
    // some card.
    const int p = m_p.value_or(m_t);
    // For example, V=10, K=6, T=4, P=5 passes, while K=3 with T=4 is refused.
    if (!(m_t <= m_k && m_k <= m_v && m_t <= p && p <= m_v)) {
        io.err << "wheel make: é preciso T <= K <= V e T <= P <= V\n";
        return 2;
    }
    // P greater than T selects LottoDesign, with its own subset limit and a default of 20000
    // iterations; P equal to T uses CoveringDesign with a default of 200000.
    const bool lotto = p > m_t;
    // The number of P-subsets of V positions is capped before the search starts; for example,
    // C(10, 5) = 252.
    const std::int64_t sets = CoveringDesign::binomial(m_v, p);
    const std::int64_t limit = lotto ? LottoDesign::kMaxPSets : CoveringDesign::kMaxTSets;
    if (sets > limit) {
        io.err << "wheel make: C(" << m_v << ", " << p << ") passa de " << limit
               << " conjuntos; escolha V ou P menores\n";
        return 2;
    }
    fs::path target;
    const MatrixName name(m_v, m_k, m_t, p);
    if (m_save) {
        const auto game = wheelGameOf(m_game);
        if (!game) {
            io.err << "wheel make: --save precisa de --game (jogo desconhecido: " << m_game << ")\n";
            return 2;
        }
        target = matrixFolder(*game) / name.fileName();
        std::error_code ec;
        // Existence is checked before the search so that a long run is not wasted. The error_code
        // overload makes an unreadable location count as absent instead of throwing.
        if (fs::exists(target, ec) && !m_overwrite) {
            io.err << "wheel: Matriz existente: A matriz " << name.stem()
                   << " já existe. Deseja substitui - la?\n"
                   << "wheel make: use --overwrite para substituir a matriz\n";
            return 2;
        }
    }
    const std::uint64_t firstSeed = m_seed.value_or(1);
    std::vector<CoveringDesign::Block> blocks;
    for (int r = 0; r < m_restarts; ++r) {
        // Restart r uses seed S + r, so with the default S = 1 and three restarts the seeds are 1,
        // 2 and 3.
        const std::uint64_t seed = firstSeed + static_cast<std::uint64_t>(r);
        auto found = lotto ? LottoDesign::generate({ m_v, m_k, m_t, p, seed, m_iterations.value_or(20000) })
                           : CoveringDesign::generate({ m_v, m_k, m_t, seed, m_iterations.value_or(200000) });
        // Only a strictly smaller result replaces the best, so ties keep the earliest seed, and
        // empty results never win.
        if (!found.empty() && (blocks.empty() || found.size() < blocks.size()))
            blocks = std::move(found);
    }
    // Empty means that every restart failed.
    if (blocks.empty()) {
        io.err << "wheel make: não foi possível gerar a matriz\n";
        return 1;
    }
    const auto lines = CoveringDesign::toLines(blocks);
    // The summary goes to stderr so that stdout carries only the cards or the saved file name.
    io.err << "wheel make: " << name.stem() << ": " << blocks.size() << " cartões";
    // The Schönheim lower bound is printed only for plain coverings (P equal to T).
    if (!lotto)
        io.err << " (limite inferior " << CoveringDesign::schonheimBound(m_v, m_k, m_t) << ")";
    io.err << '\n';
    if (m_save) {
        // With --save the cards go only to the file, and stdout receives just the file name.
        MatrixFile::write(target, lines);
        io.out << "Arquivo da Matriz: " << name.fileName() << '\n';
        return io.out.flush() ? 0 : 1;
    }
    std::string block;
    for (const auto& line : lines)
        block.append(line).push_back('\n');
    io.out << block;
    return io.out.flush() ? 0 : 1;
}

int CmdWheel::runEncode(CliIo& io) const
{
    const fs::path in = pathFromUtf8(m_file);
    // Without -o the input's extension is replaced, so "m.txt" is written as "m.mvt".
    fs::path out
        = m_output.empty() ? fs::path(in).replace_extension(kMatrixExtension) : pathFromUtf8(m_output);
    std::vector<std::string> lines;
    // The raw bytes are decoded to text, split into lines, and each line is converted from UTF-8
    // to CP1252 before being enciphered.
    for (auto& line : textLines(decodeTextFile(fileBytes(in))))
        lines.push_back(utf8ToCp1252(line));
    MatrixFile::write(out, lines);
    io.out << pathToUtf8(out) << '\n';
    return io.out.flush() ? 0 : 1;
}

int CmdWheel::runDecode(CliIo& io) const
{
    const auto lines = MatrixFile::read(pathFromUtf8(m_file));
    // Lines written with -o are stored as read, without CP1252 conversion and with CR LF endings;
    // lines sent to stdout are converted to UTF-8 and end with LF.
    if (!m_output.empty()) {
        std::string text;
        for (const auto& line : lines)
            text.append(line).append("\r\n");
        // Binary mode keeps "\r\n" byte for byte, and trunc replaces any existing file.
        std::ofstream out(pathFromUtf8(m_output), std::ios::binary | std::ios::trunc);
        out << text;
        // Closing before the check makes a failed final flush show up in the stream state.
        out.close();
        if (!out) {
            io.err << "wheel decode: não foi possível gravar " << m_output << '\n';
            return 1;
        }
        return 0;
    }
    std::string block;
    for (const auto& line : lines)
        block.append(cp1252ToUtf8(line)).push_back('\n');
    io.out << block;
    return io.out.flush() ? 0 : 1;
}

} // namespace vtx::cli
