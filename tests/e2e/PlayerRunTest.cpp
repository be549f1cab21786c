// A player's whole session with the built game on a real X server: the program started with
// nothing passed to it, driven by clicks at the places its screens have on a 1024 x 768 screen,
// by drags and by keys, and checked from screenshots. The steps run in order on one program and
// each builds on the last; the last starts the program again, to leave it from the chooser.
#include "LineShifts.h"
#include "Pixels.h"
#include "ScoreLine.h"
#include "ScreenPlaces.h"
#include "ScreenRecord.h"
#include "TileReader.h"
#include "WindowManager.h"
#include "XDoTool.h"

#include "media/LanguageFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

using namespace e2e;
using namespace Qt::StringLiterals;

namespace {

// Generous, for a loaded machine: a passing run waits far less.
constexpr int kWindowTimeoutMs = 15000;
constexpr int kShuffleTimeoutMs = 10000;
constexpr int kRestTimeoutMs = 15000;
constexpr int kExitTimeoutMs = 15000;
// A slide shows a frame at every refresh, so a board unchanged for this long has stopped moving.
constexpr int kStillMs = 400;
// A freshly shown board is taken as soon as it holds still briefly, before it shuffles unless the
// machine is loaded.
constexpr int kFirstStillMs = 80;
// Each enabling of a board's shuffle timer and of its win timer gives one tick after this long
// at the least; a loaded machine only makes it later.
constexpr qint64 kShuffleDelayMs = 800;
constexpr qint64 kWinDialogDelayMs = 1500;

constexpr QRgb kFrame = qRgb(64, 64, 64);
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kPaleYellow = qRgb(255, 255, 192);
constexpr QRgb kWhite = qRgb(255, 255, 255);
// The frame a hint blinks over the arrow of the next move.
constexpr QRgb kHintYellow = qRgb(255, 255, 0);
// The score line drawn here and on the screen, by the same painter with the same font.
constexpr double kSameText = 4.0;
// A hint that is not on the screen this long after H was pressed was never shown.
constexpr int kHintTimeoutMs = 3000;
// What an arrow button is drawn with besides its arrows: its face and its raised edges.
constexpr QRgb kStripColours[] = {kMagenta, kWhite, qRgb(128, 128, 128), kFrame, qRgb(0, 0, 0)};

// Thumbnails are fitted within 2000 x 1600 twips; frames stand 2400 twips apart.
constexpr int kThumbnailMaxPixels = 134;
constexpr int kThumbnailsPerPage = 9;
// The size at which a board and a thumbnail of the same picture look alike.
constexpr QSize kLikeness(48, 32);
// The preview and a board in order show the same picture, drawn by different routes.
constexpr double kSamePicture = 3.0;

// Below the working folder: a failed run, or any run with QUILTERAMA_KEEP_SCREENSHOTS set,
// leaves its screenshots here.
const QString kScreenshotFolder = QStringLiteral("player-run-screenshots");

QString describe(const QList<QRect> &windows)
{
    QStringList places;
    for (const QRect &window : windows)
        places.append(QStringLiteral("%1x%2+%3+%4")
                          .arg(window.width())
                          .arg(window.height())
                          .arg(window.x())
                          .arg(window.y()));
    return places.isEmpty() ? QStringLiteral("none") : places.join(u' ');
}

bool sameWindows(QList<QRect> a, QList<QRect> b)
{
    const auto order = [](const QRect &l, const QRect &r) {
        return std::make_tuple(l.top(), l.left(), l.width(), l.height())
            < std::make_tuple(r.top(), r.left(), r.width(), r.height());
    };
    std::sort(a.begin(), a.end(), order);
    std::sort(b.begin(), b.end(), order);
    return a == b;
}

double shareOfStripColours(const QImage &shot, const QRect &line)
{
    double share = 0;
    for (QRgb colour : kStripColours)
        share += shareOfColour(shot, line, colour);
    return share;
}

// The window's one-pixel frame is on the screen exactly around its rectangle.
bool framedAt(const QImage &shot, const QRect &window)
{
    const QRect edges[] = {
        QRect(window.left(), window.top(), window.width(), 1),
        QRect(window.left(), window.bottom(), window.width(), 1),
        QRect(window.left(), window.top(), 1, window.height()),
        QRect(window.right(), window.top(), 1, window.height()),
    };
    const QRect around = window.adjusted(-1, -1, 1, 1);
    const QRect beyond[] = {
        QRect(around.left(), around.top(), around.width(), 1),
        QRect(around.left(), around.bottom(), around.width(), 1),
        QRect(around.left(), around.top(), 1, around.height()),
        QRect(around.right(), around.top(), 1, around.height()),
    };
    return std::all_of(std::begin(edges), std::end(edges),
                       [&](const QRect &edge) { return shareOfColour(shot, edge, kFrame) > 0.99; })
        && std::all_of(std::begin(beyond), std::end(beyond),
                       [&](const QRect &edge) { return shareOfColour(shot, edge, kFrame) < 0.5; });
}

// The picture of thumbnail k, measured from its frame's corner to the chooser's background.
QRect thumbnailRect(const QImage &chooser, int k)
{
    const QPoint corner = thumbnailCorner(k);
    const auto extent = [&](QPoint step) {
        int length = 0;
        // Along a line two pixels in from the frame's edge, clear of any rounding at the corner.
        const QPoint start = corner + QPoint(step.y(), step.x()) * 2;
        while (length < kThumbnailMaxPixels && chooser.pixel(start + step * length) != kPaleYellow)
            ++length;
        return length;
    };
    return QRect(corner, QSize(extent(QPoint(1, 0)), extent(QPoint(0, 1))));
}

QRect arrowFor(Shift shift)
{
    switch (shift.kind) {
    case Shift::Kind::ColumnUp:
        return upArrow(shift.line);
    case Shift::Kind::ColumnDown:
        return downArrow(shift.line);
    case Shift::Kind::RowLeft:
        return leftArrow(shift.line);
    case Shift::Kind::RowRight:
        return rightArrow(shift.line);
    }
    return {};
}

QList<Shift> everyShift()
{
    QList<Shift> shifts;
    for (int column = 0; column < kColumns; ++column)
        shifts << Shift{Shift::Kind::ColumnUp, column} << Shift{Shift::Kind::ColumnDown, column};
    for (int row = 0; row < kRows; ++row)
        shifts << Shift{Shift::Kind::RowLeft, row} << Shift{Shift::Kind::RowRight, row};
    return shifts;
}

// The shift whose arrow the hint's frame stands over: yellow along its top and bottom edges.
std::optional<Shift> flashedArrow(const QImage &shot)
{
    for (const Shift &shift : everyShift()) {
        const QRect arrow = arrowFor(shift);
        const QRect top(arrow.left() + 6, arrow.top() + 1, arrow.width() - 12, 2);
        const QRect bottom(arrow.left() + 6, arrow.bottom() - 2, arrow.width() - 12, 2);
        if (shareOfColour(shot, top, kHintYellow) > 0.9
            && shareOfColour(shot, bottom, kHintYellow) > 0.9)
            return shift;
    }
    return std::nullopt;
}

QList<QRect> arrowButtons()
{
    QList<QRect> arrows;
    for (int column = 0; column < kColumns; ++column)
        arrows << upArrow(column) << downArrow(column);
    for (int row = 0; row < kRows; ++row)
        arrows << leftArrow(row) << rightArrow(row);
    return arrows;
}

const QRect kFullScreen(0, 0, 1024, 768);

// Where the board's keyboard cursor stands, as the keys pressed so far have moved it.
struct KeyboardCursor
{
    bool shown = false;
    int column = 0;
    int row = 0;
};

// The keys that bring the cursor to the shift's line and make the shift there. The first key
// only shows the cursor where it stands.
QStringList keysFor(KeyboardCursor &cursor, Shift shift)
{
    QStringList keys;
    if (!cursor.shown) {
        keys << QStringLiteral("Right");
        cursor.shown = true;
    }
    const bool column
        = shift.kind == Shift::Kind::ColumnUp || shift.kind == Shift::Kind::ColumnDown;
    for (; column && cursor.column != shift.line; cursor.column = (cursor.column + 1) % kColumns)
        keys << QStringLiteral("Right");
    for (; !column && cursor.row != shift.line; cursor.row = (cursor.row + 1) % kRows)
        keys << QStringLiteral("Down");
    switch (shift.kind) {
    case Shift::Kind::ColumnUp:
        keys << QStringLiteral("shift+Up");
        break;
    case Shift::Kind::ColumnDown:
        keys << QStringLiteral("shift+Down");
        break;
    case Shift::Kind::RowLeft:
        keys << QStringLiteral("shift+Left");
        break;
    case Shift::Kind::RowRight:
        keys << QStringLiteral("shift+Right");
        break;
    }
    return keys;
}

// The cursor's frame, a dark line with a light one inside it, each line pixels wide, along the
// rectangle's left edge: thin on a tile, bolder on an arrow.
bool framedByTheCursor(const QImage &shot, const QRect &place, int line)
{
    const QRect dark(place.left(), place.top() + 8, line, place.height() - 16);
    const QRect light(place.left() + line, place.top() + 8, line, place.height() - 16);
    return shareOfColour(shot, dark, qRgb(0, 0, 0)) > 0.95
        && shareOfColour(shot, light, kWhite) > 0.95;
}

} // namespace

class PlayerRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void splashIsCentredWithItsPicture();
    void splashPictureOpensCentredChooser();
    void thumbnailOpensBoardInOrderAtItsLayout();
    void boardShufflesAboutASecondLater();
    void tileClickShowsWholePictureUntilClicked();
    void arrowsSolveBoardAndWinDialogOpens();
    void disabledBoardStaysBehindTheWinDialog();
    void newGameOpensChooserOverTheDisabledBoard();
    void disabledBoardStaysBehindTheChooser();
    void secondPictureRebuildsBoard();
    void enabledBoardComesForwardOverTheChooser();
    void keysAloneSolveBoardAndWinDialogOpens();
    void enterAtWinDialogOpensChooserForANewGame();
    void dragSlidesALineHome();
    void hintsLeadTheGameHome();
    void exitButtonEndsProgram();
    void ctrlQAtTheChooserEndsANewSession();

private:
    void startProgram();
    QList<QRect> windows() const { return visibleWindowsOf(m_program.processId()); }
    bool waitForWindows(const QList<QRect> &expected);
    // The first screenshot that satisfies the test, or a null image after the timeout.
    QImage waitForScreen(const std::function<bool(const QImage &)> &test, int timeoutMs);
    // A screenshot of the board holding still for the given time, or a null image.
    QImage waitForStillBoard(int stillMs, int timeoutMs);
    QImage keepBoardInOrder(const QString &name);
    QImage wholePicture();
    // A reading of the board at rest that the test accepts, or none after the timeout.
    std::optional<BoardReading> waitForRest(const std::function<bool(const BoardReading &)> &test);
    void chooseThumbnail(int k);
    void checkBoardInOrder(const QImage &board, int thumbnail);
    void checkScrambled(const QImage &inOrder, const QString &name);
    // Waits for the win dialog over the board, from the solving shift given by its timer, and reads
    // its score line back: the game's moves, its time, its hints, and the record it set against
    // the one the run has read before, which the reading then takes the place of.
    void checkWinDialog(const QElapsedTimer &sinceSolvingShift, int moves, int hints);
    // The program's window shown at the place, or none.
    std::optional<ClientWindow> windowAt(const QRect &place) const;
    // Whether the window at the place is the program's top-most and the active one.
    bool inFront(const QRect &place) const;
    void checkTitleAndIcon(const QRect &place);
    // Clicks the disabled board, asks the window manager to raise it and to activate it, and
    // checks after each that the screen at front stays or comes back in front and active.
    void tryToBringDisabledBoardForward(const QRect &front, QPoint click, const QString &name);

    QTemporaryDir m_playerHome;
    QProcess m_program;
    ScreenRecord m_record;
    QElapsedTimer m_sinceChoice;
    std::optional<TileReader> m_reader;
    Arrangement m_tiles;
    BoardReading m_lastReading;
    ScoreTexts m_scoreTexts;
    // Every game of the run is on the same grid size and level: its record as the run read it.
    std::optional<KnownRecord> m_boardRecord;
    // The player's shifts of the game in play.
    int m_moves = 0;
    KeyboardCursor m_cursor;
    // The last step won the game: the win dialog is up, and the board takes no clicks.
    bool m_won = false;
    // The program ended as the player asked; the next step starts it again.
    bool m_ended = false;
    bool m_failed = false;
};

