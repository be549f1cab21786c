// Which of Qt's window-system platforms the game runs on.
#pragma once

#include <QString>

namespace quilterama {

// The platform to ask Qt for, given the environment's QT_QPA_PLATFORM, XDG_SESSION_TYPE,
// WAYLAND_DISPLAY and DISPLAY; empty to leave the choice to Qt. The screens place themselves
// (centred fixed windows, a full-screen board behind them), which a Wayland client cannot do,
// so on a Wayland desktop that also offers an X server (XWayland) the game runs there, through
// xcb. A platform the player names is always the one used.
QString PlatformFor(const QString &requested, const QString &sessionType,
                    const QString &waylandDisplay, const QString &x11Display);

// Puts PlatformFor's choice for this process's environment in place; called before the
// application object is made.
void ChooseWindowSystem();

} // namespace quilterama
