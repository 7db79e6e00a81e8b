// The filtering run: batch files and their names, editor order, export, counters, cancel and
// failures.

#include "engine/filters/FilterRun.h"

#include "core/catalog/Games.h"
#include "core/text/TextCodec.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>
#include <sstream>

using namespace vtx;
namespace fs = std::filesystem;

namespace {

// "Dezenas Pares" >= 1: a line of odd numbers only is kept.
std::vector<TFiltroInfo> evensOut()
{
    // Only the kind, operator and value are set here; the validation test shows such a filter
    // counts as active until Ativo is set to 0.
    TFiltroInfo f;
    f.Filtro = 3;
    f.Operador = 5;
    f.Valor = "1";
    return { f };
}

// kKept holds no even number, so it survives; kGone holds one even number (02), which meets ">=
// 1", so it is eliminated.
const char* kKept = "01 03 05";
const char* kGone = "02 03 05";

// `kept` kept lines with an eliminated line after every third, joined with LF.
std::string mixedLines(int kept)
{
    // For kept = 4 the loop adds kGone after i = 0 and i = 3, giving 2 eliminated lines; in
    // general there are (kept + 2) / 3 of them.
    std::string s;
    for (int i = 0; i < kept; ++i) {
        s += kKept;
        s += '\n';
        if (i % 3 == 0) {
            s += kGone;
            s += '\n';
        }
    }
    return s;
}

// A trailing separator leaves an empty last piece. So when the last piece is a whole line, the
// text had no final line end.
std::vector<std::string> split(const std::string& s, const std::string& sep)
{
    std::vector<std::string> out;
    std::size_t pos = 0;
    while (true) {
        const std::size_t e = s.find(sep, pos);
        // When sep is not found, npos as the length takes the rest of the string.
        out.push_back(s.substr(pos, e == std::string::npos ? e : e - pos));
        if (e == std::string::npos)
            return out;
        pos = e + sep.size();
    }
}

// The Progress cancels itself the first time step reports at least m_at done.
class CancelAt : public Progress {
public:
    explicit CancelAt(std::int64_t at)
        : m_at(at)
    {
    }
    // Cancelling inside step stops the run at the point where it next reports progress.
    void step(std::int64_t done) override
    {
        if (done >= m_at)
            cancel();
    }

private:
    std::int64_t m_at;
};

// Each Batch owns a temporary directory that holds its inputs and outputs.
struct Batch {
    vtxtest::TempDir dir;
    BatchRequest req;
    BatchRun run(const std::vector<TFiltroInfo>& filtros, Progress& progress, FilterRunOptions options = {})
    {
        // The evaluator is built for Mega-Sena with no houses or draws, which is enough for the
        // even-number filter.
        FilterEvaluator ev(filtros, {}, kMegaSena, {});
        return FilterRun::lotes(req, ev, progress, options);
    }
    void addFile(const std::string& name, const std::string& bytes)
    {
        vtxtest::writeFile(dir / name, bytes);
        // The third field is always 0 here.
        req.arquivos.push_back({ name, (dir / name).string(), 0 });
    }
};

} // namespace

