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

private:
    std::mt19937 m_engine;
};

} // namespace quilterama
