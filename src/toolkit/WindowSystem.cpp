// The choice of window-system platform.
#include "toolkit/WindowSystem.h"

#include <QtGlobal>

namespace quilterama {

// Turns four environment values into a platform name, or an empty string that leaves
// QT_QPA_PLATFORM untouched. PlatformFor works from its arguments alone; ChooseWindowSystem
// gathers them and stores the answer.
QString PlatformFor(const QString &requested, const QString &sessionType,
                    const QString &waylandDisplay, const QString &x11Display)
{
    if (!requested.isEmpty())
        return {};
    // Either sign of Wayland is enough, so an unset session type does not hide it.
    const bool wayland = sessionType == QLatin1String("wayland") || !waylandDisplay.isEmpty();
    return wayland && !x11Display.isEmpty() ? QStringLiteral("xcb") : QString();
}

void ChooseWindowSystem()
{
    const QString platform = PlatformFor(
        qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
        qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("DISPLAY"));
    if (!platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", platform.toLatin1());
}

} // namespace quilterama
