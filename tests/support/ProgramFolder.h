// A temporary program folder with the three asset folders, empty or holding the shipped cues,
// language file and button bitmaps, and a pictures folder that a test fills with good and bad
// files.
#pragma once

#include "media/AssetPaths.h"
#include "media/PlayerFiles.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

namespace quilterama::testing {

class ProgramFolder
{
public:
    // A picture the game should offer: its file name, its one colour and its natural size.
    struct Picture
    {
        QString name;
        QColor colour;
        QSize natural;
    };

    enum class Content {
        // Empty imagenes, sonidos and configuracion folders.
        Empty,
        // The shipped sonidos and configuracion folders, and an empty imagenes.
        Shipped,
    };

    explicit ProgramFolder(Content content = Content::Empty);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder &) = delete;
    ProgramFolder &operator=(const ProgramFolder &) = delete;

    QString path() const { return m_root.path(); }
    AssetPaths assets() const { return AssetPaths(m_root.path()); }
    // The player's own folders, below this one and not made until the game makes them.
    PlayerFiles player() const
    {
        return PlayerFiles(m_root.filePath(QStringLiteral("player/config")),
                           m_root.filePath(QStringLiteral("player/imagenes")),
                           m_root.filePath(QStringLiteral("player/state")),
                           m_root.filePath(QStringLiteral("player/data")));
    }
    // relative is below the program folder, with forward slashes.
    QString filePath(const QString &relative) const;
    QString picture(const QString &name) const
    {
        return filePath(QStringLiteral("imagenes/") + name);
    }

    // A picture written by Qt into the pictures folder; the format follows the name's suffix
    // unless given.
    void savePicture(const QString &name, const QImage &image, const char *format = nullptr) const;
    void writeLanguageFile(const QByteArray &bytes) const;

    // The next of a set of colours far enough apart to tell every picture of a folder by it.
    QColor nextColour();
    // A file of the pictures folder that is a real picture, shown as colour at natural size.
    void addPicture(const QString &name, const QByteArray &bytes, QColor colour, QSize natural);
    // A file the game cannot use as a picture, below the program folder.
    void write(const QString &relative, const QByteArray &bytes) const;
    void makeFolder(const QString &relative) const;
    void removeFolder(const QString &relative) const;
    void remove(const QString &relative) const;
    // A symbolic link at relative that points at target, as written.
    void link(const QString &relative, const QString &target) const;
    void makeFifo(const QString &relative) const;
    // Lets every user read what its owner may read, as in an installed game's folder; a file
    // made unreadable stays so.
    void openToEveryone() const;

    // The thumbnail cache of the programs run over the folder while it lives: XDG_CACHE_HOME
    // points into the folder, so that each test starts from an empty cache and none writes to
    // the home. The program makes the folder when it keeps its first thumbnail.
    QString thumbnails() const { return filePath(QStringLiteral("cache/thumbnails")); }

    const QList<Picture> &pictures() const { return m_pictures; }
    // A real picture the folder holds in a way addPicture does not write, such as a link.
    void notePicture(const Picture &picture) { m_pictures.append(picture); }

private:
    QTemporaryDir m_root;
    QList<Picture> m_pictures;
    int m_colours = 0;
    bool m_cacheWasSet;
    QByteArray m_previousCache;
};

// Eight lines in their roles, line 1 being the win message.
QByteArray SampleLanguageFile();

} // namespace quilterama::testing
