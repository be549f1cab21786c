// The game's six sound cues, synthesised from tones and noise.
#pragma once

class OutputTree;

void writeSounds(const OutputTree &out);
