// The best game of each puzzle of the day, kept beside the records in the player's settings file.
#pragma once

#include "core/Records.h"
#include "media/SettingsFile.h"

#include <QDate>
#include <QString>

namespace quilterama {

// A group [daily-2026-12-31] of quilterama.conf for each day played, with the moves and the
// milliseconds of that day's best game and a check of both, as a record's group has them. Every
// day is kept: a group is some fifty bytes, a year of them a few pages.
class DailyBestFile
{
public:
    explicit DailyBestFile(QString settingsFile);

    Record read(QDate day) const;
    // Enters a game of the day's puzzle; says whether it is the day's best (the first, the fewest
    // moves or the shortest time).
    bool enter(QDate day, const GameResult &result);

private:
    SettingsFile m_file;
};

} // namespace quilterama
