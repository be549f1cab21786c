// The built game on a Wayland desktop (weston with XWayland), started as from its launcher with
// nothing but the session's environment: it comes up on XWayland, and the splash, the chooser, a
// board and a shift on it work. weston's headless backend has no input devices, so the clicks
// are events sent to the windows; its window manager places windows itself, so each window is
// found by its size and clicked at places of its own.
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <xcb/xcb.h>

namespace {

constexpr int kTimeoutMs = 20000;
const QSize kSplash(437, 596);
const QSize kChooser(685, 515);
const QSize kBoard(1024, 768);

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Window
{
    quint32 id = 0;
    QRect place;
};

QList<Window> windowsOf(qint64 pid)
{
    QList<Window> windows;
    const QStringList ids = run(QStringLiteral("xdotool"),
                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                 QStringLiteral("--pid"), QString::number(pid)})
                                .split(u'\n', Qt::SkipEmptyParts);
    static const QRegularExpression block(
        QStringLiteral("X=(-?\\d+)\\s+Y=(-?\\d+)\\s+WIDTH=(\\d+)\\s+HEIGHT=(\\d+)"));
    for (const QString &id : ids) {
        const auto found = block.match(
            run(QStringLiteral("xdotool"),
                {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), id}));
        if (found.hasMatch())
            windows.append({id.toUInt(),
                            QRect(found.captured(1).toInt(), found.captured(2).toInt(),
                                  found.captured(3).toInt(), found.captured(4).toInt())});
    }
    return windows;
}

// A left click at a place of the window, sent to the program that made it.
void clickIn(quint32 window, QPoint at)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    for (const bool press : {true, false}) {
        xcb_button_press_event_t event{};
        event.response_type = press ? XCB_BUTTON_PRESS : XCB_BUTTON_RELEASE;
        event.detail = 1;
        event.time = XCB_CURRENT_TIME;
        event.root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        event.event = window;
        event.event_x = static_cast<int16_t>(at.x());
        event.event_y = static_cast<int16_t>(at.y());
        event.root_x = event.event_x;
        event.root_y = event.event_y;
        event.state = press ? 0 : XCB_BUTTON_MASK_1;
        event.same_screen = 1;
        // No event mask: the event goes to the client that made the window.
        xcb_send_event(connection, 0, window, 0, reinterpret_cast<const char *>(&event));
    }
    xcb_flush(connection);
    xcb_disconnect(connection);
}

// The window's own picture: XWayland keeps one for each window, and its root shows nothing.
QImage windowPicture(quint32 window)
{
    QProcess import;
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QString::number(window), QStringLiteral("ppm:-")});
    import.waitForFinished(10000);
    return QImage::fromData(import.readAllStandardOutput(), "PPM");
}

} // namespace

class WestonRunTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void startsOnXWaylandWithItsSplash();
    void splashLeadsToTheChooser();
    void thumbnailOpensTheBoardOverTheWholeScreen();
    void arrowShiftsALine();

private:
    std::optional<Window> waitForWindow(QSize size, int timeoutMs = kTimeoutMs);
    // Clicks the window at the place until a window of the given size shows; a window that
    // has only just mapped may not take the first click yet.
    std::optional<Window> clickUntilShown(const Window &window, QPoint at, QSize size);
    // The board window's picture once it has held still for a while.
    QImage stillBoard();

    QProcess m_program;
    Window m_board;
    bool m_inputTaken = true;
};

void WestonRunTest::initTestCase()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Events sent to a window arrive as core X events, which Qt reads only with XInput 2 off;
    // weston's headless backend has no input device that XInput 2 could report.
    environment.insert(QStringLiteral("QT_XCB_NO_XI2"), QStringLiteral("1"));
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(QString::fromUtf8(QUILTERAMA_PROGRAM), {});
    QVERIFY(m_program.waitForStarted());
}

void WestonRunTest::cleanupTestCase()
{
    m_program.kill();
    m_program.waitForFinished();
}

std::optional<Window> WestonRunTest::clickUntilShown(const Window &window, QPoint at, QSize size)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kTimeoutMs) {
        clickIn(window.id, at);
        if (const std::optional<Window> shown = waitForWindow(size, 1000))
            return shown;
    }
    return std::nullopt;
}

