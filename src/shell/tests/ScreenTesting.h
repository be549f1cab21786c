// What the shell's screen tests share: a program folder of their own, and controls found and
// clicked at their designed places.
#pragma once

#include "toolkit/AssetPaths.h"
#include "toolkit/Form.h"
#include "toolkit/PlayerFiles.h"
#include "toolkit/SoundCues.h"
#include "toolkit/Twips.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace quilterama::testing {

// A temporary program folder with the three asset folders, filled by the test.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        for (const char *folder : {"imagenes", "sonidos", "configuracion"})
            QDir(m_dir.path()).mkdir(QString::fromLatin1(folder));
    }

    AssetPaths assets() const { return AssetPaths(m_dir.path()); }
    // The player's own folders, below this one and not made until the game makes them.
    PlayerFiles player() const
    {
        return PlayerFiles(m_dir.filePath(QStringLiteral("player/config")),
                           m_dir.filePath(QStringLiteral("player/imagenes")));
    }

    void savePicture(const QString &name, const QImage &picture) const
    {
        QVERIFY(picture.save(m_dir.filePath(QStringLiteral("imagenes/") + name)));
    }

    void writeLanguageFile(const QByteArray &content) const
    {
        QFile file(m_dir.filePath(QStringLiteral("configuracion/idioma.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private:
    QTemporaryDir m_dir;
};

// Eight lines in their roles, line 1 being the win message.
inline QByteArray LanguageFile()
{
    return QStringLiteral(
               "¡Enhorabuena!\nColumnas\nFilas\nMuy fácil\nFácil\nNormal\nDifícil\nExperto\n")
        .toUtf8();
}

// The point of a screen's client area given in twips, in pixels of the client.
inline QPoint ClientPoint(int leftTwips, int topTwips)
{
    return {PixelPosition(leftTwips), PixelPosition(topTwips)};
}

// The control that takes a click at a place of the client area, if it is of kind T.
template<class T>
T *ControlAt(const Form &form, int leftTwips, int topTwips)
{
    return qobject_cast<T *>(form.client()->childAt(ClientPoint(leftTwips, topTwips)));
}

// A click where the player would make it: on whatever lies at that place, or the background.
inline void ClickAt(const Form &form, int leftTwips, int topTwips)
{
    const QPoint point = ClientPoint(leftTwips, topTwips);
    QWidget *target = form.client()->childAt(point);
    if (!target)
        target = form.client();
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form.client(), point));
}

// Sound cues that let a test look at a screen at the moment a cue is asked for.
class ProbingSoundCues : public SoundCues
{
public:
    std::function<void(const QString &)> onPlay;
    void play(const QString &relativeName) override
    {
        if (onPlay)
            onPlay(relativeName);
    }
};

} // namespace quilterama::testing
