// Mixes enveloped tones and swept noise into one mono track, normalised to a chosen peak level.
#pragma once

#include <cstdint>
#include <vector>

class Rng;

struct Tone
{
    double start = 0; // seconds from the start of the track
    double length = 0.2; // seconds until the release has faded out
    double frequency = 440; // Hz at the start
    double endFrequency = 0; // Hz at the end of a glide; 0 keeps the pitch
    double gain = 1;
    double attack = 0.005; // seconds of smooth rise
    double decay = 0; // time constant of the exponential fall; 0 holds the level
    double release = 0.02; // seconds of smooth fall at the end
    double vibratoRate = 0; // Hz
    double vibratoDepth = 0; // fraction of the frequency
    std::vector<double> partials{1.0}; // amplitudes of harmonics 1, 2, 3...
};

struct NoiseSweep
{
    double start = 0;
    double length = 0.2;
    double fromHz = 1000; // centre of the band at the start
    double toHz = 1000; // and at the end
    double gain = 1;
    double attack = 0.02;
    double release = 0.05;
};

class Synth
{
public:
    static constexpr int sampleRate = 44100;

    explicit Synth(double seconds);

    void addTone(const Tone &tone);
    void addNoise(const NoiseSweep &sweep, Rng &rng);

    // Scales the mix so that its loudest sample sits at peakDbfs.
    std::vector<std::int16_t> render(double peakDbfs) const;

private:
    std::vector<double> m_mix;
};
