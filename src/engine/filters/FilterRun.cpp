#include "engine/filters/FilterRun.h"

#include "core/files/AtomicFile.h"
#include "core/settings/DataPaths.h"
#include "core/text/TextCodec.h"
#include "engine/filters/BatchOutputWriter.h"
#include "engine/filters/TFiltrosView.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <fstream>
#include <istream>
#include <ostream>
#include <memory>
#include <stdexcept>
#include <thread>

namespace vtx {

namespace {

unsigned threadCount(const FilterRunOptions& o)
{
    const unsigned hw = std::max(1u, std::thread::hardware_concurrency());
    return o.threads == 0 ? hw : o.threads;
}

// Runs work(part) for part 0..parts-1, the last one on the calling thread.
template <typename F> void runParts(unsigned parts, F&& work)
{
    if (parts <= 1) {
        work(0u);
        return;
    }
    std::vector<std::thread> pool;
    pool.reserve(parts - 1);
    for (unsigned p = 0; p + 1 < parts; ++p)
        pool.emplace_back([&work, p] { work(p); });
    work(parts - 1);
    for (std::thread& t : pool)
        t.join();
}

// Editor mode's verdicts: the position of the eliminating filter, or one of these.
enum : std::int32_t { kKept = -1, kUnreadable = -2 };

std::string_view withoutCr(std::string_view line)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

FilterMessage unreadableLine(std::int64_t lineNo, std::string_view where, std::string_view line)
{
    std::string shown(line.substr(0, 80));
    std::string text = "A linha " + std::to_string(lineNo);
    if (!where.empty())
        text += " do arquivo \"" + std::string(where) + "\"";
    text += " não é um jogo (\"" + shown + "\"). A filtragem foi interrompida.";
    return { "Filtros", text, 4 };
}

FilterMessage cannotRead(const std::string& file)
{
    return { "Filtros", "Não foi possível ler o arquivo \"" + file + "\". A filtragem foi interrompida.", 4 };
}

// What one part of a block answers: the kept lines and, when exporting, the eliminated ones, each
// followed by CR LF, ready to be handed on without looking at the lines again.
struct PartVerdict {
    std::string kept;
    std::int64_t keptLines = 0;
    std::string eliminated;
    std::int64_t eliminatedLines = 0;
    std::int64_t lines = 0; // judged, including an unreadable last one
    std::vector<std::int64_t> porFiltro;
    bool unreadable = false;
    std::string unreadableLine;
};

void addCounts(std::vector<std::int64_t>& into, const std::vector<std::int64_t>& counts)
{
    for (std::size_t i = 0; i < counts.size() && i < into.size(); ++i)
        into[i] += counts[i];
}

// One block of whole lines, each ended by '\n', judged in parts split at line ends. Each part is
// an object of its own, so two cores never write to one cache line.
struct BlockVerdicts {
    std::vector<std::unique_ptr<PartVerdict>> parts;
    std::vector<const char*> starts; // per part, plus the block end
};

void splitBlock(const char* begin, const char* end, unsigned parts, BlockVerdicts& out)
{
    const std::size_t size = static_cast<std::size_t>(end - begin);
    if (size < (64u << 10))
        parts = 1;
    out.starts.assign(parts + 1, end);
    out.starts[0] = begin;
    for (unsigned p = 1; p < parts; ++p) {
        const char* at = begin + size * p / parts;
        at = std::max(at, out.starts[p - 1]);
        const void* nl = at < end ? std::memchr(at, '\n', static_cast<std::size_t>(end - at)) : nullptr;
        out.starts[p] = nl ? static_cast<const char*>(nl) + 1 : end;
    }
    while (out.parts.size() < parts)
        out.parts.push_back(std::make_unique<PartVerdict>());
}

void judgePart(unsigned p, const FilterEvaluator& ev, bool exportar, BlockVerdicts& out)
{
    PartVerdict& v = *out.parts[p];
    v.kept.clear();
    v.eliminated.clear();
    v.keptLines = v.eliminatedLines = v.lines = 0;
    v.porFiltro.assign(ev.listSize(), 0);
    v.unreadable = false;
    const char* s = out.starts[p];
    const char* const e = out.starts[p + 1];
    v.kept.reserve(static_cast<std::size_t>(e - s) + static_cast<std::size_t>(e - s) / 8);
    while (s < e) {
        const char* nl = static_cast<const char*>(std::memchr(s, '\n', static_cast<std::size_t>(e - s)));
        const std::string_view line = withoutCr(std::string_view(s, static_cast<std::size_t>(nl - s)));
        ++v.lines;
        int first = -1;
        try {
            first = ev.firstEliminating(FilterRun::parteNumeros(line));
        } catch (const std::invalid_argument&) {
            v.unreadable = true;
            v.unreadableLine.assign(line);
            break;
        }
        if (first < 0) {
            v.kept.append(line);
            v.kept += "\r\n";
            ++v.keptLines;
        } else {
            ++v.eliminatedLines;
            ++v.porFiltro[static_cast<std::size_t>(first)];
            if (exportar) {
                v.eliminated.append(line);
                v.eliminated += "\r\n";
            }
        }
        s = nl + 1;
    }
}

// A block of whole lines of one input file; the last line of a file always gets its '\n'.
struct InputBlock {
    std::vector<char> buf;
    std::size_t whole = 0;
    std::size_t file = 0;
};

struct ReadFailure {
    std::size_t file;
};

// Reads the input files in order, one block at a time, never mixing two files in a block.
class BlockReader {
public:
    BlockReader(const TListaFiltroArquivo& files, std::size_t blockBytes)
        : m_files(files)
        , m_blockBytes(blockBytes)
    {
    }

