// Names from outside joined to folders and made absolute as plain paths, never as Qt resources.
#include "media/PlainPaths.h"

#include <QDir>
#include <QTest>

using namespace quilterama;
using namespace Qt::StringLiterals;

// Checks two path functions with tables of rows: PathInFolder, which joins a folder and a name
// only when the name is a single entry of that folder, and AbsolutePlainPath, which anchors a
// relative path at the working folder and tidies it. Each _data method fills the columns that the
// test method of the same name fetches row by row. In the first table an empty expected path
// stands for a refusal.
class PlainPathsTest : public QObject
{
    Q_OBJECT

private slots:
    void aNameJoinsItsFolderOnlyAsOneEntry_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << u"/home/ana/imagenes"_s << u"gato.png"_s
                               << u"/home/ana/imagenes/gato.png"_s;
        QTest::newRow("like a resource")
            << u"/home/ana/imagenes"_s << u":foto.png"_s << u"/home/ana/imagenes/:foto.png"_s;
        // The separators in the name refuse it; the row before has the colon but no separator, so
        // it is joined.
        QTest::newRow("a resource's own path") << u"/x"_s << u":/shell/icon.png"_s << QString();
        QTest::newRow("folder with its separator") << u"/x/"_s << u"a.png"_s << u"/x/a.png"_s;
        QTest::newRow("the root") << u"/"_s << u"a.png"_s << u"/a.png"_s;
        QTest::newRow("dot-file") << u"/x"_s << u".a.png"_s << u"/x/.a.png"_s;
        // Only "." and ".." have a special meaning in a folder, so "..." must pass as an ordinary
        // name.
        QTest::newRow("three dots") << u"/x"_s << u"..."_s << u"/x/..."_s;
        QTest::newRow("the folder itself") << u"/x"_s << u"."_s << QString();
        QTest::newRow("the folder above") << u"/x"_s << u".."_s << QString();
        QTest::newRow("climbing") << u"/x"_s << u"../y.png"_s << QString();
        QTest::newRow("deeper") << u"/x"_s << u"y/z.png"_s << QString();
        QTest::newRow("absolute") << u"/x"_s << u"/etc/passwd"_s << QString();
        // The literal keeps its full length, so the name holds the NUL and the ".png" behind it.
        QTest::newRow("a NUL") << u"/x"_s << u"a\0.png"_s << QString();
        QTest::newRow("no name") << u"/x"_s << QString() << QString();
        QTest::newRow("no folder: never the working one") << QString() << u"a.png"_s << QString();
    }

    void aNameJoinsItsFolderOnlyAsOneEntry()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, path);
        // A null and an empty QString compare equal, so either form of empty result matches the
        // QString() rows.
        QCOMPARE(PathInFolder(folder, name), path);
    }

    void aRelativePathIsTheWorkingFolders_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("absolute");
        // Read at run time, since the expected paths depend on where the test is started.
        const QString here = QDir::currentPath();
        QTest::newRow("like a resource") << u":foto.png"_s << here + u"/:foto.png"_s;
        QTest::newRow("below") << u"fotos/./a.png"_s << here + u"/fotos/a.png"_s;
        QTest::newRow("absolute") << u"/tmp//a.png"_s << u"/tmp/a.png"_s;
        // Nothing in gives nothing out, not the working folder itself.
        QTest::newRow("empty") << QString() << QString();
    }

    void aRelativePathIsTheWorkingFolders()
    {
        QFETCH(QString, path);
        QFETCH(QString, absolute);
        QCOMPARE(AbsolutePlainPath(path), absolute);
    }
};

QTEST_GUILESS_MAIN(PlainPathsTest)
#include "PlainPathsTest.moc"
