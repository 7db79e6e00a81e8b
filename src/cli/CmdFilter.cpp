#include "cli/CmdFilter.h"

#include "cli/CliCoreApp.h"

#include "cli/CliMessages.h"
#include "cli/CliValidators.h"
#include "cli/CmdGenerate.h"
#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCodec.h"
#include "engine/filters/FilterRun.h"
#include "engine/filters/TFiltroUtils.h"
#include "engine/filters/TFiltrosView.h"
#include "store/db/Database.h"
#include "store/db/StoreError.h"
#include "store/results/ResultsLimits.h"
#include "store/results/TDBResultadoLoterias.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <charconv>
#include <filesystem>
#include <istream>
#include <iterator>
#include <memory>
#include <ostream>

namespace vtx::cli {

namespace {

std::optional<int> gameOf(const std::string& text)
{
    if (auto g = gameNumberOfText(text))
        return g;
    if (auto g = CmdGenerate::gameOfName(text))
        return g;
    int n = -1;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec == std::errc() && ptr == text.data() + text.size() && n >= 0 && n < kGameCount)
        return n;
    return std::nullopt;
}

bool needsDraws(const std::vector<TFiltroInfo>& filtros)
{
    for (const TFiltroInfo& f : filtros)
        if (f.Ativo != 0 && f.Filtro == 7)
            return true;
    return false;
}

// Every stored draw of the game, from contest 1 to the newest; contests missing from the base
// are left out rather than compared as draws without numbers.
TFiltroCJResultados loadDraws(int game)
{
    TFiltroCJResultados r;
    if (game == kPersonalizado)
        return r;
    CliCoreApp app;
    const std::filesystem::path file = dataFile("resultados\\base_dados_universal.vbd");
    const QString conn = QStringLiteral("vantrix_cli_filter");
    auto readDraw = [&](int draw, std::vector<std::string>& into) {
        int newest = 0;
        {
            QSqlDatabase db = Database::openFile(conn, file);
            newest = ResultsLimits::NewestContest(db, gameTable(game, draw));
            db.close();
        }
        QSqlDatabase::removeDatabase(conn);
        if (newest <= 0)
            return;
        TDBResultadoLoterias reader(game, draw, file);
        for (TInfoSorteio& s : reader.ReadRange(1, newest))
            if (s.concurso != 0)
                into.push_back(std::move(s.dezenas));
    };
    readDraw(1, r.Sorteio1);
    if (game == kDuplaSena)
        readDraw(2, r.Sorteio2);
    return r;
}

std::vector<std::string> readLines(std::istream& in)
{
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string text = decodeTextFile(bytes);
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line(text.data() + pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.emplace_back(line);
        pos = end + 1;
    }
    return lines;
}

void printCounters(std::ostream& os, const FilterCounters& c)
{
    os << c.textoCartoes() << '\n' << c.textoEliminados() << '\n' << c.textoReducao() << '\n';
}

} // namespace

CmdFilter::CmdFilter(CLI::App& parent)
    : m_command(parent.add_subcommand(
        "filter", "Filtra cartões por uma lista de filtros (em lotes ou pela entrada padrão)"))
{
    usePortugueseHelp(*m_command);
    m_command
        ->add_option("-g,--game", m_game,
            "Jogo: \"Mega Sena\", \"Dupla Sena\", \"Personalizado\"... ou o número 0 a 9 (obrigatório)")
        ->required();
    auto* text = m_command->add_option(
        "--filters", m_filters, "Lista de filtros em texto (\"1;1;2;150;$00A8FFD3;0|...\")");
    auto* file = m_command->add_option("--filters-file", m_filtersFile, "Arquivo de filtros (.fvtx)");
    text->excludes(file);
    m_command->add_option("--lines", m_lines, "Linhas por arquivo gerado, 5000 a 250000 (padrão 5000)")
        ->check(integerBetween(5000, 250000));
    m_command->add_option(
        "--eliminated", m_eliminated, "Exporta os jogos eliminados para este arquivo (CR LF)");
    m_command->add_option("-o,--output", m_output, "Nome do arquivo filtrado (arquivo gerado)");
    m_command->add_flag("--stdin", m_stdin,
        "Filtra as linhas da entrada padrão como o editor (da última para a primeira) e escreve as mantidas "
        "na saída padrão; os contadores vão para a saída de erros");
    m_command->add_option("--threads", m_threads, "Núcleos usados (padrão: todos)")
        ->check(integerBetween(0, 256));
    m_command->add_option("inputs", m_inputs, "Arquivos de texto a filtrar");
}

