// Tests of the folder file list: which entries count, their order, full paths and the filter.
#include "media/FileListBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <filesystem>

#include <sys/stat.h>

using quilterama::FileListBox;
using namespace Qt::StringLiterals;

// Builds a real temporary folder of regular files and of entries that must not count, then asks
// FileListBox about it. initTestCase fills the shared folder once, and init runs before each test
// and each data row. Tests that add, remove or re-date files make folders of their own, so the
// shared one stays as m_files describes it. m_files gives both the names to create and the order
// in which the list must return them.
class FileListBoxTest : public QObject
{
    Q_OBJECT

private:
    // Not QTemporaryDir::filePath, which refuses a name that begins with ':'.
    QString inFolder(const QString &name) const { return m_folder.path() + u'/' + name; }

    // A failure here ends the whole run, since the later comparisons would mean nothing with a
    // file missing.
    void touch(const QString &name)
    {
        QFile file(inFolder(name));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot create %s", qPrintable(file.fileName()));
    }

    // Reads the list through its index interface, so the count and the entries are checked
    // together.
    static QStringList entries(const FileListBox &list)
    {
        QStringList names;
        for (int i = 0; i < list.ListCount(); ++i)
            names.append(list.List(i));
        return names;
    }

    QTemporaryDir m_folder;
    // What the folder holds that counts, in the order expected.
    const QStringList m_files{u"-dash.png"_s, u":colon.png"_s, u"A.jpg"_s,
                              u"a.JPG"_s,     u"b.jpg"_s,      u"back\\slash.png"_s,
                              u"C.gif"_s,     u"link.png"_s,   u"niño feliz.png"_s};

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        for (const QString &name : m_files) {
            // link.png belongs to the expected names but is made as a symbolic link below.
            if (name != u"link.png")
                touch(name);
        }
        touch(u".hidden.png"_s);
        // A folder with a picture's extension: the name alone must not make it an entry.
        QVERIFY(QDir(m_folder.path()).mkdir(u"sub.png"_s));
        // Of the three links, only this one leads to a regular file and so counts; the next leads
        // nowhere and the last to a folder.
        QVERIFY(QFile::link(inFolder(u"b.jpg"_s), inFolder(u"link.png"_s)));
        QVERIFY(QFile::link(inFolder(u"gone.png"_s), inFolder(u"broken.png"_s)));
        QVERIFY(QFile::link(inFolder(u"sub.png"_s), inFolder(u"folderlink"_s)));
        // A pipe exists and can be named like a file, but it is not a regular one. The system call
        // takes bytes, hence encodeName.
        QCOMPARE(::mkfifo(QFile::encodeName(inFolder(u"pipe"_s)).constData(), 0600), 0);
    }

    // The pattern matches any message, so a warning fails the test that caused it. The setting
    // lasts for one test function, so it has to be made anew here.
    void init() { QTest::failOnWarning(QRegularExpression(u".*"_s)); }

    void listsRegularFilesInNameOrder()
    {
        FileListBox list;
        list.setPath(m_folder.path());
        QCOMPARE(list.Path(), m_folder.path());
        // The order ignores case between different letters: C.gif follows back\slash.png. A full
        // stop sorts before a letter, so b.jpg comes before back\slash.png.
        QCOMPARE(entries(list), m_files);
        for (int i = 0; i < list.ListCount(); ++i) {
            QCOMPARE(list.FilePath(i), inFolder(m_files.at(i)));
            // isFile follows links, so link.png passes too. For back\slash.png it shows that the
            // backslash stayed part of the name.
            QVERIFY2(QFileInfo(list.FilePath(i)).isFile(), qPrintable(list.FilePath(i)));
        }
    }

    void givesEmptyTextOutOfRange()
    {
        FileListBox list;
        list.setPath(m_folder.path());
        // The middle value is the first index past the end, where an off-by-one mistake would
        // show.
        for (const int i : {-1, list.ListCount(), 1000}) {
            QCOMPARE(list.List(i), QString());
            QCOMPARE(list.FilePath(i), QString());
        }
    }

    void dropsTrailingSeparators()
    {
        FileListBox list;
        list.setPath(m_folder.path() + u"//"_s);
        QCOMPARE(list.Path(), m_folder.path());
        QCOMPARE(list.FilePath(0), m_folder.path() + u"/-dash.png"_s);
        // The root is itself a separator, so dropping every trailing one would leave an empty
        // path.
        list.setPath(u"/"_s);
        QCOMPARE(list.Path(), u"/"_s);
    }

    void givesNoEntriesWithoutFolder_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << inFolder(u"missing"_s);
        QTest::newRow("a file") << inFolder(u"A.jpg"_s);
        QTest::newRow("empty name") << QString();
    }

    void givesNoEntriesWithoutFolder()
    {
        QFETCH(QString, path);
        FileListBox list;
        // Listing a good folder first shows that a bad path clears the old entries rather than
        // leaving them.
        list.setPath(m_folder.path());
        list.setPath(path);
        // The path is kept as given even when nothing can be listed there.
        QCOMPARE(list.Path(), path);
        QCOMPARE(list.ListCount(), 0);
        QCOMPARE(list.List(0), QString());
    }

    void keepsOnlyWhatTheFilterAccepts()
    {
        QStringList asked;
        FileListBox list;
        list.setFilter([&asked](const QString &fullPath) {
            asked.append(fullPath);
            return fullPath.endsWith(u".png"_s);
        });
        // With no folder set there is nothing to filter, so setting the filter asks nothing.
        QVERIFY(asked.isEmpty());
        list.setPath(m_folder.path());
        QCOMPARE(entries(list),
                 (QStringList{u"-dash.png"_s, u":colon.png"_s, u"back\\slash.png"_s, u"link.png"_s,
                              u"niño feliz.png"_s}));
        // Sorting both sides leaves the order of the questions open, while a file asked about
        // twice or never still fails.
        asked.sort();
        QStringList everyFile;
        for (const QString &name : m_files)
            everyFile.append(inFolder(name));
        everyFile.sort();
        QCOMPARE(asked, everyFile);

        // An empty function lifts the filter, and the refused files return without another
        // setPath.
        list.setFilter({});
        QCOMPARE(list.ListCount(), m_files.size());
    }

    void removedEntryLeavesNoGap()
    {
        FileListBox list;
        list.setPath(m_folder.path());
        // Takes out a.JPG, so b.jpg moves from index 3 to 2. Eight entries remain, so the next two
        // calls use -1 and 8, both out of range, and must change nothing.
        list.RemoveItem(2);
        list.RemoveItem(-1);
        list.RemoveItem(list.ListCount());
        QStringList expected = m_files;
        expected.removeAt(2);
        QCOMPARE(entries(list), expected);
        QCOMPARE(list.FilePath(2), inFolder(m_files.at(3)));
        // Removal concerns the list alone; the file stays on the disk.
        QVERIFY(QFileInfo::exists(inFolder(m_files.at(2))));
    }

    // The second folder's entries follow the first's, each folder in its own order, and a path
    // names the folder its entry came from, also after an entry before it was removed.
    void severalFoldersFollowOneAnother()
    {
        QTemporaryDir second;
        // The temporary QFile closes at the end of the statement and leaves an empty file behind.
        for (const QString &name : {u"z.png"_s, u"A.jpg"_s})
            QVERIFY(QFile(second.filePath(name)).open(QIODevice::WriteOnly));
        FileListBox list;
        // The repeated first folder must not list its files twice, and the missing one adds
        // nothing. The second folder's trailing slash must not show up in its entries' paths.
        list.setPaths(
            {m_folder.path(), second.path() + u'/', m_folder.path(), inFolder(u"none"_s)});
        QCOMPARE(list.Path(), m_folder.path());
        const QStringList expected = m_files + QStringList{u"A.jpg"_s, u"z.png"_s};
        QCOMPARE(entries(list), expected);
        // The first folder gives nine entries, 0 to 8, so the second one starts at 9; once entry 0
        // is removed below, it starts at 8.
        const int firstOfSecond = static_cast<int>(m_files.size());
        QCOMPARE(list.FilePath(firstOfSecond), second.filePath(u"A.jpg"_s));

        list.RemoveItem(0);
        QCOMPARE(list.FilePath(firstOfSecond - 1), second.filePath(u"A.jpg"_s));
        QCOMPARE(list.FilePath(firstOfSecond - 2), inFolder(m_files.last()));
    }

    // A page click looks at the folder and lists it again only when a name may have come or gone:
    // a folder changed within the file system's time step of its listing is listed again, as a
    // change after the listing could leave its time as it was.
    void listsAgainOnlyWhenTheFolderChanged_data()
    {
        QTest::addColumn<int>("secondsSinceChange");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("listedAgain");
        // An hour is far beyond a file system's time step, so an unchanged folder can be trusted
        // as listed.
        QTest::newRow("settled, unchanged") << 3600 << QString() << false;
        QTest::newRow("settled, a file added") << 3600 << u"add"_s << true;
        QTest::newRow("settled, a file removed") << 3600 << u"remove"_s << true;
        QTest::newRow("settled, a file changed in place") << 3600 << u"write"_s << false;
        QTest::newRow("changed just before the listing") << 0 << QString() << true;
    }

    void listsAgainOnlyWhenTheFolderChanged()
    {
        QFETCH(int, secondsSinceChange);
        QFETCH(QString, change);
        QFETCH(bool, listedAgain);
        QTemporaryDir folder;
        for (const QString &name : {u"a.png"_s, u"b.png"_s})
            QVERIFY(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
        // This has to follow the creation of the files, because each new name sets the folder's
        // time to the present.
        std::filesystem::last_write_time(
            std::filesystem::path(QFile::encodeName(folder.path()).toStdString()),
            std::filesystem::file_time_type::clock::now()
                - std::chrono::seconds(secondsSinceChange));
        int asked = 0;
        FileListBox list;
        // Accepts every file while counting the questions, so the count tells whether a listing
        // took place.
        list.setFilter([&asked](const QString &) { return ++asked > 0; });
        list.setPath(folder.path());
        // Forgets the questions of the first listing, so that those of the refresh alone are
        // counted.
        asked = 0;
        if (change == u"add")
            QVERIFY(QFile(folder.filePath(u"c.png"_s)).open(QIODevice::WriteOnly));
        else if (change == u"remove")
            QVERIFY(QFile::remove(folder.filePath(u"a.png"_s)));
        else if (change == u"write")
            QVERIFY(QFile(folder.filePath(u"a.png"_s)).open(QIODevice::Append));
        QCOMPARE(list.RefreshIfChanged(), listedAgain);
        // A new listing asks once for each file, so three times after the addition; without one
        // the filter is not asked at all.
        QCOMPARE(asked, listedAgain ? list.ListCount() : 0);
        QCOMPARE(list.ListCount(), change == u"add" ? 3 : change == u"remove" ? 1 : 2);
    }

    void aFolderThatAppearsIsListed()
    {
        QTemporaryDir parent;
        const QString folder = parent.filePath(u"later"_s);
        FileListBox list;
        list.setPath(folder);
        // A folder still missing since the last look is no change.
        QVERIFY(!list.RefreshIfChanged());
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(QFile(folder + u"/a.png"_s).open(QIODevice::WriteOnly));
        QVERIFY(list.RefreshIfChanged());
        QCOMPARE(entries(list), QStringList{u"a.png"_s});
    }

    void listedPathsHoldWhatTheFilterRefusedAndWhatWasRemoved()
    {
        FileListBox list;
        list.setFilter([](const QString &fullPath) { return !fullPath.endsWith(u".jpg"_s); });
        list.setPath(m_folder.path());
        // Removes -dash.png. The filter has refused A.jpg and b.jpg but let a.JPG through, as
        // endsWith heeds case. Six entries remain, yet all nine paths are expected below, in
        // listing order.
        list.RemoveItem(0);
        QStringList expected;
        for (const QString &name : m_files)
            expected.append(inFolder(name));
        QCOMPARE(list.ListedFilePaths(), expected);
    }
};

// The list needs no window, so the tests run without a display.
QTEST_GUILESS_MAIN(FileListBoxTest)
#include "FileListBoxTest.moc"
