// The Python page's directive and failure rules.

#include "engine/python/PythonScript.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vtx;

TEST(PythonScript, DirectiveGameAndFile)
{
    // Only /tmp/saida.txt exists for this stub, so a directive keeps its file only when the file
    // is present.
    const auto exists = [](const std::string& f) { return f == "/tmp/saida.txt"; };
    struct Case {
        const char* script;
        bool present;
        int jogo;
        int selecao;
        const char* file;
    };
    const Case cases[] = {
        { "print('01 02')\n", false, 9, 9, "" },
        { "x = 1\n#importar_meus_jogos: quina\nprint(x)", true, 1, 4, "" },
        { "#importar_meus_jogos: quina timemania", true, 5, 5, "" }, // the later key wins
        { "#importar_meus_jogos: LOTOFACIL | /tmp/saida.txt ", true, 4, 2, "/tmp/saida.txt" },
        { "#importar_meus_jogos: lotofacil | /tmp/nao_existe.txt", true, 4, 2, "" },
        { "#importar_meus_jogos:", true, 9, 9, "" },
    };
    for (const Case& c : cases) {
        // Without a directive, or with one that names no game, jogo and selecao stay at 9 and 9;
        // game names match in any case, and the file after "|" is trimmed.
        const TExportar d = PythonScript::lerDiretiva(c.script, exists);
        EXPECT_EQ(d.presente, c.present) << c.script;
        EXPECT_EQ(d.jogo, c.jogo) << c.script;
        EXPECT_EQ(d.selecao, c.selecao) << c.script;
        EXPECT_EQ(d.arquivo, c.file) << c.script;
    }
    // An empty script raises an exception instead of being read as a script without a directive.
    EXPECT_THROW(PythonScript::lerDiretiva("", exists), std::invalid_argument);
}

TEST(PythonScript, ErrorNamesMarkAFailure)
{
    EXPECT_EQ(PythonScript::nomesErros().size(), 48u);
    EXPECT_FALSE(PythonScript::contemErro("01 02 03 04 05 06\r\n"));
    EXPECT_TRUE(PythonScript::contemErro("Traceback (most recent call last):\n  ...\nZeroDivisionError: division by zero"));
    // Any of the error names anywhere in the output marks a failure, even inside ordinary text.
    EXPECT_TRUE(PythonScript::contemErro("o ValueError impresso conta como falha"));
}
