// The built program itself, copied into program folders full of bad files and played under a
// real X server with xdotool: it keeps running, starts a game on every real picture, and prints
// nothing to its terminal beyond a few harmless lines; its game in progress comes back at the
// next start, whatever ended it and whatever lies at the kept game's name.
#include "BadFolders.h"
#include "MessageWatch.h"
#include "core/BoardGame.h"
#include "core/DailyPuzzle.h"
#include "core/GameText.h"
#include "core/ShuffleCode.h"
#include "support/ProgramFolder.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QtTest>

#include <algorithm>
#include <functional>

using namespace quilterama;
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

// The built program and its sound module, copied into the folder and started there.
class RunningProgram
{
public:
    explicit RunningProgram(const ProgramFolder &folder, const QStringList &arguments = {},
                            const QString &today = {})
    {
        const QString program = folder.filePath(QStringLiteral("quilterama"));
        const QString module = folder.filePath(QStringLiteral("quilterama-sound.so"));
        // A second run in the same folder runs the copies the first made.
        if ((!QFile::exists(program) && !QFile::copy(QStringLiteral(QUILTERAMA_PROGRAM), program))
            || (!QFile::exists(module)
                && !QFile::copy(QStringLiteral(QUILTERAMA_SOUND_MODULE), module)))
            qFatal("cannot copy the program");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!today.isEmpty())
            environment.insert(QStringLiteral("QUILTERAMA_TODAY"), today);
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

    // The program's own window of that size once it shows, whether the window manager has given it
    // the focus or not: one that maps as a busy machine lets it may be kept from it.
    std::optional<Window> waitForShown(QSize size)
    {
        QDeadlineTimer deadline(20000);
        const QString pid = QString::number(m_process.processId());
        while (!deadline.hasExpired() && running()) {
            const QString ids = Tool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--pid"), pid});
            for (const QString &id : ids.split(u'\n', Qt::SkipEmptyParts)) {
                const Window shown = WindowOf(id);
                if (shown.geometry.size() == size)
                    return shown;
            }
            QTest::qWait(40);
        }
        return std::nullopt;
    }

