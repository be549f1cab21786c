// Checks that every asset name the game uses lands below the program folder, and nothing else does.
#include "media/AssetPaths.h"

#include <QCoreApplication>
#include <QTest>

using quilterama::AssetPaths;

// Feeds backslash-separated names to AssetPaths and compares the results with native paths below a
// fixed root. Each _data method fills the table whose rows the test of the same name fetches one
// at a time. That root is just text here, as the tests neither create it nor open a file in it.
// The last test takes its root from the running executable instead, which needs the application
// object QTEST_MAIN makes.
class AssetPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void gameNamesBecomeNativePaths_data();
    void gameNamesBecomeNativePaths();
    void namesThatCouldLeaveTheFolderAreRefused_data();
    void namesThatCouldLeaveTheFolderAreRefused();
    void forThisProgramUsesTheProgramsOwnFolder();
};

void AssetPathsTest::gameNamesBecomeNativePaths_data()
{
    QTest::addColumn<QString>("relativeName");
    QTest::addColumn<QString>("expected");

    const QString folder = QStringLiteral("/opt/quilterama");
    const QStringList cues{"inicio", "2", "3", "4", "6", "7"};
    for (const QString &cue : cues) {
        const QString file = cue + QStringLiteral(".wav");
        // For "6" the row expects \sonidos\6.wav to become /opt/quilterama/sonidos/6.wav.
        QTest::addRow("sonidos %s", qPrintable(file))
            << QStringLiteral("\\sonidos\\") + file << folder + QStringLiteral("/sonidos/") + file;
    }
    const QStringList configuration{"idioma.txt", "remover.bmp", "lineas.bmp", "cambiar.bmp",
                                    "salir.bmp"};
    for (const QString &file : configuration) {
        QTest::addRow("configuracion %s", qPrintable(file)) << QStringLiteral("\\configuracion\\")
                + file << folder + QStringLiteral("/configuracion/") + file;
    }
    QTest::addRow("picture folder keeps its trailing separator")
        << QStringLiteral("\\imagenes\\") << folder + QStringLiteral("/imagenes/");
    QTest::addRow("file names keep their spaces and case")
        << QStringLiteral("\\imagenes\\Mi Foto.JPG")
        << folder + QStringLiteral("/imagenes/Mi Foto.JPG");
    // Two dots climb only when they are a whole path component; here they are part of a file name.
    QTest::addRow("dots inside a name are not a climb")
        << QStringLiteral("\\imagenes\\..foto..jpg")
        << folder + QStringLiteral("/imagenes/..foto..jpg");
}

void AssetPathsTest::gameNamesBecomeNativePaths()
{
    QFETCH(QString, relativeName);
    QFETCH(QString, expected);
    const AssetPaths paths(QStringLiteral("/opt/quilterama"));
    QCOMPARE(paths.path(relativeName), expected);
}

void AssetPathsTest::namesThatCouldLeaveTheFolderAreRefused_data()
{
    QTest::addColumn<QString>("relativeName");
    QTest::addRow("empty") << QString();
    QTest::addRow("no leading backslash") << QStringLiteral("sonidos\\6.wav");
    QTest::addRow("absolute native path") << QStringLiteral("/etc/passwd");
    QTest::addRow("climbs at once") << QStringLiteral("\\..\\secret.txt");
    QTest::addRow("climbs after a folder") << QStringLiteral("\\sonidos\\..\\..\\secret.txt");
    QTest::addRow("ends in a climb") << QStringLiteral("\\sonidos\\..");
    // The slash already separates folders on the native side, so this name would resolve to
    // /opt/secret.txt although its one backslash is the leading one.
    QTest::addRow("climbs with a forward slash") << QStringLiteral("\\sonidos/../../secret.txt");
}

void AssetPathsTest::namesThatCouldLeaveTheFolderAreRefused()
{
#ifndef QT_NO_DEBUG
    // A failed assertion ends the process and would take the remaining tests with it, so these
    // rows run in release builds only.
    QSKIP("A refused name trips an assertion in debug builds");
#endif
    QFETCH(QString, relativeName);
    const AssetPaths paths(QStringLiteral("/opt/quilterama"));
    // QString compares null and empty as equal, so this accepts either as the refusal.
    QCOMPARE(paths.path(relativeName), QString());
}

void AssetPathsTest::forThisProgramUsesTheProgramsOwnFolder()
{
    const AssetPaths paths = AssetPaths::forThisProgram();
    QCOMPARE(paths.path(u"\\sonidos\\6.wav"),
             QCoreApplication::applicationDirPath() + QStringLiteral("/sonidos/6.wav"));
}

QTEST_MAIN(AssetPathsTest)
#include "AssetPathsTest.moc"
