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
        { "[config]\r\nmostrarlinhas=1\r\n", "embutido", "Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np" },
        { "[config]\r\nservidor_resultados=  \r\ntoken_resultados=\r\n", "embutido",
            "Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np" },
        { "[config]\r\nservidor_resultados= Embutido \r\n", "embutido", "Qw7LrTn2XbVe9KsHmPa4YdJf8UcZg3Np" },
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

TEST(ResultsServiceSettings, EmbeddedAddressesAndTheSource)
{
    for (const char* url : { "", "  ", "embutido", "EMBUTIDO", " Embutido\t" })
        EXPECT_TRUE(ResultsServiceSettings::isEmbedded(url)) << url;
    for (const char* url : { "http://127.0.0.1:8710", "embutidos", "http://embutido" })
        EXPECT_FALSE(ResultsServiceSettings::isEmbedded(url)) << url;

    vtxtest::TempDir dir;
    vtxtest::writeFile(dir / "config.ini", "[config]\r\nmostrarlinhas=1\r\n");
    const vtx::TVTXINI plain(dir / "config.ini");
    EXPECT_EQ(ResultsServiceSettings::sourceUrl(plain), "https://servicebus2.caixa.gov.br/portaldeloterias/api");
    EXPECT_EQ(ResultsServiceSettings::pacingMs(plain), 300);
    vtxtest::writeFile(
        dir / "config.ini", "[config]\r\nfonte_resultados=http://127.0.0.1:9/api\r\nintervalo_fonte_ms=-5\r\n");
    const vtx::TVTXINI set(dir / "config.ini");
    EXPECT_EQ(ResultsServiceSettings::sourceUrl(set), "http://127.0.0.1:9/api");
    EXPECT_EQ(ResultsServiceSettings::pacingMs(set), 0);
}