    // False when every file is read; throws ReadFailure.
    bool next(InputBlock& b)
    {
        for (;;) {
            if (!m_in.is_open()) {
                if (m_file >= m_files.size())
                    return false;
                m_in.open(pathFromUtf8(m_files[m_file].Local), std::ios::binary);
                if (!m_in)
                    throw ReadFailure { m_file };
                m_carry.clear();
            }
            b.file = m_file;
            b.buf.resize(m_carry.size() + m_blockBytes + 1);
            std::memcpy(b.buf.data(), m_carry.data(), m_carry.size());
            m_in.read(b.buf.data() + m_carry.size(), static_cast<std::streamsize>(m_blockBytes));
            const std::size_t got = static_cast<std::size_t>(m_in.gcount());
            if (m_in.bad())
                throw ReadFailure { m_file };
            std::size_t used = m_carry.size() + got;
            if (got < m_blockBytes) { // end of this file
                if (used > 0 && b.buf[used - 1] != '\n')
                    b.buf[used++] = '\n';
                b.whole = used;
                m_in.close();
                ++m_file;
                m_carry.clear();
            } else {
                std::size_t whole = used;
                while (whole > 0 && b.buf[whole - 1] != '\n')
                    --whole;
                b.whole = whole;
                m_carry.assign(b.buf.data() + whole, used - whole);
            }
            if (b.whole > 0)
                return true;
        }
    }

private:
    const TListaFiltroArquivo& m_files;
    std::size_t m_blockBytes;
    std::size_t m_file = 0;
    std::ifstream m_in;
    std::string m_carry;
};

// Line ends in [p, p + n), eight bytes at a time: a byte of x is zero exactly where the byte was
// '\n', and the high-bit test below finds zero bytes without false hits.
std::int64_t countNewlines(const char* p, std::size_t n)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7full;
    std::int64_t lines = 0;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        const std::uint64_t x = w ^ (kOnes * '\n');
        const std::uint64_t t = ((x & kLow7) + kLow7) | x;
        lines += std::popcount(~t & ~kLow7);
    }
    for (; i < n; ++i)
        lines += p[i] == '\n';
    return lines;
}

} // namespace