TEST(FilterBatch, OutputFilesByKeptCount)
{
    struct Case {
        int kept;
        std::vector<std::string> files;
        std::vector<std::size_t> lines;
    };
    // With 5000 lines per file there are four outcomes. More kept lines than fit in one file
    // produce numbered files named "00000001_" plus the output name. An exact multiple leaves no
    // short last file. One file's worth keeps the plain name, and nothing kept writes no file at
    // all.
    const Case cases[] = {
        { 12000, { "00000001_saida.txt", "00000002_saida.txt", "00000003_saida.txt" }, { 5000, 5000, 2000 } },
        { 10000, { "00000001_saida.txt", "00000002_saida.txt" }, { 5000, 5000 } },
        { 4000, { "saida.txt" }, { 4000 } },
        { 0, {}, {} },
    };
    for (const Case& c : cases) {
        Batch b;
        // Split over two inputs, the second without a final line end and with CR LF.
        const std::string all = mixedLines(c.kept);
        const std::size_t half = all.size() / 2;
        // The cut falls after the first LF past the middle, so a.txt ends on a whole line. If find
        // fails, npos + 1 wraps to 0 and a.txt gets all the text. That is what happens for kept =
        // 0, where the text is empty.
        const std::size_t cut = all.find('\n', half) + 1;
        b.addFile("a.txt", all.substr(0, cut == 0 ? all.size() : cut));
        std::string second = cut == 0 ? "" : all.substr(cut);
        std::string crlf;
        for (char ch : second)
            crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
        // Dropping the last CR LF leaves b.txt without a final line end.
        if (crlf.size() >= 2)
            crlf.resize(crlf.size() - 2);
        b.addFile("b.txt", crlf);
        b.req.saida = (b.dir / "saida.txt").string();
        b.req.linhasPorArquivo = 5000;
        NullProgress p;
        // The stream test's cases show that the first option is the thread count and the last is
        // the block size in bytes.
        const BatchRun r = b.run(evensOut(), p, { 2, 1 << 15, 4096 });
        ASSERT_TRUE(r.ok) << r.erro.texto;
        ASSERT_EQ(r.gravados.size(), c.files.size()) << c.kept;
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            EXPECT_EQ(fs::path(r.gravados[i]).filename().string(), c.files[i]);
            const std::string bytes = vtxtest::readFile(b.dir / c.files[i]);
            const auto lines = split(bytes, "\r\n");
            EXPECT_EQ(lines.size(), c.lines[i]) << c.files[i];
            EXPECT_EQ(lines.back(), kKept) << "no line break after the last line";
        }
        // Every eliminated line is counted: for 12000 kept lines there are 4000 eliminated and
        // 16000 read.
        const std::int64_t gone = (c.kept + 2) / 3;
        EXPECT_EQ(r.contadores.total, c.kept + gone);
        EXPECT_EQ(r.contadores.eliminados, gone);
        EXPECT_EQ(r.arquivos[0].Linhas + r.arquivos[1].Linhas, c.kept + gone);
        // The partial file beside the output must be gone once the run finishes.
        EXPECT_FALSE(fs::exists(b.dir / "saida.txt.vtxparcial"));
        // With no lines read at all, the reduction still reads 0%.
        if (c.kept == 0) {
            EXPECT_EQ(r.contadores.textoReducao(), "Redução: 0%");
        }
    }
}

TEST(FilterBatch, EliminatedExportAndCounters)
{
    Batch b;
    std::string text;
    for (int i = 0; i < 75; ++i)
        text += std::string(kKept) + "\n";
    // The " | TIME" tail does not stop the line from being judged, and the export keeps it.
    for (int i = 0; i < 25; ++i)
        text += std::string(kGone) + " | TIME\n";
    b.addFile("in.txt", text);
    b.req.saida = (b.dir / "out.txt").string();
    b.req.exportar = true;
    NullProgress p;
    const BatchRun r = b.run(evensOut(), p);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.contadores.textoCartoes(), "Cartões: 100");
    EXPECT_EQ(r.contadores.textoEliminados(), "Eliminados: 25");
    EXPECT_EQ(r.contadores.textoReducao(), "Redução: 25%");
    // exportar writes the eliminated text with CR LF line ends and returns the message to show.
    const auto msg = FilterRun::exportar(b.dir / "elim.txt", r.eliminados);
    ASSERT_TRUE(msg.has_value());
    EXPECT_EQ(msg->titulo, "Jogo Eliminado Exportado");
    EXPECT_EQ(msg->tipo, 3);
    EXPECT_EQ(msg->texto, "Seu jogo eliminado foi exportado para " + (b.dir / "elim.txt").string());
    std::string expected;
    for (int i = 0; i < 25; ++i)
        expected += std::string(kGone) + " | TIME\r\n";
    EXPECT_EQ(vtxtest::readFile(b.dir / "elim.txt"), expected);
    // With no eliminated text, exportar returns nothing and creates no file.
    EXPECT_FALSE(FilterRun::exportar(b.dir / "none.txt", "").has_value());
    EXPECT_FALSE(fs::exists(b.dir / "none.txt"));
    // 1 of 3 is 33%, rounded down.
    EXPECT_EQ((FilterCounters { 3, 1, {} }).reducao(), 33);
}

