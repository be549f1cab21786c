// The player's settings file in every form a player's editor or a disk could leave it: what the
// game reads from it, what a write of the game's own key leaves, and what is set aside.
#include "media/SettingsFile.h"
#include "support/FileBytes.h"
#include "support/OpeningAsPlayer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

using Number = std::optional<qint64>;
using Bytes = std::optional<QByteArray>;
// Runs SettingsFile against real files in a temporary folder. The table test puts one form of file
// at m_path, reads the number under columns, writes columns=5 through update, then compares the
// bytes left there and the list of files set aside. The other slots take the cases a table of
// bytes cannot hold: permissions, two files set aside in a row, a symbolic link, and a change that
// alters nothing. They share m_dir and m_path, which init makes ready before each of them.
Q_DECLARE_METATYPE(Number)
Q_DECLARE_METATYPE(Bytes)

namespace {

// What stands at the file's name before the game looks.
enum class Kind { Missing, File, Pipe, Folder };

// Also the tail expected wherever the text has no usable [settings] group: the group is then added
// at the end, after a blank line.
const QByteArray kWritten = "[settings]\ncolumns=5\n";

} // namespace

// The macro specialises a Qt template, so it stands at global scope, after the unnamed namespace
// that holds Kind has closed.
Q_DECLARE_METATYPE(Kind)

class SettingsFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test and every row of a table, while m_dir lives as long as
    // the test object. What one row leaves, a file set aside above all, would otherwise be counted
    // in the next.
    void init()
    {
        QDir(m_dir.path()).removeRecursively();
        // removeRecursively takes the folder itself away too. Making it anew also drops the
        // permissions a test gave it.
        QDir().mkpath(m_dir.path());
        m_path = m_dir.filePath(u"quilterama.conf"_s);
    }

    void eachFormReadsAndIsWrittenAsThePlayerLeftIt_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Number>("columns");
        // What the file holds after the game writes columns=5; nullopt when the file was set
        // aside, which then holds what was there, and a new file holds the game's key alone.
        QTest::addColumn<Bytes>("after");

        // Shorthand for the rows that begin with a regular file. The values go in the order of the
        // addColumn calls above.
        const auto row
            = [](const char *what, const QByteArray &before, Number columns, Bytes after) {
                  QTest::newRow(what) << Kind::File << before << columns << after;
              };
        QTest::newRow("no file") << Kind::Missing << QByteArray() << Number() << Bytes(kWritten);
        row("empty", "", {}, kWritten);
        row("as the game writes it", "[settings]\ncolumns=3\nrows=2\n", 3,
            "[settings]\ncolumns=5\nrows=2\n"_ba);
        row("comments and blank lines", "# mine\n\n[settings]\n; columns\ncolumns=3\n\n# end\n", 3,
            "# mine\n\n[settings]\n; columns\ncolumns=5\n\n# end\n"_ba);
        // The 9 belongs to another group, so no number is read, and the new key joins [settings]
        // without touching it.
        row("unknown groups and keys", "[other]\ncolumns=9\n[settings]\nsound=off\n", {},
            "[other]\ncolumns=9\n[settings]\nsound=off\ncolumns=5\n"_ba);
        // The new line goes right after rows=2, so the blank line and the comment stay with the
        // group that follows them.
        row("the key goes after the group's last entry", "[settings]\nrows=2\n\n# next\n[b]\nx=1\n",
            {}, "[settings]\nrows=2\ncolumns=5\n\n# next\n[b]\nx=1\n"_ba);
        // The read gives 4, and the write changes that same last line; the earlier 3 stays.
        row("a key given twice is its last", "[settings]\ncolumns=3\ncolumns=4\n", 4,
            "[settings]\ncolumns=3\ncolumns=5\n"_ba);
        // The key is found in the first part of the group and replaced there, not added to the
        // second.
        row("a group given twice is one", "[settings]\ncolumns=3\n[b]\n[settings]\nrows=2\n", 3,
            "[settings]\ncolumns=5\n[b]\n[settings]\nrows=2\n"_ba);
        // The added line ends as the file's own lines do.
        row("CRLF", "[settings]\r\nrows=2\r\n", {}, "[settings]\r\nrows=2\r\ncolumns=5\r\n"_ba);
        row("lone CR", "[settings]\rcolumns=3\r", 3, "[settings]\rcolumns=5\r"_ba);
        // The mark must not hide the group's first bracket from the reader, and the write keeps
        // it.
        row("byte order mark", "\xEF\xBB\xBF[settings]\ncolumns=3\n", 3,
            "\xEF\xBB\xBF[settings]\ncolumns=5\n"_ba);
        // A line end is put between the two entries, and the file still ends without one.
        row("no final newline in the group", "[settings]\nrows=2", {},
            "[settings]\nrows=2\ncolumns=5"_ba);
        row("no final newline before a new group", "# mine", {}, "# mine\n\n" + kWritten);
        // The quotes are dropped from the value, while the indent, the spaces around the equals
        // sign and the trailing tab stay.
        row("spaces and quotes", "[ settings ]\n[settings]\n  columns = \"3\"\t\n", 3,
            "[ settings ]\n[settings]\n  columns = 5\t\n"_ba);
        // A bad value reads as no number, but the file is still usable: its line is replaced, and
        // nothing is set aside.
        row("a value that is no number", "[settings]\ncolumns=three\n", {}, kWritten);
        // Twenty digits, where the largest qint64 has nineteen: the value is refused, not cut down
        // to the limit.
        row("a number beyond 64 bits", "[settings]\ncolumns=99999999999999999999\n", {}, kWritten);
        row("case matters", "[Settings]\nColumns=3\n", {}, "[Settings]\nColumns=3\n\n" + kWritten);
        // Without its bracket the first line opens no group, so the 3 is not read.
        row("a group not closed", "[settings\ncolumns=3\n", {},
            "[settings\ncolumns=3\n\n" + kWritten);
        // The byte F3 followed by n is not valid UTF-8. That alone must not make the file
        // unusable, and the byte has to come back unchanged.
        row("a comment in Latin-1", "# configuraci\xf3n\n[settings]\ncolumns=3\n", 3,
            "# configuraci\xf3n\n[settings]\ncolumns=5\n"_ba);
        // 900 << 10 is 921600 bytes; with the rest of the line and the 21 bytes after it the file
        // has 921624, under the bound of 1048576.
        const QByteArray huge = "# " + QByteArray(900 << 10, 'x') + "\n";
        row("a huge line within the bound", huge + "[settings]\ncolumns=3\n", 3,
            huge + "[settings]\ncolumns=5\n");
        // One byte over the bound. The content would pass as a comment, so only its size can have
        // it set aside.
        row("larger than the bound", QByteArray((1 << 20) + 1, '#'), {}, {});
        // The length is given because the literal holds zero bytes, at the first of which a plain
        // conversion would stop. The readable group at the end must not save the file.
        row("binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\r[settings]\ncolumns=3\n", 33), {}, {});
        // An ordinary open of a pipe for reading waits for a writer, and there is none here, so a
        // reader that did not look first would hang on this row.
        QTest::newRow("a named pipe") << Kind::Pipe << QByteArray() << Number() << Bytes();
        QTest::newRow("a folder") << Kind::Folder << QByteArray() << Number() << Bytes();
    }

    void eachFormReadsAndIsWrittenAsThePlayerLeftIt()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, before);
        QFETCH(Number, columns);
        QFETCH(Bytes, after);
        make(kind, before);
        // An announced message that never comes fails the test, so this demands the warning as
        // well as silencing it.
        if (!after)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(u"^quilterama: the settings file .* could not "
                                                    u"be used \\(.*\\); it is kept as .*"_s));
        const SettingsFile file(m_path);
        const SettingsFile::Reading reading = file.read();
        QCOMPARE(reading.text.number("settings", "columns"), columns);
        // True even for a file set aside, since its name is then free for a new one.
        QVERIFY(reading.writable);
        QVERIFY(file.update([](SettingsText &text) {
            text.setNumber("settings", "columns", 5);
            return true;
        }));
        QCOMPARE(ReadAll(m_path), after.value_or(kWritten));
        // Either nothing was set aside or exactly the path the reading reported; the update after
        // it must not add a second.
        QCOMPARE(setAside(), after ? QStringList() : QStringList{reading.setAsideAs});
        // A pipe or a folder has no bytes to compare.
        if (!after && kind == Kind::File)
            QCOMPARE(ReadAll(reading.setAsideAs), before);
    }

    // Set aside, never replaced: the file as it was is the player's to look at.
    void anUnreadableFileIsSetAside()
    {
        WriteAll(m_path, "[settings]\ncolumns=3\n");
        // The owner may write the file but not read it.
        QVERIFY(chmod(QFile::encodeName(m_path).constData(), 0200) == 0);
        // Renaming a file needs write permission on its folder, not on the file, so the folder is
        // opened to every user.
        QVERIFY(chmod(QFile::encodeName(m_dir.path()).constData(), 0777) == 0);
        QString aside;
        {
            const OpeningAsPlayer player;
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"\\(cannot be read\\)"_s));
            aside = SettingsFile(m_path).read().setAsideAs;
        }
        QCOMPARE(setAside(), QStringList{aside});
        // The end anchor lets nothing follow the seconds when the name is not yet taken.
        QVERIFY(QRegularExpression(u"/quilterama\\.conf\\.unreadable-"
                                   u"\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d$"_s)
                    .match(aside)
                    .hasMatch());
        QVERIFY(!QFile::exists(m_path));
        // The rename keeps the mode 0200, so reading has to be allowed again before the bytes can
        // be compared.
        QVERIFY(chmod(QFile::encodeName(aside).constData(), 0600) == 0);
        QCOMPARE(ReadAll(aside), "[settings]\ncolumns=3\n"_ba);
    }

    // Two files set aside within a second: the second takes a name of its own.
    void aFileSetAsideNeverReplacesAnother()
    {
        // The _ba literal keeps its full length, so each content begins with a zero byte, which
        // makes it no text.
        for (const QByteArray &bytes : {"\0first"_ba, "\0second"_ba}) {
            WriteAll(m_path, bytes);
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"\\(not text\\)"_s));
            SettingsFile(m_path).read();
        }
        QStringList kept;
        for (const QString &name : setAside())
            kept.append(QString::fromLatin1(ReadAll(name)));
        // The listing goes by file name, which need not follow the order of setting aside.
        kept.sort();
        QCOMPARE(kept, (QStringList{u"\0first"_s, u"\0second"_s}));
    }

    // A folder that cannot be written: the file stays as it is, and nothing is written over it.
    void aFileThatCanBeNeitherUsedNorSetAsideIsLeftAlone()
    {
        WriteAll(m_path, "\0binary"_ba);
        // Without write permission on the folder, no file in it can be renamed or created.
        QVERIFY(chmod(QFile::encodeName(m_dir.path()).constData(), 0555) == 0);
        {
            const OpeningAsPlayer player;
            // One warning for the read and one for the update, which meets the same file again.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"nor set aside"_s));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"nor set aside"_s));
            const SettingsFile file(m_path);
            QVERIFY(!file.read().writable);
            QVERIFY(!file.update([](SettingsText &text) {
                text.setNumber("settings", "columns", 5);
                return true;
            }));
        }
        // Lets init empty the folder afterwards, since removing an entry needs write permission
        // too.
        QVERIFY(chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
        QCOMPARE(ReadAll(m_path), "\0binary"_ba);
    }

    // The file is replaced whole, keeps its permissions, and a link to it stays a link.
    void aWriteReplacesTheFileWholeThroughALink()
    {
        const QString target = m_dir.filePath(u"dotfiles.conf"_s);
        WriteAll(target, "# kept in the player's own folder\n");
        // Mode 0600 differs from what a new file commonly gets, so the check below can tell a kept
        // mode from a default one.
        QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(QFile::link(target, m_path));
        QVERIFY(SettingsFile(m_path).update([](SettingsText &text) {
            text.setNumber("settings", "columns", 5);
            return true;
        }));
        QVERIFY(QFileInfo(m_path).isSymLink());
        QCOMPARE(ReadAll(target), "# kept in the player's own folder\n\n" + kWritten);
        struct stat status
        {
        };
        QVERIFY(stat(QFile::encodeName(target).constData(), &status) == 0);
        QCOMPARE(status.st_mode & 0777, 0600u);
        // Just the target and the link: no temporary file stays behind, and nothing was set aside.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::System),
                 (QStringList{u"dotfiles.conf"_s, u"quilterama.conf"_s}));
    }

    void aChangeThatChangesNothingWritesNothing()
    {
        WriteAll(m_path, "[settings]\ncolumns=5\n");
        const QDateTime written = QFileInfo(m_path).lastModified();
        // Time enough for a write to show as a later modification time.
        QTest::qWait(20);
        // The callback returns true, yet update must return false, because setting 5 over 5 leaves
        // the text the same.
        QVERIFY(!SettingsFile(m_path).update([](SettingsText &text) {
            text.setNumber("settings", "columns", 5);
            return true;
        }));
        QCOMPARE(QFileInfo(m_path).lastModified(), written);
    }

private:
    // For Missing nothing is made, as init has left the folder empty.
    void make(Kind kind, const QByteArray &bytes) const
    {
        if (kind == Kind::File)
            WriteAll(m_path, bytes);
        else if (kind == Kind::Pipe)
            QVERIFY(mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0);
        else if (kind == Kind::Folder)
            QVERIFY(QDir().mkdir(m_path));
    }

    // The files set aside beside the settings file, by their full paths.
    QStringList setAside() const
    {
        QStringList paths;
        // System is what lists a pipe, and AllEntries takes in folders, so each kind that can be
        // set aside is found.
        for (const QString &name :
             QDir(m_dir.path())
                 .entryList({u"quilterama.conf.unreadable-*"_s},
                            QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            paths.append(m_dir.filePath(name));
        return paths;
    }

    QTemporaryDir m_dir;
    QString m_path;
};

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(SettingsFileTest)
#include "SettingsFileTest.moc"
