// Checks what dropping files and folders copies into the player's pictures folder, and under
// which names.
#include "chooser/PictureImport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace quilterama;
using namespace Qt::StringLiterals;

namespace {

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

void savePicture(const QString &path, QColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    if (!image.save(path, "PNG"))
        qFatal("cannot save %s", qPrintable(path));
}

} // namespace

class PictureImportTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_from;
    QString m_to;

    QString from(const QString &name) const { return m_from + u'/' + name; }
    QString to(const QString &name) const { return m_to + u'/' + name; }
    QStringList folderNames() const
    {
        return QDir(m_to).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                    QDir::Name);
    }

private slots:
    void init()
    {
        m_from = m_root.filePath(u"from"_s);
        m_to = m_root.filePath(u"player/imagenes"_s);
        QDir(m_from).removeRecursively();
        QDir(m_root.filePath(u"player"_s)).removeRecursively();
        QDir().mkpath(m_from + u"/album/inner"_s);
        savePicture(from(u"gato.png"_s), Qt::red);
        savePicture(from(u"album/b.png"_s), Qt::green);
        savePicture(from(u"album/A.png"_s), Qt::blue);
        savePicture(from(u"album/.hidden.png"_s), Qt::blue);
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
        QCOMPARE(result.refused, (QStringList{u"notes.txt"_s, u"carta.jpg"_s}));
        QCOMPARE(folderNames(), (QStringList{u"A.png"_s, u"b.png"_s, u"gato.png"_s}));
    }

    void pictureAlreadyInTheFolderIsNotCopiedAgain()
    {
        ImportPictures({from(u"gato.png"_s)}, m_to);
        const PictureImport result = ImportPictures({to(u"gato.png"_s), m_to}, m_to);
        QCOMPARE(result.arrived, (QStringList{to(u"gato.png"_s), to(u"gato.png"_s)}));
        QCOMPARE(folderNames(), QStringList{u"gato.png"_s});
    }

    void folderThatCannotBeMadeFails()
    {
        writeFile(m_root.filePath(u"player"_s), "a file where the folder should be");
        const PictureImport result = ImportPictures({from(u"gato.png"_s)}, m_to);
        QVERIFY(result.arrived.isEmpty());
        QCOMPARE(result.failed, QStringList{from(u"gato.png"_s)});
        QFile::remove(m_root.filePath(u"player"_s));

        // A home the desktop cannot name gives no folder at all: nothing goes anywhere.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_root.path()));
        const PictureImport nowhere = ImportPictures({from(u"gato.png"_s)}, QString());
        QDir::setCurrent(before);
        QCOMPARE(nowhere.failed, QStringList{from(u"gato.png"_s)});
        QVERIFY(!QFile::exists(m_root.filePath(u"gato.png"_s)));
    }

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
    }

    void freeNamesKeepTheSuffix()
    {
        QFETCH(QString, name);
        QFETCH(QString, free);
        QTemporaryDir folder;
        for (const QString &taken : {u"foto.jpg"_s, u"a.b.png"_s, u"sin"_s, u".punto"_s})
            writeFile(folder.filePath(taken), "x");
        QVERIFY(QFile::link(folder.filePath(u"nada"_s), folder.filePath(u"roto.png"_s)));
        QCOMPARE(FreeName(folder.path(), name), free);
    }
};

QTEST_GUILESS_MAIN(PictureImportTest)
#include "PictureImportTest.moc"
