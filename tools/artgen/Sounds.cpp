// The game's sound cues, synthesised from tones and noise.
#include "Sounds.h"

#include "OutputTree.h"
#include "Rng.h"
#include "Synth.h"
#include "WavWriter.h"

#include <QString>

namespace {

// Moderate loudness: cues accompany play and must not startle.
constexpr double peakDbfs = -6.0;

const std::vector<double> bellPartials{1.0, 0.35, 0.15, 0.05};
const std::vector<double> brassPartials{1.0, 0.75, 0.55, 0.38, 0.24, 0.14, 0.07};

// A rising chime of four bell notes that welcomes the player.
Synth startChime()
{
    Synth synth(1.15);
    const double notes[] = {523.25, 659.26, 783.99, 1046.50};
    for (int i = 0; i < 4; ++i) {
        const double start = 0.12 * i;
        synth.addTone({.start = start,
                       .length = 1.15 - start,
                       .frequency = notes[i],
                       .gain = 1.0 - 0.1 * i,
                       .attack = 0.006,
                       .decay = 0.32,
                       .release = 0.25,
                       .partials = bellPartials});
    }
    return synth;
}

// A short wooden tap for choosing a difficulty.
Synth difficultyTap()
{
    Synth synth(0.18);
    synth.addTone({.length = 0.18,
                   .frequency = 880,
                   .attack = 0.002,
                   .decay = 0.045,
                   .release = 0.03,
                   .partials = {1.0, 0.0, 0.0, 0.3}});
    synth.addTone({.length = 0.1,
                   .frequency = 220,
                   .gain = 0.5,
                   .attack = 0.002,
                   .decay = 0.02,
                   .release = 0.02});
    return synth;
}

// Two quick rising blips, like a counter stepping on.
Synth sizeBlip()
{
    Synth synth(0.21);
    const std::vector<double> soft{1.0, 0.0, 0.11, 0.0, 0.04};
    synth.addTone({.length = 0.09,
                   .frequency = 1318.5,
                   .attack = 0.003,
                   .decay = 0.04,
                   .release = 0.02,
                   .partials = soft});
    synth.addTone({.start = 0.08,
                   .length = 0.13,
                   .frequency = 1760,
                   .attack = 0.003,
                   .decay = 0.05,
                   .release = 0.03,
                   .partials = soft});
    return synth;
}

// A papery swish for turning a page of thumbnails.
Synth pageSwish()
{
    Synth synth(0.32);
    Rng rng(4);
    synth.addNoise({.length = 0.3, .fromHz = 700, .toHz = 5000, .attack = 0.08, .release = 0.14},
                   rng);
    synth.addNoise({.start = 0.17,
                    .length = 0.15,
                    .fromHz = 3000,
                    .toHz = 1500,
                    .gain = 0.6,
                    .attack = 0.02,
                    .release = 0.1},
                   rng);
    return synth;
}

// A soft upward slide for a row or column moving by one tile.
Synth lineSlide()
{
    Synth synth(0.26);
    Rng rng(6);
    synth.addTone({.length = 0.26,
                   .frequency = 330,
                   .endFrequency = 495,
                   .attack = 0.015,
                   .decay = 0.14,
                   .release = 0.06,
                   .partials = {1.0, 0.3, 0.1}});
    synth.addNoise(
        {.length = 0.22, .fromHz = 2500, .toHz = 1200, .gain = 0.5, .attack = 0.03, .release = 0.1},
        rng);
    return synth;
}

// A small fanfare: three quick notes up to a held chord.
Synth winFanfare()
{
    Synth synth(1.6);
    const double lead[] = {523.25, 659.26, 783.99};
    for (int i = 0; i < 3; ++i)
        synth.addTone({.start = 0.14 * i,
                       .length = 0.13,
                       .frequency = lead[i],
                       .gain = 0.8,
                       .attack = 0.012,
                       .release = 0.04,
                       .partials = brassPartials});
    const double chord[] = {1046.50, 783.99, 659.26, 523.25};
    for (int i = 0; i < 4; ++i)
        synth.addTone({.start = 0.42,
                       .length = 1.18,
                       .frequency = chord[i],
                       .gain = i == 0 ? 0.8 : 0.4,
                       .attack = 0.03,
                       .decay = 1.2,
                       .release = 0.45,
                       .vibratoRate = 5.5,
                       .vibratoDepth = 0.004,
                       .partials = brassPartials});
    return synth;
}

// Three quick, soft bell notes rising over a breath of high noise: a hint pointing the way, unlike
// any move or choice.
Synth hintSparkle()
{
    Synth synth(0.42);
    Rng rng(9);
    const double notes[] = {1318.51, 1661.22, 1975.53};
    for (int i = 0; i < 3; ++i) {
        const double start = 0.07 * i;
        synth.addTone({.start = start,
                       .length = 0.42 - start,
                       .frequency = notes[i],
                       .gain = 0.7 + 0.15 * i,
                       .attack = 0.004,
                       .decay = 0.09,
                       .release = 0.12,
                       .partials = bellPartials});
    }
    synth.addNoise(
        {.length = 0.3, .fromHz = 6000, .toHz = 9000, .gain = 0.12, .attack = 0.05, .release = 0.2},
        rng);
    return synth;
}

// Qt's sound effects stop their stream while the server still holds about the last 0.18 s, so
// every cue ends in silence long enough for all of its sound to be heard.
constexpr double trailingSilenceSeconds = 0.3;

void writeCue(const OutputTree &out, const char *name, const Synth &synth)
{
    std::vector<std::int16_t> samples = synth.render(peakDbfs);
    samples.resize(
        samples.size() + static_cast<std::size_t>(trailingSilenceSeconds * Synth::sampleRate), 0);
    out.writeBytes(QStringLiteral("assets/sonidos/") + QLatin1String(name),
                   encodeWav(samples, Synth::sampleRate));
}

} // namespace

void writeSounds(const OutputTree &out)
{
    writeCue(out, "inicio.wav", startChime());
    writeCue(out, "2.wav", difficultyTap());
    writeCue(out, "3.wav", sizeBlip());
    writeCue(out, "4.wav", pageSwish());
    writeCue(out, "6.wav", lineSlide());
    writeCue(out, "7.wav", winFanfare());
    writeCue(out, "pista.wav", hintSparkle());
}
