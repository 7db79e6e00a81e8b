#include "engine/wheels/CoveringDesign.h"
#include "engine/wheels/LottoDesign.h"
#include "engine/wheels/MatrixFile.h"
#include "engine/wheels/MatrixName.h"
#include "support/TestEnv.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace vtx;
namespace fs = std::filesystem;

// Every installed matrix keeps the promise of its name NN-KK-GG-CC: every line holds KK distinct
// positions of 1..NN, and every CC of the NN numbers meet some card in GG numbers or more.
TEST(InstalledMatrices, EveryFileKeepsTheGuaranteeOfItsName)
{
    const fs::path root = vtxtest::stagedData() / "Matrizes";
    ASSERT_TRUE(fs::is_directory(root)) << root;
    int coverings = 0;
    int lotto = 0;
    for (const char* folder :
        { "Mega Sena", "Quina", "Dupla Sena", "Lotofacil", "Timemania", "Dia de Sorte" }) {
        const auto entries = MatrixFile::list(root / folder);
        EXPECT_FALSE(entries.empty()) << folder;
        for (const auto& entry : entries) {
            SCOPED_TRACE(std::string(folder) + "/" + entry.name);
            const auto name = MatrixName::parse(entry.name);
            ASSERT_TRUE(name);
            ASSERT_LE(name->gg, name->cc);
            const auto lines = MatrixFile::read(root / folder / (entry.name + ".mvt"));
            const auto blocks = CoveringDesign::fromLines(lines, name->nn);
            ASSERT_TRUE(blocks);
            if (name->gg == name->cc) {
                EXPECT_TRUE(CoveringDesign::verify(name->nn, name->kk, name->gg, *blocks));
                EXPECT_GE(static_cast<std::int64_t>(blocks->size()),
                    CoveringDesign::schonheimBound(name->nn, name->kk, name->gg));
                ++coverings;
            } else {
                EXPECT_TRUE(LottoDesign::verify(name->nn, name->kk, name->gg, name->cc, *blocks));
                EXPECT_GE(blocks->size(), 2u);
                ++lotto;
            }
        }
    }
    // Matrices of the same card size are shared by Mega Sena and Dupla Sena.
    EXPECT_EQ(MatrixFile::list(root / "Mega Sena"), MatrixFile::list(root / "Dupla Sena"));
    EXPECT_TRUE(fs::is_directory(root / "Lotomania"));
    // Lotomania's cards of 50 leave out disjoint groups: their guarantee "GG if 20" is checked by
    // counting (every 20 of 60 numbers is far too many sets to walk).
    const auto lotomania = MatrixFile::list(root / "Lotomania");
    EXPECT_FALSE(lotomania.empty());
    for (const auto& entry : lotomania) {
        SCOPED_TRACE("Lotomania/" + entry.name);
        const auto name = MatrixName::parse(entry.name);
        ASSERT_TRUE(name);
        EXPECT_EQ(name->kk, 50);
        const auto blocks = CoveringDesign::fromLines(MatrixFile::read(root / "Lotomania" / (entry.name + ".mvt")), name->nn);
        ASSERT_TRUE(blocks);
        const auto g = LottoDesign::disjointComplementGuarantee(name->nn, name->kk, name->cc, *blocks);
        ASSERT_TRUE(g);
        EXPECT_GE(*g, name->gg);
    }
    EXPECT_GT(coverings, 100);
    EXPECT_GT(lotto, 30);
}
