// What the program is asked for on its command line: a picture, a shuffle code or the puzzle of
// the day to play, a text to print, or the solve history to export.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace quilterama {

struct CommandLine
{
    // Set when the program only prints and ends, with this status: --help and --version give 0,
    // a command line it does not understand gives 2, as GNU programs do.
    std::optional<int> exitStatus;
    QString standardOutput;
    QString standardError;
    // The picture to start a game on; empty to start with the splash screen.
    QString picture;
    // The shuffle code to start a game from, on the picture if one is named, else on its own.
    QString code;
    // The puzzle of the day to start.
    bool daily = false;
    // Where the solve history is exported to, "-" for the standard output; set, the program
    // exports it and ends, without a window.
    QString exportHistory;
};

// arguments begin with the program's own name. Qt's own options (-platform, -display, -style and
// the like) are accepted and left to Qt.
CommandLine ParseCommandLine(const QStringList &arguments);

} // namespace quilterama
