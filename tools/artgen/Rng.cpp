// A small seeded random source whose sequence is the same on every machine, unlike the standard
// distributions.
#include "Rng.h"

Rng::Rng(std::uint64_t seed)
    : m_state(seed)
{ }

// SplitMix64: tiny, fast and well mixed, which is all artwork needs.
std::uint64_t Rng::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Rng::uniform()
{
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Rng::range(double low, double high)
{
    return low + (high - low) * uniform();
}

int Rng::below(int count)
{
    return static_cast<int>(uniform() * count);
}

bool Rng::chance(double probability)
{
    return uniform() < probability;
}
