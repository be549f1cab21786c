// What the chooser's tests share: a program folder they fill, and the chooser loaded over it.
#pragma once

#include "chooser/Form2.h"
#include "core/GameSettings.h"
#include "toolkit/AssetPaths.h"
#include "toolkit/RecordingSoundCues.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace quilterama::test {

// A thumbnail cache of its own, empty at first, for as long as it lives: XDG_CACHE_HOME points at a
// temporary folder, so that every test starts from a cold cache and none writes to the home.
class TemporaryCache
{
public:
    TemporaryCache()
        : m_wasSet(qEnvironmentVariableIsSet("XDG_CACHE_HOME"))
        , m_previous(qgetenv("XDG_CACHE_HOME"))
    {
        QVERIFY(m_root.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(m_root.path()));
    }
    ~TemporaryCache()
    {
        if (m_wasSet)
            qputenv("XDG_CACHE_HOME", m_previous);
        else
            qunsetenv("XDG_CACHE_HOME");
    }
    TemporaryCache(const TemporaryCache &) = delete;
    TemporaryCache &operator=(const TemporaryCache &) = delete;

    // The thumbnails folder, which the chooser makes when it first keeps one.
    QString thumbnails() const { return m_root.filePath(QStringLiteral("thumbnails")); }
    QString path() const { return m_root.path(); }

private:
    bool m_wasSet;
    QByteArray m_previous;
    QTemporaryDir m_root;
};

// A temporary program folder with empty imagenes/ and configuracion/ folders, and a thumbnail
// cache of its own that the choosers made over it share.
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

    const TemporaryCache &cache() const { return m_cache; }

private:
    QTemporaryDir m_root;
    TemporaryCache m_cache;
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
    {
        settings.ColumnCount = 7;
        settings.RowCount = 6;
        settings.ShuffleMoves = 20;
        settings.RebuildRequested = true;
        form = std::make_unique<Form2>(settings, sounds, assets);
        if (beforeLoad)
            beforeLoad(*this);
        form->load();
        form->Show();
    }

    GameSettings settings;
    WatchedCues sounds;
    AssetPaths assets;
    std::unique_ptr<Form2> form;
};

inline void click(QWidget &control)
{
    QTest::mouseClick(&control, Qt::LeftButton);
}

} // namespace quilterama::test
