// The player's folders that only the player may enter, made as the XDG base-directory standard
// asks: every folder the game makes on the way with permissions 0700.
#pragma once

#include <QString>

namespace quilterama {

// Makes the folder and every missing folder above it, 0700 each; folders already there are left
// as they are. False when the path is not absolute or cannot be made, or is not a folder.
bool MakePrivateFolder(const QString &path);

} // namespace quilterama
