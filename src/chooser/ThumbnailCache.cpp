// The freedesktop thumbnail cache.
#include "chooser/ThumbnailCache.h"

#include "media/PngReading.h"
#include "media/PngWriting.h"
#include "media/RegularFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace quilterama {
namespace {

struct SizeFolder
{
    const char *name;
    int edge;
};

using SizeFolders = std::array<SizeFolder, 4>;
constexpr SizeFolders kSizeFolders{
    {{"normal", 128}, {"large", 256}, {"x-large", 512}, {"xx-large", 1024}}};

// The smallest size whose thumbnails are not smaller than shown, the larger ones after it; the end
// when shown is larger than all of them.
SizeFolders::const_iterator sizeFolderFor(QSize shown)
{
    const int longest = std::max(shown.width(), shown.height());
    return std::find_if(kSizeFolders.begin(), kSizeFolders.end(),
                        [longest](const SizeFolder &f) { return longest <= f.edge; });
}

// No thumbnail is this large; a file that is holds something else and is not read.
constexpr qint64 kLargestThumbnailFile = 16 << 20;
// The largest size's edge: no thumbnail has a longer side.
constexpr int kLongestThumbnailSide = kSizeFolders.back().edge;

// What the cache keeps with each thumbnail, as the standard names it.
const QString kUriKey = QStringLiteral("Thumb::URI");
const QString kMTimeKey = QStringLiteral("Thumb::MTime");
const QString kSizeKey = QStringLiteral("Thumb::Size");
const QString kWidthKey = QStringLiteral("Thumb::Image::Width");
const QString kHeightKey = QStringLiteral("Thumb::Image::Height");

// Bytes GLib leaves as they are in the path of a file URI.
bool staysUnescaped(char byte)
{
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')
        || (byte >= '0' && byte <= '9'))
        return true;
    return std::string_view("!$&'()*+,-./:=@_~").find(byte) != std::string_view::npos;
}

QString modificationTime(const QFileInfo &picture)
{
    return QString::number(picture.lastModified().toSecsSinceEpoch());
}

// Whether the thumbnail was made from the picture as it is now. The size is optional, and some
// programs write it with a unit after it; only a plain number that differs counts against it.
bool madeFrom(const QImage &thumbnail, const QString &uri, const QFileInfo &picture)
{
    if (thumbnail.text(kUriKey) != uri || thumbnail.text(kMTimeKey) != modificationTime(picture))
        return false;
    bool isNumber = false;
    const qint64 size = thumbnail.text(kSizeKey).toLongLong(&isNumber);
    return !isNumber || size == picture.size();
}

// Whether only the player can have put what the folder holds, as the standard asks of the
// folders it reads: the player's own, and writable by nobody else. It makes them 0700; one left
// 0755 by another program is as safe.
bool isPlayersOwnFolder(const QString &path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool isPlayersOwnFile(const QFile &file)
{
    struct stat status
    {
    };
    return ::fstat(file.handle(), &status) == 0 && status.st_uid == ::geteuid();
}

// The thumbnail in a cache file of the player's own in a folder of the player's own, or a null
// image when there is none, it is no regular file (a pipe there would hold the page's decode) or
// not a whole PNG of a thumbnail's size. A link is none either: the cache holds files that
// programs wrote, and a link there could point anywhere. Read whole first, in one read rather
// than libpng's many small ones.
QImage readThumbnail(const QString &folder, const QString &name)
{
    if (!isPlayersOwnFolder(folder))
        return {};
    QFile file;
    if (OpenRegularFile(file, folder + u'/' + name, kLargestThumbnailFile, SymbolicLinks::Refused)
        || !isPlayersOwnFile(file))
        return {};
    QByteArray bytes = file.read(kLargestThumbnailFile);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return DecodePngWithTexts(buffer, QSize(kLongestThumbnailSide, kLongestThumbnailSide));
}

// The folder for one size; the standard asks for new ones to be private to the user. Another
// thread may make the same folder at the same moment.
bool makeFolder(const QString &path)
{
    const auto owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    const auto make = [owner](const QString &dir) {
        return QFileInfo(dir).isDir() || QDir().mkdir(dir, owner) || QFileInfo(dir).isDir();
    };
    const QString root = QFileInfo(path).absolutePath();
    const QString above = QFileInfo(root).absolutePath();
    return (QFileInfo(above).isDir() || QDir().mkpath(above)) && make(root) && make(path);
}

} // namespace

