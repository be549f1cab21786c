// The grid size and difficulty the player chose last, kept in the player's settings file.
#pragma once

#include "core/GameSettings.h"

namespace quilterama {

class PlayerFiles;
class SettingsText;

// The settings of the last run, from the settings file's text: ColumnCount, RowCount and
// ShuffleMoves as remembered, the rest as a new GameSettings has them. A grid size outside
// 2 <= rows <= columns <= 7 gives the design's 3 x 2, a level other than 1 to 5 the first level,
// and a text without them (no file, or one that could not be used) gives all three defaults, so
// the result always holds the settings' invariant.
GameSettings RememberedSettings(const SettingsText &text);

// Keeps ColumnCount, RowCount and ShuffleMoves for the next run in the player's settings file,
// leaving every other line of it as it is. Does nothing when the player's config folder cannot
// be named.
void RememberSettings(const GameSettings &settings, const PlayerFiles &player);

} // namespace quilterama
