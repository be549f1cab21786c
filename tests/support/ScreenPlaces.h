// Designed places on the screens, in twips of their client areas, where a player clicks or a
// test looks.
#pragma once

#include <QPoint>

namespace quilterama::testing {

// The splash screen.
inline constexpr QPoint kSplashPicture(3322, 3600);
inline constexpr QPoint kSplashTitle(3427, 907);
inline constexpr QPoint kSplashVersionLine(3187, 6367);
inline constexpr QPoint kSplashBackground(500, 4000);

// The chooser: inside the first thumbnail, which hangs from the top-left corner of its frame.
inline constexpr QPoint kFirstThumbnail(3030, 510);
inline constexpr QPoint kSecondThumbnail(5430, 510);

// The middles of the win dialog's message, its new-game button and its end button.
inline constexpr QPoint kWinMessage(3967, 1027);
inline constexpr QPoint kNewGame(3967, 3787);
inline constexpr QPoint kEnd(7507, 3727);

} // namespace quilterama::testing
