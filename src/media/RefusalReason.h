// Why a file from outside was not taken: the reasons the game tells the player and the terminal.
#pragma once

#include "media/LanguageFile.h"

#include <QString>

namespace quilterama {

enum class RefusalReason {
    NotFound, // nothing at the name, or a folder on the way is missing
    NotRegularFile, // a folder, a pipe, a socket or a device
    Unreadable, // no permission, or the system would not open it
    TooLarge, // larger than any file of its kind
    NotPicture, // a regular file, but no picture the game can show
    HiddenName, // its name begins with a dot, so the chooser would never list it
};

// A few English words for the terminal: "not found", "not a regular file".
QString ReasonInWords(RefusalReason reason);

// The language file's line that names the files refused for the reason ("%1" the names).
LanguageLine LineOfReason(RefusalReason reason);

} // namespace quilterama
