// Writes the installed wheel-matrix library: covering designs "t if t" (every t of the chosen
// numbers lie together on some card), one enciphered file NN-KK-TT-TT.mvt per design under
// <data>/Matrizes/<game folder>/, the folder being the game's "pasta" setting.
//
// Installed designs (k = the game's card size, v = numbers chosen, t = points guaranteed):
//   Mega Sena, Dupla Sena  k = 6   v = 7..20   t = 3, 4, 5
//   Quina                  k = 5   v = 6..20   t = 2, 3, 4
//   Dia de Sorte           k = 7   v = 8..16   t = 3, 4, 5
//   Timemania              k = 10  v = 11..16  t = 3, 4, 5
//   Lotofácil              k = 15  v = 16..19  t = 11..14, and v = 20 t = 13
// and lotto designs "t if p" (every p of the chosen numbers meet some card in t numbers), files
// NN-KK-TT-PP.mvt, leaving out those a single card satisfies:
//   Mega Sena, Dupla Sena  k = 6   v = 8..14   4 if 6, 5 if 6, 4 if 5
//   Quina                  k = 5   v = 7..14   3 if 5, 4 if 5
//   Dia de Sorte           k = 7   v = 9..14   6 if 7
//   Lotofácil              k = 15  v = 17..20  14 if 15, and v = 18..19 13 if 15
// Lotomania (cards of 50 numbers) and Super Sete get no design: their coverings are far too large
// to search at build time. Users make further designs with `vantrix-cli wheel make`.
//
// The search is seeded, so every build writes the same files. Each design is verified before it
// is written; a design that fails is not installed and the tool fails.
//
// Usage: vantrix-mkwheels CONFIG_INI DATA_ROOT [--report]

#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "engine/wheels/CoveringDesign.h"
#include "engine/wheels/LottoDesign.h"
#include "engine/wheels/MatrixFile.h"
#include "engine/wheels/MatrixName.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;
using namespace vtx;

