// Pictures stored with the screens: arrow strips, paging buttons, splash, win-dialog buttons and
// the icon.
#pragma once

class OutputTree;

void writeDesignedPictures(const OutputTree &out);
