// The files players' folders hold, good and bad, each kind added to a program folder by its own
// function; the real pictures among them are noted in the folder.
#pragma once

#include "support/ProgramFolder.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace quilterama::robustness {

using testing::ProgramFolder;

// A picture of one colour from the folder's set, written by Qt in format.
void AddFlat(ProgramFolder &folder, const QString &name, const char *format, QSize size);
// Two plain pictures, so the chooser has something to show beside the odd files.
void AddGoodPictures(ProgramFolder &folder);

// Real pictures in forms a simple reader gets wrong.
void AddCmyk(ProgramFolder &folder);
void AddProgressive(ProgramFolder &folder);
void AddDeepPng(ProgramFolder &folder);
// Shown by its first frame.
void AddAnimatedGif(ProgramFolder &folder);
// Stored wide, shown tall.
void AddSideways(ProgramFolder &folder);
void AddOnePixel(ProgramFolder &folder);
// Spaces, accents, a leading dash and a backslash.
void AddOddNames(ProgramFolder &folder);
// PNGs of 48 and 100 megapixels, above what Qt decodes whole.
void AddLarge(ProgramFolder &folder);
// One link to a missing file, one to a picture in another folder.
void AddLinks(ProgramFolder &folder);

// Files that are no pictures to play with.
// A JPEG, a PNG and a GIF cut off halfway.
void AddCutOff(ProgramFolder &folder);
// An empty file, text files, a folder and a pipe, all named as pictures.
void AddNotPictures(ProgramFolder &folder);
// A flat 20000 x 20000 PNG of 1 MB, and a JPEG whose header claims 65000 x 65000.
void AddHuge(ProgramFolder &folder);
// Headers that claim more than their files hold: a PNG whose text chunk claims 1.5 GB, and a
// PNG, a GIF and a BMP of 15000 x 15000 pixels in a few bytes.
void AddLyingHeaders(ProgramFolder &folder);
// A link named as a picture that leads to a pipe, which a listing takes for a file.
void AddPipeBehindALink(ProgramFolder &folder);

// The cache as other programs and accounts may leave it.
// A pipe at the name of every thumbnail the cache could hold for the folder's real pictures.
void AddPipesInTheCache(ProgramFolder &folder);
// Every real picture's thumbnail, where the game looks for it, replaced by bytes in a folder of
// the player's own.
void PlantThumbnails(ProgramFolder &folder, const QByteArray &bytes);
// For every real picture, a fresh thumbnail of a grey no picture has, another account's, in a
// cache folder that every account may write in. Only root can hand files to another account.
void AddForeignThumbnails(ProgramFolder &folder);
// The foreign thumbnails' folder, and the account they belong to.
QString ForeignThumbnailsFolder(const ProgramFolder &folder);
constexpr unsigned kForeignAccount = 65534;

// All of the above in one folder.
void AddEveryKind(ProgramFolder &folder);

void WriteLanguage(ProgramFolder &folder, const QByteArray &bytes);

} // namespace quilterama::robustness