void PlayerRunTest::initTestCase()
{
    // Screenshots left by an earlier run would be taken for this one's.
    QDir folder(QDir::current().absoluteFilePath(kScreenshotFolder));
    for (const QString &old : folder.entryList({QStringLiteral("*.png")}, QDir::Files))
        folder.remove(old);
    QVERIFY2(QGuiApplication::primaryScreen()->size() == kFullScreen.size(),
             "the X server's screen is not 1024 x 768");
    // As a player starts it: the program alone, with what the desktop session provides.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A player new to the game: no remembered settings, no pictures of their own, and nothing
    // written to the home of whoever runs the tests.
    QVERIFY(m_playerHome.isValid());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_playerHome.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"),
                       m_playerHome.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"),
                       m_playerHome.filePath(QStringLiteral("state")));
    // The shipped texts as the player's own file, so that the texts on the screen are known
    // whatever the locale.
    const QString shipped = QFileInfo(QString::fromUtf8(QUILTERAMA_PROGRAM)).path()
        + QStringLiteral("/configuracion/idioma.txt");
    const QString own = m_playerHome.filePath(QStringLiteral("config/quilterama/idioma.txt"));
    QVERIFY(QDir().mkpath(QFileInfo(own).path()) && QFile::copy(shipped, own));
    using quilterama::LanguageLine;
    const quilterama::LanguageTexts texts = quilterama::ReadLanguageFile(own);
    m_scoreTexts = {texts[LanguageLine::MovesAndTime],
                    texts[LanguageLine::HintsUsed],
                    texts[LanguageLine::OneMoveAndTime],
                    texts[LanguageLine::OneHintUsed],
                    texts[LanguageLine::DecimalSign],
                    texts[LanguageLine::FirstRecord],
                    texts[LanguageLine::FewestMoves],
                    texts[LanguageLine::ShortestTime],
                    texts[LanguageLine::FewestMovesAndShortestTime],
                    texts[LanguageLine::ParOfSolve]};
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    startProgram();
}

void PlayerRunTest::startProgram()
{
    m_program.start(QString::fromUtf8(QUILTERAMA_PROGRAM), {});
    QVERIFY2(m_program.waitForStarted(), qPrintable(m_program.errorString()));
}

void PlayerRunTest::init()
{
    if (m_failed)
        QSKIP("an earlier step of the run failed");
    if (m_program.state() == QProcess::NotRunning && !m_ended) {
        m_failed = true;
        QFAIL(qPrintable(
            QStringLiteral("the program has ended, with status %1").arg(m_program.exitCode())));
    }
}

void PlayerRunTest::cleanup()
{
    if (!QTest::currentTestFailed())
        return;
    m_failed = true;
    m_record.keep(QStringLiteral("failed-%1").arg(QTest::currentTestFunction()),
                  ScreenRecord::grab());
    qInfo("windows shown: %s", qPrintable(describe(windows())));
}

void PlayerRunTest::cleanupTestCase()
{
    if (m_program.state() != QProcess::NotRunning) {
        m_program.kill();
        m_program.waitForFinished();
    }
    if (m_failed || qEnvironmentVariableIsSet("QUILTERAMA_KEEP_SCREENSHOTS")) {
        for (const QString &path :
             m_record.save(QDir::current().absoluteFilePath(kScreenshotFolder)))
            qInfo("screenshot: %s", qPrintable(path));
    }
}

bool PlayerRunTest::waitForWindows(const QList<QRect> &expected)
{
    const bool shown
        = QTest::qWaitFor([&] { return sameWindows(windows(), expected); }, kWindowTimeoutMs);
    if (!shown)
        qWarning("expected windows %s, shown %s", qPrintable(describe(expected)),
                 qPrintable(describe(windows())));
    return shown;
}

QImage PlayerRunTest::waitForScreen(const std::function<bool(const QImage &)> &test, int timeoutMs)
{
    QImage shot;
    if (!QTest::qWaitFor(
            [&] {
                shot = ScreenRecord::grab();
                return test(shot);
            },
            timeoutMs))
        return {};
    return shot;
}

QImage PlayerRunTest::waitForStillBoard(int stillMs, int timeoutMs)
{
    QImage previous = ScreenRecord::grab();
    QElapsedTimer still;
    still.start();
    return waitForScreen(
        [&](const QImage &shot) {
            if (!sameRegion(shot, previous, boardArea())) {
                previous = shot;
                still.restart();
            }
            return still.elapsed() >= stillMs;
        },
        timeoutMs);
}

// Keeps the board with every tile home under the name and gives it to the tile reader, or gives a
// null image. The board shows so from the start until its shuffle, which on a loaded machine may
// be over before the board is first seen holding still; no shuffle follows then, and the whole
// picture is the board in order.
QImage PlayerRunTest::keepBoardInOrder(const QString &name)
{
    QImage board = waitForStillBoard(kFirstStillMs, kWindowTimeoutMs);
    const qint64 seen = m_sinceChoice.elapsed();
    if (!board.isNull() && seen >= kShuffleDelayMs
        && !QTest::qWaitFor([&] { return !sameRegion(ScreenRecord::grab(), board, boardArea()); },
                            kShuffleTimeoutMs)) {
        qInfo("the board first held still %lld ms after the thumbnail click, shuffled", seen);
        board = wholePicture();
    }
    if (!board.isNull()) {
        m_record.keep(name, board);
        m_reader.emplace(board);
    }
    return board;
}

