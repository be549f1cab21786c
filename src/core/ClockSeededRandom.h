// The game's random source: a standard engine reseeded from the system clock.
#pragma once

#include "core/RandomSource.h"

#include <random>

namespace quilterama {

class ClockSeededRandom final : public RandomSource
{
public:
    ClockSeededRandom();

    void reseedFromClock() override;
    float next() override;
    // The clock's nanoseconds cut to the 32 bits the engine takes.
    std::optional<std::uint64_t> seed() const override { return m_seed; }

private:
    std::uint32_t m_seed;
    std::mt19937 m_engine;
};

} // namespace quilterama
