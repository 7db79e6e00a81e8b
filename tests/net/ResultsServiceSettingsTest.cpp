#include "net/results/ResultsServiceSettings.h"

#include "core/settings/TVTXINI.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using vtx::ResultsServiceSettings;

TEST(ResultsServiceSettings, KeysOfConfigOrTheDefaults)
{
    vtxtest::TempDir dir;
    struct Case {
        const char* ini;
        const char* url;
        const char* token;
    };
    const Case cases[] = {
        { "[config]\r\nmostrarlinhas=1\r\n", "http://127.0.0.1:8710", "Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np" },
        { "[config]\r\nservidor_resultados=  \r\ntoken_resultados=\r\n", "http://127.0.0.1:8710",
            "Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np" },
        { "[config]\r\nservidor_resultados= http://clube.local:9000/ \r\ntoken_resultados=abc123\r\n",
            "http://clube.local:9000/", "abc123" },
    };
    for (const Case& c : cases) {
        vtxtest::writeFile(dir / "config.ini", c.ini);
        const vtx::TVTXINI ini(dir / "config.ini");
        EXPECT_EQ(ResultsServiceSettings::baseUrl(ini), c.url) << c.ini;
        EXPECT_EQ(ResultsServiceSettings::token(ini), c.token) << c.ini;
    }
}
