// Where the shuffle gets its random numbers, so a test can script every draw.
#pragma once

namespace quilterama {

class RandomSource
{
public:
    virtual ~RandomSource() = default;

    virtual void reseedFromClock() = 0;
    // A single-precision value uniform in [0, 1); never 1.
    virtual float next() = 0;

protected:
    RandomSource() = default;
    RandomSource(const RandomSource &) = default;
    RandomSource &operator=(const RandomSource &) = default;
};

} // namespace quilterama
