// How long a page's editor takes to show a large result once the work behind it has ended: the
// text handed to the editor, then the first paint. Runs offscreen.

#include "gui/editor/BetEditor.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {

// Line i holds six consecutive numbers starting at 1 + i % 55, so the largest is 60 (i = 54 gives
// 55 to 60); lines are joined by CR LF with no break after the last.
std::string megaSenaLines(int count)
{
    std::string text;
    // 19 bytes a line: 17 characters plus the CR LF.
    text.reserve(std::size_t(count) * 19);
    // 17 characters and the terminator fit in 20.
    char line[20];
    for (int i = 0; i < count; ++i) {
        const int a = 1 + i % 55;
        std::snprintf(line, sizeof line, "%02d %02d %02d %02d %02d %02d", a, a + 1, a + 2, a + 3, a + 4, a + 5);
        if (i)
            text += "\r\n";
        text += line;
    }
    return text;
}

void showLines(benchmark::State& state, bool wrap)
{
    const std::string text = megaSenaLines(int(state.range(0)));
    vtx::gui::BetEditor editor;
    editor.resize(1000, 500);
    editor.setWordWrap(wrap);
    editor.show();
    for (auto _ : state) {
        editor.setUtf8Text(text);
        // Pending events are handled before repaint, so the timed part covers the text handoff and
        // the first paint.
        QApplication::processEvents();
        editor.repaint();
        // Clearing is left out of the timing, so each iteration starts from an empty editor.
        state.PauseTiming();
        editor.setUtf8Text({});
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(state.range(0));
}

void BM_EditorShowsLines(benchmark::State& state)
{
    showLines(state, false);
}
void BM_EditorShowsLinesWrapped(benchmark::State& state)
{
    showLines(state, true);
}

} // namespace

// A fixed three iterations, since each one handles a million lines.
BENCHMARK(BM_EditorShowsLines)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EditorShowsLinesWrapped)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // The platform is chosen before QApplication exists, so the benchmark needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
