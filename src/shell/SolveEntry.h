// The history's entry of a game the board has just solved, with what the flow knows of the picture
// it was played on.
#pragma once

#include "core/BoardGame.h"
#include "core/GameScore.h"
#include "core/ShuffleCode.h"
#include "core/SolveHistory.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace quilterama {

struct PlayedPicture
{
    QString path;
    // One of the game's own pictures, which a shuffle code names by its file.
    bool builtIn = false;
    // The SHA-256 of its file, where already known.
    std::optional<QByteArray> digest;
};

// How a code names the picture; none for a built-in file without a code's name, or a player's
// picture whose digest is not known yet.
std::optional<ShuffleCode::Picture> CodePictureOf(const PlayedPicture &picture);

// The solved game's entry at `now` on its clock, solved at `when`: the picture's name and digest,
// the deal's shuffle code where it has one (a player's picture needs its digest for that), and
// the par where it was found.
HistoryEntry SolveEntry(const BoardGame &solved, ScoreTime now, const QDateTime &when,
                        const PlayedPicture &picture, std::optional<int> par);

} // namespace quilterama