// What a click on a tile shows over the board until the next click, or a null image if it does
// not show and go.
QImage PlayerRunTest::wholePicture()
{
    const auto otherPictureThan = [](const QImage &before) {
        return [&before](const QImage &shot) {
            return meanDifference(shot, before, boardArea()) > kSamePicture;
        };
    };
    const QImage board = ScreenRecord::grab();
    const QPoint tile = slotRect(1, 0).center();
    clickAt(tile);
    if (waitForScreen(otherPictureThan(board), kWindowTimeoutMs).isNull())
        return {};
    const QImage whole = waitForStillBoard(kStillMs, kRestTimeoutMs);
    clickAt(tile);
    if (whole.isNull() || waitForScreen(otherPictureThan(whole), kWindowTimeoutMs).isNull())
        return {};
    return whole;
}

std::optional<BoardReading>
PlayerRunTest::waitForRest(const std::function<bool(const BoardReading &)> &test)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kRestTimeoutMs) {
        const QImage board = waitForStillBoard(kStillMs, kRestTimeoutMs);
        if (board.isNull())
            break;
        m_lastReading = m_reader->read(board);
        if (m_lastReading.atRest && test(m_lastReading)) {
            m_record.keep(QStringLiteral("latest-board-at-rest"), board);
            return m_lastReading;
        }
        QTest::qWait(50);
    }
    qWarning("last reading of the board: %s", qPrintable(m_lastReading.describe()));
    return std::nullopt;
}

void PlayerRunTest::chooseThumbnail(int k)
{
    clickAt(thumbnailCorner(k) + QPoint(25, 25));
    m_sinceChoice.start();
}

// The board just shown: the layout of its strips and tiles, and the clicked picture in order.
void PlayerRunTest::checkBoardInOrder(const QImage &board, int thumbnail)
{
    QVERIFY2(waitForWindows({chooserWindow().outer, kFullScreen}),
             "the board is not a full-screen window in front of the chooser");

    for (const QRect &arrow : arrowButtons()) {
        const double magenta = shareOfColour(board, arrow.adjusted(3, 3, -3, -3), kMagenta);
        QVERIFY2(magenta > 0.6,
                 qPrintable(QStringLiteral("arrow button at %1,%2: %3 magenta")
                                .arg(arrow.x())
                                .arg(arrow.y())
                                .arg(magenta)));
    }
    // The pixel lines just outside the board belong to the strips, those just inside to the
    // picture.
    const QRect area = boardArea();
    const struct
    {
        const char *edge;
        QRect outside;
        QRect inside;
    } edges[] = {
        {"left", QRect(area.left() - 1, area.top(), 1, area.height()),
         QRect(area.left(), area.top(), 1, area.height())},
        {"top", QRect(area.left(), area.top() - 1, area.width(), 1),
         QRect(area.left(), area.top(), area.width(), 1)},
        {"bottom", QRect(area.left(), area.bottom() + 1, area.width(), 1),
         QRect(area.left(), area.bottom(), area.width(), 1)},
        {"right", QRect(area.right() + 1, area.top(), 1, area.height()),
         QRect(area.right(), area.top(), 1, area.height())},
    };
    for (const auto &edge : edges) {
        const double outside = shareOfStripColours(board, edge.outside);
        const double inside = shareOfStripColours(board, edge.inside);
        const QString shares
            = QStringLiteral("%1 edge of the board: strip colours %2 outside, %3 inside")
                  .arg(QLatin1String(edge.edge))
                  .arg(outside, 0, 'f', 2)
                  .arg(inside, 0, 'f', 2);
        QVERIFY2(outside > 0.9, qPrintable(shares));
        QVERIFY2(inside < 0.5, qPrintable(shares));
    }

    // Of the thumbnails on the page, the board looks most like the one clicked.
    const QImage &chooser = m_record.kept(QStringLiteral("chooser"));
    const QImage shown = reduced(board, boardArea(), kLikeness);
    const QRect whole(QPoint(0, 0), kLikeness);
    std::vector<double> likeness;
    for (int k = 0; k < kThumbnailsPerPage; ++k)
        likeness.push_back(
            meanDifference(shown, reduced(chooser, thumbnailRect(chooser, k), kLikeness), whole));
    const auto nearest = std::min_element(likeness.begin(), likeness.end()) - likeness.begin();
    QVERIFY2(nearest == thumbnail,
             qPrintable(QStringLiteral("the board looks most like thumbnail %1 (%2), not %3 (%4)")
                            .arg(nearest)
                            .arg(likeness[std::size_t(nearest)], 0, 'f', 1)
                            .arg(thumbnail)
                            .arg(likeness[std::size_t(thumbnail)], 0, 'f', 1)));
}

// Waits for the board to be scrambled and reads it; a shuffle that leaves every tile home is
// followed by the shuffle button until one does not.
void PlayerRunTest::checkScrambled(const QImage &inOrder, const QString &name)
{
    if (QTest::qWaitFor([&] { return !sameRegion(ScreenRecord::grab(), inOrder, boardArea()); },
                        kShuffleTimeoutMs)) {
        const qint64 after = m_sinceChoice.elapsed();
        qInfo("the board began to shuffle %lld ms after the thumbnail click", after);
        QVERIFY2(after >= kShuffleDelayMs, "the board shuffled before its second was up");
    }
    const Arrangement solved = solvedArrangement(kColumns, kRows);
    std::optional<BoardReading> reading = waitForRest([](const BoardReading &) { return true; });
    for (int press = 0; reading && reading->tiles == solved && press < 10; ++press) {
        qInfo("the shuffle left every tile home; pressing the shuffle button");
        const QImage before = ScreenRecord::grab();
        clickAt(shuffleButton().center());
        if (!QTest::qWaitFor([&] { return !sameRegion(ScreenRecord::grab(), before, boardArea()); },
                             kShuffleTimeoutMs / 3))
            qInfo("that shuffle made no move either");
        reading = waitForRest([](const BoardReading &) { return true; });
    }
    QVERIFY2(reading, "the shuffled board did not come to rest with every tile in a slot");
    QVERIFY2(reading->tiles != solved, "the board stayed in order");
    qInfo("shuffled: %s", qPrintable(reading->describe()));
    m_tiles = reading->tiles;
    m_record.keep(name, m_record.kept(QStringLiteral("latest-board-at-rest")));
}

