// The built game on a wide screen as a player meets it: started under Xvfb and openbox at the
// screen size the run is given, led from the splash to a board by clicks, and the board's strips,
// corner buttons and their symbols measured on a screenshot.
#include "Pixels.h"
#include "ScreenRecord.h"
#include "WindowManager.h"
#include "XDoTool.h"

#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QtTest>

#include <optional>

using namespace e2e;

namespace {

constexpr int kTimeoutMs = 15000;
const QSize kSplash(437, 596);
const QSize kChooser(685, 515);
constexpr QRgb kMagenta = qRgb(255, 0, 255);
constexpr QRgb kEdge = qRgb(64, 64, 64);
constexpr QRgb kWhite = qRgb(255, 255, 255);

// Each strip at least 630 and each corner button at least 420 of every 11,520 twips of the
// screen height, less at most 100 twips for the board's raster, in pixels less one for rounding.
int leastStripPixels(int screenHeight)
{
    return (screenHeight * 15 * 630 / 11520 - 100) / 15 - 1;
}

int leastCornerPixels(int screenHeight)
{
    return (screenHeight * 15 * 420 / 11520 - 100) / 15 - 1;
}

} // namespace

class WideScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void boardKeepsItsStripsAndCornersInProportion();

private:
    std::optional<ClientWindow> waitForWindow(QSize size);

    QProcess m_program;
    ScreenRecord m_record;
    QString m_name;
};

void WideScreenTest::initTestCase()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    m_name = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    m_program.setProcessEnvironment(environment);
    m_program.setProcessChannelMode(QProcess::ForwardedChannels);
    m_program.start(QString::fromUtf8(QUILTERAMA_PROGRAM), {});
    QVERIFY(m_program.waitForStarted());
}

void WideScreenTest::cleanupTestCase()
{
    m_program.kill();
    m_program.waitForFinished();
    // The screenshots are kept on every run: they show how the board looks on this screen.
    for (const QString &path : m_record.save(
             QDir::current().absoluteFilePath(QStringLiteral("wide-screen-screenshots-") + m_name)))
        qInfo("screenshot: %s", qPrintable(path));
}

std::optional<ClientWindow> WideScreenTest::waitForWindow(QSize size)
{
    std::optional<ClientWindow> found;
    (void)QTest::qWaitFor(
        [&] {
            for (const ClientWindow &window : shownWindowsOf(m_program.processId()))
                if (window.place.size() == size)
                    found = window;
            return found.has_value();
        },
        kTimeoutMs);
    return found;
}

void WideScreenTest::boardKeepsItsStripsAndCornersInProportion()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    const std::optional<ClientWindow> splash = waitForWindow(kSplash);
    QVERIFY(splash);
    QTest::qWait(300);
    clickAt(splash->place.topLeft() + QPoint(1 + 64 + 157, 1 + 80 + 160));
    const std::optional<ClientWindow> chooser = waitForWindow(kChooser);
    QVERIFY2(chooser, "the splash picture did not open the chooser");
    QTest::qWait(300);
    clickAt(chooser->place.topLeft() + QPoint(1 + 192 + 25, 1 + 24 + 25));
    QVERIFY2(waitForWindow(screen), "no full-screen board came up");

    // The up strip runs down from the top edge; it is measured a little inside the left edge of
    // its first button, clear of the arrows drawn in the middle.
    QImage board;
    int stripLeft = 0;
    QVERIFY2(QTest::qWaitFor(
                 [&] {
                     board = ScreenRecord::grab();
                     stripLeft = 0;
                     while (stripLeft < screen.width() && board.pixel(stripLeft, 5) != kMagenta)
                         ++stripLeft;
                     return stripLeft < screen.width() / 2;
                 },
                 kTimeoutMs),
             "no arrow strip at the top of the screen");
    QTest::qWait(200);
    board = ScreenRecord::grab();
    m_record.keep(QStringLiteral("board-") + m_name, board);

    const int column = stripLeft + 6;
    int strip = 0;
    while (strip + 5 < screen.height() && board.pixel(column, 5 + strip) == kMagenta)
        ++strip;
    // From the strip's top edge, a pixel below the screen's, to its lower raised edge.
    strip += 5 - 1 + 3;
    qInfo("%s: up strip %d pixels deep, at least %d", qPrintable(m_name), strip,
          leastStripPixels(screen.height()));
    QVERIFY(strip >= leastStripPixels(screen.height()));

    // The exit button in the lower right corner: its dark right edge runs its whole height.
    const int probeRow = screen.height() - 12;
    int right = screen.width() - 1;
    while (right > 0 && board.pixel(right, probeRow) != kEdge)
        --right;
    QVERIFY2(right > screen.width() / 2, "no exit button in the lower right corner");
    int top = probeRow;
    while (top > 0 && board.pixel(right, top - 1) == kEdge)
        --top;
    int bottom = probeRow;
    while (bottom + 1 < screen.height() && board.pixel(right, bottom + 1) == kEdge)
        ++bottom;
    const int height = bottom - top + 1;
    qInfo("%s: corner buttons %d pixels high, at least %d", qPrintable(m_name), height,
          leastCornerPixels(screen.height()));
    QVERIFY(height >= leastCornerPixels(screen.height()));

    // Its symbol, centred on the face, fills most of the face's height. The face runs from the
    // end of the down strip beside it to its right edge.
    const int middleRow = (top + bottom) / 2;
    int faceLeft = right - 3;
    while (faceLeft > 0 && board.pixel(faceLeft - 1, middleRow) != kMagenta)
        --faceLeft;
    const QRect face(faceLeft, top + 3, right - 3 - faceLeft, height - 6);
    int inkTop = face.bottom();
    int inkBottom = face.top();
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            if (board.pixel(x, y) != kWhite) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
    const int ink = inkBottom - inkTop + 1;
    qInfo("%s: exit symbol %d pixels high on a face of %d", qPrintable(m_name), ink, face.height());
    QVERIFY(ink * 10 >= face.height() * 7);
}

QTEST_MAIN(WideScreenTest)
#include "WideScreenTest.moc"
