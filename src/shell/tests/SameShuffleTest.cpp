// The flow's games beyond a fresh shuffle, headless: shuffle codes pasted in the chooser and on
// the board, copied from both, refused or waiting for their picture, the same shuffle again from
// the board and the win dialog, the win wait that refuses both, and the puzzle of the day.
#include "support/Clicks.h"
#include "support/ProgramFolder.h"
#include "support/ScreenPlaces.h"
#include "support/ScriptedRandom.h"
#include "support/SoundCueDoubles.h"

#include "core/DailyPuzzle.h"
#include "shell/ScreenFlow.h"
#include "toolkit/Label.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

constexpr std::uint32_t kSeed = 2718281834;

ShuffleCode CodeOn(const std::string &picture)
{
    ShuffleCode code;
    code.columns = 3;
    code.rows = 2;
    code.level = 2;
    code.seed = kSeed;
    code.picture = ShuffleCode::BuiltInPicture{picture};
    return code;
}

QString Text(const ShuffleCode &code)
{
    return QString::fromStdString(FormatShuffleCode(code));
}

// The shifts the code's deal makes, from the solved board.
std::vector<Shift> DealOf(const ShuffleCode &code)
{
    BoardGame game(code.columns, code.rows);
    return game.dealFrom(code.seed, ShuffleMovesOf(code)).shifts;
}

struct Program
{
    Program()
    {
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        folder.savePicture(u"faro.bmp"_s, picture);
        auto noMoves = std::make_unique<ScriptedRandom>();
        noMoves->thenAlways(kNoMoveDraw);
        flow = std::make_unique<ScreenFlow>(folder.assets(), folder.player(),
                                            std::make_unique<RecordingSoundCues>(),
                                            std::move(noMoves));
        flow->start();
        ClickAt(*flow->splash(), kSplashPicture);
    }

    ChooserScreen &chooser() const { return *flow->chooser(); }

    // The board once the code's shuffle has come.
    BoardScreen &pasteInto(QWidget &screen, const ShuffleCode &code)
    {
        QGuiApplication::clipboard()->setText(u"  "_s + Text(code) + u"\n"_s);
        QTest::keyClick(&screen, Qt::Key_V, Qt::ControlModifier);
        return dealt();
    }

    BoardScreen &dealt()
    {
        [&] {
            QTRY_VERIFY(flow->board());
        }();
        BoardScreen &board = *flow->board();
        board.setSlideDuration({});
        [&] {
            QTRY_VERIFY(!board.shuffleTimer()->Enabled());
        }();
        return board;
    }

    // Each shift of the deal undone by its arrow, the last first; the win dialog follows.
    void solve(BoardScreen &board, const ShuffleCode &code)
    {
        const std::vector<Shift> dealtShifts = DealOf(code);
        for (auto shift = dealtShifts.rbegin(); shift != dealtShifts.rend(); ++shift)
            clickArrow(board, Inverse(*shift));
    }

    static void clickArrow(BoardScreen &board, const Shift &shift)
    {
        const auto &strip = shift.direction == Shift::Direction::ColumnUp ? board.upArrows()
            : shift.direction == Shift::Direction::ColumnDown             ? board.downArrows()
            : shift.direction == Shift::Direction::RowLeft                ? board.leftArrows()
                                                                          : board.rightArrows();
        QTest::mouseClick(&strip(shift.line), Qt::LeftButton);
    }

    QString scoreLine() const
    {
        QString line;
        for (const Label *label : flow->winDialog()->findChildren<Label *>())
            line += label->Caption() + u'\n';
        return line;
    }

    ProgramFolder folder;
    std::unique_ptr<ScreenFlow> flow;
};

} // namespace

class SameShuffleTest : public QObject
{
    Q_OBJECT

private slots:
    // Pasted in the chooser or on the board, a code deals its arrangement on its grid and level,
    // and Ctrl+C gives the same code back.
    void aPastedCodeDealsItsShuffleOnItsPicture()
    {
        Program program;
        const ShuffleCode code = CodeOn("faro");
        BoardGame expected(code.columns, code.rows);
        expected.dealFrom(code.seed, ShuffleMovesOf(code));
        for (const bool onTheBoard : {false, true}) {
            QWidget &screen
                = onTheBoard ? static_cast<QWidget &>(*program.flow->board()) : program.chooser();
            BoardScreen &board = program.pasteInto(screen, code);
            QCOMPARE(board.game().grid(), expected.grid());
            QCOMPARE(board.game().deal().seed, std::optional<std::uint32_t>(code.seed));
            QCOMPARE(program.flow->settings().ShuffleMoves, ShuffleMovesOf(code));
            QGuiApplication::clipboard()->clear();
            QTest::keyClick(&board, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QGuiApplication::clipboard()->text(), Text(code));
        }
    }

