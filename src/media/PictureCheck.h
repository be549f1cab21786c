// What a look at a file's header tells of it as a picture to play, and the bounds every decoder
// keeps to whatever the header claims.
#pragma once

#include <QSize>
#include <QtGlobal>

namespace quilterama {

// Why a file is or is not a picture the game can play, from its header alone.
enum class PictureCheck {
    Playable,
    // No picture format the game reads: text, an empty file; or nothing to read one from: no file,
    // a folder, a pipe.
    NotAPicture,
    // A file the player's account may not open.
    Unreadable,
    // A picture beyond every bound the decoders keep: more pixels than kMostPicturePixels, a side
    // longer than kLongestPictureSide, or a layout that must be held whole and is too large to;
    // or a file larger than any picture's.
    TooLarge,
    // A picture whose header cannot be read, or claims more than the file could hold.
    Damaged,
};

// The verdict on a file and, whenever the header gave one, the picture's size as shown.
struct PictureHeader
{
    PictureCheck check = PictureCheck::NotAPicture;
    QSize size;
};

// 16384 x 16384, 268 million pixels: a panorama still plays, decoded a few rows at a time in
// about three seconds; beyond it a decode takes longer than any player waits for a thumbnail.
inline constexpr qint64 kMostPicturePixels = qint64(1) << 28;
// libpng's own default bound on a side; a row of it is 4 MB, and a few rows are all a decoder
// holds.
inline constexpr int kLongestPictureSide = 1'000'000;

// Far beyond any photo or scan the board could show: a file this large is something else, which
// no reader opens and no digest reads.
inline constexpr qint64 kLargestPictureFile = qint64{1} << 30;

// The most pixels a decoder may hold at once when a picture's layout keeps it from decoding a few
// rows at a time (an interlaced one): as many as Qt's image allocation limit lets a whole
// picture have.
qint64 MostPixelsHeld();

// The verdict on a picture of size from the bounds alone: Playable, TooLarge, or Damaged for an
// empty size.
PictureCheck CheckPictureSize(QSize size);

} // namespace quilterama
