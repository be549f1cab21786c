// The interface texts in Spanish (the game's default file) and in English (the file an English
// locale picks).
#pragma once

class OutputTree;

// Fails when a text would not fit its control at the size the game draws it.
void writeLanguageFiles(const OutputTree &out);
