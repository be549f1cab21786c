// Tests of the chooser's window, its load step and its settings panel: selectors, difficulty
// buttons, their cues and the grid-size invariant.
#include "ChooserFixture.h"
#include "support/FileBytes.h"

#include "toolkit/Centring.h"
#include "toolkit/Colours.h"
#include "toolkit/Twips.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// Colours here are 0x00BBGGRR, with red in the lowest byte: 0x00FF0000 is full blue, and
// 0x00C0C0FF is full red lightened by equal parts of blue and green.
constexpr std::uint32_t kLightPink = 0x00C0C0FF;
constexpr std::uint32_t kBlue = 0x00FF0000;

// The index of the one blue difficulty button, or -1 when there is not exactly one.
int highlightedLevel(const ChooserScreen &form)
{
    int found = -1;
    for (int k = 0; k < 5; ++k) {
        if (form.levelButtons()(k).BackColor() == kBlue) {
            if (found >= 0)
                return -1;
            found = k;
        }
    }
    return found;
}

// Where centring puts the window, as the pixel grid holds it.
int centredLeft(const ChooserScreen &form)
{
    // Centring is worked out in twips, but a window stands on whole pixels. Turning the result
    // into pixels and back loses any part of a pixel, so that it can be equal to what Left()
    // reports.
    return PixelPosition(CentredPosition(ScreenWidth(), form.Width())) * kTwipsPerPixel;
}

QStringList sizeCaptions(const ChooserScreen &form)
{
    return {form.sizeButtons()(0).Caption(), form.sizeButtons()(1).Caption()};
}

// The settings panel's three values, to compare in one go.
QList<int> grid(const GameSettings &settings)
{
    return {settings.ColumnCount, settings.RowCount, settings.ShuffleMoves};
}

// 'C' clicks the column selector and 'R' the row selector; 'c' and 'r' right-click them, 'x'
// and 'y' click them with Shift held.
void clickSelector(ChooserScreen &form, QChar which)
{
    // Three letters stand for each selector, so the position divided by 3 is its index: x at 2
    // gives 0, the columns, and r at 4 gives 1, the rows. A letter outside the six gives -1, and
    // -1 / 3 is 0, so it would count as a plain left click on the columns.
    const int index = QStringLiteral("CcxRry").indexOf(which) / 3;
    const Qt::MouseButton button
        = which == u'c' || which == u'r' ? Qt::RightButton : Qt::LeftButton;
    const Qt::KeyboardModifiers modifiers
        = which == u'x' || which == u'y' ? Qt::ShiftModifier : Qt::NoModifier;
    ClickCentre(form.sizeButtons()(index), button, modifiers);
}

void clickSelectors(ChooserScreen &form, const QString &clicks)
{
    for (const QChar c : clicks)
        clickSelector(form, c);
}

} // namespace