std::optional<ClientWindow> PlayerRunTest::windowAt(const QRect &place) const
{
    for (const ClientWindow &window : shownWindowsOf(m_program.processId()))
        if (window.place == place)
            return window;
    return std::nullopt;
}

bool PlayerRunTest::inFront(const QRect &place) const
{
    const std::optional<ClientWindow> front = windowAt(place);
    if (!front)
        return false;
    QList<quint64> ids;
    for (const ClientWindow &window : shownWindowsOf(m_program.processId()))
        ids.append(window.id);
    const QList<quint64> stacked = stackedTopFirst(ids);
    return !stacked.isEmpty() && stacked.first() == front->id && activeWindow() == front->id;
}

void PlayerRunTest::checkTitleAndIcon(const QRect &place)
{
    const std::optional<ClientWindow> window = windowAt(place);
    QVERIFY2(window, qPrintable(QStringLiteral("no window at %1").arg(describe({place}))));
    QCOMPARE(windowTitle(window->id), QStringLiteral("Quilterama"));
    QVERIFY2(!windowIconSizes(window->id).isEmpty(), "the window offers no icon");
}

void PlayerRunTest::tryToBringDisabledBoardForward(const QRect &front, QPoint click,
                                                   const QString &name)
{
    const std::optional<ClientWindow> board = windowAt(kFullScreen);
    QVERIFY(board);
    const QImage before = ScreenRecord::grab();
    const struct
    {
        const char *attempt;
        std::function<void()> make;
    } attempts[] = {
        {"a click on the board",
         [&] {
             clickAt(click);
         }},
        {"the window manager's raise",
         [&] {
             raiseWindow(board->id);
         }},
        {"an activation, as by a window-switching key",
         [&] {
             activateWindow(board->id);
         }},
    };
    for (const auto &attempt : attempts) {
        QElapsedTimer sinceAttempt;
        sinceAttempt.start();
        attempt.make();
        // Sampled as fast as the tools answer, for as long as a hand-over could take.
        int samples = 0;
        int behind = 0;
        qint64 backAfter = 0;
        while (sinceAttempt.elapsed() < 600) {
            ++samples;
            if (!inFront(front)) {
                ++behind;
                backAfter = 0;
            } else if (backAfter == 0) {
                backAfter = sinceAttempt.elapsed();
            }
        }
        const bool back = QTest::qWaitFor([&] { return inFront(front); }, kWindowTimeoutMs);
        qInfo("%s under %s: the screen in front was behind or inactive in %d of %d samples, "
              "in front and active %lld ms after the attempt",
              attempt.attempt, qgetenv("QUILTERAMA_WM").constData(), behind, samples,
              back ? (backAfter ? backAfter : sinceAttempt.elapsed()) : -1);
        QVERIFY2(back,
                 qPrintable(QStringLiteral("after %1 the disabled board stayed in front")
                                .arg(QLatin1String(attempt.attempt))));
    }
    const QImage after = waitForScreen(
        [&](const QImage &shot) {
            return framedAt(shot, front) && sameRegion(shot, before, front);
        },
        kWindowTimeoutMs);
    m_record.keep(name, after.isNull() ? ScreenRecord::grab() : after);
    QVERIFY2(!after.isNull(), "the screen in front is not drawn as it was on the screen");
}

void PlayerRunTest::splashIsCentredWithItsPicture()
{
    QVERIFY(waitForWindows({splashWindow().outer}));
    QImage artwork(QString::fromUtf8(QUILTERAMA_SPLASH_PICTURE));
    QVERIFY(!artwork.isNull());
    artwork = artwork.convertToFormat(QImage::Format_RGB32);
    const QRect picture = splashPicture();
    QCOMPARE(picture.size(), artwork.size());
    const QImage splash = waitForScreen(
        [&](const QImage &shot) {
            return framedAt(shot, splashWindow().outer)
                && meanDifference(shot, picture, artwork, artwork.rect()) < 1.0;
        },
        kWindowTimeoutMs);
    m_record.keep(QStringLiteral("splash"), splash.isNull() ? ScreenRecord::grab() : splash);
    QVERIFY2(!splash.isNull(), "the splash picture is not shown at its place in a framed window");
    checkTitleAndIcon(splashWindow().outer);
}

void PlayerRunTest::splashPictureOpensCentredChooser()
{
    clickAt(splashPicture().center());
    QVERIFY2(waitForWindows({chooserWindow().outer}), "the chooser did not replace the splash");
    const FixedWindow window = chooserWindow();
    // The thumbnails of the first page come in as they are decoded.
    const QImage chooser = waitForScreen(
        [&](const QImage &shot) {
            for (int k = 0; k < kThumbnailsPerPage; ++k) {
                if (thumbnailRect(shot, k).width() < 20)
                    return false;
            }
            return framedAt(shot, window.outer) && shot.pixel(window.at(300, 7200)) == kPaleYellow;
        },
        kWindowTimeoutMs);
    m_record.keep(QStringLiteral("chooser"), chooser.isNull() ? ScreenRecord::grab() : chooser);
    QVERIFY2(!chooser.isNull(), "the chooser with its first page of thumbnails did not show");
    checkTitleAndIcon(window.outer);

    // Where only the splash was, the splash has gone from the screen too.
    const QRect splash = splashWindow().outer;
    const QRect splashOnly(splash.left(), splash.top(), splash.width(),
                           window.outer.top() - splash.top());
    QVERIFY(!sameRegion(chooser, m_record.kept(QStringLiteral("splash")), splashOnly));
}

void PlayerRunTest::thumbnailOpensBoardInOrderAtItsLayout()
{
    chooseThumbnail(0);
    const QImage board = waitForScreen(
        [](const QImage &shot) { return shareOfColour(shot, upArrow(0), kMagenta) > 0.6; },
        kWindowTimeoutMs);
    QVERIFY2(!board.isNull(), "no board came up");
    const QImage inOrder = keepBoardInOrder(QStringLiteral("board-in-order"));
    QVERIFY2(!inOrder.isNull(), "the board in order was not seen");
    checkBoardInOrder(inOrder, 0);
    checkTitleAndIcon(kFullScreen);
}

