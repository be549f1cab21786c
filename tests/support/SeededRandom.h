// A random source with a fixed seed, so a test can run many different shuffles reproducibly.
#pragma once

#include "core/RandomSource.h"

#include <cstdint>
#include <random>

namespace quilterama::testing {

class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint32_t seed)
        : m_engine(seed)
    { }

    void reseedFromClock() override { }
    float next() override { return static_cast<float>(m_engine() >> 8) * 0x1p-24f; }

    int below(int count)
    {
        return static_cast<int>(m_engine() % static_cast<std::uint32_t>(count));
    }

private:
    std::mt19937 m_engine;
};

} // namespace quilterama::testing