// Each test has its own ProgramFolder, and with it its own settings file, so clicks remembered in
// one test do not reach the next. Clicks go in through the form; results are read both from
// chooser.settings, which holds the values, and from the buttons, which must agree with them.
class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void windowIsFixedPaleYellowAndCentred()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(form.client()->size(), QSize(PixelExtent(10245), PixelExtent(7695)));
        QCOMPARE(form.minimumSize(), form.maximumSize());
        QCOMPARE(form.client()->palette().color(QPalette::Window), DesignColour(0x00C0FFFF));
        QCOMPARE(form.Left(), centredLeft(form));
        QCOMPARE(form.Top(),
                 PixelPosition(CentredPosition(ScreenHeight(), form.Height())) * kTwipsPerPixel);
    }

    void panelIsAsDesignedAfterLoad()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        const ChooserScreen &form = *chooser.form;
        const GameSettings &settings = chooser.settings;
        QCOMPARE(grid(settings), (QList<int>{3, 2, 4}));
        QCOMPARE(sizeCaptions(form), (QStringList{u"3"_s, u"2"_s}));
        QCOMPARE(highlightedLevel(form), 0);
        for (int k = 1; k < 5; ++k)
            QCOMPARE(form.levelButtons()(k).BackColor(), kLightPink);
        QVERIFY(form.nextPageButton()->Enabled());
        QVERIFY(!form.previousPageButton()->Enabled());
        // Showing the captions and the first highlight while loading must play no cue, unlike the
        // same changes made by a click.
        QVERIFY(chooser.sounds.played().isEmpty());

        for (int i = 0; i < 2; ++i) {
            QCOMPARE(form.sizeLabels()(i).ForeColor(), 0x00C00000u);
            QCOMPARE(form.sizeLabels()(i).FontSize(), 14.0);
            QCOMPARE(form.sizeButtons()(i).BackColor(), 0x008080FFu);
            QCOMPARE(form.sizeButtons()(i).FontSize(), 24.0);
            QVERIFY(form.sizeButtons()(i).font().bold());
            QVERIFY(form.sizeLabels()(i).Visible());
        }
        QCOMPARE(form.sizeLabels()(1).Top(), 1920);
        QCOMPARE(form.sizeLabels()(1).Width(), 975);
        QCOMPARE(form.sizeButtons()(1).Top(), 1680);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(form.levelButtons()(k).Top(), 2880 + 720 * k);
            QCOMPARE(form.levelButtons()(k).Width(), 2535);
            QCOMPARE(form.levelButtons()(k).FontSize(), 14.0);
            QVERIFY(form.levelButtons()(k).Visible());
        }
    }

    // Pins the order of the load step. By the time splashUnloadDue is sent, the window is centred,
    // the thumbnails are loaded and the settings show on the panel; the language file's texts come
    // after it.
    void loadStepUnloadsTheSplashBetweenSettingsAndLanguage()
    {
        ProgramFolder folder;
        folder.writeLanguageFile("Win\nColumns\nRows\nL1\nL2\nL3\nL4\nL5\n");
        folder.savePicture(u"one.png"_s, QImage(QSize(40, 30), QImage::Format_RGB32), "PNG");
        bool seen = false;
        // The callback gets the chooser in time to connect to a signal that is sent before the
        // constructor returns.
        Chooser chooser(folder, [&seen](Chooser &loading) {
            ChooserScreen &form = *loading.form;
            QObject::connect(&form, &ChooserScreen::splashUnloadDue, &form,
                             [&seen, &form, &loading] {
                                 seen = true;
                                 QCOMPARE(form.Left(), centredLeft(form));
                                 QVERIFY(!form.thumbnails()(0).Picture().isNull());
                                 QCOMPARE(grid(loading.settings), (QList<int>{3, 2, 4}));
                                 QCOMPARE(sizeCaptions(form), (QStringList{u"3"_s, u"2"_s}));
                                 QCOMPARE(highlightedLevel(form), 0);
                                 QVERIFY(!form.previousPageButton()->Enabled());
                                 // Still without text, and the button below still at 15.75 points.
                                 // The checks after loading find Columns and 14 points, so both
                                 // are set after the signal.
                                 QCOMPARE(form.sizeLabels()(0).Caption(), QString());
                                 QCOMPARE(form.levelButtons()(0).FontSize(), 15.75);
                             });
        });
        // Without this, a signal that never came would skip the checks in the lambda unnoticed.
        QVERIFY(seen);
        QCOMPARE(chooser.form->sizeLabels()(0).Caption(), u"Columns"_s);
        QCOMPARE(chooser.form->levelButtons()(0).FontSize(), 14.0);
    }

    // Starting from 3 by 2, a plain click adds a column and wraps from 7 to 2, while rows go up
    // only as far as the columns and stay there. Stepping down wraps the columns from 2 to 7, but
    // rows stop at 2. When the columns drop below the rows, the rows come down with them.
    void selectorsKeepTheGridInRange_data()
    {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");

        QTest::newRow("rows up to the columns") << u"R"_s << 3 << 3;
        QTest::newRow("rows do not pass the columns") << u"RRR"_s << 3 << 3;
        QTest::newRow("columns 6, rows 2: columns 7") << u"CCCC"_s << 7 << 2;
        // Four clicks make 7 columns and three make 5 rows; the last click wraps the columns to 2,
        // and 5 rows no longer fit, so they become 2.
        QTest::newRow("columns 7, rows 5: both back to 2") << u"CCCCRRRC"_s << 2 << 2;
        QTest::newRow("rows reach 7 after the columns") << u"CCCCRRRRRRRR"_s << 7 << 7;
        QTest::newRow("columns cycle through 2") << u"CCCCCC"_s << 3 << 2;
        QTest::newRow("smallest grid") << u"CCCCCR"_s << 2 << 2;
        QTest::newRow("rows below the columns survive a column click") << u"CRRC"_s << 5 << 4;
        // Stepping down, by a right-click or a click with Shift.
        QTest::newRow("columns down from 3") << u"c"_s << 2 << 2;
        QTest::newRow("columns down round from 2 to 7") << u"cc"_s << 7 << 2;
        QTest::newRow("columns down bring the rows as many as them along") << u"RxC"_s << 3 << 2;
        QTest::newRow("rows down") << u"CCRRr"_s << 5 << 3;
        QTest::newRow("rows stop at 2") << u"ryr"_s << 3 << 2;
        QTest::newRow("the largest grid down to the smallest") << u"CCCCRRRRRcccccrr"_s << 2 << 2;
    }

    void selectorsKeepTheGridInRange()
    {
        QFETCH(QString, clicks);
        QFETCH(int, columns);
        QFETCH(int, rows);
        ProgramFolder folder;
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        for (const QChar c : clicks) {
            clickSelector(form, c);
            QVERIFY(chooser.settings.holdsInvariant());
            QCOMPARE(sizeCaptions(form),
                     (QStringList{QString::number(chooser.settings.ColumnCount),
                                  QString::number(chooser.settings.RowCount)}));
        }
        QCOMPARE(grid(chooser.settings), (QList<int>{columns, rows, 4}));
        // One cue for each click, even one that changes nothing: RRR moves the rows once, from 2
        // to 3, and still plays three.
        QCOMPARE(chooser.sounds.played(),
                 QList<SoundCue>(clicks.size(), SoundCue::GridSizeChanged));
    }

    void difficultyButtonHighlightsItsLevel_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("moves");

        for (int k = 0; k < 5; ++k)
            QTest::addRow("level %d", k) << QList<int>{k} << 4 * k + 4;
        // The moves are set, not added up: 16 from the first click gives way to 8.
        QTest::newRow("another level after 3") << QList<int>{3, 1} << 8;
        QTest::newRow("the highlighted one again") << QList<int>{3, 3} << 16;
    }

    void difficultyButtonHighlightsItsLevel()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, moves);
        ProgramFolder folder;
        Chooser chooser(folder);
        for (const int k : clicks)
            ClickCentre(chooser.form->levelButtons()(k));
        QCOMPARE(int(chooser.settings.ShuffleMoves), moves);
        QCOMPARE(highlightedLevel(*chooser.form), clicks.last());
        // highlightedLevel has shown that just one button is blue; this makes sure that the others
        // are back to light pink and not some third colour.
        for (int k = 0; k < 5; ++k) {
            if (k != clicks.last())
                QCOMPARE(chooser.form->levelButtons()(k).BackColor(), kLightPink);
        }
        QCOMPARE(chooser.sounds.played(), QList<SoundCue>(clicks.size(), SoundCue::LevelChosen));
    }

    void everyClickKeepsTheSettingsConsistent()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        // The fixed seed gives the same 300 clicks on each run, so a failure can be repeated.
        QRandomGenerator random(20240611);
        for (int n = 0; n < 300; ++n) {
            const int choice = random.bounded(7);
            ClickCentre(choice < 2 ? form.sizeButtons()(choice) : form.levelButtons()(choice - 2));
            QVERIFY(chooser.settings.holdsInvariant());
            // When no button or more than one is blue, highlightedLevel gives -1 and the right
            // side is 0, which is no level's number of moves, so this also fails on a wrong
            // highlight.
            QCOMPARE(int(chooser.settings.ShuffleMoves), 4 * (highlightedLevel(form) + 1));
        }
    }

    // The next chooser over the same player's files starts where the last one was left; a file
    // the game cannot use starts it as designed.
    void settingsAreRememberedForTheNextRun_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<int>("level");
        // The last column counts buttons from 0 and the file counts levels from 1, so the file's 4
        // is button 3.
        QTest::newRow("remembered")
            << "[settings]\ncolumns=6\nrows=5\nlevel=4\n"_ba << QStringList{u"6"_s, u"5"_s} << 3;
        QTest::newRow("hand-edited past the invariant")
            << "[settings]\ncolumns=4\nrows=6\nlevel=9\n"_ba << QStringList{u"3"_s, u"2"_s} << 0;
        QTest::newRow("broken") << "[settings\ncolumns=6\n"_ba << QStringList{u"3"_s, u"2"_s} << 0;
    }

    void settingsAreRememberedForTheNextRun()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, captions);
        QFETCH(int, level);
        ProgramFolder folder;
        QDir().mkpath(folder.player().configFolder());
        QFile written(folder.player().settingsFile());
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(file);
        written.close();

        GameSettings left;
        {
            // The block ends this chooser before the next one is made, as one run of the game ends
            // before another. The settings are copied into left because they go with the chooser.
            Chooser chooser(folder);
            QCOMPARE(sizeCaptions(*chooser.form), captions);
            QCOMPARE(highlightedLevel(*chooser.form), level);
            QCOMPARE(int(chooser.settings.ColumnCount), captions.at(0).toInt());
            QCOMPARE(int(chooser.settings.RowCount), captions.at(1).toInt());
            QCOMPARE(int(chooser.settings.ShuffleMoves), 4 * (level + 1));
            clickSelectors(*chooser.form, u"CR"_s);
            ClickCentre(chooser.form->levelButtons()(1));
            left = chooser.settings;
        }
        Chooser next(folder);
        QCOMPARE(next.settings.ColumnCount, left.ColumnCount);
        QCOMPARE(next.settings.RowCount, left.RowCount);
        QCOMPARE(int(next.settings.ShuffleMoves), 8);
        QCOMPARE(highlightedLevel(*next.form), 1);
        QCOMPARE(sizeCaptions(*next.form),
                 (QStringList{QString::number(left.ColumnCount), QString::number(left.RowCount)}));
    }

    // The player's own lines stay through every click; only the game's values change.
    void thePlayersCommentsStayThroughTheClicks()
    {
        ProgramFolder folder;
        QDir().mkpath(folder.player().configFolder());
        WriteAll(folder.player().settingsFile(),
                 "# my grid\r\n[settings]\r\nrows=2\r\ncolumns=4\r\nsound=off\r\n");
        Chooser chooser(folder);
        QCOMPARE(sizeCaptions(*chooser.form), (QStringList{u"4"_s, u"2"_s}));
        clickSelectors(*chooser.form, u"CR"_s);
        ClickCentre(chooser.form->levelButtons()(2));
        // The game's values change where they stand, rows still above columns, and sound=off is
        // left alone. The level had no line, so one is added at the end of the group, with the
        // same CRLF ending as the rest.
        QCOMPARE(ReadAll(folder.player().settingsFile()),
                 "# my grid\r\n[settings]\r\nrows=3\r\ncolumns=5\r\nsound=off\r\nlevel=3\r\n"_ba);
    }

    // A file the game cannot use is kept under a new name, which the chooser's line names, and
    // the settings start afresh.
    void anUnusableSettingsFileIsSetAsideAndNamed()
    {
        ProgramFolder folder;
        QDir().mkpath(folder.player().configFolder());
        // 2 << 20 is 2097152 bytes. The size is what makes the file unusable, as the expected
        // warning says.
        WriteAll(folder.player().settingsFile(), QByteArray(2 << 20, '#'));
        // Announced before the chooser is made, because the warning comes while it loads. The name
        // the file is kept under varies, so the pattern stops short of it.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"\\(too large\\); it is kept as"_s));
        Chooser chooser(folder);
        const QStringList aside = QDir(folder.player().configFolder())
                                      .entryList({u"quilterama.conf.unreadable-*"_s}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QVERIFY(chooser.form->filesLeftOutLabel()->Visible());
        QCOMPARE(chooser.form->filesLeftOutLabel()->Caption(),
                 u"The settings file could not be used; it is kept as "_s + aside.first());
        QCOMPARE(sizeCaptions(*chooser.form), (QStringList{u"3"_s, u"2"_s}));
        clickSelectors(*chooser.form, u"C"_s);
        // The click writes a new file with nothing of the old one in it: 4 columns from the click,
        // and the designed 2 rows and level 1.
        QCOMPARE(ReadAll(folder.player().settingsFile()),
                 "[settings]\ncolumns=4\nrows=2\nlevel=1\n"_ba);
        QCOMPARE(QFileInfo(folder.player().configFolder() + u'/' + aside.first()).size(), 2 << 20);
    }

    // The cue handler runs in the middle of the click, so what it records shows the order: the
    // setting changes, the cue plays, then the captions follow. At the first cue there are 4
    // columns while the button still says 3; at the second, the row caption is still 2.
    void selectorCuePlaysBetweenTheChangeAndTheCaptions()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QList<QStringList> captionsAtCue;
        QList<int> columnsAtCue;
        chooser.sounds.onPlay = [&](SoundCue) {
            captionsAtCue.append(sizeCaptions(form));
            columnsAtCue.append(chooser.settings.ColumnCount);
        };
        clickSelectors(form, u"CR"_s);
        QCOMPARE(columnsAtCue, (QList<int>{4, 4}));
        QCOMPARE(captionsAtCue, (QList<QStringList>{{u"3"_s, u"2"_s}, {u"4"_s, u"2"_s}}));
        QCOMPARE(sizeCaptions(form), (QStringList{u"4"_s, u"3"_s}));
    }

    // At the cue the moves are already those of the clicked level, 12 for button 2, while the five
    // buttons are all pink; the blue comes after.
    void levelCuePlaysBetweenTheResetAndTheHighlight()
    {
        ProgramFolder folder;
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QList<int> highlightAtCue;
        QList<int> movesAtCue;
        chooser.sounds.onPlay = [&](SoundCue) {
            int pink = 0;
            for (int k = 0; k < 5; ++k)
                pink += form.levelButtons()(k).BackColor() == kLightPink ? 1 : 0;
            highlightAtCue.append(pink == 5 ? -1 : highlightedLevel(form));
            movesAtCue.append(chooser.settings.ShuffleMoves);
        };
        ClickCentre(form.levelButtons()(2));
        // Clicking the button that is already blue takes the highlight off as well before it is
        // set again, which is why the second entry is -1 too.
        ClickCentre(form.levelButtons()(2));
        QCOMPARE(highlightAtCue, (QList<int>{-1, -1}));
        QCOMPARE(movesAtCue, (QList<int>{12, 12}));
        QCOMPARE(highlightedLevel(form), 2);
    }
};

QTEST_MAIN(SettingsTest)
#include "SettingsTest.moc"