void PlayerRunTest::boardShufflesAboutASecondLater()
{
    checkScrambled(m_record.kept(QStringLiteral("board-in-order")),
                   QStringLiteral("board-shuffled"));
}

void PlayerRunTest::tileClickShowsWholePictureUntilClicked()
{
    const QImage &inOrder = m_record.kept(QStringLiteral("board-in-order"));
    const QPoint tile = slotRect(1, 0).center();
    clickAt(tile);
    double difference = 0;
    const QImage preview = waitForScreen(
        [&](const QImage &shot) {
            difference = meanDifference(shot, inOrder, boardArea());
            return difference < kSamePicture;
        },
        kWindowTimeoutMs);
    m_record.keep(QStringLiteral("preview"), preview.isNull() ? ScreenRecord::grab() : preview);
    QVERIFY2(!preview.isNull(),
             qPrintable(QStringLiteral("the board does not show the whole picture: it differs by "
                                       "%1 from the board in order")
                            .arg(difference)));
    qInfo("preview against the board in order: %.2f", difference);

    clickAt(tile);
    QVERIFY2(waitForRest([&](const BoardReading &r) { return r.tiles == m_tiles; }),
             "the preview stayed over the shuffled board");
}

void PlayerRunTest::arrowsSolveBoardAndWinDialogOpens()
{
    const std::vector<Shift> solution = shortestSolution(m_tiles, kColumns, kRows);
    QVERIFY(!solution.empty());
    qInfo("solving in %d shift(s)", int(solution.size()));
    QElapsedTimer sinceSolvingClick;
    for (const Shift &shift : solution) {
        const Arrangement expected = shifted(m_tiles, shift, kColumns, kRows);
        clickAt(arrowFor(shift).center());
        sinceSolvingClick.start();
        QVERIFY2(waitForRest([&](const BoardReading &r) { return r.tiles == expected; }),
                 qPrintable(QStringLiteral("the shift did not give the expected board; %1")
                                .arg(m_lastReading.describe())));
        m_tiles = expected;
    }
    QCOMPARE(m_tiles, solvedArrangement(kColumns, kRows));
    const QImage solved = m_record.kept(QStringLiteral("latest-board-at-rest"));
    m_record.keep(QStringLiteral("board-solved"), solved);

    // The arrows are disabled now: this click must leave the board as it is. The player's first
    // game sets the first record.
    clickAt(upArrow(0).center());
    checkWinDialog(sinceSolvingClick, int(solution.size()), 0);
}

void PlayerRunTest::checkWinDialog(const QElapsedTimer &sinceSolvingShift, int moves, int hints)
{
    const QImage &solved = m_record.kept(QStringLiteral("board-solved"));
    const FixedWindow dialog = winDialogWindow();
    QVERIFY2(waitForWindows({chooserWindow().outer, kFullScreen, dialog.outer}),
             "no win dialog came up over the board");
    const qint64 after = sinceSolvingShift.elapsed();
    qInfo("the win dialog came up %lld ms after the solving shift", after);
    QVERIFY2(after >= kWinDialogDelayMs, "the win dialog came up before its two seconds were up");
    const QImage won = waitForScreen(
        [&](const QImage &shot) {
            return framedAt(shot, dialog.outer) && shot.pixel(dialog.at(60, 60)) == kWhite
                && shareOfColour(shot, newGameButton(), kWhite) < 0.9;
        },
        kWindowTimeoutMs);
    m_record.keep(QStringLiteral("win-dialog"), won.isNull() ? ScreenRecord::grab() : won);
    QVERIFY2(!won.isNull(), "the win dialog is not drawn at its place");
    checkTitleAndIcon(dialog.outer);

    const QRect area = boardArea();
    const QRect aboveDialog(area.left(), area.top(), area.width(), dialog.outer.top() - area.top());
    QVERIFY2(sameRegion(won, solved, aboveDialog), "a shift moved the solved board");

    // Of the lines the dialog could show for one move fewer or more, at any time the game's clock
    // can have run since its picture was chosen, it shows this game's.
    const ScoreReading reading = readScoreLine(
        won, m_scoreTexts,
        {std::max(1, moves - 1), moves + 1, hints, m_sinceChoice.elapsed(), m_boardRecord});
    qInfo("score line read as \"%s\", %.2f from the screen", qPrintable(reading.line),
          reading.difference);
    QVERIFY2(reading.difference < kSameText, "the score line is not one the game could show");
    QCOMPARE(reading.moves, moves);
    m_boardRecord = reading.record;
}

void PlayerRunTest::disabledBoardStaysBehindTheWinDialog()
{
    // A tile of the solved board beside the dialog.
    tryToBringDisabledBoardForward(winDialogWindow().outer,
                                   slotRect(0, 0).topLeft() + QPoint(10, 10),
                                   QStringLiteral("win-dialog-after-board-click"));
}

void PlayerRunTest::newGameOpensChooserOverTheDisabledBoard()
{
    clickAt(newGameButton().center());
    QVERIFY2(waitForWindows({chooserWindow().outer, kFullScreen}),
             "the win dialog did not give way to the chooser");
    const FixedWindow window = chooserWindow();
    const QImage &first = m_record.kept(QStringLiteral("chooser"));
    const QRect page(thumbnailCorner(0), thumbnailCorner(8) + QPoint(kThumbnailMaxPixels, 100));
    const QImage chooser = waitForScreen(
        [&](const QImage &shot) {
            return framedAt(shot, window.outer) && sameRegion(shot, first, page);
        },
        kWindowTimeoutMs);
    m_record.keep(QStringLiteral("chooser-again"),
                  chooser.isNull() ? ScreenRecord::grab() : chooser);
    QVERIFY2(!chooser.isNull(), "the chooser is not in front with its page as it was left");
    QVERIFY2(QTest::qWaitFor([&] { return inFront(window.outer); }, kWindowTimeoutMs),
             "the chooser is not the top-most and active window");
}

void PlayerRunTest::disabledBoardStaysBehindTheChooser()
{
    tryToBringDisabledBoardForward(chooserWindow().outer, slotRect(0, 0).topLeft() + QPoint(10, 10),
                                   QStringLiteral("chooser-after-board-click"));
}

