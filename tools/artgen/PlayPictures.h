// The pictures to play with, each drawn at its own size and saved in its own format.
#pragma once

class OutputTree;

void writePlayPictures(const OutputTree &out);
