/*
 * Seeds the engine from two random_device draws, one of them placed in the high half; shared()
 * builds the single process-wide instance on first use.
 */
#include "core/random/Random.h"

namespace vtx {

namespace {
std::uint64_t entropySeed()
{
    std::random_device rd;
    return (std::uint64_t(rd()) << 32) ^ std::uint64_t(rd());
}
} // namespace

Random::Random() : m_engine(entropySeed()) {}

Random& Random::shared()
{
    static Random instance;
    return instance;
}

void Random::reseed()
{
    m_engine.seed(entropySeed());
}

} // namespace vtx
