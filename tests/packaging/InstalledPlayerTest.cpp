// The installed game as a player who is not root meets it: started from a temporary root on a real
// X server, with HOME and the desktop's folders in a temporary home of its own, and checked from
// screenshots and from the files it leaves. The root is named by QUILTERAMA_INSTALLED_ROOT.
#include "../e2e/Pixels.h"
#include "../e2e/ScreenPlaces.h"
#include "../e2e/ScreenRecord.h"
#include "../e2e/XDoTool.h"

#include "core/SeededDeal.h"
#include "media/AssetPaths.h"
#include "media/PlayerFiles.h"
#include "shell/ScreenFlow.h"
#include "support/SoundCueDoubles.h"
#include "toolkit/Fonts.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QFontMetricsF>
#include <QImageReader>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

#include <unistd.h>

using namespace e2e;
using namespace quilterama;
using namespace Qt::StringLiterals;

namespace {

// Generous, for a loaded machine: a passing run waits far less.
constexpr int kTimeoutMs = 20000;
constexpr QRgb kPaleYellow = qRgb(255, 255, 192);

QString installedRoot()
{
    return qEnvironmentVariable("QUILTERAMA_INSTALLED_ROOT");
}

QString programFolder()
{
    return installedRoot() + u"/usr/lib/games/quilterama"_s;
}

// Every file below the folder, those below the left-out prefixes aside; with sizes and times when
// asked, to see that nothing changed there.
QStringList census(const QString &folder, const QStringList &leftOut = {}, bool withTimes = false)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = QDir(folder).relativeFilePath(it.filePath());
        if (std::any_of(leftOut.begin(), leftOut.end(),
                        [&](const QString &prefix) { return relative.startsWith(prefix); }))
            continue;
        const QFileInfo info = it.fileInfo();
        files.append(withTimes ? u"%1 %2 %3"_s.arg(relative)
                                     .arg(info.size())
                                     .arg(info.lastModified().toMSecsSinceEpoch())
                               : relative);
    }
    files.sort();
    return files;
}

void saveSolid(const QString &path, QColor colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "PNG"))
        qFatal("cannot save %s", qPrintable(path));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A player's home of their own: the desktop's folders in it, nothing from whoever runs the test.
struct PlayerHome
{
    QTemporaryDir dir;

    QString config() const { return dir.filePath(u"config/quilterama"_s); }
    QString pictures() const { return dir.filePath(u"data/quilterama/imagenes"_s); }
    QString settingsFile() const { return config() + u"/quilterama.conf"_s; }

    QProcessEnvironment environment(const QString &locale = u"C.UTF-8"_s) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(u"LANG"_s, locale);
        environment.insert(u"HOME"_s, dir.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, dir.filePath(u"config"_s));
        environment.insert(u"XDG_DATA_HOME"_s, dir.filePath(u"data"_s));
        environment.insert(u"XDG_STATE_HOME"_s, dir.filePath(u"state"_s));
        environment.insert(u"XDG_CACHE_HOME"_s, dir.filePath(u"cache"_s));
        QDir().mkpath(dir.filePath(u"runtime"_s));
        QFile::setPermissions(dir.filePath(u"runtime"_s),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        environment.insert(u"XDG_RUNTIME_DIR"_s, dir.filePath(u"runtime"_s));
        // A desktop session has its bus; without one, D-Bus would start its own and keep its
        // address in the home.
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s,
                           u"unix:path="_s + dir.filePath(u"runtime/no-bus"_s));
        return environment;
    }

    // What the game left in the home, the libraries' caches and the test's own files left out.
    QStringList written(const QStringList &own = {}) const
    {
        // The state folder holds the run's lock and the game in progress, which the program tests
        // follow through whole runs.
        QStringList files = census(dir.path(), {u"cache/"_s, u"runtime/"_s, u"state/"_s});
        for (const QString &file : own)
            files.removeAll(file);
        return files;
    }
};

// The installed launcher started as the desktop starts it.
class Run
{
public:
    Run(const PlayerHome &home, const QStringList &arguments = {},
        const QString &locale = u"C.UTF-8"_s)
    {
        m_process.setProcessEnvironment(home.environment(locale));
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(installedRoot() + u"/usr/games/quilterama"_s, arguments);
        if (!m_process.waitForStarted())
            qFatal("the installed program did not start");
    }
    ~Run()
    {
        m_process.kill();
        m_process.waitForFinished();
    }

