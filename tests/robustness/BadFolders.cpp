// Filling program folders with the files players' folders hold.
#include "BadFolders.h"

#include "PictureFixtures.h"
#include "support/CraftedPictures.h"

#include "chooser/ThumbnailCache.h"
#include "media/PngWriting.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace quilterama::robustness {
namespace {

// The bytes alone, neither written nor noted, for AddLinks, whose file lies under one name and is
// noted under another.
QByteArray Jpeg(QSize size, QColor colour)
{
    return Encoded(FlatPicture(size, colour), "JPEG");
}

// Generated once: streaming a gigabyte of rows through the compressor takes a moment.
const QByteArray &PngBomb()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // every folder that takes a copy.
    static const QByteArray bomb = testing::FlatPng(QSize(20000, 20000), QColor(128, 128, 128));
    return bomb;
}

} // namespace

// The colour serves as the picture's identity: BadInputTest finds the noted picture whose red,
// green and blue each lie within 40 of what the screen shows, which leaves room for JPEG's losses.
void AddFlat(ProgramFolder &folder, const QString &name, const char *format, QSize size)
{
    const QColor colour = folder.nextColour();
    folder.addPicture(name, Encoded(FlatPicture(size, colour), format), colour, size);
}

void AddGoodPictures(ProgramFolder &folder)
{
    AddFlat(folder, QStringLiteral("colcha.bmp"), "BMP", QSize(300, 200));
    AddFlat(folder, QStringLiteral("jardin.jpg"), "JPEG", QSize(400, 300));
}

void AddCmyk(ProgramFolder &folder)
{
    const QColor colour = folder.nextColour();
    folder.addPicture(QStringLiteral("imprenta cmyk.jpg"), CmykJpeg(QSize(120, 90), colour), colour,
                      QSize(120, 90));
}

void AddProgressive(ProgramFolder &folder)
{
    const QColor colour = folder.nextColour();
    folder.addPicture(QStringLiteral("progresiva.jpg"),
                      ProgressiveJpeg(FlatPicture(QSize(320, 240), colour)), colour,
                      QSize(320, 240));
}

void AddDeepPng(ProgramFolder &folder)
{
    const QColor colour = folder.nextColour();
    folder.addPicture(QStringLiteral("profunda.png"), DeepPng(QSize(160, 100), colour), colour,
                      QSize(160, 100));
}

void AddAnimatedGif(ProgramFolder &folder)
{
    const QColor first = folder.nextColour();
    const QColor second = folder.nextColour();
    // Only the first frame's colour is noted, so a game that showed a later frame would not match
    // this picture.
    folder.addPicture(QStringLiteral("animada.gif"), AnimatedGif(QSize(90, 60), first, second),
                      first, QSize(90, 60));
}

void AddSideways(ProgramFolder &folder)
{
    const QColor colour = folder.nextColour();
    // The pixels are stored 240 x 120 and noted as 120 x 240, because the test compares the noted
    // size with the one the chooser reports after turning.
    folder.addPicture(QStringLiteral("girada.jpg"),
                      SidewaysJpeg(FlatPicture(QSize(240, 120), colour)), colour, QSize(120, 240));
}

void AddOnePixel(ProgramFolder &folder)
{
    AddFlat(folder, QStringLiteral("punto.png"), "PNG", QSize(1, 1));
}

void AddOddNames(ProgramFolder &folder)
{
    AddFlat(folder, QStringLiteral("  con   espacios .png"), "PNG", QSize(50, 40));
    AddFlat(folder, QStringLiteral("Ñandú en el jardín.jpg"), "JPEG", QSize(60, 40));
    AddFlat(folder, QStringLiteral("-rf --help.bmp"), "BMP", QSize(40, 60));
    // The doubled backslash is one character in the name, which Linux allows and which separates
    // no folders there.
    AddFlat(folder, QStringLiteral("barra\\invertida.png"), "PNG", QSize(70, 30));
}

