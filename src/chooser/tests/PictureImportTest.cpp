// Checks what dropping files and folders copies into the player's pictures folder, and under
// which names.
#include "chooser/PictureImport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace quilterama;
using namespace Qt::StringLiterals;

namespace {

// The tests call ImportPictures with dropped paths and a target folder, then check its three
// lists: arrived holds paths in the target folder, refused holds bare names with a reason, and
// failed holds the dropped paths. The target folder's listing and the files' bytes are compared as
// well, to show what was really written. Before each test, init rebuilds the source files and
// removes the target folder, so the import has to create it unless a test does so first. FreeName,
// which numbers taken names, is tested alone in a temporary folder of its own.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Ends the whole test program if the file cannot be opened or is written only in part, since a
// test without its input would show nothing.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Names the format outright, so the bytes are PNG whatever the path ends in. Different colours
// give different bytes, which the tests use to make another picture of the same name.
void savePicture(const QString &path, QColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "PNG"))
        qFatal("cannot save %s", qPrintable(path));
}

} // namespace

// Lets Qt Test hold the reason in a data column. It has to stand outside any namespace and before
// the first use of the type in a column.
Q_DECLARE_METATYPE(RefusalReason)

class PictureImportTest : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run, deleted with the test object; init clears what is inside it
    // between tests.
    QTemporaryDir m_root;
    QString m_from;
    QString m_to;

    // The path is joined by hand because QDir::filePath takes a name such as ":foto.png" for an
    // absolute path and would return it without the folder.
    QString from(const QString &name) const { return m_from + u'/' + name; }
    QString to(const QString &name) const { return m_to + u'/' + name; }
    // Hidden entries are listed too, so a leftover under a dotted name would show. A folder that
    // does not exist gives an empty list.
    QStringList folderNames() const
    {
        return QDir(m_to).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                    QDir::Name);
    }

