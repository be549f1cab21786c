// Clock seeds and the conversion of the engine's output to floats below 1.
#include "core/SeededDeal.h"

#include <chrono>

namespace quilterama {

namespace {

std::uint32_t clockSeed()
{
    // Nanoseconds, cut to 32 bits, so that two shuffles within one second still differ.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

} // namespace

SeededDeal::SeededDeal()
    : SeededDeal(clockSeed())
{ }

SeededDeal::SeededDeal(std::uint32_t seed)
    : m_seed(seed)
    , m_engine(seed)
{ }

void SeededDeal::reseedFromClock()
{
    m_seed = clockSeed();
    m_engine.seed(m_seed);
}

float SeededDeal::next()
{
    // The standard fixes mt19937's every output for a given seed. 24 of its bits times 2^-24 are
    // exact in a float and at most 1 - 2^-24; std::generate_canonical<float> is not fixed to the
    // bit by the standard, and can round up to 1.0f, which would pick a line past the last.
    const auto bits = m_engine() >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

} // namespace quilterama