    bool running() const { return m_process.state() == QProcess::Running; }

    // Whether one of the program's windows of this size is shown before the timeout.
    bool waitForWindow(QSize size)
    {
        QDeadlineTimer deadline(kTimeoutMs);
        while (!deadline.hasExpired() && running()) {
            const QList<QRect> windows = visibleWindowsOf(m_process.processId());
            if (std::any_of(windows.begin(), windows.end(),
                            [&](const QRect &window) { return window.size() == size; }))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

    QList<QRect> windows() const { return visibleWindowsOf(m_process.processId()); }

    // From the splash to the chooser, as a player clicks.
    bool toChooser()
    {
        if (!waitForWindow(splashWindow().outer.size()))
            return false;
        clickAt(splashPicture().center());
        return waitForWindow(chooserWindow().outer.size());
    }

private:
    QProcess m_process;
};

// The first screenshot that passes the test before the timeout, or the last one taken.
QImage waitForScreen(const std::function<bool(const QImage &)> &test)
{
    QDeadlineTimer deadline(kTimeoutMs);
    QImage shot = ScreenRecord::grab();
    while (!test(shot) && !deadline.hasExpired()) {
        QTest::qWait(50);
        shot = ScreenRecord::grab();
    }
    return shot;
}

QRect chooserControl(int left, int top, int width, int height)
{
    return chooserWindow().control(left, top, width, height);
}

// The faces of the settings panel's buttons, both size selectors and the five levels, inside
// where a focus frame is drawn: their captions and colours show the settings.
QList<QRect> settingsFaces()
{
    QList<QRect> faces{chooserControl(1800, 480, 855, 735), chooserControl(1800, 1680, 855, 735)};
    for (int k = 0; k < 5; ++k)
        faces.append(chooserControl(120, 2880 + 720 * k, 2535, 615));
    for (QRect &face : faces)
        face.adjust(8, 8, -8, -8);
    return faces;
}

bool sameSettings(const QImage &a, const QImage &b)
{
    const QList<QRect> faces = settingsFaces();
    return std::all_of(faces.begin(), faces.end(),
                       [&](const QRect &face) { return sameRegion(a, b, face); });
}

// The chooser once it is drawn and its settings panel shows the same in two shots running.
QImage settledChooser()
{
    QImage last = ScreenRecord::grab();
    return waitForScreen([&](const QImage &screen) {
        const bool settled
            = shareOfColour(screen, chooserControl(0, 0, 100, 100), kPaleYellow) > 0.9
            && sameSettings(screen, last);
        last = screen;
        return settled;
    });
}

// The width of the ink in a region: the columns holding a pixel the test takes for text.
int inkWidth(const QImage &shot, const QRect &region, const std::function<bool(QRgb)> &isInk)
{
    int first = -1;
    int last = -1;
    for (int x = region.left(); x <= region.right(); ++x) {
        for (int y = region.top(); y <= region.bottom(); ++y) {
            if (isInk(shot.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return first < 0 ? 0 : last - first + 1;
}

QStringList linesOf(const QString &path)
{
    return QString::fromUtf8(contentOf(path)).split(u'\n');
}

} // namespace

class InstalledPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(::geteuid() != 0, "a player is not root: run as another user");
        QVERIFY2(!installedRoot().isEmpty(), "QUILTERAMA_INSTALLED_ROOT names no root");
        QVERIFY2(QFileInfo(programFolder()).isDir(), qPrintable(programFolder()));
        QVERIFY2(QFileInfo(programFolder() + u"/imagenes"_s).isWritable() == false,
                 "the program's own folders must not be writable by the player");
        m_rootBefore = census(installedRoot(), {}, true);
        QVERIFY(!m_rootBefore.isEmpty());
    }

    void cleanupTestCase()
    {
        // The game never writes below its own folder, whatever the runs did.
        QCOMPARE(census(installedRoot(), {}, true), m_rootBefore);
    }

    // "Open with" offers the game only for pictures it can play.
    void desktopEntryOpensOnlyWhatTheGameReads()
    {
        const QStringList lines = linesOf(
            installedRoot() + u"/usr/share/applications/org.quilterama.Quilterama.desktop"_s);
        const auto mimeLine = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
            return line.startsWith(u"MimeType="_s);
        });
        QVERIFY(mimeLine != lines.end());
        const QStringList types = mimeLine->section(u'=', 1).split(u';', Qt::SkipEmptyParts);
        QVERIFY(types.contains(u"image/jpeg"_s) && types.contains(u"image/png"_s));
        const QList<QByteArray> readable = QImageReader::supportedMimeTypes();
        for (const QString &type : types)
            QVERIFY2(readable.contains(type.toLatin1()), qPrintable(type));
    }

    // Each installed icon is drawn at the size its folder names.
    void iconsHaveTheirFoldersSizes()
    {
        const QString icons = installedRoot() + u"/usr/share/icons/hicolor"_s;
        const QStringList sizes = QDir(icons).entryList({u"*x*"_s}, QDir::Dirs);
        QVERIFY(sizes.contains(u"256x256"_s) && sizes.contains(u"16x16"_s));
        for (const QString &size : sizes) {
            const QImage icon(icons + u'/' + size + u"/apps/org.quilterama.Quilterama.png"_s);
            const int side = size.section(u'x', 0, 0).toInt();
            QCOMPARE(icon.size(), QSize(side, side));
        }
        QVERIFY(QFileInfo::exists(icons + u"/scalable/apps/org.quilterama.Quilterama.svg"_s));
    }

    void firstStartMakesThePlayersFolderAndWritesNothingElse()
    {
        PlayerHome home;
        {
            Run run(home);
            QVERIFY(run.toChooser());
        }
        QVERIFY(QFileInfo(home.pictures()).isDir());
        QVERIFY(QDir(home.pictures()).isEmpty());
        QCOMPARE(home.written(), QStringList{});
    }

    void playersPicturesComeAfterTheProgramsOwn()
    {
        PlayerHome home;
        const QColor mine(0, 200, 120);
        saveSolid(home.pictures() + u"/mía.png"_s, mine);
        const int shipped = static_cast<int>(
            QDir(programFolder() + u"/imagenes"_s).entryList(QDir::Files).size());
        Run run(home);
        QVERIFY(run.toChooser());
        for (int page = 0; page < shipped / 9; ++page) {
            const QImage before = settledChooser();
            clickAt(chooserControl(6600, 6480, 1215, 1095).center());
            waitForScreen([&](const QImage &screen) {
                return !sameRegion(screen, before, chooserControl(2880, 360, 7215, 6015));
            });
        }
        const int frame = shipped % 9;
        const QRect corner(thumbnailCorner(frame) + QPoint(4, 4), QSize(8, 8));
        const QImage shot = waitForScreen(
            [&](const QImage &screen) { return shareOfColour(screen, corner, mine.rgb()) > 0.9; });
        QVERIFY2(shareOfColour(shot, corner, mine.rgb()) > 0.9,
                 "the player's picture is not shown");
        if (frame > 0) {
            const QRect before(thumbnailCorner(frame - 1) + QPoint(4, 4), QSize(8, 8));
            QVERIFY(shareOfColour(shot, before, mine.rgb()) < 0.5);
        }
        QCOMPARE(home.written(), QStringList{u"data/quilterama/imagenes/mía.png"_s});
    }

    // The game's own code over the installed folders, with a real window on the X server: a file
    // dropped on it through Qt's drag-and-drop events.
    void droppedPictureIsCopiedIntoThePlayersFolder()
    {
        PlayerHome home;
        const QProcessEnvironment environment = home.environment();
        for (const QString &name :
             {u"HOME"_s, u"XDG_CONFIG_HOME"_s, u"XDG_DATA_HOME"_s, u"XDG_STATE_HOME"_s,
              u"XDG_CACHE_HOME"_s, u"XDG_RUNTIME_DIR"_s, u"DBUS_SESSION_BUS_ADDRESS"_s})
            qputenv(qPrintable(name), environment.value(name).toUtf8());
        const QString photo = home.dir.filePath(u"Descargas/perro.png"_s);
        const QColor colour(230, 40, 200);
        saveSolid(photo, colour);

        const AssetPaths assets(programFolder());
        ScreenFlow flow(assets, PlayerFiles::forThisPlayer(),
                        std::make_unique<testing::SilentSoundCues>(),
                        std::make_unique<SeededDeal>());
        flow.start();
        QVERIFY(QTest::qWaitForWindowExposed(flow.splash()));
        clickAt(splashPicture().center());
        QTRY_VERIFY_WITH_TIMEOUT(flow.chooser() && flow.chooser()->isVisible(), kTimeoutMs);
        ChooserScreen &chooser = *flow.chooser();
        QVERIFY(QTest::qWaitForWindowExposed(&chooser));

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(photo)});
        const QPoint at = chooser.client()->mapTo(&chooser, QPoint(400, 250));
        QWindowSystemInterface::handleDrag(chooser.windowHandle(), &data, at,
                                           Qt::CopyAction | Qt::MoveAction, Qt::LeftButton, {});
        const QPlatformDropQtResponse response = QWindowSystemInterface::handleDrop(
            chooser.windowHandle(), &data, at, Qt::CopyAction | Qt::MoveAction, Qt::LeftButton, {});
        QVERIFY(response.isAccepted());
        QCOMPARE(response.acceptedAction(), Qt::CopyAction);

