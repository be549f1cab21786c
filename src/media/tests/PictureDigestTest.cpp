// Checks that a picture's digest is the SHA-256 of its bytes, refused at once for anything but a
// regular file within the bound, and that the player's private folders are made 0700.
#include "media/PictureDigest.h"
#include "media/PrivateFolder.h"

#include "support/FileBytes.h"
#include "support/OpeningAsPlayer.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

// The slots share one temporary directory, and a table's slot runs again for each row, so set-up
// has to cope with what earlier runs left behind.
class PictureDigestTest : public QObject
{
    Q_OBJECT

private slots:
    void isTheSha256OfTheBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Lower-case hex, the form toHex() gives.
        QTest::addColumn<QByteArray>("sha256");
        QTest::newRow("empty")
            << QByteArray()
            << "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"_ba;
        QTest::newRow("abc")
            << "abc"_ba
            << "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"_ba;
        // More than one of the reader's mebibytes.
        QTest::newRow("two million a's")
            << QByteArray(2'000'000, 'a')
            << "bcf7f9d1b4311c3352e60502255ce09a6744df84e8f2c89f79c4b5d74933a95a"_ba;
    }

    void isTheSha256OfTheBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, sha256);
        // Every row rewrites the same path, so a digest kept by file name would fail from the
        // second row on.
        const QString path = m_dir.filePath(u"picture.jpg"_s);
        WriteAll(path, bytes);
        const std::optional<QByteArray> digest = PictureDigest(path);
        QVERIFY(digest);
        QCOMPARE(digest->toHex(), sha256);
        QFuture<std::optional<QByteArray>> background = PictureDigestInBackground(path);
        background.waitForFinished();
        QCOMPARE(background.result(), digest);
    }

    void theShortHashIsTheDigestsFirstFourBytes()
    {
        const QString path = m_dir.filePath(u"abc.png"_s);
        WriteAll(path, "abc");
        // The digest of "abc" begins with the bytes ba 78 16 bf, and the first is the highest:
        // 0xba7816bf.
        QCOMPARE(ShortPictureHashOf(*PictureDigest(path)), 0xba7816bfu);
    }

    void isRefusedForAnythingButARegularFileWithinTheBound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("no name") << QString();
        QTest::newRow("missing") << u"missing.jpg"_s;
        QTest::newRow("a folder") << u"folder.jpg"_s;
        QTest::newRow("a named pipe") << u"pipe.jpg"_s;
        QTest::newRow("unreadable") << u"unreadable.jpg"_s;
        QTest::newRow("larger than any picture") << u"huge.jpg"_s;
    }

    void isRefusedForAnythingButARegularFileWithinTheBound()
    {
        QFETCH(QString, name);
        // All the files are made for every row. mkpath accepts a folder that exists, but mkfifo
        // fails on an existing name, hence the check before it.
        QVERIFY(QDir(m_dir.path()).mkpath(u"folder.jpg"_s));
        const QString pipe = m_dir.filePath(u"pipe.jpg"_s);
        QVERIFY(QFileInfo::exists(pipe) || mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        WriteAll(m_dir.filePath(u"unreadable.jpg"_s), "abc");
        // Only reading is taken away; the owner's write permission stays for the next row's
        // WriteAll.
        QVERIFY(QFile::setPermissions(m_dir.filePath(u"unreadable.jpg"_s), QFile::WriteOwner));
        // Sparse: it takes no room, and no time unless it is read.
        QFile huge(m_dir.filePath(u"huge.jpg"_s));
        // One byte past the bound, the smallest size that must be refused.
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(kLargestPictureFile + 1));
        huge.close();

        // filePath with an empty name would give the directory itself, so the "no name" row passes
        // an empty path instead.
        const QString path = name.isEmpty() ? QString() : m_dir.filePath(name);
        // Root reads every file; the player's account reaches the folder as its own home.
        QVERIFY(chmod(QFile::encodeName(m_dir.path()).constData(), 0711) == 0);
        // Declared outside the if so that it lasts through the comparison and ends with the test.
        std::optional<OpeningAsPlayer> player;
        if (name == u"unreadable.jpg"_s)
            player.emplace();
        QCOMPARE(PictureDigest(path), std::nullopt);
    }

    void aCancelledDigestStopsAndGivesNothing()
    {
        QFile large(m_dir.filePath(u"large.jpg"_s));
        // Exactly at the bound, so size is no ground for refusal, and long enough to read that the
        // cancel can come first.
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(kLargestPictureFile));
        large.close();
        QFuture<std::optional<QByteArray>> background = PictureDigestInBackground(large.fileName());
        background.cancel();
        background.waitForFinished();
        QVERIFY(background.isCanceled());
        // Cancelling leaves no result at all, which differs from a result holding nullopt.
        QCOMPARE(background.resultCount(), 0);
    }

    void privateFoldersAreMadeForThePlayerAlone()
    {
        const QString parent = m_dir.filePath(u"home"_s);
        QVERIFY(QDir().mkpath(parent));
        // Mode 0705, unlike the 0700 of the folders made below it, so a change to the existing
        // parent would show.
        QVERIFY(QFile::setPermissions(parent,
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                          | QFile::ReadOther | QFile::ExeOther));
        const QString folder = parent + u"/.local/state/quilterama"_s;
        QVERIFY(MakePrivateFolder(folder));
        // The folder exists by now and the path ends in a slash; both must still count as success.
        QVERIFY(MakePrivateFolder(folder + u'/'));
        for (const QString &made : {parent + u"/.local"_s, parent + u"/.local/state"_s, folder}) {
            struct stat status
            {
            };
            QVERIFY(::stat(QFile::encodeName(made).constData(), &status) == 0);
            // The mask drops the file type bits that st_mode also carries.
            QCOMPARE(status.st_mode & 0777, 0700u);
        }
        QCOMPARE(QFileInfo(parent).permissions() & QFile::ReadOther, QFile::ReadOther);

        // A file cannot serve as the folder or as a parent of it.
        WriteAll(m_dir.filePath(u"a-file"_s), "x");
        QVERIFY(!MakePrivateFolder(m_dir.filePath(u"a-file"_s)));
        QVERIFY(!MakePrivateFolder(m_dir.filePath(u"a-file/below"_s)));
        QVERIFY(!MakePrivateFolder(u"relative/folder"_s));
        QVERIFY(!MakePrivateFolder(QString()));
        // The relative path must be refused before any part of it is made in the working
        // directory.
        QVERIFY(!QFileInfo::exists(u"relative"_s));
    }

private:
    // Lives as long as the test object and removes its contents when destroyed.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(PictureDigestTest)
#include "PictureDigestTest.moc"