    // Refused with the fault named, never half-used: no board comes.
    void aTextThatIsNoCodeIsRefusedWithALine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("empty") << u"  "_s << u"No shuffle code to paste"_s;
        QTest::newRow("huge") << QString(100000, u'Q') << u"too long"_s;
        QTest::newRow("a code within a long text")
            << Text(CodeOn("faro")) + QString(5000, u' ') + u"x"_s << u"too long"_s;
        QTest::newRow("mistyped") << Text(CodeOn("faro")).replace(u"-2-"_s, u"-3-"_s)
                                  << u"mistyped"_s;
    }

    void aTextThatIsNoCodeIsRefusedWithALine()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        Program program;
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&program.chooser(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!program.flow->board());
        QVERIFY(program.chooser().filesLeftOutLabel()->Visible());
        QVERIFY2(program.chooser().filesLeftOutLabel()->Caption().contains(line),
                 qPrintable(program.chooser().filesLeftOutLabel()->Caption()));
    }

    // The chooser names the code's picture; the next picture chosen gets the arrangement, and the
    // win dialog says it was played on another picture.
    void aCodeWhosePictureIsNotHereWaitsForOne()
    {
        Program program;
        const ShuffleCode code = CodeOn("velero-al-atardecer");
        QGuiApplication::clipboard()->setText(Text(code));
        QTest::keyClick(&program.chooser(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(!program.flow->board());
        QVERIFY(program.chooser().filesLeftOutLabel()->Caption().contains(
            u"it was made on velero-al-atardecer"_s));
        ClickAt(program.chooser(), kFirstThumbnail);
        BoardScreen &board = program.dealt();
        QCOMPARE(board.game().deal().seed, std::optional<std::uint32_t>(code.seed));
        program.solve(board, code);
        QTRY_VERIFY(program.flow->winDialog());
        QVERIFY2(program.scoreLine().contains(u"played on another picture"_s),
                 qPrintable(program.scoreLine()));
    }

    // R on the board and in the win dialog: the deal again from its start, for no record; in the
    // win wait R and Ctrl+V are refused, so that the win dialog comes.
    void theSameShuffleAgainIsDealtFromItsStartForNoRecord()
    {
        Program program;
        const ShuffleCode code = CodeOn("faro");
        BoardScreen &board = program.pasteInto(program.chooser(), code);
        const SlotGrid dealtGrid = board.game().grid();
        Program::clickArrow(board, {Shift::Direction::RowLeft, 0});
        QCOMPARE(board.game().score().moves(), 1);
        QTest::keyClick(&board, Qt::Key_R);
        QCOMPARE(board.game().grid(), dealtGrid);
        QCOMPARE(board.game().score().moves(), 0);
        QVERIFY(board.game().history().shifts().empty());
        QVERIFY(board.game().retried());

        program.solve(board, code);
        QCOMPARE(board.game().phase(), BoardGame::Phase::SolvedWaiting);
        QGuiApplication::clipboard()->setText(Text(CodeOn("faro")));
        QTest::keyClick(&board, Qt::Key_R);
        QTest::keyClick(&board, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(board.game().phase(), BoardGame::Phase::SolvedWaiting);
        QTRY_VERIFY(program.flow->winDialog());
        QVERIFY2(program.scoreLine().contains(u"the same shuffle again: no record"_s),
                 qPrintable(program.scoreLine()));

        QTest::keyClick(program.flow->winDialog(), Qt::Key_R);
        QTRY_VERIFY(!program.flow->winDialog());
        QVERIFY(board.Enabled());
        QCOMPARE(board.game().grid(), dealtGrid);
        QCOMPARE(board.game().phase(), BoardGame::Phase::Playing);
    }

    // D in the chooser plays the day's picture, grid, level and deal, named in the win dialog in
    // the language's words.
    void dInTheChooserStartsThePuzzleOfTheDay()
    {
        qputenv("QUILTERAMA_TODAY", "2026-12-31");
        const ShuffleCode code = DailyPuzzle(2026, 12, 31);
        Program program;
        QImage picture(60, 40, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        const std::string &name = std::get<ShuffleCode::BuiltInPicture>(code.picture).name;
        for (const std::string_view file : kDailyPictures) {
            if (BuiltInPictureName(file) == name)
                program.folder.savePicture(QString::fromLatin1(file.data(), file.size()), picture);
        }
        QTest::keyClick(&program.chooser(), Qt::Key_D);
        BoardScreen &board = program.dealt();
        qunsetenv("QUILTERAMA_TODAY");
        QCOMPARE(board.game().deal().seed, std::optional<std::uint32_t>(code.seed));
        QCOMPARE(board.game().grid().columns(), code.columns);
        program.solve(board, code);
        QTRY_VERIFY(program.flow->winDialog());
        QVERIFY2(program.scoreLine().contains(u"Puzzle of 31 December 2026 — the day's best!"_s),
                 qPrintable(program.scoreLine()));
    }
};

QTEST_MAIN(SameShuffleTest)
#include "SameShuffleTest.moc"
