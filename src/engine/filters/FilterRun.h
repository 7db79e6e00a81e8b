#pragma once
// The filtering run of the Filtros page, in its two modes. Editor mode walks the editor's lines from
// the last to the first and answers the editor's new content; batch mode streams a list of files
// into numbered output files. Both judge lines on every core (FilterRunOptions::threads) and keep
// the order and the first-eliminating-filter rule of a plain walk. Cancel is tested between blocks
// of lines (FilterRunOptions sets their size), progress is reported after each block.

#include "core/progress/Progress.h"
#include "engine/filters/FilterEvaluator.h"
#include "engine/filters/FilterMessage.h"
#include "engine/filters/TFiltroArquivo.h"
#include "engine/filters/TFiltroInfo.h"

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vtx {

struct FilterRunOptions {
    unsigned threads = 0; // 0: every core
    std::size_t editorChunk = 1 << 15; // lines judged between two cancel tests in editor mode
    std::size_t blockBytes = 4 << 20; // bytes read between two cancel tests in batch mode
};

struct FilterCounters {
    std::int64_t total = 0;
    std::int64_t eliminados = 0;
    // Per position of the filter list: the bets that filter removed. A bet counts for the first
    // filter that eliminates it, so the counts add up to `eliminados`.
    std::vector<std::int64_t> porFiltro;

    // Whole per cent, rounded down; 0 when there is no line.
    int reducao() const { return total > 0 ? static_cast<int>(eliminados * 100 / total) : 0; }
    std::string textoCartoes() const { return "Cartões: " + std::to_string(total); }
    std::string textoEliminados() const { return "Eliminados: " + std::to_string(eliminados); }
    std::string textoReducao() const { return "Redução: " + std::to_string(reducao()) + "%"; }
};

struct EditorRun {
    bool ok = true; // false: a line could not be read; `erro` says which and the editor stays as it was
    FilterMessage erro;
    bool cancelado = false; // show FilterRun::mensagemCancelado()
    std::vector<std::string> linhas; // the editor's new content; unvisited lines stay
    std::vector<std::string> eliminados; // numbers parts, from the last editor line to the first
    FilterCounters contadores;
};

struct StreamRun {
    bool ok = true; // false: a line could not be read (the lines before it are already written)
    FilterMessage erro;
    bool cancelado = false;
    FilterCounters contadores;
};

struct BatchRequest {
    TListaFiltroArquivo arquivos;
    std::string saida; // UTF-8 full name of the output file
    std::int64_t linhasPorArquivo = 5000;
    bool exportar = false;
};

struct BatchRun {
    bool ok = true; // false: an input could not be read, a line is not a bet, or an output failed
    FilterMessage erro;
    bool cancelado = false;
    TListaFiltroArquivo arquivos; // with their line counts
    std::vector<std::string> gravados; // UTF-8 names of the output files, in order
    std::string eliminados; // eliminated lines as read, each followed by CR LF (when exporting)
    FilterCounters contadores;
};

class FilterRun {
public:
    FilterRun() = delete;

    // The checks made before a run, in order; the first failure's message, or nothing.
    static std::optional<FilterMessage> validar(bool lotes, std::string_view fonte, std::size_t arquivos,
        std::string_view saida, const std::vector<TFiltroInfo>& filtros);

    // The text before the first "|" without surrounding blanks; the line itself when it has none.
    static std::string_view parteNumeros(std::string_view linha);

    static EditorRun editor(const std::vector<std::string>& linhas, const FilterEvaluator& avaliador,
        bool exportar, Progress& progress, const FilterRunOptions& options = {});

    // Editor mode for input too large to hold (the command line's standard input): the text is
    // read a block at a time (FilterRunOptions::blockBytes), decoded as decodeTextFile does, judged
    // on every core, and the block's kept lines are written to `out` (UTF-8, each followed by '\n',
    // in input order) before the next block is read, so memory does not grow with the input. The
    // eliminated lines' numbers parts go to `eliminados` when given (UTF-8, '\n' each, input order;
    // the editor exports them from the last to the first). An unreadable line stops the run there.
    static StreamRun fluxo(std::istream& in, std::ostream& out, std::ostream* eliminados,
        const FilterEvaluator& avaliador, Progress& progress, const FilterRunOptions& options = {});

    static BatchRun lotes(const BatchRequest& pedido, const FilterEvaluator& avaliador, Progress& progress,
        const FilterRunOptions& options = {});

    // Lines of a file as the batch reads them (a last line without a line end counts). Throws
    // std::runtime_error naming the file when it cannot be read.
    static std::int64_t contarLinhas(const std::filesystem::path& file);

    // Editor mode's eliminated numbers parts in the export form: Windows-1252, each line followed by
    // CR LF.
    static std::string textoEliminados(const std::vector<std::string>& eliminados);
    // Writes the export file (replacing it) and answers the success message; nothing is written and
    // nothing answered for an empty text. Throws std::runtime_error when it cannot be written.
    static std::optional<FilterMessage> exportar(const std::filesystem::path& file, std::string_view texto);

    static FilterMessage mensagemCancelado() { return { "Cancelado", "O processo atual foi cancelado", 1 }; }
};

} // namespace vtx
