// The room each line shown on a control of a fixed size has there, and whether its text fits.
#pragma once

#include "PoCatalog.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quilterama {
enum class LanguageLine;
}

// "153 px at 14 pt bold": the width the control leaves for the line's text, at the size the game
// draws it; none for the lines that join a longer line or are announced or listed where there is
// room.
std::optional<QString> RoomOf(quilterama::LanguageLine line);

// The lines, one a role in the file's order, that are wider than their room, measured in
// Liberation Sans, the face the game has for Arial, on a 96 dpi screen; a line is measured up to
// its first placeholder, after which the folder or the names come. Needs a QGuiApplication.
QStringList LinesOverflowing(const QStringList &lines);

// The entries of a fixed-size line whose comment for the translators does not tell its room.
QStringList RoomsUntold(const PoCatalog &catalog);