std::optional<FilterMessage> FilterRun::validar(bool lotes, std::string_view fonte, std::size_t arquivos,
    std::string_view saida, const std::vector<TFiltroInfo>& filtros)
{
    if (!lotes && fonte.empty())
        return FilterMessage { "Defina um tipo de jogo", "Defina um tipo de jogo para ser filtrado!", 1 };
    if (lotes && arquivos == 0)
        return FilterMessage { "Filtros", "Adicione os arquivos que serão filtrados na sua lista", 1 };
    if (lotes && saida.empty())
        return FilterMessage { "Filtros", "Informe o nome do arquivo filtrado", 1 };
    if (filtros.empty() || TFiltrosView::ContarAtivos(filtros) == 0)
        return FilterMessage { "Seleção filtro", "Não há nenhuma opção de filtro adicionado ou ativo", 1 };
    return std::nullopt;
}

std::string_view FilterRun::parteNumeros(std::string_view linha)
{
    const std::size_t bar = linha.find('|');
    if (bar == std::string_view::npos)
        return linha;
    std::string_view part = linha.substr(0, bar);
    while (!part.empty() && (part.front() == ' ' || part.front() == '\t'))
        part.remove_prefix(1);
    while (!part.empty() && (part.back() == ' ' || part.back() == '\t'))
        part.remove_suffix(1);
    return part;
}

EditorRun FilterRun::editor(const std::vector<std::string>& linhas, const FilterEvaluator& avaliador,
    bool exportar, Progress& progress, const FilterRunOptions& options)
{
    EditorRun run;
    progress.reset();
    const std::size_t total = linhas.size();
    progress.begin(static_cast<std::int64_t>(total));
    const unsigned threads = threadCount(options);
    const std::size_t chunk = std::max<std::size_t>(1, options.editorChunk);
    std::vector<std::int32_t> flags(total, kKept);
    run.contadores.porFiltro.assign(avaliador.listSize(), 0);

    std::size_t hi = total; // lines [hi, total) are visited
    while (hi > 0) {
        if (progress.cancelled()) {
            run.cancelado = true;
            break;
        }
        const std::size_t lo = hi > chunk ? hi - chunk : 0;
        const std::size_t n = hi - lo;
        const unsigned parts = n < 4096 ? 1u : threads;
        runParts(parts, [&](unsigned p) {
            const std::size_t b = lo + n * p / parts;
            const std::size_t e = lo + n * (p + 1) / parts;
            // From the end, so an unreadable line stops each part where the walk would stop.
            for (std::size_t i = e; i > b; --i) {
                try {
                    flags[i - 1] = avaliador.firstEliminating(parteNumeros(linhas[i - 1]));
                } catch (const std::invalid_argument&) {
                    flags[i - 1] = kUnreadable;
                    break;
                }
            }
        });
        for (std::size_t i = hi; i > lo; --i) {
            if (flags[i - 1] == kUnreadable) {
                EditorRun failed;
                failed.ok = false;
                failed.erro = unreadableLine(static_cast<std::int64_t>(i), {}, linhas[i - 1]);
                failed.linhas = linhas;
                failed.contadores.total = static_cast<std::int64_t>(total);
                return failed;
            }
            if (flags[i - 1] >= 0) {
                ++run.contadores.eliminados;
                ++run.contadores.porFiltro[static_cast<std::size_t>(flags[i - 1])];
                if (exportar)
                    run.eliminados.emplace_back(parteNumeros(linhas[i - 1]));
            }
        }
        hi = lo;
        progress.step(static_cast<std::int64_t>(total - hi));
    }

    run.contadores.total = static_cast<std::int64_t>(total);
    run.linhas.reserve(total - static_cast<std::size_t>(run.contadores.eliminados));
    for (std::size_t i = 0; i < total; ++i)
        if (i < hi || flags[i] == kKept)
            run.linhas.push_back(linhas[i]);
    return run;
}

