// Keeps the picture decoders' complaints about broken files off the console while one is read.
#pragma once

namespace quilterama {

// While one lives, messages of the "qt.gui.imageio" categories from this thread are dropped.
// Every other message, and those of other threads, go on to the handler installed before.
class PictureWarningFilter
{
public:
    PictureWarningFilter();
    ~PictureWarningFilter();
    PictureWarningFilter(const PictureWarningFilter &) = delete;
    PictureWarningFilter &operator=(const PictureWarningFilter &) = delete;

private:
    bool m_wasQuiet;
};

} // namespace quilterama
