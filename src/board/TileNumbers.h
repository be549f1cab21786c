// Whether the tiles show their home numbers, as the player left it, kept in the settings file.
#pragma once

namespace quilterama {

class PlayerFiles;
class SettingsText;

// From the settings file's text: shown only where the file says so, hidden otherwise (no file, a
// file that could not be used, or any other value).
bool RememberedTileNumbers(const SettingsText &text);

// Keeps the choice for the next run, leaving every other line of the file as it is.
void RememberTileNumbers(bool shown, const PlayerFiles &player);

} // namespace quilterama
