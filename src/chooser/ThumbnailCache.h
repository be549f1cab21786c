// The freedesktop thumbnail cache, shared with file managers: one PNG per picture and size, named
// by the MD5 of the picture's URI and holding that URI and the picture's modification time.
#pragma once

#include <QFileInfo>
#include <QImage>
#include <QSize>
#include <QString>

namespace quilterama {

// The URI the cache knows a local file by: "file://" and the absolute path, escaped as GLib
// escapes it, so that the thumbnails a GNOME or Xfce file manager made are found.
QString ThumbnailUri(const QString &absolutePath);

// The cache file's name, without folder, for a picture's URI.
QString ThumbnailFileName(const QString &uri);

// The longest side of the thumbnails the cache keeps for a picture shown at shown device pixels:
// the smallest of the standard sizes (128, 256, 512, 1024) that is not smaller than shown; 0 when
// shown is larger than all of them.
int ThumbnailEdgeFor(QSize shown);

// The size of the thumbnail kept for a picture of natural size within edge x edge: the aspect
// kept, never enlarged.
QSize KeptThumbnailSize(QSize natural, int edge);

// Whether a cached thumbnail of size cached stands for a picture of natural size shown at shown:
// its aspect is the picture's and it is at least as large as shown, one pixel given either way for
// the rounding of other programs. A smaller one would show blurred.
bool ThumbnailServes(QSize cached, QSize natural, QSize shown);

class ThumbnailCache
{
public:
    // root is the thumbnails folder, holding normal/, large/ and so on. With an empty root the
    // cache holds nothing and keeps nothing.
    explicit ThumbnailCache(QString root = DefaultRoot());

    // $XDG_CACHE_HOME/thumbnails, or ~/.cache/thumbnails when that is unset; empty when there
    // is no home to put it in.
    static QString DefaultRoot();

    // A thumbnail of the picture, from the size folder for shown or a larger one, made from the
    // picture as it is now (same URI, modification time and, when recorded, file size) and
    // serving the picture's natural size at shown. A null image when there is none: no file, a
    // stale or broken one, or one that someone else could have put there (a file not the
    // player's own, or a folder not the player's or that others may write in).
    QImage find(const QFileInfo &picture, QSize natural, QSize shown) const;

    // Keeps a thumbnail of the picture for shown, replacing what was there; the file appears whole
    // or not at all, private to the player, with the standard's keys as its only texts. Nothing
    // happens when the cache cannot be written, its folder is not the player's alone, or shown is
    // too large.
    void store(const QFileInfo &picture, QSize natural, QSize shown, const QImage &thumbnail) const;

private:
    QString m_root;
};

} // namespace quilterama
