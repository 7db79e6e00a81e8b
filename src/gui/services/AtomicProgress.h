#pragma once
// The progress a worker thread reports to the window: the worker writes the step counters, the
// window reads them on its own timer, so a million steps cost a million relaxed stores and nothing
// more.

#include "core/progress/Progress.h"

#include <atomic>
#include <cstdint>

namespace vtx::gui {

class AtomicProgress final : public vtx::Progress {
public:
    void begin(std::int64_t total) override
    {
        m_done.store(0, std::memory_order_relaxed);
        m_total.store(total, std::memory_order_relaxed);
    }
    void step(std::int64_t done) override { m_done.store(done, std::memory_order_relaxed); }

    std::int64_t total() const { return m_total.load(std::memory_order_relaxed); }
    std::int64_t done() const { return m_done.load(std::memory_order_relaxed); }

private:
    std::atomic<std::int64_t> m_total { -1 }; // -1: begin() was not called yet
    std::atomic<std::int64_t> m_done { 0 };
};

} // namespace vtx::gui
