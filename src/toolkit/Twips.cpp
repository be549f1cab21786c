// Twips to pixels, in one place.
#include "toolkit/Twips.h"

#include "core/Numeric.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace quilterama {

// Converts twips to pixels, with positions going to the nearest pixel and sizes rounding up. The
// rectangle and offset functions build on these two rules, so that whatever they place lines up.
// The screen functions convert the other way and need the QGuiApplication to exist.
int PixelPosition(int twips)
{
    return roundToInt32(static_cast<double>(twips) / kTwipsPerPixel);
}

int PixelExtent(int twips)
{
    if (twips <= 0)
        return 0;
    // At 15 twips to the pixel, 15 gives 1 and 16 gives (16 + 14) / 15 = 2.
    return (twips + kTwipsPerPixel - 1) / kTwipsPerPixel;
}

int PixelAlignedOffset(int originTwips, int offsetTwips)
{
    // With origin 8 and offset 8, both 16 and 8 round to pixel 1, so the result is 0, though 8
    // alone would round to 1.
    return (PixelPosition(originTwips + offsetTwips) - PixelPosition(originTwips)) * kTwipsPerPixel;
}

QRect PixelRect(int left, int top, int width, int height)
{
    return {PixelPosition(left), PixelPosition(top), PixelExtent(width), PixelExtent(height)};
}

QSize DevicePixelSize(int widthTwips, int heightTwips, qreal devicePixelRatio)
{
    const auto device = [devicePixelRatio](int twips) {
        return std::max(0, static_cast<int>(std::ceil(twips * devicePixelRatio / kTwipsPerPixel)));
    };
    return {device(widthTwips), device(heightTwips)};
}

QSize CoveredDevicePixels(int widthTwips, int heightTwips, qreal devicePixelRatio)
{
    const auto device = [devicePixelRatio](int twips) {
        // At a ratio of 1.5, 16 twips cover 2 pixels and so 3 device pixels, where DevicePixelSize
        // gives 2.
        return static_cast<int>(std::ceil(PixelExtent(twips) * devicePixelRatio));
    };
    return {device(widthTwips), device(heightTwips)};
}

int ScreenWidth()
{
    return QGuiApplication::primaryScreen()->geometry().width() * kTwipsPerPixel;
}

int ScreenHeight()
{
    return QGuiApplication::primaryScreen()->geometry().height() * kTwipsPerPixel;
}

QRect FreeScreenArea()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Qt places a screen within the whole desktop, so its own corner is subtracted.
    const QRect free = screen->availableGeometry().translated(-screen->geometry().topLeft());
    return {free.x() * kTwipsPerPixel, free.y() * kTwipsPerPixel, free.width() * kTwipsPerPixel,
            free.height() * kTwipsPerPixel};
}

} // namespace quilterama
