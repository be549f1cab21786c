// Checks what a settings file of each kind gives the next run, and what remembering writes.
#include "chooser/RememberedSettings.h"
#include "media/PlayerFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace quilterama;
using namespace Qt::StringLiterals;

using FileBytes = std::optional<QByteArray>;
// Lets a data row hold the optional bytes. The missing value stands for no file at all, which is a
// different case from a file with nothing in it.
Q_DECLARE_METATYPE(FileBytes)

namespace {

// dir has to stay above files: members are set up in that order, and files takes its paths from
// dir. The folder and what was written in it go when the object does.
struct PlayerHome
{
    QTemporaryDir dir;
    PlayerFiles files{dir.filePath(u"config/quilterama"_s), dir.filePath(u"pictures"_s)};

    void write(const QByteArray &bytes) const
    {
        // Opening a file for writing does not create the folders above it.
        QDir().mkpath(files.configFolder());
        QFile file(files.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read() const
    {
        QFile file(files.settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

} // namespace

class RememberedSettingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Columns run from 2 to 7 and rows from 2 up to the columns; if either fails, the pair falls
    // back to 3 by 2 together. The level is judged apart from them, from 1 to 5, with 1 in place
    // of a bad one. Moves are four times the level.
    void fileGivesSettingsWithinTheInvariant_data()
    {
        QTest::addColumn<FileBytes>("file");
        QTest::addColumn<int>("columns");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("moves");

        QTest::newRow("no file") << FileBytes() << 3 << 2 << 4;
        QTest::newRow("empty") << FileBytes("") << 3 << 2 << 4;
        QTest::newRow("as remembered")
            << FileBytes("[settings]\ncolumns=6\nrows=4\nlevel=5\n") << 6 << 4 << 20;
        QTest::newRow("smallest and largest")
            << FileBytes("[settings]\ncolumns=7\nrows=7\nlevel=1\n") << 7 << 7 << 4;
        QTest::newRow("rows above columns")
            << FileBytes("[settings]\ncolumns=4\nrows=5\nlevel=3\n") << 3 << 2 << 12;
        QTest::newRow("too many columns")
            << FileBytes("[settings]\ncolumns=8\nrows=2\nlevel=2\n") << 3 << 2 << 8;
        QTest::newRow("too few rows")
            << FileBytes("[settings]\ncolumns=5\nrows=1\nlevel=2\n") << 3 << 2 << 8;
        // 259 is 256 + 3, so cut to 8 bits it would pass as 3 columns and give a 3 by 3 grid. The
        // 2 rows expected show that the range is checked on the full number.
        QTest::newRow("beyond 8 bits")
            << FileBytes("[settings]\ncolumns=259\nrows=3\nlevel=257\n") << 3 << 2 << 4;
        QTest::newRow("level out of range")
            << FileBytes("[settings]\ncolumns=5\nrows=3\nlevel=6\n") << 5 << 3 << 4;
        QTest::newRow("level zero")
            << FileBytes("[settings]\ncolumns=5\nrows=3\nlevel=0\n") << 5 << 3 << 4;
        QTest::newRow("not numbers")
            << FileBytes("[settings]\ncolumns=five\nrows=3\nlevel=2.5\n") << 3 << 2 << 4;
        QTest::newRow("one of the pair missing")
            << FileBytes("[settings]\nrows=3\nlevel=4\n") << 3 << 2 << 16;
        QTest::newRow("other groups left alone")
            << FileBytes("[records]\nbest=1\n\n[settings]\ncolumns=4\nrows=4\nlevel=2\n") << 4 << 4
            << 8;
        QTest::newRow("broken: an unclosed group")
            << FileBytes("[settings\ncolumns=6\nrows=4\nlevel=5\n") << 3 << 2 << 4;
        // The length is given because the bytes contain zeros, at which a plain string would end.
        QTest::newRow("binary, set aside")
            << FileBytes(QByteArray("\x89PNG\r\n\x1a\n\0\0\xff[", 12)) << 3 << 2 << 4;
    }

    void fileGivesSettingsWithinTheInvariant()
    {
        QFETCH(FileBytes, file);
        QFETCH(int, columns);
        QFETCH(int, rows);
        QFETCH(int, moves);
        PlayerHome home;
        if (file)
            home.write(*file);

        const GameSettings settings = RememberedSettings(home.files.settings().read().text);
        QCOMPARE(settings.ColumnCount, columns);
        QCOMPARE(settings.RowCount, rows);
        QCOMPARE(settings.ShuffleMoves, moves);
        QVERIFY(settings.holdsInvariant());
    }

    void rememberedSettingsComeBack()
    {
        PlayerHome home;
        home.write("[records]\nbest=1\n");
        GameSettings chosen;
        chosen.ColumnCount = 5;
        chosen.RowCount = 3;
        chosen.ShuffleMoves = 16;
        RememberSettings(chosen, home.files);

        // Sixteen moves are written as level 4, and the new group goes in after the one already
        // there, which keeps its bytes.
        QCOMPARE(home.read(), "[records]\nbest=1\n\n[settings]\ncolumns=5\nrows=3\nlevel=4\n"_ba);
        const GameSettings back = RememberedSettings(home.files.settings().read().text);
        QCOMPARE(back.ColumnCount, 5);
        QCOMPARE(back.RowCount, 3);
        QCOMPARE(back.ShuffleMoves, 16);
    }

    void noConfigFolderRemembersNothing()
    {
        const PlayerFiles nowhere{QString(), QString()};
        // Both calls have to cope with there being no file to use; the designed 3 columns come
        // back.
        RememberSettings(GameSettings{}, nowhere);
        QCOMPARE(RememberedSettings(nowhere.settings().read().text).ColumnCount, 3);
    }
};

QTEST_GUILESS_MAIN(RememberedSettingsTest)
#include "RememberedSettingsTest.moc"