QString ThumbnailUri(const QString &absolutePath)
{
    QByteArray uri("file://");
    for (const char byte : QFile::encodeName(absolutePath)) {
        if (staysUnescaped(byte))
            uri.append(byte);
        else
            uri.append('%').append(QByteArray(1, byte).toHex().toUpper());
    }
    return QString::fromLatin1(uri);
}

QString ThumbnailFileName(const QString &uri)
{
    return QString::fromLatin1(
               QCryptographicHash::hash(uri.toUtf8(), QCryptographicHash::Md5).toHex())
        + QStringLiteral(".png");
}

int ThumbnailEdgeFor(QSize shown)
{
    const auto folder = sizeFolderFor(shown);
    return folder == kSizeFolders.end() ? 0 : folder->edge;
}

QSize KeptThumbnailSize(QSize natural, int edge)
{
    const int longest = std::max(natural.width(), natural.height());
    if (longest <= edge)
        return natural;
    const auto scaledSide = [&](int side) {
        return std::max(1, static_cast<int>((qint64{side} * edge + longest / 2) / longest));
    };
    return {scaledSide(natural.width()), scaledSide(natural.height())};
}

bool ThumbnailServes(QSize cached, QSize natural, QSize shown)
{
    const qint64 skew
        = qint64{cached.width()} * natural.height() - qint64{cached.height()} * natural.width();
    return std::abs(skew) <= std::max(natural.width(), natural.height())
        && cached.width() >= shown.width() - 1 && cached.height() >= shown.height() - 1;
}

ThumbnailCache::ThumbnailCache(QString root)
    : m_root(std::move(root))
{ }

QString ThumbnailCache::DefaultRoot()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/thumbnails");
}

QImage ThumbnailCache::find(const QFileInfo &picture, QSize natural, QSize shown) const
{
    const auto smallest = sizeFolderFor(shown);
    if (m_root.isEmpty() || smallest == kSizeFolders.end())
        return {};
    const QString uri = ThumbnailUri(picture.absoluteFilePath());
    const QString name = ThumbnailFileName(uri);
    // A larger size made by a file manager serves as well as the one this program would make.
    for (auto folder = smallest; folder != kSizeFolders.end(); ++folder) {
        const QImage thumbnail = readThumbnail(m_root + u'/' + QLatin1String(folder->name), name);
        if (!thumbnail.isNull() && madeFrom(thumbnail, uri, picture)
            && ThumbnailServes(thumbnail.size(), natural, shown))
            return thumbnail;
    }
    return {};
}

void ThumbnailCache::store(const QFileInfo &picture, QSize natural, QSize shown,
                           const QImage &thumbnail) const
{
    const auto folder = sizeFolderFor(shown);
    if (m_root.isEmpty() || folder == kSizeFolders.end())
        return;
    // Nothing is written where others could have put files too.
    const QString folderPath = m_root + u'/' + QLatin1String(folder->name);
    if (!makeFolder(folderPath) || !isPlayersOwnFolder(folderPath))
        return;
    const QString uri = ThumbnailUri(picture.absoluteFilePath());
    // The standard's keys alone: none of the picture's own texts.
    const PngTexts texts{
        {kUriKey, uri},
        {kMTimeKey, modificationTime(picture)},
        {kSizeKey, QString::number(picture.size())},
        {kWidthKey, QString::number(natural.width())},
        {kHeightKey, QString::number(natural.height())},
        {QStringLiteral("Software"), QStringLiteral("Quilterama")},
    };
    // Written beside the final name and renamed over it, so that a reader never sees half a file.
    // Not synced to disk first, unlike QSaveFile: a thumbnail lost in a crash is made again, and
    // a sync costs more than the whole thumbnail on a busy disk. Private to the user from the
    // start, as the standard asks.
    QTemporaryFile file(folderPath + QStringLiteral("/quilterama-XXXXXX.png"));
    if (!file.open())
        return;
    if (!WritePng(thumbnail, file, texts) || !file.flush())
        return;
    const QString target = folderPath + u'/' + ThumbnailFileName(uri);
    if (::rename(QFile::encodeName(file.fileName()).constData(),
                 QFile::encodeName(target).constData())
        == 0)
        file.setAutoRemove(false);
}

} // namespace quilterama
