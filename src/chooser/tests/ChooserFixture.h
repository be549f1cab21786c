// What the chooser's tests share: a program folder they fill, and the chooser loaded over it.
#pragma once

#include "chooser/Form2.h"
#include "core/GameSettings.h"
#include "toolkit/AssetPaths.h"
#include "toolkit/PlayerFiles.h"
#include "toolkit/RecordingSoundCues.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace quilterama::test {

// A temporary program folder with empty imagenes/ and configuracion/ folders.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        QVERIFY(m_root.isValid());
        QDir(m_root.path()).mkpath(QStringLiteral("imagenes"));
        QDir(m_root.path()).mkpath(QStringLiteral("configuracion"));
    }

    QString path() const { return m_root.path(); }
    // The player's own folders, below this one and not made until the game makes them.
    PlayerFiles player() const
    {
        return PlayerFiles(m_root.filePath(QStringLiteral("player/config")),
                           m_root.filePath(QStringLiteral("player/imagenes")));
    }
    QString picturesFolder() const { return m_root.filePath(QStringLiteral("imagenes")); }
    QString picture(const QString &name) const { return picturesFolder() + u'/' + name; }

    void savePicture(const QString &name, const QImage &image, const char *format) const
    {
        if (!image.save(picture(name), format, 90))
            qFatal("cannot save %s", qPrintable(name));
    }

    // relative is below the program folder, with forward slashes.
    void writeFile(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(m_root.filePath(relative));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }

    void writeLanguageFile(const QByteArray &bytes) const
    {
        writeFile(QStringLiteral("configuracion/idioma.txt"), bytes);
    }

private:
    QTemporaryDir m_root;
};

// Cues that are recorded, and that let a test look at the screen at the moment each one plays.
class WatchedCues : public RecordingSoundCues
{
public:
    void play(const QString &relativeName) override
    {
        RecordingSoundCues::play(relativeName);
        if (onPlay)
            onPlay(relativeName);
    }

    std::function<void(const QString &)> onPlay;
};

// The chooser over a program folder, loaded and shown as the screen flow shows it. The settings
// start far from their load values, so that what the load step sets shows.
class Chooser
{
public:
    // beforeLoad runs between the creation and the load step, to watch the load.
    explicit Chooser(const ProgramFolder &folder,
                     const std::function<void(Chooser &)> &beforeLoad = {})
        : assets(folder.path())
        , player(folder.player())
    {
        settings.ColumnCount = 7;
        settings.RowCount = 6;
        settings.ShuffleMoves = 20;
        settings.RebuildRequested = true;
        form = std::make_unique<Form2>(settings, sounds, assets, player);
        if (beforeLoad)
            beforeLoad(*this);
        form->load();
        form->Show();
    }

    GameSettings settings;
    WatchedCues sounds;
    AssetPaths assets;
    PlayerFiles player;
    std::unique_ptr<Form2> form;
};

inline void click(QWidget &control)
{
    QTest::mouseClick(&control, Qt::LeftButton);
}

} // namespace quilterama::test