TEST(FilterBatch, CancelWritesWhatWasKept)
{
    Batch b;
    b.addFile("a.txt", mixedLines(3000));
    b.addFile("b.txt", mixedLines(3000));
    b.req.saida = (b.dir / "s.txt").string();
    b.req.linhasPorArquivo = 5000;
    // The run cancels at the first reported step and uses 64-byte blocks, so it stops early. Yet
    // the total still counts all 8000 lines of both inputs, 3000 kept plus 1000 eliminated in
    // each.
    CancelAt p(1);
    const BatchRun r = b.run(evensOut(), p, { 2, 1 << 15, 64 });
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.cancelado);
    // Fewer than 5000 kept lines were written, so the output keeps its plain name.
    ASSERT_EQ(r.gravados.size(), 1u);
    EXPECT_EQ(fs::path(r.gravados[0]).filename(), "s.txt");
    const auto kept = split(vtxtest::readFile(b.dir / "s.txt"), "\r\n");
    EXPECT_LT(kept.size(), 3000u);
    EXPECT_EQ(r.contadores.total, 8000);
}

TEST(FilterBatch, FailuresStopTheRunAndKeepFinishedFiles)
{
    {
        Batch b;
        b.addFile("a.txt", mixedLines(10));
        // The second listed file is never written. The run fails naming it and creates no output,
        // even though a.txt is readable.
        b.req.arquivos.push_back({ "x.txt", (b.dir / "x.txt").string(), 0 });
        b.req.saida = (b.dir / "s.txt").string();
        NullProgress p;
        const BatchRun r = b.run(evensOut(), p);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.erro.texto.find("x.txt"), std::string::npos);
        EXPECT_FALSE(fs::exists(b.dir / "s.txt"));
    }
    {
        Batch b;
        b.addFile("a.txt", mixedLines(12000) + "01 zz\n" + mixedLines(10));
        vtxtest::writeFile(b.dir / "s.txt", "old");
        b.req.saida = (b.dir / "s.txt").string();
        NullProgress p;
        const BatchRun r = b.run(evensOut(), p, { 2, 1 << 15, 4096 });
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.erro.texto.find("linha 16001"), std::string::npos) << r.erro.texto;
        // The two files filled before the failure stay. The s.txt written beforehand keeps its
        // bytes, because the run writes numbered names.
        EXPECT_EQ(r.gravados.size(), 2u);
        EXPECT_EQ(split(vtxtest::readFile(b.dir / "00000002_s.txt"), "\r\n").size(), 5000u);
        EXPECT_EQ(vtxtest::readFile(b.dir / "s.txt"), "old");
        EXPECT_FALSE(fs::exists(b.dir / "s.txt.vtxparcial"));
    }
}

TEST(FilterEditor, ReverseOrderExportAndNumbersPart)
{
    const std::vector<std::string> lines { "02 04 06", "01 02 03 04 05 06 | FLAMENGO/RJ", "01 03 05",
        "08 10 12" };
    FilterEvaluator ev(evensOut(), {}, kTimemania, {});
    NullProgress p;
    // Three of the four lines hold an even number, so 75% is removed. The eliminated lines come
    // back last first, and with Timemania the second entry keeps only the numbers before "|".
    const EditorRun r = FilterRun::editor(lines, ev, true, p);
    ASSERT_TRUE(r.ok);
    EXPECT_FALSE(r.cancelado);
    EXPECT_EQ(r.linhas, (std::vector<std::string> { "01 03 05" }));
    EXPECT_EQ(r.eliminados, (std::vector<std::string> { "08 10 12", "01 02 03 04 05 06", "02 04 06" }));
    EXPECT_EQ(FilterRun::textoEliminados(r.eliminados), "08 10 12\r\n01 02 03 04 05 06\r\n02 04 06\r\n");
    EXPECT_EQ(r.contadores.textoReducao(), "Redução: 75%");

    // An empty list gives zero cards and a 0% reduction.
    const EditorRun empty = FilterRun::editor({}, ev, false, p);
    EXPECT_EQ(empty.contadores.textoCartoes(), "Cartões: 0");
    EXPECT_EQ(empty.contadores.textoReducao(), "Redução: 0%");
}

