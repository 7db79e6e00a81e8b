/*
 * Runs the `results` subcommands of the CLI entry point in-process against a fake results service,
 * each test inside a private copy of the staged data root. DataRootCopy copies the staged tree
 * into a temporary directory and points VANTRIX_DATA_ROOT at it for the test's lifetime, so
 * anything `results update` stores lands in the copy. cli hands the arguments to vtx::cli::run and
 * captures its exit code, stdout and stderr. Each test checks exit codes and dialog texts, then
 * reads back the stored totals with `results count`.
 */
#include "cli/CliApp.h"
#include "net/FakeResultsService.h"
#include "support/TestEnv.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

using namespace vtxtest;
using L = vtx::TLoterias;

namespace {

// A copy of the staged data root named by VANTRIX_DATA_ROOT for the test's lifetime.
class DataRootCopy {
public:
    // The old value is read after the copy but before setenv overwrites it, so the destructor can
    // put it back.
    DataRootCopy()
    {
        std::filesystem::copy(stagedData(), m_dir.path(), std::filesystem::copy_options::recursive);
        const char* old = std::getenv("VANTRIX_DATA_ROOT");
        if (old)
            m_old = old;
        ::setenv("VANTRIX_DATA_ROOT", m_dir.path().c_str(), 1);
    }
    ~DataRootCopy()
    {
        // An empty m_old is taken to mean the variable was not set, so it is removed; otherwise
        // the saved value is restored.
        if (m_old.empty())
            ::unsetenv("VANTRIX_DATA_ROOT");
        else
            ::setenv("VANTRIX_DATA_ROOT", m_old.c_str(), 1);
    }
    const std::filesystem::path& path() const { return m_dir.path(); }

private:
    // The destructor body runs before members are destroyed, so the variable is restored while
    // this directory still exists.
    TempDir m_dir;
    std::string m_old;
};

struct CliRun {
    int code;
    std::string out;
    std::string err;
};

// args is taken by value, so prepending the program name leaves the caller's vector alone; the
// argv pointers stay valid because args outlives the call to run.
CliRun cli(std::vector<std::string> args)
{
    args.insert(args.begin(), "vantrix-cli");
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    // An empty input stream, so any prompt read sees end of input at once.
    std::istringstream in;
    std::ostringstream out, err;
    const int code = vtx::cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return { code, out.str(), err.str() };
}

} // namespace

TEST(CliResults, UpdateFillsEveryGameThenFindsNothingBehind)
{
    DataRootCopy root;
    FakeResultsService service;
    for (L g : vtx::kTodasLoterias)
        service.fill(g, 4);
    // Per the count expectation below, Quina ends with 9 stored results and every other game with
    // 4.
    service.fill(L::lQuina, 9);

    const CliRun empty = cli({ "results", "count" });
    ASSERT_EQ(empty.code, 0) << empty.err;
    EXPECT_NE(empty.out.find("mega_sena 0\n"), std::string::npos) << empty.out;

    const CliRun first = cli({ "results", "update", "--url", service.baseUrl() });
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    EXPECT_NE(first.out.find("Quina (9 atrasados)\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("A atualização ocorreu com sucesso!"), std::string::npos) << first.out;

    const CliRun counts = cli({ "results", "count" });
    ASSERT_EQ(counts.code, 0) << counts.err;
    // One "key count" line per game in a fixed order, with the two Dupla Sena draws listed as
    // separate keys.
    EXPECT_EQ(counts.out,
        "mega_sena 4\nquina 9\ndupla_sena_01 4\ndupla_sena_02 4\nlotomania 4\nlotofacil 4\ntimemania 4\n"
        "dia_sorte 4\nsuper_sete 4\nmilionaria 4\n");

    // A trailing slash on the URL still reaches the same service, and with nothing behind the run
    // reports the base as up to date and exits 0.
    const CliRun second = cli({ "results", "update", "--url", service.baseUrl() + "/" });
    EXPECT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.out.find("Seu banco de resultados já esta atualizado."), std::string::npos)
        << second.out;
}

TEST(CliResults, FailuresExitNonZeroWithTheDialogTexts)
{
    DataRootCopy root;
    FakeResultsService service;
    for (L g : vtx::kTodasLoterias)
        service.fill(g, 3);

    const CliRun wrongToken = cli({ "results", "update", "--url", service.baseUrl(), "--token", "errado" });
    EXPECT_EQ(wrongToken.code, 1);
    EXPECT_NE(
        wrongToken.err.find("Aconteu um erro no processo de análise. Tente novamente!"), std::string::npos)
        << wrongToken.err;

    // The hook answers 503 only for Lotomania listing paths; nullopt lets every other request
    // through to the normal fake.
    service.setFault([](const std::string& p) -> std::optional<FakeResponse> {
        if (p.find("/lotomania/listar/") != std::string::npos)
            return FakeResponse { 503, "indisponível", "text/plain" };
        return std::nullopt;
    });
    const CliRun partly = cli({ "results", "update", "--url", service.baseUrl() });
    // One failing game is enough to make the whole run exit 1.
    EXPECT_EQ(partly.code, 1);
    EXPECT_NE(partly.err.find("Lotomania - Erro na Atualização!"), std::string::npos) << partly.err;
    EXPECT_NE(partly.err.find("Infelizmente ocorreram erros no processo de atualização."), std::string::npos);
    EXPECT_EQ(partly.err.find(kServiceToken), std::string::npos) << "the token is never shown";
    const CliRun counts = cli({ "results", "count" });
    // Lotomania stays at 0 while +Milionária got its 3, so the other games are stored despite the
    // Lotomania failure.
    EXPECT_NE(counts.out.find("lotomania 0\n"), std::string::npos);
    EXPECT_NE(counts.out.find("milionaria 3\n"), std::string::npos);
}

TEST(CliResults, MissingResultsBaseIsReported)
{
    DataRootCopy root;
    // Without the results base file, `results count` exits 1 and writes something to stderr.
    std::filesystem::remove(root.path() / "resultados" / "base_dados_universal.vbd");
    const CliRun r = cli({ "results", "count" });
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(r.err.empty());
}
