// The caption font.
#include "toolkit/Fonts.h"

namespace quilterama {

// Builds the bold caption font, with a sans-serif hint for when the face is missing.
QFont CaptionFont(qreal points)
{
    QFont font(QString::fromLatin1(kDesignFace));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

} // namespace quilterama
