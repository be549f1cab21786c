// The statistics screen over a history written here: its figures and their names, the chart, the
// listed solves, the export through the file dialog; and the replay of a listed drag.
#include "support/Clicks.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPlaces.h"
#include "support/ScriptedRandom.h"
#include "support/SoundCueDoubles.h"

#include "board/BoardClock.h"
#include "board/ReplayScreen.h"
#include "core/Rotations.h"
#include "media/PlayerFiles.h"
#include "shell/RecordsFile.h"
#include "shell/ScreenFlow.h"
#include "shell/SolveBook.h"
#include "shell/StatisticsChart.h"
#include "shell/StatisticsScreen.h"
#include "toolkit/Label.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// The board of the written solves and of the screen alike; if the two differed, the screen would
// leave those solves out.
constexpr RecordBoard k3x2Hard{3, 2, 20};

// A solve of ten moves begun at the given minute past 17:00. The minute sets its place in time and
// tells the entries apart; minute 6 alone carries a par, of 7, so that one listed line shows it.
HistoryEntry Entry(int minute, std::chrono::milliseconds time, int hints = 0, bool retried = false,
                   RecordBoard board = k3x2Hard)
{
    // Padded to two digits, as the time stamp needs: minute 6 becomes 17:06.
    return {"2026-12-31T17:" + QString::number(minute).rightJustified(2, u'0').toStdString()
                + ":09+01:00",
            {board, time, 10, hints, retried},
            "faro.bmp",
            {},
            {},
            minute == 6 ? std::optional(7) : std::nullopt,
            {{PlayerMove::single({Shift::Direction::ColumnUp, 0}), 0ms}}};
}

// Six counted solves of 10 to 60 seconds, one with a hint, one retried and one of another board.
void WriteHistory(const SolveHistoryFile &history)
{
    // Minutes 1 to 6 with 10, 20, 30, 40, 50 and 60 seconds.
    for (int i = 1; i <= 6; ++i)
        history.append(Entry(i, std::chrono::seconds(10 * i)));
    // These two are faster than the best counted time of 10 seconds, and the one of another board
    // is faster still. Were one of them counted by mistake, the best time would show it.
    history.append(Entry(7, 5s, 1));
    history.append(Entry(8, 5s, 0, true));
    history.append(Entry(9, 1s, 0, false, {4, 4, 4}));
}

// A statistics screen of its own over the folder's history.
struct Screen
{
    // Returns once the history is on the screen, so that the tests can read the figures straight
    // away. A failed check would only leave this constructor and let the test run on, so a history
    // that does not come ends the whole run.
    explicit Screen(const ProgramFolder &folder)
        : assets(folder.assets())
        , player(folder.player())
        , records(player.settingsFile())
        , book(SolveHistoryFile(player.historyFile()), records)
        , screen(assets, player, book, k3x2Hard)
    {
        screen.load();
        screen.Show();
        if (!QTest::qWaitFor([&] { return screen.historyShown(); }))
            qFatal("the history was not shown");
    }

    // The figures go by their position, counted from 0 in the order of the list in
    // figuresOfTheGridAndLevel(). The index is not checked.
    QString value(int figure) const { return screen.figureValues()[figure]->Caption(); }
    QString spoken(int figure) const { return screen.figureValues()[figure]->accessibleName(); }

    // The order matters: the records are made from the player's files, the book from both, and the
    // screen from the book. Destruction runs the other way, so the screen goes first.
    AssetPaths assets;
    PlayerFiles player;
    RecordsFile records;
    SolveBook book;
    StatisticsScreen screen;
};

} // namespace

