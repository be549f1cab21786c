// Pictures stored with the screens: arrow strips, paging buttons, splash, win-dialog buttons and
// the icon, which is also installed at every size the desktops use.
#pragma once

class OutputTree;

void writeDesignedPictures(const OutputTree &out);
