#include "engine/filters/FilterRun.h"

#include "core/settings/DataPaths.h"
#include "core/text/TextCodec.h"
#include "engine/filters/BatchOutputWriter.h"
#include "engine/filters/TFiltrosView.h"

#include <algorithm>
#include <cstring>
#include <fstream>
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

enum : std::uint8_t { kKept = 0, kEliminated = 1, kUnreadable = 2 };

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

// One block of whole lines, each ended by '\n', judged in parts split at line ends.
struct BlockVerdicts {
    std::vector<std::vector<std::uint8_t>> flags; // per part, per line
    std::vector<const char*> starts; // per part, plus the block end
};

void judgeBlock(
    const char* begin, const char* end, unsigned parts, const FilterEvaluator& ev, BlockVerdicts& out)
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
    out.flags.resize(parts);
    runParts(parts, [&](unsigned p) {
        std::vector<std::uint8_t>& flags = out.flags[p];
        flags.clear();
        const char* s = out.starts[p];
        const char* const e = out.starts[p + 1];
        while (s < e) {
            const char* nl = static_cast<const char*>(std::memchr(s, '\n', static_cast<std::size_t>(e - s)));
            const std::string_view line = withoutCr(std::string_view(s, static_cast<std::size_t>(nl - s)));
            std::uint8_t verdict = kKept;
            try {
                verdict = ev.eliminates(FilterRun::parteNumeros(line)) ? kEliminated : kKept;
            } catch (const std::invalid_argument&) {
                verdict = kUnreadable;
            }
            flags.push_back(verdict);
            if (verdict == kUnreadable)
                break;
            s = nl + 1;
        }
    });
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
    std::vector<std::uint8_t> flags(total, kKept);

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
                    flags[i - 1] = avaliador.eliminates(parteNumeros(linhas[i - 1])) ? kEliminated : kKept;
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
            if (flags[i - 1] == kEliminated) {
                ++run.contadores.eliminados;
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
        lines += std::count(buf.data(), buf.data() + got, '\n');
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
    for (TFiltroArquivo& a : run.arquivos) {
        try {
            a.Linhas = contarLinhas(pathFromUtf8(a.Local));
        } catch (const std::exception&) {
            run.ok = false;
            run.erro = cannotRead(a.Local);
            return run;
        }
        total += a.Linhas;
    }
    run.contadores.total = total;
    progress.begin(total);

    const unsigned threads = threadCount(options);
    const std::size_t blockBytes = std::max<std::size_t>(64, options.blockBytes);
    BatchOutputWriter writer(pathFromUtf8(pedido.saida), pedido.linhasPorArquivo);
    std::int64_t read = 0;
    std::vector<char> buf;
    BlockVerdicts verdicts;

    auto fail = [&](FilterMessage m) {
        writer.abandon();
        run.ok = false;
        run.erro = std::move(m);
        for (const auto& p : writer.written())
            run.gravados.push_back(pathToUtf8(p));
        return run;
    };

    try {
        for (const TFiltroArquivo& a : run.arquivos) {
            if (progress.cancelled())
                break;
            std::ifstream in(pathFromUtf8(a.Local), std::ios::binary);
            if (!in)
                return fail(cannotRead(a.Local));
            std::size_t carry = 0; // bytes of an unfinished line at the front of buf
            std::int64_t lineNo = 0;
            bool eof = false;
            while (!eof) {
                if (progress.cancelled())
                    break;
                buf.resize(carry + blockBytes + 1);
                in.read(buf.data() + carry, static_cast<std::streamsize>(blockBytes));
                const std::size_t got = static_cast<std::size_t>(in.gcount());
                if (in.bad())
                    return fail(cannotRead(a.Local));
                eof = got < blockBytes;
                std::size_t used = carry + got;
                std::size_t whole; // bytes of whole lines
                if (eof) {
                    if (used > 0 && buf[used - 1] != '\n')
                        buf[used++] = '\n';
                    whole = used;
                } else {
                    const char* lastNl = nullptr;
                    for (std::size_t i = used; i > 0; --i)
                        if (buf[i - 1] == '\n') {
                            lastNl = buf.data() + i - 1;
                            break;
                        }
                    whole = lastNl ? static_cast<std::size_t>(lastNl - buf.data()) + 1 : 0;
                }
                const char* const begin = buf.data();
                const char* const end = begin + whole;
                judgeBlock(begin, end, threads, avaliador, verdicts);
                for (std::size_t p = 0; p + 1 < verdicts.starts.size(); ++p) {
                    const char* s = verdicts.starts[p];
                    for (std::uint8_t v : verdicts.flags[p]) {
                        const char* nl = static_cast<const char*>(
                            std::memchr(s, '\n', static_cast<std::size_t>(end - s)));
                        const std::string_view line
                            = withoutCr(std::string_view(s, static_cast<std::size_t>(nl - s)));
                        ++lineNo;
                        ++read;
                        if (v == kUnreadable)
                            return fail(unreadableLine(lineNo, a.Local, line));
                        if (v == kEliminated) {
                            ++run.contadores.eliminados;
                            if (pedido.exportar) {
                                run.eliminados.append(line);
                                run.eliminados += "\r\n";
                            }
                        } else {
                            writer.add(line);
                        }
                        s = nl + 1;
                    }
                }
                std::memmove(buf.data(), buf.data() + whole, used - whole);
                carry = used - whole;
                progress.step(read);
            }
            if (progress.cancelled())
                break;
        }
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
    std::filesystem::path temp = file;
    temp += ".vtxparcial";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(texto.data(), static_cast<std::streamsize>(texto.size()));
        out.close();
        if (!out)
            throw std::runtime_error("Não foi possível gravar o arquivo \"" + pathToUtf8(file) + "\".");
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        throw std::runtime_error("Não foi possível gravar o arquivo \"" + pathToUtf8(file) + "\".");
    }
    return FilterMessage { "Jogo Eliminado Exportado",
        "Seu jogo eliminado foi exportado para " + pathToUtf8(file), 3 };
}

} // namespace vtx