TEST(FilterEditor, CancelKeepsUnvisitedLines)
{
    std::vector<std::string> lines;
    for (int i = 0; i < 100; ++i)
        lines.push_back(i % 2 ? kGone : kKept);
    FilterEvaluator ev(evensOut(), {}, kMegaSena, {});
    // The lines alternate kept and eliminated. The counts show the run visited only the last 30
    // before cancelling: it removed 15 of them and left the first 70 untouched ahead of the 15
    // kept ones, 85 lines in all.
    CancelAt p(30);
    const EditorRun r = FilterRun::editor(lines, ev, true, p, { 2, 10, 4096 });
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.cancelado);
    EXPECT_EQ(r.contadores.total, 100);
    EXPECT_EQ(r.contadores.eliminados, 15);
    ASSERT_EQ(r.linhas.size(), 85u);
    // The unvisited front part must come back exactly as given, eliminated lines included.
    EXPECT_TRUE(std::equal(lines.begin(), lines.begin() + 70, r.linhas.begin()));
    for (std::size_t i = 70; i < r.linhas.size(); ++i)
        EXPECT_EQ(r.linhas[i], kKept);
    EXPECT_EQ(r.eliminados.size(), 15u);
    EXPECT_EQ(FilterRun::mensagemCancelado().texto, "O processo atual foi cancelado");
}

TEST(FilterEditor, UnreadableLineLeavesTheEditorAlone)
{
    const std::vector<std::string> lines { "01 03", "01 xx 03", "02 04" };
    FilterEvaluator ev(evensOut(), {}, kMegaSena, {});
    NullProgress p;
    // On an unreadable line the editor reports its number and returns the lines unchanged, so "02
    // 04" is not removed either.
    const EditorRun r = FilterRun::editor(lines, ev, false, p);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.linhas, lines);
    EXPECT_NE(r.erro.texto.find("linha 2"), std::string::npos);
}

TEST(FilterRunValidation, MessagesInOrder)
{
    const auto active = evensOut();
    auto inactive = evensOut();
    inactive[0].Ativo = 0;
    struct Case {
        bool lotes;
        const char* fonte;
        std::size_t arquivos;
        const char* saida;
        std::vector<TFiltroInfo> filtros;
        const char* titulo;
        const char* texto;
    };
    // The checks run in this order: game type, then for batch runs the file list and the output
    // name, then an active filter. A filter that is present but inactive still fails the last
    // check.
    const Case cases[] = {
        { false, "", 0, "", {}, "Defina um tipo de jogo", "Defina um tipo de jogo para ser filtrado!" },
        { true, "", 0, "", {}, "Filtros", "Adicione os arquivos que serão filtrados na sua lista" },
        { true, "", 1, "", {}, "Filtros", "Informe o nome do arquivo filtrado" },
        { true, "", 1, "o.txt", inactive, "Seleção filtro",
            "Não há nenhuma opção de filtro adicionado ou ativo" },
        { false, "[Combinacoes]", 0, "", {}, "Seleção filtro",
            "Não há nenhuma opção de filtro adicionado ou ativo" },
    };
    for (const Case& c : cases) {
        const auto m = FilterRun::validar(c.lotes, c.fonte, c.arquivos, c.saida, c.filtros);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->titulo, c.titulo);
        EXPECT_EQ(m->texto, c.texto);
    }
    // A non-batch run with a source and an active filter passes with no message.
    EXPECT_FALSE(FilterRun::validar(false, "a.txt", 0, "", active).has_value());
}

