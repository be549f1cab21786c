// Checks where the player's files are found, and that the settings file is INI text in its folder.
#include "media/PlayerFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using quilterama::PlayerFiles;
using quilterama::SettingsText;
using namespace Qt::StringLiterals;

// Checks the paths that PlayerFiles derives and what it writes to disk. The first two tests set
// HOME and the XDG variables, build an object with forThisPlayer() and compare paths alone, so the
// folders under /tmp need not exist. The other three pass folders to the constructor, and work in
// a QTemporaryDir or with no folder at all. Environment changes outlast a row and a test, so each
// row has to set or unset the variables its checks depend on.
class PlayerFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void foldersFollowTheDesktopsVariables_data();
    void foldersFollowTheDesktopsVariables();
    void theStateFolderAndTheHistoryFollowTheirVariables_data();
    void theStateFolderAndTheHistoryFollowTheirVariables();
    void settingsAreIniTextInTheConfigFolder();
    void picturesFolderIsMadeWithItsParents();
    void unnamedFoldersAreNeverWritten();
};

void PlayerFilesTest::foldersFollowTheDesktopsVariables_data()
{
    QTest::addColumn<QString>("configHome");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("configFolder");
    QTest::addColumn<QString>("picturesFolder");

    // Each folder is the variable's value plus the player's own subfolder, with the pictures one
    // level deeper: /tmp/p/data gives /tmp/p/data/quilterama/imagenes.
    QTest::newRow("variables set")
        << u"/tmp/p/conf"_s << u"/tmp/p/data"_s << u"/tmp/p/conf/quilterama"_s
        << u"/tmp/p/data/quilterama/imagenes"_s;
    // Null strings make the test unset both variables, which leaves HOME to supply .config and
    // .local/share.
    QTest::newRow("unset: below HOME")
        << QString() << QString() << u"/tmp/home/.config/quilterama"_s
        << u"/tmp/home/.local/share/quilterama/imagenes"_s;
    // A relative value is no place on this machine: the desktop's rule is to ignore it.
    QTest::newRow("relative variables ignored")
        << u"conf"_s << u"./data"_s << u"/tmp/home/.config/quilterama"_s
        << u"/tmp/home/.local/share/quilterama/imagenes"_s;
    // The comparison is by text, so a leftover separator, as in "data//quilterama", would fail.
    QTest::newRow("trailing separators")
        << u"/tmp/p/conf/"_s << u"/tmp/p/data//"_s << u"/tmp/p/conf/quilterama"_s
        << u"/tmp/p/data/quilterama/imagenes"_s;
}

void PlayerFilesTest::foldersFollowTheDesktopsVariables()
{
    QFETCH(QString, configHome);
    QFETCH(QString, dataHome);
    QFETCH(QString, configFolder);
    QFETCH(QString, picturesFolder);
    // A fixed HOME makes the fallback rows the same for whatever account runs the test.
    qputenv("HOME", "/tmp/home");
    // A null QString stands for an absent variable, because unset and set-but-empty are different
    // states in the environment.
    const auto set = [](const char *name, const QString &value) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    };
    set("XDG_CONFIG_HOME", configHome);
    set("XDG_DATA_HOME", dataHome);

    // Built only after the variables are set, so that it sees this row's values.
    const PlayerFiles files = PlayerFiles::forThisPlayer();
    QCOMPARE(files.configFolder(), configFolder);
    // These file names are fixed below the config folder, so they hold for every row without
    // columns of their own.
    QCOMPARE(files.settingsFile(), configFolder + "/quilterama.conf");
    QCOMPARE(files.languageFile(), configFolder + "/idioma.txt");
    QCOMPARE(files.picturesFolder(), picturesFolder);
}