// Each test makes its own folder and writes its own history, so none depends on what another left
// behind.
class StatisticsTest : public QObject
{
    Q_OBJECT

private slots:
    // Makes Qt draw the file dialog itself. The export test looks for its button box among its
    // child widgets, which a native dialog would not offer.
    void initTestCase() { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    // Nine solves are written, and eight are of this board. The best time, the mean and the
    // averages rest on the six without hint or retry.
    void figuresOfTheGridAndLevel()
    {
        ProgramFolder folder;
        WriteHistory(SolveHistoryFile(folder.player().historyFile()));
        const Screen screen(folder);
        // The mean is 210 / 6 = 35 seconds. The average of 5 is 40 seconds over the latest five,
        // 20 to 60, and its best is 30, over 10 to 50. Six solves are too few for an average of
        // 12, hence a dash. The last figure agrees with the mean of each solve's moves per second:
        // 10 moves in 10 to 60 seconds give 2.45 / 6, or 0.41.
        const QStringList values{u"8"_s,
                                 u"1"_s,
                                 u"1"_s,
                                 u"0:10.0"_s,
                                 u"10"_s,
                                 u"0:35.0"_s,
                                 u"0:40.0 (best 0:30.0)"_s,
                                 u"\u2014"_s,
                                 u"\u2014"_s,
                                 u"\u2014"_s,
                                 u"0.41"_s};
        for (int i = 0; i < values.size(); ++i)
            QCOMPARE(screen.value(i), values[i]);
        QCOMPARE(screen.spoken(0), u"Solves: 8"_s);
        // Where the screen shows a dash, the accessible name says in words why there is no figure.
        QCOMPARE(screen.spoken(7), u"Average of 12: not enough solves"_s);
        QCOMPARE(screen.spoken(6), u"Average of 5: 0:40.0 (best 0:30.0)"_s);
    }

    // The counted times alone, with an average of 5 from the fifth on and none of 12.
    void chartOfTheCountedTimes()
    {
        ProgramFolder folder;
        WriteHistory(SolveHistoryFile(folder.player().historyFile()));
        const Screen screen(folder);
        const ChartSeries &series = screen.screen.chart().series();
        // In milliseconds, oldest first.
        QCOMPARE(series.times, (std::vector<double>{10e3, 20e3, 30e3, 40e3, 50e3, 60e3}));
        // One place for each time, empty until five are there: 10 to 50 seconds give 30, then 20
        // to 60 give 40.
        QCOMPARE(series.ao5, (std::vector<std::optional<double>>{{}, {}, {}, {}, 30e3, 40e3}));
        // Six empty places, not an empty list: the averages keep step with the times.
        QCOMPARE(series.ao12, std::vector<std::optional<double>>(6));
        QCOMPARE(screen.screen.chart().accessibleName(),
                 u"Times of the last 6 solves, with the averages of 5 and 12"_s);
    }

    // The chart keeps the last hundred, each average over the times before them too.
    void chartOfTheLastHundred()
    {
        std::vector<std::chrono::milliseconds> times;
        // Solves of 1 to 150 seconds, so that a time also tells its position.
        for (int i = 1; i <= 150; ++i)
            times.push_back(std::chrono::milliseconds(i * 1000));
        const ChartSeries series = ChartOf(times, StatisticsChart::kShownSolves);
        QCOMPARE(series.times.size(), std::size_t(100));
        // Of 150 times the first 50 are dropped, and the 51st leads.
        QCOMPARE(series.times.front(), 51e3);
        // The average of 47 to 51 seconds, four of which are no longer shown. Averages taken after
        // the cut would leave this place empty.
        QCOMPARE(series.ao5.front(), std::optional(49e3));
        // The average of 40 to 51 seconds, or 45.5.
        QCOMPARE(series.ao12.front(), std::optional(45.5e3));
    }

    // The last first, of this board only, the par where it was found; Enter asks for a replay.
    void solvesListedToReplay()
    {
        ProgramFolder folder;
        WriteHistory(SolveHistoryFile(folder.player().historyFile()));
        Screen screen(folder);
        QListWidget &list = screen.screen.solveList();
        // The nine written less the one of the other board; solves with a hint or a retry are
        // listed too.
        QCOMPARE(list.count(), 8);
        QCOMPARE(list.item(0)->text(), u"2026-12-31 17:08 10 moves in 0:05.0"_s);
        // Third from the top, after minutes 8 and 7. A time of a full minute is shown without its
        // tenths.
        QCOMPARE(list.item(2)->text(), u"2026-12-31 17:06 10 moves in 1:00 (par 7)"_s);
        QSignalSpy replay(&screen.screen, &StatisticsScreen::replayRequested);
        list.setFocus();
        list.setCurrentRow(2);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(replay.count(), 1);
        // The signal carries the whole entry, equal to the one that was written, so its par and
        // its moves have come through the history file unharmed.
        QCOMPARE(replay.first().first().value<HistoryEntry>(), Entry(6, 60s));
    }

    void noHistoryIsNoSolves()
    {
        ProgramFolder folder;
        // Nothing was written to the folder beforehand. The count then reads 0, while the best
        // time, which has no value, is a dash.
        const Screen screen(folder);
        QCOMPARE(screen.value(0), u"0"_s);
        QCOMPARE(screen.value(3), u"\u2014"_s);
        QCOMPARE(screen.screen.statusLine().Caption(), u"No solves of this grid and level yet"_s);
        QCOMPARE(screen.screen.solveList().count(), 0);
    }

    // Ctrl+E, a file picked: the history written there, and a line that says so; a folder picked
    // writes nothing, and says why.
    void exportThroughTheFileDialog()
    {
        ProgramFolder folder;
        WriteHistory(SolveHistoryFile(folder.player().historyFile()));
        Screen screen(folder);
        const QTemporaryDir out;
        const QString file = out.filePath(u"mine.csv"_s);
        QTest::keyClick(&screen.screen, Qt::Key_E, Qt::ControlModifier);
        // Polled, as the dialog need not be there as soon as the key has been handled.
        QTRY_VERIFY(screen.screen.exportDialog());
        screen.screen.exportDialog()->selectFile(file);
        const auto *buttons = screen.screen.exportDialog()->findChild<QDialogButtonBox *>();
        QVERIFY(buttons);
        buttons->button(QDialogButtonBox::Save)->click();
        // Nine, not eight: the export takes the solves of the other board as well.
        QTRY_COMPARE(screen.screen.statusLine().Caption(),
                     u"History exported to "_s + file + u" (solves: 9)"_s);
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // Ten line ends for nine solves: the file has one line more than the solves.
        QCOMPARE(written.readAll().count("\r\n"), 10);

        // The dialog took the activation, so the screen has to win it back before the shortcut is
        // pressed again.
        screen.screen.activateWindow();
        QTRY_VERIFY(screen.screen.isActiveWindow());
        QTest::keyClick(&screen.screen, Qt::Key_E, Qt::ControlModifier);
        QTRY_VERIFY(screen.screen.exportDialog());
        // Sent by hand, so that the dialog's own checks do not stand between the choice and the
        // export. Just the opening of the message is compared, as the reason after it may vary.
        emit screen.screen.exportDialog()->fileSelected(folder.player().historyFile());
        QTRY_VERIFY(screen.screen.statusLine().Caption().startsWith(
            u"The history could not be exported: "_s));
    }

    // A drag of two tiles replays as one step that lands its whole line: a solve that was one
    // drag is home after one move.
    void aDragReplaysAsOneSlide()
    {
        const ProgramFolder folder;
        const AssetPaths assets = folder.assets();
        const PlayerFiles player = folder.player();
        HistoryEntry solve = Entry(1, 2s);
        // The drag moved two tiles and counts as two moves in the score, though the log holds it
        // as one entry.
        solve.solve.moves = 2;
        solve.log = {{PlayerMove::drag({Shift::Direction::RowRight, 1}, 2), 0ms}};
        ReplayScreen replay(assets, player, solve, {});
        // No duration, so a step lands without time for a slide.
        replay.setSlideDuration({});
        replay.load();
        replay.Show();
        // The deal is the solved grid with the drag undone: two steps to the left against one drag
        // of two to the right, in the same row.
        SlotGrid dealt(3, 2);
        ApplyShift(dealt, {Shift::Direction::RowLeft, 1});
        ApplyShift(dealt, {Shift::Direction::RowLeft, 1});
        QCOMPARE(replay.shown(), dealt);
        QTest::keyClick(&replay, Qt::Key_Space);
        QTest::keyClick(&replay, Qt::Key_Period);
        // One step for the log's one entry, where the score says two moves.
        QCOMPARE(replay.movesShown(), std::size_t(1));
        QVERIFY(replay.ended());
        QVERIFY(IsSolved(replay.shown()));
        QVERIFY(replay.statusLine().Caption().startsWith(u"End of the replay"_s));
    }
};

QTEST_MAIN(StatisticsTest)
#include "StatisticsTest.moc"
