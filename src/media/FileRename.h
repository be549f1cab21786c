// A file moved to a new name in the same folder only when that name is free.
#pragma once

#include <QString>

namespace quilterama {

// Renames from to to, atomically, and never over a file, a link or a folder already at to (which
// QFile::rename, looking first and then renaming, can replace when another program is quicker).
// Works for any kind of file at from. False when to is taken or the rename fails.
bool RenameWithoutReplacing(const QString &from, const QString &to);

} // namespace quilterama