// The command line's streamed editor mode answers what the editor answers, whatever the block
// size, line ends or encoding; only the eliminated lines come in input order (the caller reverses).
TEST(FilterStream, SameVerdictsAsTheEditorAcrossBlocks)
{
    std::string text;
    std::vector<std::string> lines;
    // Every third line from the first is eliminated, every seventh carries a team after "|", and
    // LF and CR LF line ends alternate.
    for (int i = 0; i < 3000; ++i) {
        std::string line = i % 3 ? kKept : kGone;
        if (i % 7 == 0)
            line += " | SÃO PAULO/SP"; // a team after "|" travels with the line
        lines.push_back(line);
        text += line + (i % 2 ? "\r\n" : "\n");
    }
    // The last line has no line end but still counts, matching the extra line given to the editor.
    text += kKept; // a last line without its end
    lines.push_back(kKept);
    FilterEvaluator ev(evensOut(), {}, kMegaSena, {});
    NullProgress p;
    const EditorRun editor = FilterRun::editor(lines, ev, true, p);

    struct Case {
        std::string bytes;
        std::size_t block;
        unsigned threads;
    };
    const Case cases[] = {
        { text, 4096, 1 }, // blocks cut inside lines and between CR and LF
        { text, 1 << 20, 4 },
        { "\xEF\xBB\xBF" + text, 4096, 2 }, // a byte order mark is no part of the first line
        { utf8ToCp1252(text), 5000, 2 }, // Windows-1252 comes out as UTF-8
    };
    for (const Case& c : cases) {
        std::istringstream in(c.bytes);
        std::ostringstream out;
        std::ostringstream elim;
        // The stream writes kept lines with LF only and eliminated lines in input order, so the
        // editor's list is reversed before comparing.
        const StreamRun r = FilterRun::fluxo(in, out, &elim, ev, p, { c.threads, 1 << 15, c.block });
        ASSERT_TRUE(r.ok) << r.erro.texto;
        EXPECT_EQ(r.contadores.total, editor.contadores.total) << c.block;
        EXPECT_EQ(r.contadores.eliminados, editor.contadores.eliminados) << c.block;
        std::string expected;
        for (const std::string& l : editor.linhas)
            expected += l + "\n";
        EXPECT_EQ(out.str(), expected) << c.block;
        std::vector<std::string> reversed(editor.eliminados.rbegin(), editor.eliminados.rend());
        std::string expectedElim;
        for (const std::string& l : reversed)
            expectedElim += l + "\n";
        EXPECT_EQ(elim.str(), expectedElim) << c.block;
    }
}

TEST(FilterStream, AnUnreadableOrEndlessLineStopsTheRunNamingIt)
{
    FilterEvaluator ev(evensOut(), {}, kMegaSena, {});
    NullProgress p;
    std::string text;
    for (int i = 0; i < 5000; ++i)
        text += "01 03 05\n";
    text += "01 xx 03\n02 04\n";
    std::istringstream in(text);
    std::ostringstream out;
    const StreamRun r = FilterRun::fluxo(in, out, nullptr, ev, p, { 2, 1 << 15, 4096 });
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.erro.texto.find("A linha 5001 "), std::string::npos) << r.erro.texto;
    // Each line written before the failure is "01 03 05" plus LF, 9 bytes.
    EXPECT_EQ(out.str().size(), 5000u * 9); // the lines before it are out

    // A "line" of many megabytes without an end is refused before it fills the memory.
    std::istringstream endless(std::string(20u << 20, '1'));
    std::ostringstream none;
    const StreamRun big = FilterRun::fluxo(endless, none, nullptr, ev, p);
    EXPECT_FALSE(big.ok);
    EXPECT_NE(big.erro.texto.find("A linha 1 "), std::string::npos);
    EXPECT_LT(big.erro.texto.size(), 300u);
}

#ifndef _WIN32 // links and POSIX permissions
TEST(FilterExport, ThroughALinkTheLinkStays)
{
    vtxtest::TempDir dir;
    fs::create_directory(dir / "real");
    vtxtest::writeFile(dir / "real" / "elim.txt", "old");
    fs::create_symlink(dir / "real" / "elim.txt", dir / "elim.txt");
    // Exporting through a symbolic link replaces the target's bytes and leaves the link in place,
    // with no partial file left beside the target.
    ASSERT_TRUE(FilterRun::exportar(dir / "elim.txt", "02 04\r\n").has_value());
    EXPECT_TRUE(fs::is_symlink(dir / "elim.txt"));
    EXPECT_EQ(vtxtest::readFile(dir / "real" / "elim.txt"), "02 04\r\n");
    EXPECT_FALSE(fs::exists(dir / "real" / "elim.txt.vtxparcial"));
}
#endif
