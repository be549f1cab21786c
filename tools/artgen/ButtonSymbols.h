// The symbols on the board's four white corner buttons: shuffle, tile borders, change picture and
// exit.
#pragma once

class OutputTree;

void writeButtonSymbols(const OutputTree &out);
