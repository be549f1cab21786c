// A solved game's line of the history.
#include "shell/SolveEntry.h"

#include "core/ShuffleCode.h"
#include "media/PictureDigest.h"
#include "shell/SolveHistoryFile.h"

#include <QFileInfo>

namespace quilterama {

// Turns a game just solved into the entry its history line is written from. SolveEntry takes the
// board's own figures first, then adds the moment, the picture and the par. It asks CodePictureOf
// how a shuffle code may name the picture; with no such name the entry is still returned, just
// without a code.
std::optional<ShuffleCode::Picture> CodePictureOf(const PlayedPicture &picture)
{
    if (picture.builtIn) {
        const std::optional<std::string> name
            = BuiltInPictureName(QFileInfo(picture.path).fileName().toStdString());
        if (name)
            return ShuffleCode::BuiltInPicture{*name};
        return std::nullopt;
    }
    if (picture.digest)
        return ShuffleCode::PlayerPicture{ShortPictureHashOf(*picture.digest)};
    return std::nullopt;
}

HistoryEntry SolveEntry(const BoardGame &solved, ScoreTime now, const QDateTime &when,
                        const PlayedPicture &picture, std::optional<int> par)
{
    HistoryEntry entry = HistoryEntryOf(solved, now);
    entry.solvedAt = MomentOfSolve(when);
    entry.pictureName = QFileInfo(picture.path).fileName().toStdString();
    if (picture.digest)
        entry.pictureDigest = picture.digest->toHex().toStdString();
    if (const std::optional<ShuffleCode::Picture> name = CodePictureOf(picture)) {
        // A name for the picture is not enough: CodeOfDeal may give no code for the deal, and the
        // field then keeps its default.
        if (const std::optional<ShuffleCode> code = CodeOfDeal(solved.deal(), *name))
            entry.shuffleCode = FormatShuffleCode(*code);
    }
    // A par is a shortest way home from the deal, so no solve took fewer moves.
    if (par && *par >= 1 && *par <= entry.solve.moves)
        entry.par = par;
    return entry;
}

} // namespace quilterama