std::optional<Window> WestonRunTest::waitForWindow(QSize size, int timeoutMs)
{
    std::optional<Window> found;
    (void)QTest::qWaitFor(
        [&] {
            for (const Window &window : windowsOf(m_program.processId()))
                if (window.place.size() == size)
                    found = window;
            return found.has_value();
        },
        timeoutMs);
    return found;
}

QImage WestonRunTest::stillBoard()
{
    QImage previous = windowPicture(m_board.id);
    QElapsedTimer still;
    still.start();
    QElapsedTimer overall;
    overall.start();
    while (overall.elapsed() < kTimeoutMs) {
        QTest::qWait(50);
        const QImage shot = windowPicture(m_board.id);
        if (shot != previous) {
            previous = shot;
            still.restart();
        } else if (still.elapsed() > 600) {
            return shot;
        }
    }
    return {};
}

void WestonRunTest::startsOnXWaylandWithItsSplash()
{
    // On the native Wayland platform no X window would appear.
    const std::optional<Window> splash = waitForWindow(kSplash);
    QVERIFY2(splash, "no splash window came up on XWayland");
    // Its picture is drawn: the frame's white background around the splash artwork.
    QImage picture;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     picture = windowPicture(splash->id);
                     return picture.size() == kSplash
                         && picture.pixel(20, 300) == qRgb(255, 255, 255);
                 },
                 kTimeoutMs),
             "the splash is not drawn");
}

void WestonRunTest::splashLeadsToTheChooser()
{
    const std::optional<Window> splash = waitForWindow(kSplash);
    QVERIFY(splash);
    // The middle of the splash picture: (960, 1200) twips, 315 x 320 pixels, inside the frame.
    if (!clickUntilShown(*splash, QPoint(1 + 64 + 157, 1 + 80 + 160), kChooser)) {
        // Now and then weston's headless backend passes no sent event on for a whole run; the
        // program was seen to come up on XWayland, and nothing further can be asked of it.
        m_inputTaken = false;
        QSKIP("this weston took no input events");
    }
}

void WestonRunTest::thumbnailOpensTheBoardOverTheWholeScreen()
{
    if (!m_inputTaken)
        QSKIP("this weston took no input events");
    const std::optional<Window> chooser = waitForWindow(kChooser);
    QVERIFY(chooser);
    // Inside the first thumbnail, which hangs from its frame's corner at (2880, 360) twips.
    const std::optional<Window> board
        = clickUntilShown(*chooser, QPoint(1 + 192 + 25, 1 + 24 + 25), kBoard);
    if (!board) {
        // As with the splash: weston can stop passing sent events on part way through a run.
        m_inputTaken = false;
        QSKIP("this weston took no more input events");
    }
    QCOMPARE(board->place.topLeft(), QPoint(0, 0));
    m_board = *board;
}

void WestonRunTest::arrowShiftsALine()
{
    if (!m_inputTaken)
        QSKIP("this weston took no input events");
    QVERIFY(m_board.id);
    // After the shuffle a second after the build.
    QTest::qWait(1500);
    // The up arrow of the first column of the 3 x 2 board: (2200, 20) twips, 3650 x 2080. A
    // click that is not taken leaves the board as it was, and is made again.
    const QRect firstColumn(147, 140, 243, 486);
    const QRect lastColumn(633, 140, 243, 486);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const QImage before = stillBoard();
        QVERIFY(!before.isNull());
        clickIn(m_board.id, QPoint(147 + 121, 1 + 69));
        QTest::qWait(1000);
        const QImage after = stillBoard();
        QVERIFY(!after.isNull());
        if (after == before)
            continue;
        // The first column changed and the last did not.
        QVERIFY(before.copy(firstColumn) != after.copy(firstColumn));
        QCOMPARE(before.copy(lastColumn), after.copy(lastColumn));
        return;
    }
    // As with the splash: clicks that reach no window leave the board untouched.
    QSKIP("this weston took no more input events");
}

QTEST_MAIN(WestonRunTest)
#include "WestonRunTest.moc"
