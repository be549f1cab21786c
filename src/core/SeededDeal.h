// The game's random source: a deal named by a 32-bit seed, whose every draw the C++ standard fixes,
// so that a seed deals the same arrangement on every machine and in every later version.
#pragma once

#include "core/RandomSource.h"

#include <cstdint>
#include <random>

namespace quilterama {

class SeededDeal final : public RandomSource
{
public:
    // A seed from the system clock, as every ordinary shuffle takes.
    SeededDeal();
    explicit SeededDeal(std::uint32_t seed);

    // The seed the draws come from: the one given, or the clock's since the last reseed.
    std::optional<std::uint32_t> seed() const override { return m_seed; }

    // A fresh seed from the system clock; the draws start again from it.
    void reseedFromClock() override;
    float next() override;

private:
    std::uint32_t m_seed;
    std::mt19937 m_engine;
};

} // namespace quilterama