    // The splash's picture clicked until the window in front is another: a loaded machine may
    // map the splash before it takes a click.
    std::optional<Window> leaveSplash(QSize next)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::optional<Window> splash = waitForShown(kSplash);
            if (!splash)
                return std::nullopt;
            click(*splash, kSplashPicture);
            if (const std::optional<Window> shown = waitForShown(next))
                return shown;
        }
        return std::nullopt;
    }

    void click(const Window &window, QPoint at)
    {
        Tool({QStringLiteral("mousemove"), QStringLiteral("--window"), window.id,
              QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
              QStringLiteral("1")});
    }

    // The arrows of column 1 up and of row 1 left on the 3 x 2 board of a 1024 x 768 screen,
    // each clicked after the slide of the one before.
    void shiftTwice(const Window &board)
    {
        for (const QPoint arrow : {QPoint(268, 70), QPoint(77, 261)}) {
            click(board, arrow);
            QTest::qWait(400);
        }
    }

    // The program's end as the player's Ctrl+Q, a logout's SIGTERM or a crash's SIGKILL brings it.
    void end(const Window &window, const QString &how)
    {
        if (how == QStringLiteral("Ctrl+Q"))
            Tool({QStringLiteral("key"), QStringLiteral("--window"), window.id,
                  QStringLiteral("ctrl+q")});
        else if (how == QStringLiteral("SIGTERM"))
            m_process.terminate();
        else
            m_process.kill();
        m_process.waitForFinished();
        // The program ends on the press, and xdotool's release then finds its window gone: the
        // keys stay down in the server, whose repeat would type Ctrl+Q into the next program.
        if (how == QStringLiteral("Ctrl+Q"))
            Tool({QStringLiteral("keyup"), QStringLiteral("ctrl+q")});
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

    // However the game is left, the next start's splash leads to the board as it was, and a move
    // killed in flight loses at most that move.
    void keptGameComesBackAsItWas_data()
    {
        QTest::addColumn<QString>("ending");
        for (const char *ending : {"Ctrl+Q", "SIGTERM", "SIGKILL between moves"})
            QTest::newRow(ending) << QString::fromLatin1(ending);
    }

    void keptGameComesBackAsItWas()
    {
        QFETCH(QString, ending);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        const QString picture = addGradient(folder, u"mine.png"_s, Qt::blue);
        const SavedGame left = playAndLeave(folder, picture, ending);
        QCOMPARE(left.game.score().moves(), 2);
        QCOMPARE(left.picture.path, picture.toStdString());

        RunningProgram again(folder);
        const std::optional<Window> board = again.leaveSplash(kBoard);
        QVERIFY(board);
        again.end(*board, u"Ctrl+Q"_s);
        const std::optional<SavedGame> back = keptGame(folder);
        QVERIFY(back);
        QCOMPARE(back->game.grid(), left.game.grid());
        QCOMPARE(back->game.history(), left.game.history());
        QCOMPARE(back->game.score().moves(), 2);
    }

    // The chooser says so, and the game stays kept until a new one replaces it.
    void keptGameWhosePictureChangedStartsTheChooser()
    {
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        const QString picture = addGradient(folder, u"mine.png"_s, Qt::blue);
        playAndLeave(folder, picture, u"Ctrl+Q"_s);
        const QByteArray kept = keptBytes(folder);
        addGradient(folder, u"mine.png"_s, Qt::red);

        RunningProgram again(folder);
        QVERIFY(again.leaveSplash(kChooser));
        again.stop();
        QCOMPARE(keptBytes(folder), kept);
    }

    // Set aside under a new name with a warning, and the game starts as usual, without a hang.
    void keptGameThatDoesNotReadIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fifo");
        QTest::newRow("cut short") << QByteArray("quilterama-game 3\ngrid 4x") << false;
        QTest::newRow("another program's") << QByteArray("[settings]\ncolumns=3\n") << false;
        QTest::newRow("huge") << QByteArray(33 << 20, 'q') << false;
        QTest::newRow("a FIFO") << QByteArray() << true;
    }

    void keptGameThatDoesNotReadIsSetAside()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fifo);
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        addGradient(folder, u"mine.png"_s, Qt::blue);
        folder.makeFolder(u"player/state/quilterama"_s);
        if (fifo)
            folder.makeFifo(kKeptGame);
        else
            folder.write(kKeptGame, bytes);

        RunningProgram program(folder);
        QVERIFY(program.leaveSplash(kChooser));
        const QString printed = program.stop();
        QVERIFY2(printed.contains(u"could not be read"_s), qPrintable(printed));
        QVERIFY(!QFileInfo::exists(folder.filePath(kKeptGame)));
        const QStringList setAside = QDir(folder.filePath(u"player/state/quilterama"_s))
                                         .entryList({u"game.txt.unreadable-*"_s},
                                                    QDir::System | QDir::Files | QDir::Hidden);
        QCOMPARE(setAside.size(), 1);
    }

    // Everybody's puzzle of a date: its picture, grid, level and deal, whatever the clock says.
    void dailyPuzzleOfAFixedDate_data()
    {
        QTest::addColumn<QDate>("day");
        // The first days, going back from the last day of 2026, whose picture Qt can write.
        int found = 0;
        for (QDate day(2026, 12, 31); found < 3; day = day.addDays(-1)) {
            const ShuffleCode code = DailyPuzzle(day.year(), day.month(), day.day());
            if (fileOf(code).endsWith(u".gif"_s))
                continue;
            QTest::newRow(qPrintable(day.toString(Qt::ISODate))) << day;
            ++found;
        }
    }

    void dailyPuzzleOfAFixedDate()
    {
        QFETCH(QDate, day);
        const ShuffleCode code = DailyPuzzle(day.year(), day.month(), day.day());
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        addGradient(folder, fileOf(code), Qt::darkGreen);
        RunningProgram program(folder, {u"--daily"_s}, day.toString(Qt::ISODate));
        waitForShuffle(folder);
        const std::optional<Window> board = program.waitForShown(kBoard);
        QVERIFY(board);
        program.shiftTwice(*board);
        program.end(*board, u"Ctrl+Q"_s);
        const std::optional<SavedGame> kept = keptGame(folder);
        QVERIFY(kept);
        QCOMPARE(kept->game.grid().columns(), code.columns);
        QCOMPARE(kept->game.grid().rows(), code.rows);
        QCOMPARE(kept->game.deal().seed, std::optional<std::uint32_t>(code.seed));
        QCOMPARE(kept->game.deal().shuffleMoves, ShuffleMovesOf(code));
        QCOMPARE(QFileInfo(QString::fromStdString(kept->picture.path)).fileName(), fileOf(code));
    }

    // Refused on the terminal with the fault named, and the chooser shows instead of a board.
    void codeOnTheCommandLineThatIsNone()
    {
        ProgramFolder folder(ProgramFolder::Content::Shipped);
        RunningProgram program(folder, {u"--code"_s, u"Q1-4x3-2-faro"_s});
        QVERIFY(program.waitForActive(kChooser));
        const QString printed = program.stop();
        // In the shipped language file's words.
        QVERIFY2(printed.contains(u"quilterama: No es un código de mezcla: no tiene la forma"_s),
                 qPrintable(printed));
    }