void AddLinks(ProgramFolder &folder)
{
    folder.link(QStringLiteral("imagenes/rota.jpg"), QStringLiteral("no-existe.jpg"));
    const QColor colour = folder.nextColour();
    folder.makeFolder(QStringLiteral("otras"));
    folder.write(QStringLiteral("otras/lejana.jpg"), Jpeg(QSize(100, 80), colour));
    // A relative target is resolved from the link's own folder, imagenes, hence the step up before
    // otras.
    folder.link(QStringLiteral("imagenes/enlace.jpg"), QStringLiteral("../otras/lejana.jpg"));
    // Noted under the link's name, not the target's: the game is expected to report the path it
    // was offered, imagenes/enlace.jpg.
    folder.notePicture({QStringLiteral("enlace.jpg"), colour, QSize(100, 80)});
}

void AddLarge(ProgramFolder &folder)
{
    // The width keeps the two names apart: "grande 8000.png" and "grande 12500.png". Held whole at
    // 4 bytes a pixel, the second would take 400 MB.
    for (const QSize size : {QSize(8000, 6000), QSize(12500, 8000)}) {
        const QColor colour = folder.nextColour();
        folder.addPicture(QStringLiteral("grande %1.png").arg(size.width()),
                          testing::FlatPng(size, colour), colour, size);
    }
}

void AddCutOff(ProgramFolder &folder)
{
    // Noise hardly compresses, so half the bytes really lack much of the picture; a flat one would
    // be so small that the cut might fall among its headers. None of the three is noted, so
    // offering one fails the test.
    const QImage noisy = NoisyPicture(QSize(300, 200));
    folder.write(QStringLiteral("imagenes/cortada.jpg"), CutOff(Encoded(noisy, "JPEG"), 0.5));
    folder.write(QStringLiteral("imagenes/cortada.png"), CutOff(Encoded(noisy, "PNG"), 0.5));
    folder.write(QStringLiteral("imagenes/cortada.gif"), CutOff(NoisyGif(QSize(300, 200)), 0.5));
}

void AddNotPictures(ProgramFolder &folder)
{
    folder.write(QStringLiteral("imagenes/vacia.jpg"), {});
    folder.write(QStringLiteral("imagenes/notas.txt"), "Fotos de las vacaciones\n");
    folder.write(QStringLiteral("imagenes/carta.gif"), "Querida abuela:\n");
    folder.makeFolder(QStringLiteral("imagenes/carpeta.jpg"));
    // Opening a pipe to read waits until something opens it to write, so a game that opened this
    // without checking its kind would hang.
    folder.makeFifo(QStringLiteral("imagenes/tuberia.png"));
}

void AddHuge(ProgramFolder &folder)
{
    folder.write(QStringLiteral("imagenes/bomba.png"), PngBomb());
    // 65000 still fits JPEG's 16-bit sides, but the product, 4,225,000,000 pixels, is beyond a
    // signed 32-bit integer.
    folder.write(QStringLiteral("imagenes/gigante.jpg"), HugeHeaderJpeg(65000, 65000));
}

void AddLyingHeaders(ProgramFolder &folder)
{
    const QSize claimed(15000, 15000);
    folder.write(QStringLiteral("imagenes/bomba de texto.png"), testing::PngTextBomb());
    // Signature, header and end chunk with no image data between them: well formed as chunks, yet
    // without a single pixel.
    folder.write(QStringLiteral("imagenes/mentira.png"),
                 testing::PngSignature() + testing::PngHeaderChunk(claimed)
                     + testing::PngChunk("IEND", {}));
    folder.write(QStringLiteral("imagenes/mentira.gif"), testing::GifFrameHeader(claimed));
    // A row of 15000 pixels at 24 bits takes 45,000 bytes, so the 1000 zeros do not fill even the
    // first.
    folder.write(QStringLiteral("imagenes/mentira.bmp"),
                 testing::BmpHeader(claimed, 24) + QByteArray(1000, '\0'));
}

void AddPipeBehindALink(ProgramFolder &folder)
{
    folder.makeFifo(QStringLiteral("tuberia-lejana"));
    folder.link(QStringLiteral("imagenes/tuberia-enlazada.jpg"),
                QStringLiteral("../tuberia-lejana"));
}

// Call it after the pictures are added, since it goes by those noted so far. With the two good
// pictures it makes eight pipes, one per picture in each of four size folders.
void AddPipesInTheCache(ProgramFolder &folder)
{
    for (const char *size : {"normal", "large", "x-large", "xx-large"}) {
        const QString sizeFolder = QStringLiteral("cache/thumbnails/") + QLatin1String(size);
        QDir().mkpath(folder.filePath(sizeFolder));
        for (const ProgramFolder::Picture &picture : folder.pictures()) {
            const QString uri = ThumbnailUri(folder.picture(picture.name));
            folder.makeFifo(sizeFolder + u'/' + ThumbnailFileName(uri));
        }
    }
}

