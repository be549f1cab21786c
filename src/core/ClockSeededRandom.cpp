// Clock seeding and the conversion of engine output to floats below 1.
#include "core/ClockSeededRandom.h"

#include <chrono>

namespace quilterama {

namespace {

std::uint32_t clockSeed()
{
    // Nanoseconds, so that two shuffles within one second still differ.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

} // namespace

ClockSeededRandom::ClockSeededRandom()
    : m_seed(clockSeed())
    , m_engine(m_seed)
{ }

void ClockSeededRandom::reseedFromClock()
{
    m_seed = clockSeed();
    m_engine.seed(m_seed);
}

float ClockSeededRandom::next()
{
    // 24 random bits times 2^-24 are exact in a float and at most 1 - 2^-24.
    // std::generate_canonical<float> can round up to 1.0f, which would pick a line past the last.
    const auto bits = m_engine() >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
}

} // namespace quilterama
