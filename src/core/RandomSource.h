// Where the shuffle gets its random numbers, so a test can script every draw.
#pragma once

#include <cstdint>
#include <optional>

namespace quilterama {

class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void reseedFromClock() = 0;
    // A single-precision value uniform in [0, 1); never 1.
    virtual float next() = 0;
    // The seed of the last reseed, where the source has one that draws the same numbers again.
    virtual std::optional<std::uint64_t> seed() const { return std::nullopt; }

protected:
    RandomSource() = default;
    RandomSource(const RandomSource &) = default;
    RandomSource &operator=(const RandomSource &) = default;
};

} // namespace quilterama