void AddEveryKind(ProgramFolder &folder)
{
    // AddLarge and the functions that fill the cache are not in this list. The array's type is
    // deduced from its entries, so each must have the same signature.
    for (const auto add : {AddGoodPictures, AddCutOff, AddNotPictures, AddCmyk, AddProgressive,
                           AddDeepPng, AddAnimatedGif, AddSideways, AddOnePixel, AddHuge,
                           AddLyingHeaders, AddLinks, AddOddNames, AddPipeBehindALink})
        add(folder);
}

namespace {

// Where the game looks first for the thumbnail of a picture of the folder, at scale 1.
QString ThumbnailPath(const ProgramFolder &folder, const QString &name)
{
    return folder.thumbnails() + QStringLiteral("/large/")
        + ThumbnailFileName(ThumbnailUri(folder.picture(name)));
}

void MakePrivateFolder(const QString &path)
{
    QDir().mkpath(path);
    // Set after mkpath, which leaves the mode to the umask and an existing folder's mode alone.
    // Parents that mkpath creates are not narrowed, so callers pass each level in turn.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

// Only pictures already noted get a thumbnail; files written to the folder by other means get
// none.
void PlantThumbnails(ProgramFolder &folder, const QByteArray &bytes)
{
    MakePrivateFolder(folder.thumbnails());
    MakePrivateFolder(folder.thumbnails() + QStringLiteral("/large"));
    // ThumbnailPath starts from the cache folder's path, while write takes one relative to the
    // program folder, so it is converted.
    for (const ProgramFolder::Picture &picture : folder.pictures())
        folder.write(QDir(folder.path()).relativeFilePath(ThumbnailPath(folder, picture.name)),
                     bytes);
}

QString ForeignThumbnailsFolder(const ProgramFolder &folder)
{
    return folder.thumbnails() + QStringLiteral("/large");
}

void AddForeignThumbnails(ProgramFolder &folder)
{
    MakePrivateFolder(folder.thumbnails());
    // The chmod that follows is needed because the umask would normally take the write permission
    // for others from a folder mkpath creates.
    QDir().mkpath(ForeignThumbnailsFolder(folder));
    ::chmod(QFile::encodeName(ForeignThumbnailsFolder(folder)).constData(), 0777);
    for (const ProgramFolder::Picture &picture : folder.pictures()) {
        const QString path = folder.picture(picture.name);
        const QFileInfo file(path);
        QImage thumbnail(KeptThumbnailSize(picture.natural, 256), QImage::Format_RGB32);
        // The same grey is what ForeignThumbnailsUntouched looks for afterwards; change both
        // together.
        thumbnail.fill(QColor(128, 128, 128));
        QFile kept(ThumbnailPath(folder, picture.name));
        // Address, time in whole seconds and size are read from the picture as it is now, so the
        // thumbnail counts as fresh. Changing the picture afterwards would make it stale, and the
        // case would no longer turn on the owner.
        if (!kept.open(QIODevice::WriteOnly)
            || !WritePng(thumbnail, kept,
                         {{QStringLiteral("Thumb::URI"), ThumbnailUri(path)},
                          {QStringLiteral("Thumb::MTime"),
                           QString::number(file.lastModified().toSecsSinceEpoch())},
                          {QStringLiteral("Thumb::Size"), QString::number(file.size())}}))
            qFatal("cannot write a thumbnail");
        // Closing flushes what is still buffered, so the file is complete before it changes hands.
        kept.close();
        // Without root's rights this fails and qFatal ends the whole test program, so the test
        // skips the case beforehand.
        if (::chown(QFile::encodeName(kept.fileName()).constData(), kForeignAccount,
                    kForeignAccount)
            != 0)
            qFatal("cannot hand a thumbnail to another account");
    }
}

// Takes bytes rather than a QString so that a case can write Latin-1 or binary data unchanged.
void WriteLanguage(ProgramFolder &folder, const QByteArray &bytes)
{
    folder.write(QStringLiteral("configuracion/idioma.txt"), bytes);
}

} // namespace quilterama::robustness
