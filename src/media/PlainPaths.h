// Paths made from names that came from outside (a drop, the command line, a folder's listing),
// joined as plain file-system paths: never a Qt resource path, never outside their folder.
#pragma once

#include <QString>

namespace quilterama {

// The path of the entry called name in folder, joined by string: QDir::filePath hands a name that
// begins with ':' back as it stands, which QFile then opens as a resource path or relative to the
// working folder. Empty when name is not one plain entry (empty, ".", "..", holding a '/' or a
// NUL) or folder is empty, for a bare name would land in the working folder.
QString PathInFolder(const QString &folder, const QString &name);

// path made absolute against the working folder by string, and cleaned, so that ":foto.png" is the
// file of that name there; empty stays empty.
QString AbsolutePlainPath(const QString &path);

} // namespace quilterama