namespace {

struct Family {
    std::vector<int> games;
    int k;
    int vFirst;
    int vLast;
    int tFirst;
    int tLast;
};

struct LottoFamily {
    std::vector<int> games;
    int k;
    int vFirst;
    int vLast;
    int t;
    int p;
};

// Lotto moves cost a pass over every p-set a card meets in t numbers, far more than covering moves.
constexpr std::int64_t kLottoBudget = 3000;

// Local-search moves per design. A move costs about C(k-1, t-1) counter updates, so the budget
// shrinks as that grows: the small designs get enough moves to reach or come near the best known
// sizes, and the whole library stays within a few seconds.
std::int64_t budgetFor(int k, int t)
{
    const std::int64_t perMove = CoveringDesign::binomial(k - 1, t - 1) + 20;
    return std::clamp<std::int64_t>(1'500'000 / perMove, 0, 50'000);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vantrix-mkwheels CONFIG_INI DATA_ROOT [--report]\n");
        return 2;
    }
    const bool report = argc > 3 && std::string(argv[3]) == "--report";
    try {
        const TVTXINI ini { fs::path(argv[1]) };
        const fs::path root = fs::path(argv[2]) / "Matrizes";

        const std::vector<Family> families {
            { { kMegaSena, kDuplaSena }, 6, 7, 20, 3, 5 },
            { { kQuina }, 5, 6, 20, 2, 4 },
            { { kDiaDeSorte }, 7, 8, 16, 3, 5 },
            { { kTimemania }, 10, 11, 16, 3, 5 },
            { { kLotofacil }, 15, 16, 19, 11, 14 },
            { { kLotofacil }, 15, 20, 20, 13, 13 },
        };
        // Every game folder exists, also those without designs, so the matrix pages find them.
        std::map<int, fs::path> folders;
        for (int game :
            { kMegaSena, kQuina, kDuplaSena, kLotomania, kLotofacil, kTimemania, kDiaDeSorte, kSuperSete }) {
            const std::string section(gameName(game));
            folders[game] = root / pathFromUtf8(ini.ReadString(section, "pasta", section));
            fs::create_directories(folders[game]);
        }

        const auto start = std::chrono::steady_clock::now();
        int written = 0;
        for (const Family& f : families)
            for (int v = f.vFirst; v <= f.vLast; ++v)
                for (int t = f.tFirst; t <= f.tLast && t <= f.k; ++t) {
                    const auto t0 = std::chrono::steady_clock::now();
                    const CoveringOptions options { v, f.k, t, 1, budgetFor(f.k, t) };
                    const auto blocks = CoveringDesign::generate(options);
                    if (blocks.empty() || !CoveringDesign::verify(v, f.k, t, blocks)) {
                        std::fprintf(stderr, "mkwheels: no valid design for v=%d k=%d t=%d\n", v, f.k, t);
                        return 1;
                    }
                    const auto lines = CoveringDesign::toLines(blocks);
                    const MatrixName name(v, f.k, t, t);
                    for (int game : f.games) {
                        const fs::path file = folders[game] / name.fileName();
                        MatrixFile::write(file, lines);
                        // Read back what is installed and check it once more.
                        const auto back = CoveringDesign::fromLines(MatrixFile::read(file), v);
                        if (!back || !CoveringDesign::verify(v, f.k, t, *back)) {
                            std::fprintf(stderr, "mkwheels: %s did not read back as a valid design\n",
                                file.string().c_str());
                            return 1;
                        }
                        ++written;
                    }
                    if (report) {
                        const double ms
                            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                                  .count();
                        std::printf("%s %zu blocks (Schönheim bound %lld) %.0f ms\n", name.stem().c_str(),
                            blocks.size(), static_cast<long long>(CoveringDesign::schonheimBound(v, f.k, t)),
                            ms);
                    }
                }
        const std::vector<LottoFamily> lottoFamilies {
            { { kMegaSena, kDuplaSena }, 6, 8, 14, 4, 6 },
            { { kMegaSena, kDuplaSena }, 6, 8, 14, 5, 6 },
            { { kMegaSena, kDuplaSena }, 6, 8, 14, 4, 5 },
            { { kQuina }, 5, 7, 14, 3, 5 },
            { { kQuina }, 5, 7, 14, 4, 5 },
            { { kDiaDeSorte }, 7, 9, 14, 6, 7 },
            { { kLotofacil }, 15, 17, 20, 14, 15 },
            { { kLotofacil }, 15, 18, 19, 13, 15 },
        };
        for (const LottoFamily& f : lottoFamilies)
            for (int v = f.vFirst; v <= f.vLast; ++v) {
                const auto t0 = std::chrono::steady_clock::now();
                const auto blocks = LottoDesign::generate({ v, f.k, f.t, f.p, 1, kLottoBudget });
                if (blocks.empty() || !LottoDesign::verify(v, f.k, f.t, f.p, blocks)) {
                    std::fprintf(
                        stderr, "mkwheels: no valid design for v=%d k=%d %d if %d\n", v, f.k, f.t, f.p);
                    return 1;
                }
                if (blocks.size() < 2)
                    continue;
                const auto lines = CoveringDesign::toLines(blocks);
                const MatrixName name(v, f.k, f.t, f.p);
                for (int game : f.games) {
                    const fs::path file = folders[game] / name.fileName();
                    MatrixFile::write(file, lines);
                    const auto back = CoveringDesign::fromLines(MatrixFile::read(file), v);
                    if (!back || !LottoDesign::verify(v, f.k, f.t, f.p, *back)) {
                        std::fprintf(stderr, "mkwheels: %s did not read back as a valid design\n",
                            file.string().c_str());
                        return 1;
                    }
                    ++written;
                }
                if (report) {
                    const double ms
                        = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                              .count();
                    std::printf("%s %zu blocks %.0f ms\n", name.stem().c_str(), blocks.size(), ms);
                }
            }
        if (report) {
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%d files, %.2f s\n", written, s);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkwheels: %s\n", e.what());
        return 1;
    }
    return 0;
}
