/*
 * Tests how settings locate folders and files. The data root and documents folder come from
 * environment variables when these are set and non-empty, otherwise from process-wide defaults,
 * and documentsDir throws when neither gives a path. Relative paths in either separator style are
 * matched against real folders one component at a time without regard to case. Installed files are
 * checked in a fixed order, and UTF-8 text converts to paths and back unchanged. EnvGuard keeps
 * each test's variable changes from leaking into later tests.
 */
#include "core/settings/DataPaths.h"

#include "support/TestEnv.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>

using namespace vtx;
using vtxtest::TempDir;
using vtxtest::writeFile;

namespace fs = std::filesystem;

namespace
{

// Sets or clears an environment variable for one test and restores it afterwards.
class EnvGuard
{
public:
    // Only the pointer to the name is stored, so the name must outlive the guard; the tests pass
    // string literals. The old value is copied first because the string getenv returns may be
    // overwritten by setenv.
    EnvGuard(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Restores the saved value, or removes the variable if there was none. Since destructors run
    // in reverse order of construction, nested guards unwind correctly.
    ~EnvGuard()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

} // namespace

TEST(DataPaths, EnvironmentOverridesDefaultsAndMissingDocumentsThrows)
{
    TempDir a, b;
    EnvGuard root("VANTRIX_DATA_ROOT", nullptr);
    EnvGuard docs("VANTRIX_DOCUMENTS", nullptr);

    // With both variables unset and an empty default, there is nowhere to take the documents
    // folder from.
    setDefaultDocuments({});
    try {
        documentsDir();
        FAIL() << "expected an exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Could not find MyDocuments folder location.");
    }

    setDefaultDataRoot(a.path());
    setDefaultDocuments(b.path());
    EXPECT_EQ(dataRoot(), a.path());
    EXPECT_EQ(documentsDir(), b.path());
    {
        // The inner guards cross the two folders so the variables can be told apart from the
        // defaults. Leaving the block restores the unset state.
        EnvGuard r("VANTRIX_DATA_ROOT", pathToUtf8(b.path()).c_str());
        EnvGuard d("VANTRIX_DOCUMENTS", pathToUtf8(a.path()).c_str());
        EXPECT_EQ(dataRoot(), b.path());
        EXPECT_EQ(documentsDir(), a.path());
    }
    // An empty variable counts as unset.
    EnvGuard empty("VANTRIX_DATA_ROOT", "");
    EXPECT_EQ(dataRoot(), a.path());
    // The defaults are process-wide, so they are cleared again for the tests that follow.
    setDefaultDataRoot({});
    setDefaultDocuments({});
}

TEST(DataPaths, ResolveMatchesComponentsWithoutRegardToCase)
{
    TempDir root;
    writeFile(root / "config/param_premiacao.dat", "x");
    writeFile(root / "Resultados/modelo.vrl", "x");
    fs::create_directories(root / "Matrizes");

    // A backslash separator and a different case both reach the same file on disk.
    EXPECT_EQ(
        resolveDataPath(root.path(), "Config\\param_premiacao.dat"), root / "config/param_premiacao.dat");
    EXPECT_EQ(
        resolveDataPath(root.path(), "CONFIG/PARAM_PREMIACAO.DAT"), root / "config/param_premiacao.dat");
    EXPECT_EQ(resolveDataPath(root.path(), "resultados\\modelo.vrl"), root / "Resultados/modelo.vrl");
    // A trailing separator adds no empty component, so the folder itself is returned.
    EXPECT_EQ(resolveDataPath(root.path(), "matrizes\\"), root / "Matrizes");
    // Missing components are kept as written, below whatever did match.
    EXPECT_EQ(resolveDataPath(root.path(), "Config\\Novo\\arq.txt"), root / "config/Novo/arq.txt");
    EXPECT_EQ(resolveDataPath(root.path(), "som\\notify.wav"), root / "som/notify.wav");

    EnvGuard env("VANTRIX_DATA_ROOT", pathToUtf8(root.path()).c_str());
    // dataFile resolves against dataRoot(), which here comes from the variable.
    EXPECT_EQ(dataFile("CONFIG\\param_premiacao.dat"), root / "config/param_premiacao.dat");
}

TEST(DataPaths, InstalledFilesAreCheckedInOrder)
{
    TempDir root;
    const std::pair<const char*, const char*> files[] = {
        { "config/config.ini", "config.ini" },
        { "config/times.cps", "times.cps" },
        { "config/param_premiacao.dat", "param_premiacao.dat" },
        { "resultados/base_dados_universal.vbd", "base_dados_universal.vbd" },
        { "resultados/base_estatisticas.vbd", "base_estatisticas.vbd" },
        { "impressao/cartelas_imprimir.vbd", "cartelas_imprimir.vbd" },
        { "impressao/bolao.vbd", "bolao.vbd" },
    };
    // Each step names the first file still missing, whatever comes after it.
    writeFile(root / "impressao/bolao.vbd", "x");
    // The last file in the order is written first, to show that a later file's presence does not
    // hide an earlier gap. Each pass then supplies the file just reported.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(firstMissingInstalledFile(root.path()), std::optional<std::string>(files[i].second));
        writeFile(root / files[i].first, "x");
    }
    EXPECT_EQ(firstMissingInstalledFile(root.path()), std::nullopt);

    // The message is compared byte for byte, including its CR LF breaks and trailing space.
    EXPECT_EQ(missingInstalledFileMessage("times.cps"),
        "O arquivo times.cps não foi encontrado. Esse arquivo é padrão \r\nna instalação do software. "
        "A solução é reinstalar o software novamente. \r\nO software não funciona em pendrives ou drives "
        "removiveis! ");
    EXPECT_EQ(kAppTitle, "Vantrix Studio 2.9");
}

TEST(DataPaths, Utf8PathsRoundTrip)
{
    // The name holds non-ASCII letters and a separator, so both the encoding and the separator
    // must survive the conversion.
    const std::string name = "Meus Estudos/Lotofácil ção.vtx";
    EXPECT_EQ(pathToUtf8(pathFromUtf8(name)), name);
}
