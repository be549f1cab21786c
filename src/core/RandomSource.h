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
    // The seed a SeededDeal would draw the same numbers from since the last reseed, where the
    // source has one; a scripted source has none.
    virtual std::optional<std::uint32_t> seed() const { return std::nullopt; }

protected:
    RandomSource() = default;
    RandomSource(const RandomSource &) = default;
    RandomSource &operator=(const RandomSource &) = default;
};

} // namespace quilterama
