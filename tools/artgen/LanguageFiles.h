// The interface texts in Spanish (the file the game reads) and in English (for players to copy over
// it).
#pragma once

class OutputTree;

// Fails when a text would not fit its control at the size the game draws it.
void writeLanguageFiles(const OutputTree &out);
