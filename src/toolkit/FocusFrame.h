// The frame a control that has the keyboard focus shows, the same on every screen.
#pragma once

class QPainter;
class QRect;

namespace quilterama {

// Black outside and white inside, two pixels each, just inside outer: whatever lies behind it, a
// face of any colour or a picture, one of the two stands out against it by 4.58 : 1 at the least
// (the square root of white's 21 : 1 against black).
void DrawFocusFrame(QPainter &painter, const QRect &outer);

} // namespace quilterama