        const QString copy = home.pictures() + u"/perro.png"_s;
        QCOMPARE(contentOf(copy), contentOf(photo));
        const int shipped = static_cast<int>(
            QDir(programFolder() + u"/imagenes"_s).entryList(QDir::Files).size());
        QCOMPARE(chooser.pageOffset(), shipped - shipped % 9);
        const QRect corner(thumbnailCorner(shipped % 9) + QPoint(4, 4), QSize(8, 8));
        const QImage shot = waitForScreen([&](const QImage &screen) {
            return shareOfColour(screen, corner, colour.rgb()) > 0.9;
        });
        QVERIFY2(shareOfColour(shot, corner, colour.rgb()) > 0.9,
                 "the dropped picture is not shown");
        QCOMPARE(home.written({u"Descargas/perro.png"_s}),
                 QStringList{u"data/quilterama/imagenes/perro.png"_s});
    }

    void pictureOnTheCommandLineIsPlayedAtOnce()
    {
        PlayerHome home;
        const QString photo = home.dir.filePath(u"Fotos/gato.png"_s);
        const QColor colour(200, 30, 160);
        saveSolid(photo, colour);
        Run run(home, {photo});
        QVERIFY(run.waitForWindow(QSize(1024, 768)));
        const QImage shot = waitForScreen([&](const QImage &screen) {
            return shareOfColour(screen, boardArea(), colour.rgb()) > 0.95;
        });
        QVERIFY2(shareOfColour(shot, boardArea(), colour.rgb()) > 0.95,
                 "the board shows no picture");
        // Neither the splash nor the chooser came first.
        QCOMPARE(run.windows(), QList<QRect>{QRect(0, 0, 1024, 768)});
        QCOMPARE(home.written({u"Fotos/gato.png"_s}), QStringList{});
    }

    void pathOnTheCommandLineThatIsNoPictureGivesTheChooser()
    {
        PlayerHome home;
        const QString notes = home.dir.filePath(u"notas.txt"_s);
        writeFile(notes, "no picture");
        Run run(home, {notes});
        QVERIFY(run.waitForWindow(chooserWindow().outer.size()));
        QVERIFY(run.running());
        // The line above the thumbnails says so, in the chooser's dark blue.
        const QRect line = chooserControl(2880, 30, 7215, 330);
        const QImage shot = waitForScreen([&](const QImage &screen) {
            return shareOfColour(screen, line, qRgb(0, 0, 192), 60) > 0.01;
        });
        QVERIFY(shareOfColour(shot, line, qRgb(0, 0, 192), 60) > 0.01);
    }

    void englishLocaleShowsEnglishCaptions()
    {
        const QStringList english = linesOf(programFolder() + u"/configuracion/idioma.en.txt"_s);
        const QStringList spanish = linesOf(programFolder() + u"/configuracion/idioma.txt"_s);
        QVERIFY(english.size() >= 8 && spanish.size() >= 8);
        PlayerHome home;
        Run run(home, {}, u"en_US.UTF-8"_s);
        QVERIFY(run.toChooser());
        const QImage shot = settledChooser();

        // Lines 2 and 3 label the selectors in dark blue; lines 5 to 8 are black on the pink of
        // the difficulty buttons not highlighted.
        struct Caption
        {
            int line;
            QRect region;
            bool (*isInk)(QRgb);
        };
        const auto blueInk = [](QRgb pixel) {
            return qRed(pixel) < 128;
        };
        const auto blackInk = [](QRgb pixel) {
            return qRed(pixel) < 96 && qBlue(pixel) < 96;
        };
        QList<Caption> captions{{2, chooserControl(120, 600, 1680, 495), blueInk},
                                {3, chooserControl(120, 1920, 975, 495), blueInk}};
        for (int k = 1; k < 5; ++k)
            captions.append({4 + k,
                             chooserControl(120, 2880 + 720 * k, 2535, 615).adjusted(4, 4, -4, -4),
                             blackInk});
        const QFontMetricsF metrics(CaptionFont(14));
        int told = 0;
        for (const Caption &caption : captions) {
            const int measured = inkWidth(shot, caption.region, caption.isInk);
            const double inEnglish
                = metrics.tightBoundingRect(english.at(caption.line - 1)).width();
            const double inSpanish
                = metrics.tightBoundingRect(spanish.at(caption.line - 1)).width();
            QVERIFY2(qAbs(measured - inEnglish) <= 3,
                     qPrintable(u"line %1: %2 px of ink, \"%3\" is %4 px"_s.arg(caption.line)
                                    .arg(measured)
                                    .arg(english.at(caption.line - 1))
                                    .arg(inEnglish)));
            if (qAbs(inEnglish - inSpanish) > 6) {
                QVERIFY(qAbs(measured - inSpanish) > 3);
                ++told;
            }
        }
        // Enough captions whose two languages differ in width to tell them apart.
        QVERIFY(told >= 3);
    }

    void settingsAreKeptAcrossTwoRuns()
    {
        PlayerHome home;
        QImage fresh;
        QImage changed;
        {
            Run run(home);
            QVERIFY(run.toChooser());
            fresh = settledChooser();
            m_defaults = fresh;
            const QPoint columns = chooserControl(1800, 480, 855, 735).center();
            clickAt(columns);
            clickAt(columns);
            clickAt(chooserControl(120, 2880 + 720 * 3, 2535, 615).center());
            QTRY_VERIFY_WITH_TIMEOUT(contentOf(home.settingsFile()).contains("level=4"),
                                     kTimeoutMs);
            waitForScreen([&](const QImage &screen) { return !sameSettings(screen, fresh); });
            changed = settledChooser();
        }
        QCOMPARE(contentOf(home.settingsFile()), "[settings]\ncolumns=5\nrows=2\nlevel=4\n"_ba);
        Run second(home);
        QVERIFY(second.toChooser());
        QVERIFY(!sameSettings(changed, fresh));
        const QImage shot
            = waitForScreen([&](const QImage &screen) { return sameSettings(screen, changed); });
        QVERIFY2(sameSettings(shot, changed), "the grid size and level were not kept");
        QCOMPARE(home.written(), QStringList{u"config/quilterama/quilterama.conf"_s});
    }

    void brokenSettingsGiveTheDefaults_data()
    {
        QTest::addColumn<QByteArray>("file");
        // A file that is no settings file is set aside under a name of its own.
        QTest::addColumn<bool>("setAside");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\xff[\x01", 13) << true;
        QTest::newRow("hand-edited past the limits")
            << "[settings]\ncolumns=9\nrows=12\nlevel=-3\n"_ba << false;
        QTest::newRow("an unclosed group") << "[settings\ncolumns=5\nrows=3\nlevel=2\n"_ba << false;
    }

    void brokenSettingsGiveTheDefaults()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, setAside);
        QVERIFY2(!m_defaults.isNull(), "needs the settings run before it");
        PlayerHome home;
        writeFile(home.settingsFile(), file);
        Run run(home);
        QVERIFY(run.toChooser());
        const QImage shot
            = waitForScreen([&](const QImage &screen) { return sameSettings(screen, m_defaults); });
        QVERIFY2(sameSettings(shot, m_defaults), "not the default grid size and level");
        // Read, never rewritten, while the player changes nothing.
        const QStringList aside
            = QDir(home.config()).entryList({u"quilterama.conf.unreadable-*"_s}, QDir::Files);
        QCOMPARE(aside.size(), setAside ? 1 : 0);
        QCOMPARE(contentOf(setAside ? home.config() + u'/' + aside.value(0) : home.settingsFile()),
                 file);
    }

private:
    QStringList m_rootBefore;
    QImage m_defaults;
};

QTEST_MAIN(InstalledPlayerTest)
#include "InstalledPlayerTest.moc"
