// Copies the pictures a player drops onto the chooser into the player's pictures folder.
#pragma once

#include <QString>
#include <QStringList>

namespace quilterama {

struct PictureImport
{
    // The full paths in the folder of the pictures that arrived, in the order they were dropped:
    // the copies, and the dropped pictures that were in the folder already.
    QStringList arrived;
    // The bare names of the files that are no pictures by the chooser's rules: never copied.
    QStringList refused;
    // The full paths of the pictures that could not be copied.
    QStringList failed;
};

// Each dropped path is a file, or a folder whose files (as the chooser lists a folder, not the
// folders within it) are taken in the chooser's order. A picture is copied, never moved; a name
// already taken in the folder by another file gets a number: "foto (2).jpg", "foto (3).jpg" and
// so on, while the same picture dropped again is not copied twice. The folder is made when it is
// missing. Nothing but the copies is written.
PictureImport ImportPictures(const QStringList &dropped, const QString &folder);

// The name under which a file called name goes into the folder without replacing another.
QString FreeName(const QString &folder, const QString &name);

} // namespace quilterama
