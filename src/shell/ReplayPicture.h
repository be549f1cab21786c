// The picture a solve of the history was played on, found by its content digest among the game's
// own pictures and the player's, for its replay.
#pragma once

#include "core/SolveHistory.h"
#include "media/LoadedPicture.h"

#include <QStringList>

namespace quilterama {

// The solve's picture decoded for its board, or null where none of the folders holds a file of
// its digest (or, for a solve without one, of its name). The file of the solve's name is tried
// first in each folder; then, for a picture renamed or copied, every other regular file of the
// folders, up to kSearchedFiles of them. Slow on large folders: for a worker thread.
LoadedPicture FindReplayPicture(const HistoryEntry &solve, const QStringList &folders);

inline constexpr int kSearchedFiles = 2000;

} // namespace quilterama