void PlayerRunTest::secondPictureRebuildsBoard()
{
    const FixedWindow window = chooserWindow();
    chooseThumbnail(1);
    // The board comes to the front still showing the last game until it has been rebuilt.
    const QImage &lastGame = m_record.kept(QStringLiteral("board-solved"));
    const QImage board = waitForScreen(
        [&](const QImage &shot) {
            return shot.pixel(window.at(300, 7200)) != kPaleYellow
                && meanDifference(shot, lastGame, boardArea()) > 10
                && shareOfColour(shot, upArrow(0), kMagenta) > 0.6;
        },
        kWindowTimeoutMs);
    QVERIFY2(!board.isNull(), "no new board came to the front");
    const QImage inOrder = keepBoardInOrder(QStringLiteral("second-board-in-order"));
    QVERIFY2(!inOrder.isNull(), "the second board in order was not seen");
    checkBoardInOrder(inOrder, 1);
    if (QTest::currentTestFailed())
        return;
    checkScrambled(inOrder, QStringLiteral("second-board-shuffled"));
    if (QTest::currentTestFailed())
        return;

    // The arrows that the last game's end disabled work on the new board. The game goes on: a
    // board one shift from solved gets a shift of another row.
    const std::vector<Shift> solution = shortestSolution(m_tiles, kColumns, kRows);
    QVERIFY(!solution.empty());
    Shift shift = solution.front();
    if (solution.size() == 1) {
        const bool firstRow
            = shift.kind == Shift::Kind::RowLeft || shift.kind == Shift::Kind::RowRight
            ? shift.line == 0
            : false;
        shift = {Shift::Kind::RowLeft, firstRow ? 1 : 0};
    }
    const Arrangement expected = shifted(m_tiles, shift, kColumns, kRows);
    clickAt(arrowFor(shift).center());
    QVERIFY2(waitForRest([&](const BoardReading &r) { return r.tiles == expected; }),
             "an arrow of the new board did not shift it");
    m_tiles = expected;
    m_moves = 1;
}

void PlayerRunTest::enabledBoardComesForwardOverTheChooser()
{
    const QImage game = m_record.kept(QStringLiteral("latest-board-at-rest"));
    clickAt(changePictureButton().center());
    const QRect chooser = chooserWindow().outer;
    QVERIFY2(QTest::qWaitFor([&] { return inFront(chooser); }, kWindowTimeoutMs),
             "the change-picture button did not bring the chooser to the front");
    // The game in progress is reached again by a click on the board beside the chooser, on its
    // background in the top-left corner, where the click does nothing else.
    clickAt(QPoint(3, 3));
    QVERIFY2(QTest::qWaitFor([&] { return inFront(kFullScreen); }, kWindowTimeoutMs),
             "a click on the enabled board did not bring it to the front");
    QVERIFY2(waitForRest([&](const BoardReading &r) { return r.tiles == m_tiles; }),
             "the board in front is not the game that was left");
    m_record.keep(QStringLiteral("board-over-chooser"), ScreenRecord::grab());
}

// A keyboard-only game: the cursor shows at the first key, framed on its tile and its arrows,
// and Shift+arrows at the cursor solve the board; further Shift+arrows do nothing after the win.
void PlayerRunTest::keysAloneSolveBoardAndWinDialogOpens()
{
    pressKeys({QStringLiteral("Right")});
    m_cursor.shown = true;
    const QImage cursor = waitForScreen(
        [](const QImage &shot) {
            return framedByTheCursor(shot, slotRect(0, 0), 2)
                && framedByTheCursor(shot, upArrow(0), 3)
                && framedByTheCursor(shot, leftArrow(0), 3);
        },
        kWindowTimeoutMs);
    m_record.keep(QStringLiteral("keyboard-cursor"),
                  cursor.isNull() ? ScreenRecord::grab() : cursor);
    QVERIFY2(!cursor.isNull(), "the first key did not show the cursor on the top-left tile");

    const std::vector<Shift> solution = shortestSolution(m_tiles, kColumns, kRows);
    QVERIFY(!solution.empty());
    qInfo("solving by keys in %d shift(s)", int(solution.size()));
    QElapsedTimer sinceSolvingKey;
    for (const Shift &shift : solution) {
        const Arrangement expected = shifted(m_tiles, shift, kColumns, kRows);
        QStringList keys = keysFor(m_cursor, shift);
        qInfo("keys %s", qPrintable(keys.join(u' ')));
        const QString shiftKey = keys.takeLast();
        if (!keys.isEmpty())
            pressKeys(keys);
        // Started before the key is sent, so the win dialog's delay is never overstated.
        sinceSolvingKey.start();
        pressKeys({shiftKey});
        QVERIFY2(waitForRest([&](const BoardReading &r) { return r.tiles == expected; }),
                 qPrintable(QStringLiteral("the keys did not give the expected board; %1")
                                .arg(m_lastReading.describe())));
        m_tiles = expected;
    }
    QCOMPARE(m_tiles, solvedArrangement(kColumns, kRows));
    m_record.keep(QStringLiteral("board-solved"),
                  m_record.kept(QStringLiteral("latest-board-at-rest")));
    pressKeys({QStringLiteral("shift+Up")});
    // The same board size and level as the first game: it may beat that one's moves, its time,
    // both or neither.
    checkWinDialog(sinceSolvingKey, m_moves + int(solution.size()), 0);
}

void PlayerRunTest::enterAtWinDialogOpensChooserForANewGame()
{
    pressKeys({QStringLiteral("Return")});
    QVERIFY2(waitForWindows({chooserWindow().outer, kFullScreen}),
             "Enter at the win dialog did not give way to the chooser");
    chooseThumbnail(2);
    const FixedWindow window = chooserWindow();
    const QImage board = waitForScreen(
        [&](const QImage &shot) {
            return shot.pixel(window.at(300, 7200)) != kPaleYellow
                && shareOfColour(shot, upArrow(0), kMagenta) > 0.5;
        },
        kWindowTimeoutMs);
    QVERIFY2(!board.isNull(), "the third picture's board did not come to the front");
    const QImage inOrder = keepBoardInOrder(QStringLiteral("third-board-in-order"));
    QVERIFY2(!inOrder.isNull(), "the third board in order was not seen");
    checkScrambled(inOrder, QStringLiteral("third-board-shuffled"));
}