namespace {
constexpr std::size_t kLongestStreamLine = 16u << 20; // bytes
} // namespace

StreamRun FilterRun::fluxo(std::istream& in, std::ostream& out, std::ostream* eliminados,
    const FilterEvaluator& avaliador, Progress& progress, const FilterRunOptions& options)
{
    StreamRun run;
    progress.reset();
    const unsigned threads = threadCount(options);
    const std::size_t blockBytes = std::max<std::size_t>(4096, options.blockBytes);
    std::string raw; // bytes read and not yet judged: whole lines, then a started one
    std::vector<char> buf(blockBytes);
    std::int64_t lineNo = 0;
    bool end = false;

    struct Part {
        std::string kept;
        std::string eliminated;
        std::int64_t lines = 0;
        std::int64_t eliminatedLines = 0;
        std::vector<std::int64_t> porFiltro;
        bool unreadable = false;
        std::string unreadableLine;
    };
    std::vector<std::unique_ptr<Part>> parts;
    run.contadores.porFiltro.assign(avaliador.listSize(), 0);

    while (!end) {
        if (progress.cancelled()) {
            run.cancelado = true;
            break;
        }
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        raw.append(buf.data(), got);
        end = got == 0 || !in;
        // Judge the whole lines read so far; at the end, the last line needs no line end.
        std::size_t whole = raw.size();
        if (!end) {
            const std::size_t nl = raw.rfind('\n');
            if (nl == std::string::npos) {
                // A "line" of megabytes is no bet; holding it whole would let the input size the memory.
                if (raw.size() > kLongestStreamLine) {
                    run.ok = false;
                    run.erro = unreadableLine(lineNo + 1, {}, cp1252ToUtf8(std::string_view(raw).substr(0, 80)));
                    run.contadores.total = lineNo + 1;
                    return run;
                }
                continue;
            }
            whole = nl + 1;
        }
        if (whole == 0)
            break;
        std::string text = decodeTextFile(std::string_view(raw.data(), whole));
        raw.erase(0, whole);
        if (text.empty() || text.back() != '\n')
            text += '\n';

        const char* const b = text.data();
        const char* const e = b + text.size();
        const unsigned n = text.size() < (64u << 10) ? 1u : threads;
        std::vector<const char*> starts(n + 1, e);
        starts[0] = b;
        for (unsigned p = 1; p < n; ++p) {
            const char* at = std::max(b + text.size() * p / n, starts[p - 1]);
            const void* nl = at < e ? std::memchr(at, '\n', static_cast<std::size_t>(e - at)) : nullptr;
            starts[p] = nl ? static_cast<const char*>(nl) + 1 : e;
        }
        while (parts.size() < n)
            parts.push_back(std::make_unique<Part>());
        runParts(n, [&](unsigned p) {
            Part& v = *parts[p];
            v.kept.clear();
            v.eliminated.clear();
            v.lines = v.eliminatedLines = 0;
            v.porFiltro.assign(avaliador.listSize(), 0);
            v.unreadable = false;
            for (const char* s = starts[p]; s < starts[p + 1];) {
                const char* nl = static_cast<const char*>(std::memchr(s, '\n', static_cast<std::size_t>(starts[p + 1] - s)));
                const std::string_view line = withoutCr(std::string_view(s, static_cast<std::size_t>(nl - s)));
                s = nl + 1;
                ++v.lines;
                const std::string_view numeros = parteNumeros(line);
                int first = -1;
                try {
                    first = avaliador.firstEliminating(numeros);
                } catch (const std::invalid_argument&) {
                    v.unreadable = true;
                    v.unreadableLine.assign(line);
                    break;
                }
                if (first < 0) {
                    v.kept.append(line);
                    v.kept += '\n';
                    continue;
                }
                ++v.eliminatedLines;
                ++v.porFiltro[static_cast<std::size_t>(first)];
                if (eliminados) {
                    v.eliminated.append(numeros);
                    v.eliminated += '\n';
                }
            }
        });
        for (unsigned p = 0; p < n; ++p) {
            Part& v = *parts[p];
            out.write(v.kept.data(), static_cast<std::streamsize>(v.kept.size()));
            if (eliminados)
                eliminados->write(v.eliminated.data(), static_cast<std::streamsize>(v.eliminated.size()));
            run.contadores.eliminados += v.eliminatedLines;
            addCounts(run.contadores.porFiltro, v.porFiltro);
            if (v.unreadable) {
                run.contadores.total = lineNo + v.lines;
                run.ok = false;
                run.erro = unreadableLine(lineNo + v.lines, {}, v.unreadableLine);
                return run;
            }
            lineNo += v.lines;
        }
        run.contadores.total = lineNo;
        progress.step(lineNo);
        // A stream that fails (a closed pipe, a full disk) is not read to the end for nothing.
        if (!out || (eliminados && !*eliminados))
            break;
    }
    if (in.bad()) {
        run.ok = false;
        run.erro = { "Filtros", "Não foi possível ler a entrada. A filtragem foi interrompida.", 4 };
    }
    return run;
}

