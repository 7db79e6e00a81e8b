#pragma once
// The contract every long engine operation follows: it reports its steps and tests the cancel
// flag between steps. The GUI runs the operation on a worker thread and sets the flag from the
// progress window's stop button; the CLI and tests use the plain implementation below.

#include <atomic>
#include <cstdint>
#include <functional>

namespace vtx {

class Progress {
public:
    virtual ~Progress() = default;

    // Called once before the first step; total may be 0 when unknown.
    virtual void begin(std::int64_t total) { (void)total; }
    // Reports that `done` steps of the total are finished. Cheap: callers may call it per step.
    virtual void step(std::int64_t done) { (void)done; }
    // True once a stop was requested; the operation ends between two steps, keeping what it made.
    bool cancelled() const { return m_cancel.load(std::memory_order_relaxed); }
    void cancel() { m_cancel.store(true, std::memory_order_relaxed); }
    // Operations clear the flag when they start.
    void reset() { m_cancel.store(false, std::memory_order_relaxed); }

private:
    std::atomic<bool> m_cancel{false};
};

// A progress that only honours cancellation; for callers that show nothing.
class NullProgress final : public Progress {};

// Forwards step reports to a callback, at most once per `every` steps.
class CallbackProgress final : public Progress {
public:
    using Callback = std::function<void(std::int64_t done, std::int64_t total)>;
    CallbackProgress(Callback cb, std::int64_t every = 1) : m_cb(std::move(cb)), m_every(every < 1 ? 1 : every) {}
    void begin(std::int64_t total) override
    {
        m_total = total;
        m_next = 0;
    }
    void step(std::int64_t done) override
    {
        if (done >= m_next) {
            m_next = done + m_every;
            if (m_cb)
                m_cb(done, m_total);
        }
    }

private:
    Callback m_cb;
    std::int64_t m_every;
    std::int64_t m_total = 0;
    std::int64_t m_next = 0;
};

} // namespace vtx
