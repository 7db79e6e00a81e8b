// The statistics of the results base over every recorded draw of every game, against the plain
// text reading of the same draws: counters of the first "prem_fim" pieces, the delay as the first
// newest-first draw whose text contains the number's two digits, and house counts as pieces found
// in the house text. Covers the real texts: Lotomania's "00", Super Sete cell codes, both Dupla
// Sena draws and Timemania's contest of eight numbers.

#include "StoreTestSupport.h"
#include "core/catalog/Games.h"
#include "core/catalog/TInfoJogo.h"
#include "engine/statistics/TAtrasoDezenas.h"
#include "engine/statistics/TColunasHV.h"
#include "engine/statistics/TFrequenciaDezenas.h"
#include "support/TestEnv.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

using namespace vtx;

namespace {

std::vector<std::string> pieces(const std::string& s)
{
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string t; in >> t;)
        out.push_back(t);
    return out;
}

std::string twoDigits(int n)
{
    return std::string { static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10) };
}

} // namespace

TEST(StatisticsRecorded, EveryGameMatchesThePlainTextReading)
{
    VTX_REQUIRE_CAIXA();
    struct Table {
        int game;
        int draw;
    };
    for (const Table t : std::vector<Table> { { kMegaSena, 1 }, { kQuina, 1 }, { kDuplaSena, 1 },
             { kDuplaSena, 2 }, { kLotomania, 1 }, { kLotofacil, 1 }, { kTimemania, 1 }, { kDiaDeSorte, 1 },
             { kSuperSete, 1 }, { kMilionaria, 1 } }) {
        SCOPED_TRACE(std::string(gameTable(t.game, t.draw)));
        TInfoJogo info(vtxtest::stagedData() / "config" / "config.ini");
        info.Load(t.game, t.draw);
        const JogoEstatistica jogo = JogoEstatistica::deInfo(info);
        std::vector<std::string> texts; // oldest first
        std::vector<SorteioEstatistica> draws;
        for (const ContestRow& r : vtxtest::caixaRows(t.game))
            if (r.table == gameTable(t.game, t.draw)) {
                draws.push_back({ r.concurso, r.data, r.dezenas, r.extra });
                texts.push_back(r.dezenas);
            }
        ASSERT_GT(draws.size(), 300u);
        // The reader may hand the draws newest first; the statistics do not mind.
        std::reverse(draws.begin(), draws.end());
        const TSorteiosEstatistica s(draws, jogo.premFim);

        std::vector<int> count(100, 0);
        for (const std::string& text : texts) {
            const std::vector<std::string> p = pieces(text);
            for (std::size_t i = 0; i < p.size() && i < static_cast<std::size_t>(jogo.premFim); ++i)
                ++count[static_cast<std::size_t>(std::stoi(p[i]))];
        }
        for (const LinhaDezena& l : TFrequenciaDezenas::gerar(s, jogo, 5, true).linhas)
            ASSERT_EQ(l.valor, count[static_cast<std::size_t>(l.dezena)]) << l.dezena;

        const ResultadoAtraso atraso = TAtrasoDezenas::gerar(s, jogo, 5);
        ASSERT_EQ(atraso.linhas.size(), static_cast<std::size_t>(jogo.fim - jogo.inicio + 1));
        for (const LinhaDezena& l : atraso.linhas) {
            int delay = 0;
            while (delay < static_cast<int>(texts.size())
                && texts[texts.size() - 1 - static_cast<std::size_t>(delay)].find(twoDigits(l.dezena))
                    == std::string::npos)
                ++delay;
            ASSERT_EQ(l.valor, delay) << l.dezena;
        }

        const ResultadoColunas colunas = TColunasHV::gerar(s, jogo);
        const auto largest = [&](const std::string& house) {
            int best = 0;
            for (const std::string& text : texts) {
                int n = 0;
                for (const std::string& p : pieces(text))
                    n += house.find(p) != std::string::npos;
                best = std::max(best, n);
            }
            return best;
        };
        ASSERT_EQ(colunas.maximoH.size(), jogo.casasH.size());
        for (std::size_t i = 0; i < jogo.casasH.size(); ++i)
            EXPECT_EQ(colunas.maximoH[i], largest(jogo.casasH[i])) << "ch" << i + 1;
        for (std::size_t i = 0; i < jogo.casasV.size(); ++i)
            EXPECT_EQ(colunas.maximoV[i], largest(jogo.casasV[i])) << "cv" << i + 1;
    }
}