int CmdFilter::execute(CliIo& io) const
{
    const auto game = gameOf(m_game);
    if (!game) {
        io.err << "filter: jogo desconhecido: " << m_game << '\n';
        return 2;
    }
    if (m_filters.empty() == m_filtersFile.empty()) {
        io.err << "filter: informe --filters ou --filters-file\n";
        return 2;
    }
    std::vector<TFiltroInfo> filtros;
    {
        FilterFileLoad loaded;
        if (!m_filtersFile.empty()) {
            loaded = TFiltrosView::CarregarArquivo(pathFromUtf8(m_filtersFile));
        } else {
            const FilterListParse p = TFiltrosView::TextoParaFiltros(m_filters);
            loaded.ok = p.ok;
            loaded.filtros = p.filtros;
            loaded.erro = p.erro;
        }
        if (!loaded.ok) {
            io.err << "filter: " << loaded.erro.titulo << ": " << loaded.erro.texto << '\n';
            return 2;
        }
        filtros = std::move(loaded.filtros);
    }
    if (m_stdin && !m_inputs.empty()) {
        io.err << "filter: com --stdin não se informam arquivos de entrada\n";
        return 2;
    }
    const std::string output
        = m_output.empty() ? std::string() : pathToUtf8(std::filesystem::absolute(pathFromUtf8(m_output)));
    // Card-dependent kinds are locked (inactive) with the custom game, as the page locks them when
    // the game is chosen, before the run checks for an active filter.
    TFiltrosView::AplicarTravas(filtros, *game);
    if (const auto m = FilterRun::validar(!m_stdin, "-", m_inputs.size(), output, filtros)) {
        io.err << "filter: " << m->titulo << ": " << m->texto << '\n';
        return 2;
    }

    TFiltroCJResultados draws;
    try {
        if (needsDraws(filtros))
            draws = loadDraws(*game);
    } catch (const StoreError& e) {
        io.err << "filter: base de resultados: " << e.what() << '\n';
        return 1;
    }
    // The card houses come from the data root's settings; only the kinds that read them need it.
    TFiltroCasasHV casas;
    for (const TFiltroInfo& f : filtros) {
        const bool readsHouses = f.Filtro == 5 || f.Filtro == 6 || (f.Filtro >= 12 && f.Filtro != 14);
        if (f.Ativo != 0 && readsHouses) {
            casas = TFiltroUtils::CarregarCasas(*game);
            break;
        }
    }
    const FilterEvaluator evaluator(filtros, std::move(casas), *game, draws);
    FilterRunOptions options;
    options.threads = m_threads;
    NullProgress progress;

    std::string eliminated;
    if (m_stdin) {
        const EditorRun run
            = FilterRun::editor(readLines(io.in), evaluator, !m_eliminated.empty(), progress, options);
        if (!run.ok) {
            io.err << "filter: " << run.erro.texto << '\n';
            return 1;
        }
        for (const std::string& l : run.linhas)
            io.out << l << '\n';
        printCounters(io.err, run.contadores);
        eliminated = FilterRun::textoEliminados(run.eliminados);
    } else {
        BatchRequest req;
        for (const std::string& in : m_inputs) {
            const std::filesystem::path p = std::filesystem::absolute(pathFromUtf8(in));
            req.arquivos.push_back({ pathToUtf8(p.filename()), pathToUtf8(p), 0 });
        }
        req.saida = output;
        req.linhasPorArquivo = m_lines;
        req.exportar = !m_eliminated.empty();
        const BatchRun run = FilterRun::lotes(req, evaluator, progress, options);
        if (!run.ok) {
            io.err << "filter: " << run.erro.texto << '\n';
            return 1;
        }
        printCounters(io.out, run.contadores);
        eliminated = run.eliminados;
    }
    if (!m_eliminated.empty()) {
        try {
            if (const auto m = FilterRun::exportar(pathFromUtf8(m_eliminated), eliminated))
                (m_stdin ? io.err : io.out) << m->texto << '\n';
        } catch (const std::exception& e) {
            io.err << "filter: " << e.what() << '\n';
            return 1;
        }
    }
    return m_stdin ? (io.out ? 0 : 1) : 0;
}

} // namespace vtx::cli
