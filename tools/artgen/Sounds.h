// The game's sound cues, synthesised from tones and noise.
#pragma once

class OutputTree;

void writeSounds(const OutputTree &out);