std::int64_t FilterRun::contarLinhas(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error(pathToUtf8(file));
    std::vector<char> buf(1 << 20);
    std::int64_t lines = 0;
    char last = '\n';
    while (in) {
        in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
        const std::size_t got = static_cast<std::size_t>(in.gcount());
        if (got == 0)
            break;
        lines += countNewlines(buf.data(), got);
        last = buf[got - 1];
    }
    if (in.bad())
        throw std::runtime_error(pathToUtf8(file));
    return lines + (last != '\n' ? 1 : 0);
}

BatchRun FilterRun::lotes(const BatchRequest& pedido, const FilterEvaluator& avaliador, Progress& progress,
    const FilterRunOptions& options)
{
    BatchRun run;
    progress.reset();
    run.arquivos = pedido.arquivos;
    std::int64_t total = 0;
    // Counted on every core, a file each; the first unreadable file in list order is reported.
    std::atomic<std::size_t> nextFile { 0 };
    std::vector<char> unreadable(run.arquivos.size(), 0);
    runParts(std::min<unsigned>(threadCount(options), static_cast<unsigned>(run.arquivos.size())), [&](unsigned) {
        for (std::size_t i = nextFile++; i < run.arquivos.size(); i = nextFile++) {
            try {
                run.arquivos[i].Linhas = contarLinhas(pathFromUtf8(run.arquivos[i].Local));
            } catch (const std::exception&) {
                unreadable[i] = 1;
            }
        }
    });
    for (std::size_t i = 0; i < run.arquivos.size(); ++i) {
        if (unreadable[i]) {
            run.ok = false;
            run.erro = cannotRead(run.arquivos[i].Local);
            return run;
        }
        total += run.arquivos[i].Linhas;
    }
    run.contadores.total = total;
    run.contadores.porFiltro.assign(avaliador.listSize(), 0);
    progress.begin(total);

    const unsigned threads = threadCount(options);
    const std::size_t blockBytes = std::max<std::size_t>(64, options.blockBytes);
    BatchOutputWriter writer(pathFromUtf8(pedido.saida), pedido.linhasPorArquivo);
    BlockReader reader(run.arquivos, blockBytes);
    std::int64_t read = 0;
    std::size_t lineFile = 0; // file of the line counter below
    std::int64_t lineNo = 0;

    auto fail = [&](FilterMessage m) {
        writer.abandon();
        run.ok = false;
        run.erro = std::move(m);
        for (const auto& p : writer.written())
            run.gravados.push_back(pathToUtf8(p));
        return run;
    };

    // Hands a judged block on in line order; answers the message of an unreadable line.
    auto consume = [&](const BlockVerdicts& verdicts, std::size_t file) -> std::optional<FilterMessage> {
        if (file != lineFile) {
            lineFile = file;
            lineNo = 0;
        }
        for (std::size_t p = 0; p + 1 < verdicts.starts.size(); ++p) {
            const PartVerdict& v = *verdicts.parts[p];
            lineNo += v.lines;
            read += v.lines;
            if (v.unreadable)
                return unreadableLine(lineNo, run.arquivos[file].Local, v.unreadableLine);
            run.contadores.eliminados += v.eliminatedLines;
            addCounts(run.contadores.porFiltro, v.porFiltro);
            if (pedido.exportar)
                run.eliminados += v.eliminated;
            writer.addLines(v.kept, v.keptLines);
        }
        progress.step(read);
        return std::nullopt;
    };

    // Two blocks in flight: while the cores judge one, this thread writes out the one before and
    // reads the one after, so reading and writing cost no judging time.
    InputBlock blocks[2];
    BlockVerdicts verdicts[2];
    try {
        bool have = false;
        try {
            have = reader.next(blocks[0]);
        } catch (const ReadFailure& f) {
            return fail(cannotRead(run.arquivos[f.file].Local));
        }
        int cur = 0;
        bool pending = false; // verdicts[1 - cur] wait to be handed on
        std::size_t pendingFile = 0;
        while (have && !progress.cancelled()) {
            InputBlock& in = blocks[cur];
            splitBlock(in.buf.data(), in.buf.data() + in.whole, threads, verdicts[cur]);
            const unsigned parts = static_cast<unsigned>(verdicts[cur].starts.size() - 1);
            std::vector<std::thread> judges;
            judges.reserve(parts);
            for (unsigned p = 0; p < parts; ++p)
                judges.emplace_back([&, p] { judgePart(p, avaliador, pedido.exportar, verdicts[cur]); });
            std::optional<FilterMessage> stop;
            bool haveNext = false;
            try {
                if (pending)
                    stop = consume(verdicts[1 - cur], pendingFile);
                if (!stop)
                    haveNext = reader.next(blocks[1 - cur]);
            } catch (const ReadFailure& f) {
                stop = cannotRead(run.arquivos[f.file].Local);
                // Lines before the unreadable part were judged: hand them on first, as a plain
                // walk would have.
                for (std::thread& t : judges)
                    t.join();
                judges.clear();
                if (std::optional<FilterMessage> bad = consume(verdicts[cur], in.file))
                    stop = bad;
            } catch (...) {
                for (std::thread& t : judges)
                    t.join();
                throw;
            }
            for (std::thread& t : judges)
                t.join();
            if (stop)
                return fail(*stop);
            pending = true;
            pendingFile = in.file;
            cur = 1 - cur;
            have = haveNext;
        }
        if (pending)
            if (std::optional<FilterMessage> bad = consume(verdicts[1 - cur], pendingFile))
                return fail(*bad);
        run.cancelado = progress.cancelled();
        for (const auto& p : writer.finish())
            run.gravados.push_back(pathToUtf8(p));
    } catch (const std::runtime_error& e) {
        return fail({ "Filtros", std::string(e.what()) + " A filtragem foi interrompida.", 4 });
    }
    return run;
}

std::string FilterRun::textoEliminados(const std::vector<std::string>& eliminados)
{
    std::string out;
    for (const std::string& l : eliminados) {
        out += utf8ToCp1252(l);
        out += "\r\n";
    }
    return out;
}

std::optional<FilterMessage> FilterRun::exportar(const std::filesystem::path& file, std::string_view texto)
{
    if (texto.empty())
        return std::nullopt;
    // Never seen half-written; a link stays a link and the file keeps its permissions. A failure
    // names the file and the cause.
    saveFileAtomically(file, texto);
    return FilterMessage { "Jogo Eliminado Exportado",
        "Seu jogo eliminado foi exportado para " + pathToUtf8(file), 3 };
}

} // namespace vtx
