// Copies the pictures a player drops onto the chooser into the player's pictures folder.
#pragma once

#include "media/RefusalReason.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quilterama {

// A dropped file that is no picture to copy: its bare name, and why.
struct RefusedFile
{
    QString name;
    RefusalReason reason;
    bool operator==(const RefusedFile &) const = default;
};

struct PictureImport
{
    // The full paths in the folder of the pictures that arrived, in the order they were dropped:
    // the copies, and the dropped pictures that were in the folder already.
    QStringList arrived;
    // The files that are no pictures by the chooser's rules, in the order they were dropped:
    // never copied.
    QList<RefusedFile> refused;
    // The full paths of the pictures that could not be copied.
    QStringList failed;
};

// Each dropped path is a file, or a folder whose files (as the chooser lists a folder, not the
// folders within it) are taken in the chooser's order. A picture is copied, never moved; a name
// already taken in the folder by another file gets a number: "foto (2).jpg", "foto (3).jpg" and
// so on, while the same picture dropped again is not copied twice. A file whose name begins with
// a dot is refused, for the chooser never lists it; so is anything but a regular file, and no
// file is read through a name that could block. Names are joined to the folder as plain paths. A
// copy appears whole under its name or not at all. The folder is made when it is missing.
// Nothing but the copies is written.
PictureImport ImportPictures(const QStringList &dropped, const QString &folder);

// The name under which a file called name goes into the folder without replacing another; empty
// when name is no plain name for a file of the folder (PathInFolder).
QString FreeName(const QString &folder, const QString &name);

// Why a file called name is refused before it is even read: a name that begins with a dot, or that
// is no plain name in a folder. nullopt for a name the chooser could list.
std::optional<RefusalReason> NameRefusal(const QString &name);

} // namespace quilterama