private slots:
    // Qt Test calls this before each test function and again before each data row, so pipes and
    // links made for one row are gone when the next row makes them again.
    void init()
    {
        m_from = m_root.filePath(u"from"_s);
        m_to = m_root.filePath(u"player/imagenes"_s);
        QDir(m_from).removeRecursively();
        QDir(m_root.filePath(u"player"_s)).removeRecursively();
        // Creates the source folder, the album and the folder inside it in one call.
        QDir().mkpath(m_from + u"/album/inner"_s);
        savePicture(from(u"gato.png"_s), Qt::red);
        savePicture(from(u"album/b.png"_s), Qt::green);
        savePicture(from(u"album/A.png"_s), Qt::blue);
        savePicture(from(u"album/.hidden.png"_s), Qt::blue);
        // A picture one level further down, which dropping the album must not bring along.
        savePicture(from(u"album/inner/deep.png"_s), Qt::blue);
        writeFile(from(u"album/notes.txt"_s), "not a picture");
        writeFile(from(u"carta.jpg"_s), "a letter named like a photo");
    }

    void pictureIsCopiedNeverMoved()
    {
        const PictureImport result = ImportPictures({from(u"gato.png"_s)}, m_to);
        QCOMPARE(result.arrived, QStringList{to(u"gato.png"_s)});
        QVERIFY(result.refused.isEmpty() && result.failed.isEmpty());
        QCOMPARE(contentOf(to(u"gato.png"_s)), contentOf(from(u"gato.png"_s)));
        QVERIFY(QFile::exists(from(u"gato.png"_s)));
    }

    // The number rises past each taken name that holds something else: gato.png is the player's
    // text and gato (2).png the red picture, so the yellow one becomes gato (3).png. The player's
    // file keeps its bytes.
    void takenNamesGetNumbers()
    {
        QDir().mkpath(m_to);
        writeFile(to(u"gato.png"_s), "the player's own");
        const PictureImport first = ImportPictures({from(u"gato.png"_s)}, m_to);
        QCOMPARE(first.arrived, QStringList{to(u"gato (2).png"_s)});
        // Another picture of the same name.
        savePicture(from(u"gato.png"_s), Qt::yellow);
        const PictureImport other = ImportPictures({from(u"gato.png"_s)}, m_to);
        QCOMPARE(other.arrived, QStringList{to(u"gato (3).png"_s)});
        QCOMPARE(folderNames(), (QStringList{u"gato (2).png"_s, u"gato (3).png"_s, u"gato.png"_s}));
        QCOMPARE(contentOf(to(u"gato.png"_s)), "the player's own"_ba);
    }

    // The name is taken, but by the same bytes, so no number is added. The existing file is still
    // reported as arrived.
    void samePictureDroppedAgainIsNotCopiedTwice()
    {
        ImportPictures({from(u"gato.png"_s)}, m_to);
        const PictureImport again = ImportPictures({from(u"gato.png"_s)}, m_to);
        QCOMPARE(again.arrived, QStringList{to(u"gato.png"_s)});
        QCOMPARE(folderNames(), QStringList{u"gato.png"_s});
    }

    void folderGivesItsOwnPicturesInTheChoosersOrder()
    {
        const PictureImport result
            = ImportPictures({from(u"album"_s), from(u"carta.jpg"_s), from(u"gato.png"_s)}, m_to);
        QCOMPARE(result.arrived, (QStringList{to(u"A.png"_s), to(u"b.png"_s), to(u"gato.png"_s)}));
        // Refusals keep the order of the drop: the album's notes.txt comes before carta.jpg. The
        // album's hidden picture and its inner folder are passed over without a refusal.
        QCOMPARE(result.refused,
                 (QList<RefusedFile>{{u"notes.txt"_s, RefusalReason::NotPicture},
                                     {u"carta.jpg"_s, RefusalReason::NotPicture}}));
        QCOMPARE(folderNames(), (QStringList{u"A.png"_s, u"b.png"_s, u"gato.png"_s}));
    }

    void pictureAlreadyInTheFolderIsNotCopiedAgain()
    {
        ImportPictures({from(u"gato.png"_s)}, m_to);
        // The file is dropped twice here, once by itself and once through its folder, so its path
        // is listed twice while the folder still holds one file.
        const PictureImport result = ImportPictures({to(u"gato.png"_s), m_to}, m_to);
        QCOMPARE(result.arrived, (QStringList{to(u"gato.png"_s), to(u"gato.png"_s)}));
        QCOMPARE(folderNames(), QStringList{u"gato.png"_s});
    }

    void folderThatCannotBeMadeFails()
    {
        // A plain file named player stands where the parent folder is needed, so the target folder
        // cannot be created below it.
        writeFile(m_root.filePath(u"player"_s), "a file where the folder should be");
        const PictureImport result = ImportPictures({from(u"gato.png"_s)}, m_to);
        QVERIFY(result.arrived.isEmpty());
        QCOMPARE(result.failed, QStringList{from(u"gato.png"_s)});
        // init clears folders only; if this file stayed, the tests that follow could not create
        // their target folder.
        QFile::remove(m_root.filePath(u"player"_s));

        // A home the desktop cannot name gives no folder at all: nothing goes anywhere.
        const QString before = QDir::currentPath();
        // With the working folder moved here, a copy that went to a relative path would appear as
        // gato.png in m_root, where the last check looks for it.
        QVERIFY(QDir::setCurrent(m_root.path()));
        const PictureImport nowhere = ImportPictures({from(u"gato.png"_s)}, QString());
        QDir::setCurrent(before);
        QCOMPARE(nowhere.failed, QStringList{from(u"gato.png"_s)});
        QVERIFY(!QFile::exists(m_root.filePath(u"gato.png"_s)));
    }

    // Each is named with its reason, returns at once (a pipe has no writer) and is never copied.
    void filesThatAreNoPicturesToCopy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<RefusalReason>("reason");
        QTest::newRow("hidden picture") << u".hidden.png"_s << RefusalReason::HiddenName;
        QTest::newRow("a dot before the suffix only") << u"..png"_s << RefusalReason::HiddenName;
        QTest::newRow("named pipe") << u"tubo.png"_s << RefusalReason::NotRegularFile;
        QTest::newRow("link to a named pipe") << u"enlace.png"_s << RefusalReason::NotRegularFile;
        QTest::newRow("missing") << u"nada.png"_s << RefusalReason::NotFound;
        QTest::newRow("text named as a picture") << u"carta.jpg"_s << RefusalReason::NotPicture;
    }

    void filesThatAreNoPicturesToCopy()
    {
        QFETCH(QString, name);
        QFETCH(RefusalReason, reason);
        savePicture(from(u".hidden.png"_s), Qt::red);
        savePicture(from(u"..png"_s), Qt::red);
        // Opening a pipe for reading blocks until a writer comes, and none does, so an import that
        // opened it would hang the test.
        QVERIFY(mkfifo(QFile::encodeName(from(u"tubo.png"_s)).constData(), 0600) == 0);
        QVERIFY(QFile::link(from(u"tubo.png"_s), from(u"enlace.png"_s)));
        const PictureImport result = ImportPictures({from(name)}, m_to);
        // The refusal carries the bare file name, not the path that was dropped.
        QCOMPARE(result.refused, (QList<RefusedFile>{{name, reason}}));
        QVERIFY(result.arrived.isEmpty() && result.failed.isEmpty());
        QCOMPARE(folderNames(), QStringList());
    }

    // In a dropped folder a link to a pipe is left out as the chooser's listing leaves it out,
    // and the import goes on at once.
    void aPipeInADroppedFolderIsLeftOut()
    {
        QVERIFY(mkfifo(QFile::encodeName(from(u"tubo"_s)).constData(), 0600) == 0);
        // The pipe itself lies outside the album and has no picture suffix; only the link to it is
        // named like a picture. Dropped directly, such a link is refused by name, but in a folder
        // it is not mentioned at all, so notes.txt is the only refusal.
        QVERIFY(QFile::link(from(u"tubo"_s), from(u"album/tubo.png"_s)));
        const PictureImport result = ImportPictures({from(u"album"_s)}, m_to);
        QCOMPARE(result.arrived, (QStringList{to(u"A.png"_s), to(u"b.png"_s)}));
        QCOMPARE(result.refused, (QList<RefusedFile>{{u"notes.txt"_s, RefusalReason::NotPicture}}));
    }

    // Qt takes a name that begins with ':' for a resource path: the copy still goes into the
    // folder, never into the working folder.
    void aNameLikeAResourceIsCopiedIntoTheFolder()
    {
        savePicture(from(u":foto.png"_s), Qt::red);
        const QString before = QDir::currentPath();
        // A copy made under the bare name would land in the working folder, so that is moved to
        // m_root, where the last check can look for it.
        QVERIFY(QDir::setCurrent(m_root.path()));
        const PictureImport first = ImportPictures({from(u":foto.png"_s)}, m_to);
        const PictureImport again = ImportPictures({from(u":foto.png"_s)}, m_to);
        savePicture(from(u":foto.png"_s), Qt::green);
        const PictureImport other = ImportPictures({from(u":foto.png"_s)}, m_to);
        // Put back before the comparisons, since a failed one returns at once and would leave the
        // later tests in this folder.
        QDir::setCurrent(before);
        QCOMPARE(first.arrived, QStringList{to(u":foto.png"_s)});
        QCOMPARE(again.arrived, QStringList{to(u":foto.png"_s)});
        QCOMPARE(other.arrived, QStringList{to(u":foto (2).png"_s)});
        QCOMPARE(folderNames(), (QStringList{u":foto (2).png"_s, u":foto.png"_s}));
        QVERIFY(!QFile::exists(m_root.path() + u"/:foto.png"_s));
    }

    // A copy keeps the dropped file's permissions, as a file manager's copy does.
    void aCopyIsWholeAndKeepsThePermissions()
    {
        // Owner read and write plus group read, 0640. A new file under the common umask of 022
        // would get 0644, so the permissions match only if they are carried over.
        QVERIFY(QFile::setPermissions(from(u"gato.png"_s),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        ImportPictures({from(u"gato.png"_s)}, m_to);
        QCOMPARE(QFile::permissions(to(u"gato.png"_s)), QFile::permissions(from(u"gato.png"_s)));
        QCOMPARE(contentOf(to(u"gato.png"_s)), contentOf(from(u"gato.png"_s)));
        QCOMPARE(folderNames(), QStringList{u"gato.png"_s});
    }

    // The number goes before the last suffix only, and a leading dot does not begin a suffix.
    // Input that is not a plain file name gives an empty result, so no path outside the folder can
    // come out.
    void freeNamesKeepTheSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("free");
        QTest::newRow("free") << u"vaca.jpg"_s << u"vaca.jpg"_s;
        QTest::newRow("taken") << u"foto.jpg"_s << u"foto (2).jpg"_s;
        QTest::newRow("two dots") << u"a.b.png"_s << u"a.b (2).png"_s;
        QTest::newRow("no suffix") << u"sin"_s << u"sin (2)"_s;
        QTest::newRow("only a leading dot") << u".punto"_s << u".punto (2)"_s;
        QTest::newRow("a broken link takes its name") << u"roto.png"_s << u"roto (2).png"_s;
        QTest::newRow("like a resource") << u":foto.png"_s << u":foto (2).png"_s;
        QTest::newRow("no name") << QString() << QString();
        QTest::newRow("a folder's own name") << u"."_s << QString();
        QTest::newRow("the folder above") << u".."_s << QString();
        QTest::newRow("a path, not a name") << u"../fuera.png"_s << QString();
    }

    void freeNamesKeepTheSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, free);
        QTemporaryDir folder;
        for (const QString &taken :
             {u"foto.jpg"_s, u"a.b.png"_s, u"sin"_s, u".punto"_s, u":foto.png"_s})
            writeFile(folder.path() + u'/' + taken, "x");
        // The link points to a file that does not exist. A plain existence check follows the link
        // and reports nothing there, yet the name is taken.
        QVERIFY(QFile::link(folder.filePath(u"nada"_s), folder.filePath(u"roto.png"_s)));
        QCOMPARE(FreeName(folder.path(), name), free);
    }
};

// Runs without a graphical application, as the import is tested on files and images and needs no
// window.
QTEST_GUILESS_MAIN(PictureImportTest)
#include "PictureImportTest.moc"
