// A small seeded random source whose sequence is the same on every machine, unlike the standard
// distributions.
#pragma once

#include <cstdint>

class Rng
{
public:
    explicit Rng(std::uint64_t seed);

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    double range(double low, double high);
    // Uniform in 0 .. count - 1.
    int below(int count);
    bool chance(double probability);

private:
    std::uint64_t m_state;
};
