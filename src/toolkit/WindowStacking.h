// Telling the window manager that one top-level window belongs in front of another.
#pragma once

class QWidget;

namespace quilterama {

// From now on the window manager keeps front above behind, whichever of the two it is asked to
// raise; a null behind lets front be covered again. Qt tells an X11 window manager about such a
// pair only for dialogs and only as a window maps, so on X11 the hint is written here, at once,
// on a window that may already be shown. Front's native window must exist.
void KeepWindowInFrontOf(QWidget &front, QWidget *behind);

} // namespace quilterama
