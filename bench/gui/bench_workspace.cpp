// How long the main window takes to open a workspace whose Meus Jogos block holds a million bets
// (reading the file, filling every page, handing the lines to the editor), and the memory the
// process holds afterwards. Runs offscreen with the test fakes, against the staged data.

#include "core/workspace/WorkspaceFile.h"
#include "gui/main/Tvantrix_principal.h"
#include "gui/main/Workspace.h"
#include "support/FakeServices.h"
#include "support/ShellDataRoot.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <memory>
#include <string>

using vtx::gui::Tvantrix_principal;

namespace {

// Scans the workspace markers for "-MEUSJOGOS-" and returns that block's index, or -1 when no
// marker matches.
int meusJogosBlock()
{
    const auto& markers = vtx::WorkspaceFile::markers();
    for (int b = 0; b < vtx::WorkspaceFile::kBlocks; ++b)
        if (markers[std::size_t(b)] == "-MEUSJOGOS-")
            return b;
    return -1;
}

// The same lines as the editor benchmark builds, held one per element with no separators.
std::vector<std::string> megaSenaLines(int count)
{
    std::vector<std::string> lines;
    lines.reserve(std::size_t(count));
    char line[20];
    for (int i = 0; i < count; ++i) {
        const int a = 1 + i % 55;
        std::snprintf(line, sizeof line, "%02d %02d %02d %02d %02d %02d", a, a + 1, a + 2, a + 3, a + 4, a + 5);
        lines.emplace_back(line);
    }
    return lines;
}

double maxRssMiB()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives MiB.
    return double(usage.ru_maxrss) / 1024.0;
}

void BM_OpenWorkspaceMillionBets(benchmark::State& state)
{
    // Test mode points the standard locations at test folders, so the benchmark leaves the user's
    // own settings alone.
    QStandardPaths::setTestModeEnabled(true);
    vtxtest::FakeServices fakes;
    vtxtest::ShellDataRoot data(QStringLiteral(VTX_STAGED_DATA));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("milhao.vtx"));
    {
        Tvantrix_principal window;
        window.afterShow({}, std::nullopt);
        window.workspace()->SaveWorkspace(path);
    }
    vtx::WorkspaceFile file = vtx::WorkspaceFile::load(path.toStdString());
    // The saved workspace's Meus Jogos block is replaced with the generated bets, then written
    // back to the same path.
    file.blocks[std::size_t(meusJogosBlock())] = megaSenaLines(int(state.range(0)));
    file.save(path.toStdString());

    // ru_maxrss is a peak, so "before" is the high-water mark already reached while preparing the
    // file.
    const double before = maxRssMiB();
    for (auto _ : state) {
        auto window = std::make_unique<Tvantrix_principal>();
        window->afterShow({}, std::nullopt);
        const bool opened = window->workspace()->LoadWorkspace(path);
        QApplication::processEvents();
        benchmark::DoNotOptimize(opened);
        state.PauseTiming();
        // The counter is overwritten on each iteration; with Iterations(1) it holds the peak after
        // the one load.
        state.counters["peak_rss_mib"] = maxRssMiB();
        // The window is destroyed while timing is paused, so teardown is not counted.
        window.reset();
        state.ResumeTiming();
    }
    state.counters["rss_before_mib"] = before;
}

} // namespace

BENCHMARK(BM_OpenWorkspaceMillionBets)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("VANTRIX_NO_TUTORIAL", "1");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
