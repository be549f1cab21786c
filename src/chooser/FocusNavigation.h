// Where an arrow key moves the chooser's focus: to the nearest place that lies wholly that way.
#pragma once

#include <QList>
#include <QRect>

namespace quilterama {

enum class FocusDirection { Left, Right, Up, Down };

// places are the controls that can take the focus, in twips; current indexes them. Of the places
// wholly beyond the current one's edge in that direction, the one whose middle is nearest the
// current middle across the direction wins, then the one nearest along it, then the first listed.
// With none that way the focus stays: the result is current.
int NextFocus(const QList<QRect> &places, int current, FocusDirection direction);

} // namespace quilterama
