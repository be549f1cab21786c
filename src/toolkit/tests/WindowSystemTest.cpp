// The platform the game asks Qt for on each kind of desktop session.
#include "toolkit/WindowSystem.h"

#include <QtTest>

using namespace quilterama;

// Runs PlatformFor over a table of session settings and compares the platform name it returns.
// Each row gives four inputs and the expected answer, in the order the columns are added, and Qt
// Test runs the check once per row. The rows expect xcb where a Wayland display and an X display
// are both present and no platform was requested; the others leave the choice as it is.
class WindowSystemTest : public QObject
{
    Q_OBJECT

private slots:
    void platformForTheSession_data()
    {
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("x11Display");
        QTest::addColumn<QString>("platform");
        QTest::newRow("X11 session: Qt's choice") << ""
                                                  << "x11"
                                                  << ""
                                                  << ":0"
                                                  << "";
        QTest::newRow("Wayland with XWayland: xcb") << ""
                                                    << "wayland"
                                                    << "wayland-0"
                                                    << ":0"
                                                    << "xcb";
        // The session type is not needed: the Wayland display alone marks the session, and the X
        // display at :1 makes xcb possible.
        QTest::newRow("Wayland socket, no session type: xcb") << ""
                                                              << ""
                                                              << "wayland-1"
                                                              << ":1"
                                                              << "xcb";
        // xcb needs an X server to connect to, so without one it is not asked for even though the
        // session is Wayland.
        QTest::newRow("Wayland without an X server: Qt's choice") << ""
                                                                  << "wayland"
                                                                  << "wayland-0"
                                                                  << ""
                                                                  << "";
        // The same session as in the second row, but a requested platform wins over the xcb rule.
        QTest::newRow("the player's own platform stands") << "wayland"
                                                          << "wayland"
                                                          << "wayland-0"
                                                          << ":0"
                                                          << "";
        QTest::newRow("no display at all: Qt's choice") << ""
                                                        << ""
                                                        << ""
                                                        << ""
                                                        << "";
    }
    void platformForTheSession()
    {
        QFETCH(QString, requested);
        QFETCH(QString, sessionType);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, x11Display);
        QFETCH(QString, platform);
        QCOMPARE(PlatformFor(requested, sessionType, waylandDisplay, x11Display), platform);
    }
};

QTEST_MAIN(WindowSystemTest)
#include "WindowSystemTest.moc"