private:
    static inline const QString kKeptGame = u"player/state/quilterama/game.txt"_s;

    static QString addGradient(ProgramFolder &folder, const QString &name, QColor colour)
    {
        QImage image(320, 240, QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixelColor(
                    x, y,
                    QColor((colour.red() ^ x) & 255, (colour.green() ^ y) & 255, colour.blue()));
        folder.savePicture(name, image);
        return folder.picture(name);
    }

    static QString fileOf(const ShuffleCode &code)
    {
        const std::string &name = std::get<ShuffleCode::BuiltInPicture>(code.picture).name;
        for (const std::string_view file : kDailyPictures) {
            if (BuiltInPictureName(file) == name)
                return QString::fromUtf8(file.data(), qsizetype(file.size()));
        }
        return {};
    }

    // The shuffle, a second after the board shows, is the first game kept; its slides follow.
    static void waitForShuffle(const ProgramFolder &folder)
    {
        QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired() && !QFileInfo::exists(folder.filePath(kKeptGame)))
            QTest::qWait(50);
        QTest::qWait(1000);
    }

    static QByteArray keptBytes(const ProgramFolder &folder)
    {
        QFile file(folder.filePath(kKeptGame));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static std::optional<SavedGame> keptGame(const ProgramFolder &folder)
    {
        auto read = ReadGame(keptBytes(folder).toStdString());
        if (auto *saved = std::get_if<SavedGame>(&read))
            return std::move(*saved);
        qWarning("the kept game does not read: %s", std::get<GameTextError>(read).message.c_str());
        return std::nullopt;
    }

    // A deal of the 3 x 2 board that no one or two shifts solve, so that the shifts played on it
    // never win the game and end the kept one: a random shuffle of the first level sometimes was.
    static QString codeNoTwoShiftsSolve()
    {
        const std::vector<Shift> shifts = [] {
            std::vector<Shift> all;
            for (const Shift::Direction direction :
                 {Shift::Direction::ColumnUp, Shift::Direction::ColumnDown})
                for (int column = 0; column < 3; ++column)
                    all.push_back({direction, column});
            for (const Shift::Direction direction :
                 {Shift::Direction::RowLeft, Shift::Direction::RowRight})
                for (int row = 0; row < 2; ++row)
                    all.push_back({direction, row});
            return all;
        }();
        const auto solves = [](BoardGame game, const Shift &shift) {
            return game.play(PlayerMove::single(shift), {}).kind
                == BoardGame::Outcome::Kind::Solved;
        };
        ShuffleCode code;
        code.picture = ShuffleCode::BuiltInPicture{*BuiltInPictureName(kDailyPictures.front())};
        for (code.seed = 1;; ++code.seed) {
            BoardGame dealt(code.columns, code.rows);
            dealt.dealFrom(code.seed, ShuffleMovesOf(code));
            const bool twoWin = std::ranges::any_of(shifts, [&](const Shift &first) {
                BoardGame once = dealt;
                if (once.play(PlayerMove::single(first), {}).kind
                    == BoardGame::Outcome::Kind::Solved)
                    return true;
                return std::ranges::any_of(
                    shifts, [&](const Shift &second) { return solves(once, second); });
            });
            if (!twoWin)
                return QString::fromStdString(FormatShuffleCode(code));
        }
    }

    // Two shifts on a game of the picture, and the program left as the ending says.
    static SavedGame playAndLeave(ProgramFolder &folder, const QString &picture,
                                  const QString &ending)
    {
        RunningProgram program(folder, {u"--code"_s, codeNoTwoShiftsSolve(), picture});
        waitForShuffle(folder);
        const std::optional<Window> board = program.waitForShown(kBoard);
        if (!board)
            qFatal("no board");
        program.shiftTwice(*board);
        // Killed between moves: once the last one is written, however slowly the disk syncs.
        const auto written = [&folder] {
            const std::optional<SavedGame> kept = keptGame(folder);
            return kept && kept->game.score().moves() == 2;
        };
        for (QDeadlineTimer deadline(20000);
             ending.startsWith(u"SIGKILL"_s) && !written() && !deadline.hasExpired();)
            QTest::qWait(50);
        program.end(*board, ending);
        std::optional<SavedGame> kept = keptGame(folder);
        if (!kept)
            qFatal("no game kept");
        return std::move(*kept);
    }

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