void PlayerFilesTest::theStateFolderAndTheHistoryFollowTheirVariables_data()
{
    QTest::addColumn<QString>("stateHome");
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("stateFolder");
    QTest::addColumn<QString>("historyFile");

    // The history lies in the data folder, beside the pictures, while the state folder has a
    // variable of its own.
    QTest::newRow("variables set")
        << u"/tmp/p/state"_s << u"/tmp/p/data"_s << u"/tmp/p/state/quilterama"_s
        << u"/tmp/p/data/quilterama/history.csv"_s;
    // Qt 6.4 has no name for the state folder: the standard's default is taken by hand.
    QTest::newRow("unset: below HOME")
        << QString() << QString() << u"/tmp/home/.local/state/quilterama"_s
        << u"/tmp/home/.local/share/quilterama/history.csv"_s;
    QTest::newRow("empty") << u""_s << u""_s << u"/tmp/home/.local/state/quilterama"_s
                           << u"/tmp/home/.local/share/quilterama/history.csv"_s;
    // A value such as "state" would name a different folder for each working folder, so the
    // default below HOME is expected.
    QTest::newRow("relative variables ignored")
        << u"state"_s << u"data"_s << u"/tmp/home/.local/state/quilterama"_s
        << u"/tmp/home/.local/share/quilterama/history.csv"_s;
}

void PlayerFilesTest::theStateFolderAndTheHistoryFollowTheirVariables()
{
    QFETCH(QString, stateHome);
    QFETCH(QString, dataHome);
    QFETCH(QString, stateFolder);
    QFETCH(QString, historyFile);
    qputenv("HOME", "/tmp/home");
    // The first element spells out std::pair and so fixes the list's type; the second can then be
    // bare braces.
    for (const auto &[name, value] :
         {std::pair{"XDG_STATE_HOME", stateHome}, {"XDG_DATA_HOME", dataHome}}) {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value.toUtf8());
    }

    const PlayerFiles files = PlayerFiles::forThisPlayer();
    QCOMPARE(files.stateFolder(), stateFolder);
    QCOMPARE(files.historyFile(), historyFile);
}

void PlayerFilesTest::settingsAreIniTextInTheConfigFolder()
{
    QTemporaryDir home;
    const PlayerFiles files(home.filePath("config/quilterama"), home.filePath("pictures"));
    // Neither "config" nor "quilterama" exists yet, so update has to make both before the file can
    // be written.
    QVERIFY(files.settings().update([](SettingsText &text) {
        text.setNumber("settings", "columns", 5);
        return true;
    }));

    QFile written(home.filePath("config/quilterama/quilterama.conf"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Compared byte for byte, so the bare "=" and the final newline are part of what is checked.
    QCOMPARE(written.readAll(), QByteArray("[settings]\ncolumns=5\n"));
    // Saving the settings must not make the pictures folder as a side effect.
    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"config"});
}

void PlayerFilesTest::picturesFolderIsMadeWithItsParents()
{
    QTemporaryDir home;
    // None of the three levels data, quilterama and imagenes exists at the start.
    const PlayerFiles files(home.filePath("config"), home.filePath("data/quilterama/imagenes"));
    QVERIFY(files.makePicturesFolder());
    QVERIFY(QFileInfo(files.picturesFolder()).isDir());
    // A second call finds the folder in place and has to report success too, so callers need not
    // look first.
    QVERIFY(files.makePicturesFolder());

    // A file in the folder's place is left alone.
    QFile(home.filePath("blocked")).open(QIODevice::WriteOnly);
    QVERIFY(!PlayerFiles(QString(), home.filePath("blocked")).makePicturesFolder());
    QVERIFY(QFileInfo(home.filePath("blocked")).isFile());
}

void PlayerFilesTest::unnamedFoldersAreNeverWritten()
{
    // The braces matter: with parentheses, files(QString(), QString()) would be parsed as a
    // function declaration.
    const PlayerFiles files{QString(), QString()};
    // Without a folder the path is empty, not "/quilterama.conf" at the root of the disk.
    QVERIFY(files.settingsFile().isEmpty());
    QVERIFY(files.languageFile().isEmpty());
    QVERIFY(files.stateFolder().isEmpty());
    QVERIFY(files.historyFile().isEmpty());
    // The callback returns true, so the refusal comes from there being no file to write to.
    QVERIFY(!files.settings().update([](SettingsText &) { return true; }));
    QVERIFY(!files.makePicturesFolder());
}

QTEST_GUILESS_MAIN(PlayerFilesTest)
#include "PlayerFilesTest.moc"
