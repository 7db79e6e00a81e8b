#pragma once
// The program's one random source. Every generator draws from the shared instance, seeded once
// from the system's entropy source; tests and `--seed` options fix the seed for repeatable runs.

#include <cstdint>
#include <random>

namespace vtx {

class Random {
public:
    Random();
    explicit Random(std::uint64_t seed) : m_engine(seed) {}

    // The process-wide source shared by all generators.
    static Random& shared();

    void seed(std::uint64_t s) { m_engine.seed(s); }
    // Re-seeds from the system's entropy source.
    void reseed();

    // A uniform integer in [0, n); n must be at least 1.
    std::uint64_t below(std::uint64_t n)
    {
        return std::uniform_int_distribution<std::uint64_t>(0, n - 1)(m_engine);
    }
    // A uniform integer in [lo, hi].
    std::int64_t between(std::int64_t lo, std::int64_t hi)
    {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(m_engine);
    }

    std::mt19937_64& engine() { return m_engine; }

private:
    std::mt19937_64 m_engine;
};

} // namespace vtx
