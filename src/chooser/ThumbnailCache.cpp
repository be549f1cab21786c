// The freedesktop thumbnail cache.
#include "chooser/ThumbnailCache.h"

#include "media/PictureWarningFilter.h"
#include "media/PngWriting.h"
#include "media/RegularFile.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include <cstdio>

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

// The thumbnail in a cache file, or a null image when the file is missing, no regular file (a
// pipe there would hold the page's decode) or not a whole PNG. A link is none either: the cache
// holds files that programs wrote, and a link there could point anywhere. Read whole first:
// libpng complains about a cut-off file on the terminal, past any filter.
QImage readThumbnail(const QString &path)
{
    FileContent file = ReadRegularFile(path, kLargestThumbnailFile, SymbolicLinks::Refused);
    if (file.refusal)
        return {};
    QByteArray bytes = std::move(file.bytes);
    static const QByteArray pngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
    if (!bytes.endsWith(pngEnd))
        return {};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureWarningFilter quiet;
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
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
        const QImage thumbnail
            = readThumbnail(m_root + u'/' + QLatin1String(folder->name) + u'/' + name);
        if (!thumbnail.isNull() && madeFrom(thumbnail, uri, picture)
            && ThumbnailServes(thumbnail.size(), natural, shown))
            return thumbnail;
    }
    return {};
}

void ThumbnailCache::store(const QFileInfo &picture, QSize natural, QSize shown,
                           QImage thumbnail) const
{
    const auto folder = sizeFolderFor(shown);
    if (m_root.isEmpty() || folder == kSizeFolders.end())
        return;
    const QString folderPath = m_root + u'/' + QLatin1String(folder->name);
    if (!makeFolder(folderPath))
        return;
    const QString uri = ThumbnailUri(picture.absoluteFilePath());
    thumbnail.setText(kUriKey, uri);
    thumbnail.setText(kMTimeKey, modificationTime(picture));
    thumbnail.setText(kSizeKey, QString::number(picture.size()));
    thumbnail.setText(kWidthKey, QString::number(natural.width()));
    thumbnail.setText(kHeightKey, QString::number(natural.height()));
    thumbnail.setText(QStringLiteral("Software"), QStringLiteral("Quilterama"));
    // Written beside the final name and renamed over it, so that a reader never sees half a file.
    // Not synced to disk first, unlike QSaveFile: a thumbnail lost in a crash is made again, and
    // a sync costs more than the whole thumbnail on a busy disk. Private to the user from the
    // start, as the standard asks.
    QTemporaryFile file(folderPath + QStringLiteral("/quilterama-XXXXXX.png"));
    if (!file.open())
        return;
    if (!WritePng(thumbnail, file) || !file.flush())
        return;
    const QString target = folderPath + u'/' + ThumbnailFileName(uri);
    if (::rename(QFile::encodeName(file.fileName()).constData(),
                 QFile::encodeName(target).constData())
        == 0)
        file.setAutoRemove(false);
}

} // namespace quilterama