// The solution's first shifts along one line, made by one drag of as many tiles: the line
// follows the pointer and lands where the shifts put it. A drag that solves the board wins.
void PlayerRunTest::dragSlidesALineHome()
{
    const std::vector<Shift> solution = shortestSolution(m_tiles, kColumns, kRows);
    QVERIFY(!solution.empty());
    const Shift shift = solution.front();
    const auto tiles = std::find_if(solution.begin(), solution.end(),
                                    [&](const Shift &s) { return !(s == shift); })
        - solution.begin();
    Arrangement expected = m_tiles;
    for (int k = 0; k < tiles; ++k)
        expected = shifted(expected, shift, kColumns, kRows);
    // From the middle of a tile on the line, by whole tiles and a little less, so the line
    // snaps on to them.
    const bool column
        = shift.kind == Shift::Kind::ColumnUp || shift.kind == Shift::Kind::ColumnDown;
    const bool forward
        = shift.kind == Shift::Kind::ColumnDown || shift.kind == Shift::Kind::RowRight;
    const QPoint from = (column ? slotRect(shift.line, 0) : slotRect(0, shift.line)).center();
    const int reach = (forward ? 1 : -1) * int(tiles) * (kTile / kTwipsPerPixel) * 9 / 10;
    const QPoint to = from + (column ? QPoint(3, reach) : QPoint(reach, -3));
    qInfo("dragging %d tile(s) from %d,%d to %d,%d", int(tiles), from.x(), from.y(), to.x(),
          to.y());
    QElapsedTimer sinceDrop;
    dragFrom(from, to);
    sinceDrop.start();
    QVERIFY2(waitForRest([&](const BoardReading &r) { return r.tiles == expected; }),
             qPrintable(QStringLiteral("the drag did not give the expected board; %1")
                            .arg(m_lastReading.describe())));
    m_tiles = expected;
    // Each tile of the drag is one move.
    m_moves = int(tiles);
    if (m_tiles == solvedArrangement(kColumns, kRows)) {
        m_record.keep(QStringLiteral("board-solved"),
                      m_record.kept(QStringLiteral("latest-board-at-rest")));
        checkWinDialog(sinceDrop, m_moves, 0);
        m_won = true;
    }
}

// H until the board is solved, each time clicking the arrow the hint's frame blinks over; a game
// the drag has won gives way to a new one first.
void PlayerRunTest::hintsLeadTheGameHome()
{
    if (m_won) {
        enterAtWinDialogOpensChooserForANewGame();
        if (QTest::currentTestFailed())
            return;
        m_won = false;
        m_moves = 0;
    }
    const Arrangement solved = solvedArrangement(kColumns, kRows);
    int hints = 0;
    QElapsedTimer sinceSolvingClick;
    // The hints lead home in no more shifts than the shuffle's twenty turns.
    while (m_tiles != solved && hints <= 20) {
        pressKeys({QStringLiteral("h")});
        std::optional<Shift> hinted;
        const QImage flashing = waitForScreen(
            [&](const QImage &shot) { return (hinted = flashedArrow(shot)).has_value(); },
            kHintTimeoutMs);
        m_record.keep(QStringLiteral("hint-%1").arg(hints),
                      flashing.isNull() ? ScreenRecord::grab() : flashing);
        QVERIFY2(hinted, "H showed no arrow");
        ++hints;
        const Arrangement expected = shifted(m_tiles, *hinted, kColumns, kRows);
        clickAt(arrowFor(*hinted).center());
        sinceSolvingClick.start();
        ++m_moves;
        QVERIFY2(waitForRest([&](const BoardReading &r) { return r.tiles == expected; }),
                 qPrintable(QStringLiteral("the hinted shift did not give the expected board; %1")
                                .arg(m_lastReading.describe())));
        m_tiles = expected;
    }
    QCOMPARE(m_tiles, solved);
    QVERIFY(hints > 0);
    qInfo("%d hint(s) solved the board", hints);
    m_record.keep(QStringLiteral("board-solved"),
                  m_record.kept(QStringLiteral("latest-board-at-rest")));
    // A game won with hints sets no record, and says how many it took.
    checkWinDialog(sinceSolvingClick, m_moves, hints);
    m_won = true;
}

// The exit button, or the win dialog's end button when the game has just been won.
void PlayerRunTest::exitButtonEndsProgram()
{
    QElapsedTimer sinceClick;
    clickAt(m_won ? endButton().center() : exitButton().center());
    sinceClick.start();
    QVERIFY2(m_program.waitForFinished(kExitTimeoutMs), "the program is still running");
    qInfo("the program ended %lld ms after the exit click", sinceClick.elapsed());
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
    m_ended = true;
}

// A player who came from the splash to the chooser and wants out: Ctrl+Q there ends the program,
// as on every other screen.
void PlayerRunTest::ctrlQAtTheChooserEndsANewSession()
{
    m_ended = false;
    startProgram();
    QVERIFY2(waitForWindows({splashWindow().outer}), "the splash did not come up again");
    clickAt(splashPicture().center());
    QVERIFY2(waitForWindows({chooserWindow().outer}), "the chooser did not replace the splash");
    QVERIFY2(QTest::qWaitFor([&] { return inFront(chooserWindow().outer); }, kWindowTimeoutMs),
             "the chooser is not the top-most and active window");
    QElapsedTimer sinceKey;
    pressKeys({QStringLiteral("ctrl+q")});
    sinceKey.start();
    QVERIFY2(m_program.waitForFinished(kExitTimeoutMs), "Ctrl+Q left the program running");
    qInfo("the program ended %lld ms after Ctrl+Q", sinceKey.elapsed());
    QCOMPARE(m_program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(m_program.exitCode(), 0);
}

QTEST_MAIN(PlayerRunTest)
#include "PlayerRunTest.moc"
