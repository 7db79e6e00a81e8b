// Installs the wheel-matrix library: one enciphered file NN-KK-TT-PP.mvt per design of
// WheelCatalog.h under <data>/Matrizes/<game folder>/, the folder being the game's "pasta" setting.
//
// The designs themselves are shipped as text under data/wheels/ (one card per line), made once
// with a large search budget by `vantrix-wheel-library` (tools/mkwheellib.cpp), so a build
// installs in a second what took hours to search. A design missing from data/wheels/ is searched
// here with the default budget of `wheel make`. Every design is verified before it is written and
// read back afterwards; a design that fails is not installed and the tool fails.
//
// Usage: vantrix-mkwheels CONFIG_INI DATA_ROOT [SHIPPED_DIR] [--report]

#include "WheelCatalog.h"
#include "WheelLibraryFiles.h"

#include "core/catalog/Games.h"
#include "core/settings/DataPaths.h"
#include "core/settings/TVTXINI.h"
#include "engine/wheels/MatrixFile.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace vtx;
using namespace vtx::wheels;

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool report = !args.empty() && args.back() == "--report";
    if (report)
        args.pop_back();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: vantrix-mkwheels CONFIG_INI DATA_ROOT [SHIPPED_DIR] [--report]\n");
        return 2;
    }
    try {
        const TVTXINI ini { fs::path(args[0]) };
        const fs::path root = fs::path(args[1]) / "Matrizes";
        const fs::path shipped = args.size() > 2 ? fs::path(args[2]) : fs::path();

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
        int searched = 0;
        for (const WheelDesign& d : wheelCatalog()) {
            auto blocks = shipped.empty() ? std::nullopt : readShipped(shipped, d);
            if (!blocks) {
                blocks = searchDesign(d, defaultSearch(d));
                ++searched;
            }
            if (!blocks || !designHolds(d, *blocks)) {
                std::fprintf(stderr, "mkwheels: no valid design for %s\n", d.name().stem().c_str());
                return 1;
            }
            if (blocks->size() < 2 && !d.lotomania)
                continue; // one card is no wheel
            const auto lines = CoveringDesign::toLines(*blocks);
            for (int game : d.games) {
                const fs::path file = folders[game] / d.name().fileName();
                MatrixFile::write(file, lines);
                // Read back what is installed and check it once more.
                const auto back = CoveringDesign::fromLines(MatrixFile::read(file), d.v);
                if (!back || !designHolds(d, *back)) {
                    std::fprintf(stderr, "mkwheels: %s did not read back as a valid design\n", file.string().c_str());
                    return 1;
                }
                ++written;
            }
            if (report)
                std::printf("%s %zu blocks\n", d.name().stem().c_str(), blocks->size());
        }
        if (report) {
            const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%d files, %d designs searched here, %.2f s\n", written, searched, s);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkwheels: %s\n", e.what());
        return 1;
    }
    return 0;
}
