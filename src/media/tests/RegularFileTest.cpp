// Tests of opening files from outside: what each kind of name gives, at once and without
// blocking, and what is read of the files that are kept.
#include "media/RegularFile.h"
#include "support/FileBytes.h"
#include "support/OpeningAsPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

using Refusal = std::optional<RefusalReason>;
// Tries names of many kinds on OpenRegularFile and ReadRegularFile and expects the same verdict
// from both. initTestCase fills one temporary folder with files, links and a pipe; each row of
// eachKindOfName then gives a name, a size limit and a rule on links. A Refusal without a value
// means that the file was opened. The declarations here let both types be columns of a test table.
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(SymbolicLinks)

class RegularFileTest : public QObject
{
    Q_OBJECT

private slots:
    // A folder of every kind of name, made once: opening never changes it.
    void initTestCase()
    {
        WriteAll(at(u"ten.txt"_s), "0123456789");
        WriteAll(at(u":foto.png"_s), "resource?");
        WriteAll(at(u"empty"_s), {});
        QDir().mkdir(at(u"folder"_s));
        // An ordinary blocking open for reading waits until a pipe has a writer, and this one
        // never gets any, so a mistake would show as a test that hangs.
        QVERIFY(mkfifo(QFile::encodeName(at(u"pipe"_s)).constData(), 0600) == 0);
        QVERIFY(QFile::link(at(u"pipe"_s), at(u"link-to-pipe"_s)));
        QVERIFY(QFile::link(at(u"ten.txt"_s), at(u"link-to-ten"_s)));
        // The target is never made, so following the link leads to nothing.
        QVERIFY(QFile::link(at(u"nowhere"_s), at(u"broken-link"_s)));
        WriteAll(at(u"locked.txt"_s), "secret");
        // Comes after the content is written, as the empty set takes away every permission, the
        // owner's too.
        QVERIFY(QFile::setPermissions(at(u"locked.txt"_s), {}));
    }

    void eachKindOfName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<SymbolicLinks>("links");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<Refusal>("refusal");
        QTest::addColumn<QByteArray>("bytes");

        // The defaults suit a followed name of any size. Refused rows leave the bytes empty, which
        // is also what ReadRegularFile must then return.
        const auto row
            = [](const char *what, const QString &name, Refusal refusal, QByteArray bytes = {},
                 qint64 maxBytes = kAnySize, SymbolicLinks links = SymbolicLinks::Followed) {
                  QTest::newRow(what) << name << links << maxBytes << refusal << bytes;
              };
        row("regular file", u"ten.txt"_s, std::nullopt, "0123456789");
        row("empty file", u"empty"_s, std::nullopt);
        // The limit is inclusive: 10 bytes pass a limit of 10 and, in the next row, fail a limit
        // of 9.
        row("exactly the largest allowed", u"ten.txt"_s, std::nullopt, "0123456789", 10);
        row("one byte too large", u"ten.txt"_s, RefusalReason::TooLarge, {}, 9);
        row("a name that Qt would take for a resource", u":foto.png"_s, std::nullopt, "resource?");
        row("missing", u"missing.png"_s, RefusalReason::NotFound);
        row("missing folder on the way", u"gone/missing.png"_s, RefusalReason::NotFound);
        // The system reports "not a directory" here instead of a missing entry, and both must come
        // out as NotFound.
        row("a file taken for a folder", u"ten.txt/inside"_s, RefusalReason::NotFound);
        row("folder", u"folder"_s, RefusalReason::NotRegularFile);
        row("named pipe with no writer", u"pipe"_s, RefusalReason::NotRegularFile);
        row("link to a named pipe", u"link-to-pipe"_s, RefusalReason::NotRegularFile);
        row("link followed", u"link-to-ten"_s, std::nullopt, "0123456789");
        // The same link as in the row above, refused for being a link although its target is a
        // regular file.
        row("link where none is followed", u"link-to-ten"_s, RefusalReason::NotRegularFile, {},
            kAnySize, SymbolicLinks::Refused);
        row("broken link", u"broken-link"_s, RefusalReason::NotFound);
        row("device", u"/dev/null"_s, RefusalReason::NotRegularFile);
        // A process with no controlling terminal cannot open this at all, yet the refusal must be
        // the same however the test is started.
        row("terminal", u"/dev/tty"_s, RefusalReason::NotRegularFile);
        row("no name", QString(), RefusalReason::NotFound);
        // Cut at the NUL the name would be ten.txt, which exists, so a shortened name would show
        // as a success.
        row("a NUL that would cut the name short", u"ten.txt\0.png"_s, RefusalReason::NotFound);
    }

    void eachKindOfName()
    {
        QFETCH(QString, name);
        QFETCH(SymbolicLinks, links);
        QFETCH(qint64, maxBytes);
        QFETCH(Refusal, refusal);
        QFETCH(QByteArray, bytes);
        // An empty name is passed as it is: joined, it would name the temporary folder and be
        // refused as a folder, not as NotFound.
        const QString path = name.startsWith(u'/') || name.isEmpty() ? name : at(name);

        QFile file;
        QCOMPARE(OpenRegularFile(file, path, maxBytes, links), refusal);
        QCOMPARE(file.isOpen(), !refusal);
        if (!refusal)
            QCOMPARE(file.readAll(), bytes);
        // Reading into memory gets a real limit even in the kAnySize rows: 1 << 20 is 1048576
        // bytes, far above the 10 of the largest file here.
        const FileContent content
            = ReadRegularFile(path, maxBytes == kAnySize ? 1 << 20 : maxBytes, links);
        QCOMPARE(content.refusal, refusal);
        QCOMPARE(content.bytes, bytes);
    }

    void aFileThePlayerCannotReadIsUnreadable()
    {
        const QString path = at(u"locked.txt"_s);
        // QTemporaryDir makes its folder for the owner alone. Others must be able to pass through
        // it, so that the refusal comes from the file's own permissions.
        QVERIFY(chmod(QFile::encodeName(m_dir.path()).constData(), 0755) == 0);
        // Made after the chmod and kept to the end of the scope, so that both openings fall within
        // its lifetime.
        const OpeningAsPlayer player;
        QFile file;
        QCOMPARE(OpenRegularFile(file, path, kAnySize), Refusal(RefusalReason::Unreadable));
        QCOMPARE(ReadRegularFile(path, 100).refusal, Refusal(RefusalReason::Unreadable));
    }

private:
    // Joined by hand: QTemporaryDir::filePath refuses ":foto.png" as an absolute path.
    QString at(const QString &name) const { return m_dir.path() + u'/' + name; }

    // Shared by all the tests, and removed with its contents when the test object goes.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(RegularFileTest)
#include "RegularFileTest.moc"
