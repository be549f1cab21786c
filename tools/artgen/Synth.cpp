// Mixes enveloped tones and swept noise into one mono track, normalised to a chosen peak level.
#include "Synth.h"

#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Adds sounds sample by sample into m_mix, whose size the constructor fixes. addTone and addNoise
// add to what is already there, so sounds may overlap in time, and both stop at the end of the
// buffer instead of growing it. render comes last: it measures the finished mix and scales it as a
// whole, so gains matter only relative to one another.
constexpr double twoPi = 2 * std::numbers::pi;

// Raised-cosine ramps at both ends keep every sound free of clicks.
double edgeEnvelope(double t, double length, double attack, double release)
{
    // With an attack of 0 the test below fails for t >= 0, and untilEnd stays above 0, so neither
    // ramp divides by zero.
    if (t < 0 || t >= length)
        return 0;
    // The ramps multiply, so a sound shorter than attack plus release still starts and ends at
    // silence.
    double level = 1;
    if (t < attack)
        level *= 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    const double untilEnd = length - t;
    if (untilEnd < release)
        level *= 0.5 - 0.5 * std::cos(std::numbers::pi * untilEnd / release);
    return level;
}

int firstSample(double seconds)
{
    return static_cast<int>(std::lround(seconds * Synth::sampleRate));
}

} // namespace

Synth::Synth(double seconds)
    : m_mix(static_cast<std::size_t>(firstSample(seconds)), 0.0)
{ }

void Synth::addTone(const Tone &tone)
{
    const int begin = firstSample(tone.start);
    const int count = firstSample(tone.length);
    const double endFrequency = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
    double phase = 0;
    for (int i = 0; i < count && begin + i < static_cast<int>(m_mix.size()); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Exponential glide so that equal times give equal musical intervals.
        double frequency
            = tone.frequency * std::pow(endFrequency / tone.frequency, t / tone.length);
        frequency *= 1 + tone.vibratoDepth * std::sin(twoPi * tone.vibratoRate * t);
        // The phase is summed step by step because the frequency changes from sample to sample;
        // computing it as frequency times t would bend the glide and the vibrato.
        phase += twoPi * frequency / sampleRate;
        double value = 0;
        for (std::size_t h = 0; h < tone.partials.size(); ++h)
            value += tone.partials[h] * std::sin(phase * static_cast<double>(h + 1));
        double level = edgeEnvelope(t, tone.length, tone.attack, tone.release);
        // The fall is counted from the end of the attack: one decay time later the level is down
        // to 1/e, about 0.37.
        if (tone.decay > 0)
            level *= std::exp(-std::max(0.0, t - tone.attack) / tone.decay);
        m_mix[static_cast<std::size_t>(begin + i)] += tone.gain * level * value;
    }
}

void Synth::addNoise(const NoiseSweep &sweep, Rng &rng)
{
    const int begin = firstSample(sweep.start);
    const int count = firstSample(sweep.length);
    // A state-variable band-pass filter whose centre glides across the sweep.
    double low = 0;
    double band = 0;
    constexpr double damping = 0.7;
    for (int i = 0; i < count && begin + i < static_cast<int>(m_mix.size()); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double centre = sweep.fromHz * std::pow(sweep.toHz / sweep.fromHz, t / sweep.length);
        const double f = 2 * std::sin(std::numbers::pi * centre / sampleRate);
        const double input = rng.range(-1.0, 1.0);
        // The order matters: low takes the band value of the previous sample, high needs the new
        // low, and band then takes the new high.
        low += f * band;
        const double high = input - low - damping * band;
        band += f * high;
        const double level = edgeEnvelope(t, sweep.length, sweep.attack, sweep.release);
        m_mix[static_cast<std::size_t>(begin + i)] += sweep.gain * level * band;
    }
}

std::vector<std::int16_t> Synth::render(double peakDbfs) const
{
    double loudest = 0;
    for (const double value : m_mix)
        loudest = std::max(loudest, std::abs(value));
    // At 0 dBFS the loudest sample becomes 32767, at -6 about 16422. Above 0 it would no longer
    // fit 16 bits. A silent mix gets scale 0, which avoids dividing by zero.
    const double scale = loudest > 0 ? 32767.0 * std::pow(10.0, peakDbfs / 20) / loudest : 0;
    std::vector<std::int16_t> samples;
    samples.reserve(m_mix.size());
    for (const double value : m_mix)
        samples.push_back(static_cast<std::int16_t>(std::lround(value * scale)));
    return samples;
}
