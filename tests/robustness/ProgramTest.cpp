// The built program itself, copied into program folders full of bad files and played under a
// real X server with xdotool: it keeps running, starts a game on every real picture, and prints
// nothing to its terminal beyond a few harmless lines.
#include "BadFolders.h"
#include "MessageWatch.h"
#include "support/ProgramFolder.h"

#include <QFile>
#include <QProcess>
#include <QRect>
#include <QtTest>

#include <functional>

using namespace quilterama::robustness;
using namespace Qt::StringLiterals;

namespace {

// Window sizes at 1024 x 768, frames included.
constexpr QSize kSplash(437, 596);
constexpr QSize kChooser(685, 515);
constexpr QSize kBoard(1024, 768);

// Places in pixels from a window's top-left corner, inside its one-pixel frame.
constexpr QPoint kSplashPicture(1 + 64 + 157, 1 + 80 + 160);
constexpr QPoint kForward(1 + 480, 1 + 468);
constexpr QPoint kChangePicture(72, 699);

// Thumbnails hang from their frames' top-left corners, so that pixel belongs to every picture,
// however small.
QPoint FrameCorner(int s)
{
    return {1 + (2880 + 2400 * (s % 3)) / 15, 1 + (360 + 2040 * (s / 3)) / 15};
}

QString Tool(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000))
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

struct Window
{
    QString id;
    QRect geometry;
};

Window WindowOf(const QString &id)
{
    Window window{id, {}};
    const QString shell
        = Tool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id});
    QMap<QString, int> values;
    for (const QString &line : shell.split(u'\n')) {
        const qsizetype equals = line.indexOf(u'=');
        values[line.left(equals)] = line.mid(equals + 1).toInt();
    }
    window.geometry
        = QRect(values.value(QStringLiteral("X")), values.value(QStringLiteral("Y")),
                values.value(QStringLiteral("WIDTH")), values.value(QStringLiteral("HEIGHT")));
    return window;
}

// The built program, copied into the folder and started there.
class RunningProgram
{
public:
    explicit RunningProgram(const ProgramFolder &folder, const QStringList &arguments = {})
    {
        const QString program = folder.filePath(QStringLiteral("quilterama"));
        if (!QFile::copy(QStringLiteral(QUILTERAMA_PROGRAM), program))
            qFatal("cannot copy the program");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        // The player's folders below the program's, so that nothing is read from or written to
        // the home of whoever runs the tests.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           folder.filePath(QStringLiteral("player/config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"),
                           folder.filePath(QStringLiteral("player/data")));
        environment.insert(QStringLiteral("XDG_STATE_HOME"),
                           folder.filePath(QStringLiteral("player/state")));
        m_process.setProcessEnvironment(environment);
        m_process.start(program, arguments);
        if (!m_process.waitForStarted())
            qFatal("the program did not start");
    }

    ~RunningProgram() { stop(); }

    bool running() const { return m_process.state() == QProcess::Running; }

    // The window in front, once it has the given size.
    std::optional<Window> waitForActive(QSize size)
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && running()) {
            const Window active = WindowOf(Tool({QStringLiteral("getactivewindow")}));
            if (active.geometry.size() == size)
                return active;
            QTest::qWait(40);
        }
        return std::nullopt;
    }

    void click(const Window &window, QPoint at)
    {
        Tool({QStringLiteral("mousemove"), QStringLiteral("--window"), window.id,
              QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
              QStringLiteral("1")});
    }

    // Ends the program and gives back what it printed.
    QString stop()
    {
        if (running()) {
            m_process.terminate();
            m_process.waitForFinished();
        }
        return QString::fromUtf8(m_process.readAllStandardOutput()
                                 + m_process.readAllStandardError());
    }

private:
    QProcess m_process;
};

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void playsEveryRealPictureAndPrintsNothingAlarming_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(folders().size()); ++i)
            QTest::newRow(folders().at(i).first) << i;
    }

    void playsEveryRealPictureAndPrintsNothingAlarming()
    {
        QFETCH(int, index);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        folders().at(index).second(folder);
        RunningProgram program(folder);

        const std::optional<Window> splash = program.waitForActive(kSplash);
        QVERIFY(splash);
        program.click(*splash, kSplashPicture);
        const std::optional<Window> chooser = program.waitForActive(kChooser);
        QVERIFY(chooser);
        // The real pictures fill the pages from the first frame on, with no hole.
        for (qsizetype left = folder.pictures().size(), page = 0; left > 0 || page == 0; ++page) {
            for (int s = 0; s < 9; ++s) {
                program.click(*chooser, FrameCorner(s));
                if (s >= left) {
                    QTest::qWait(100);
                    QVERIFY(program.waitForActive(kChooser));
                    continue;
                }
                const std::optional<Window> board = program.waitForActive(kBoard);
                QVERIFY2(board, qPrintable(QStringLiteral("no game from frame %1").arg(s)));
                program.click(*board, kChangePicture);
                QVERIFY(program.waitForActive(kChooser));
            }
            left -= 9;
            program.click(*chooser, kForward);
        }
        QVERIFY(program.running());

        const QStringList printed = program.stop().split(u'\n', Qt::SkipEmptyParts);
        QStringList alarming;
        std::copy_if(printed.begin(), printed.end(), std::back_inserter(alarming),
                     [](const QString &line) { return !IsHarmlessMessage(line); });
        QVERIFY2(alarming.isEmpty(), qPrintable(alarming.join(u'\n')));
    }

    // Said at once, on the terminal and by the chooser that shows instead of a board: a pipe
    // once held the program before any window.
    void pictureOnTheCommandLineThatIsNone_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << u"/nonexistent.png"_s << u"not found"_s;
        QTest::newRow("named pipe") << u"tuberia.png"_s << u"not a regular file"_s;
    }

    void pictureOnTheCommandLineThatIsNone()
    {
        QFETCH(QString, picture);
        QFETCH(QString, reason);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        folder.makeFifo(u"tuberia.png"_s);
        const QString path = picture.startsWith(u'/') ? picture : folder.filePath(picture);
        RunningProgram program(folder, {path});
        QVERIFY(program.waitForActive(kChooser));
        QVERIFY(program.running());
        const QString printed = program.stop();
        QVERIFY2(printed.contains(u"quilterama: %1: %2\n"_s.arg(path, reason)),
                 qPrintable(printed));
    }

private:
    using Filling = std::pair<const char *, std::function<void(ProgramFolder &)>>;

    static const std::vector<Filling> &folders()
    {
        static const std::vector<Filling> fillings{
            {"every kind of picture file, no sounds, a language file of one 5 MB line",
             [](ProgramFolder &folder) {
                 AddEveryKind(folder);
                 folder.removeFolder(QStringLiteral("sonidos"));
                 WriteLanguage(folder, QByteArray(5 << 20, 'a'));
             }},
            {"no asset folders at all",
             [](ProgramFolder &folder) {
                 for (const char *name : {"imagenes", "sonidos", "configuracion"})
                     folder.removeFolder(QString::fromLatin1(name));
             }},
            {"pipes at the thumbnails' names in the cache",
             [](ProgramFolder &folder) {
                 AddGoodPictures(folder);
                 AddPipesInTheCache(folder);
             }},
        };
        return fillings;
    }
};

QTEST_GUILESS_MAIN(ProgramTest)
#include "ProgramTest.moc"
