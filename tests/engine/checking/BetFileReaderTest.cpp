// A bets file read a line at a time: the same lines as reading it whole, whatever the line ends,
// the encoding and where the buffer is cut; and a check over it reports what a check over the list
// in memory reports, both Dupla Sena draws included (the lines are read twice).

#include "engine/checking/BetFileReader.h"

#include "CheckingTestSupport.h"
#include "core/catalog/Games.h"
#include "core/text/TextCodec.h"
#include "engine/checking/TRelatorioConferencia.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace vtx;

namespace {

std::vector<std::string> readAll(const std::filesystem::path& file, std::size_t buffer)
{
    BetFileReader r(file, buffer);
    std::vector<std::string> lines;
    std::string line;
    while (r.next(line))
        lines.push_back(line);
    EXPECT_EQ(static_cast<std::int64_t>(lines.size()), r.lines());
    return lines;
}

} // namespace

TEST(BetFileReader, LinesAsAWholeReadGivesThem)
{
    vtxtest::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
        bool utf8;
    };
    const std::vector<Case> cases {
        { "ends", "01 02\r\n03 04\n05 06\r07 08", { "01 02", "03 04", "05 06", "07 08" }, true },
        { "last line ended", "01 02\r\n\r\n03 04\r\n", { "01 02", "", "03 04" }, true },
        { "empty", "", {}, true },
        { "byte order mark", "\xEF\xBB\xBF" "01 02 | SÃO PAULO\n", { "01 02 | SÃO PAULO" }, true },
        { "Windows-1252", "01 02 | S\xC3O PAULO\r\n03 04\r\n", { "01 02 | SÃO PAULO", "03 04" }, false },
        { "CR LF across the buffer", std::string(15, '1') + "\r\n" + std::string(14, '2') + "\r\n22",
            { std::string(15, '1'), std::string(14, '2'), "22" }, true },
        { "line longer than the buffer", std::string(100, '3') + "\n4", { std::string(100, '3'), "4" }, true },
    };
    for (const Case& c : cases) {
        vtxtest::writeFile(dir / "apostas.txt", c.bytes);
        for (std::size_t buffer : { std::size_t(16), std::size_t(17), std::size_t(1) << 20 }) {
            EXPECT_EQ(readAll(dir / "apostas.txt", buffer), c.lines) << c.name << " / " << buffer;
            EXPECT_EQ(BetFileReader(dir / "apostas.txt", buffer).utf8(), c.utf8) << c.name;
        }
    }
    EXPECT_THROW(BetFileReader(dir / "ausente.txt"), std::runtime_error);
}

TEST(BetFileReader, ACheckOverTheFileMatchesTheCheckOverTheList)
{
    vtxtest::TempDir dir;
    const std::vector<std::string> bets { "01 02 03 04 05 06", "01 02 03 04 50 51", "", "10 11 12 13 14 15",
        "01 02 03 04 05 07 08" };
    std::string text;
    for (const std::string& b : bets)
        text += b + "\r\n";
    vtxtest::writeFile(dir / "apostas.txt", text);

    TDadosPremio d;
    d.premInicio = 4;
    d.premFim = 6;
    d.precos = { { 6, 5.0 }, { 7, 35.0 } };
    d.tabela[4] = 100;
    d.tabela[5] = 1000;
    d.tabela[6] = 1e6;
    TOpcoesConferencia o;
    o.jogo = kDuplaSena;
    o.textoJogo = "Dupla Sena";
    o.data = "01/02/2026";
    o.alvo = 4;
    o.resultado = "01 02 03 04 05 06";
    o.incluirDezenas = true;
    TPremiacaoCustomizada p = vtxtest::installedPrizes();

    BetFileReader reader(dir / "apostas.txt", 16);
    FonteCartelas fonte;
    fonte.total = reader.lines();
    fonte.reiniciar = [&] { reader.restart(); };
    fonte.proxima = [&](std::string& l) { return reader.next(l); };
    EXPECT_EQ(TRelatorioConferencia::gerar(fonte, o, d, p), TRelatorioConferencia::gerar(bets, o, d, p));
    const auto both = TRelatorioConferencia::gerarDuplaSena(fonte, o, "01 02 03 10 11 12", d, d, p);
    EXPECT_EQ(both, TRelatorioConferencia::gerarDuplaSena(bets, o, "01 02 03 10 11 12", d, d, p));
    EXPECT_NE(std::find(both.begin(), both.end(), "   2º SORTEIO: 01 02 03 10 11 12"), both.end());
}
