// Tests that reading and writing the game's own picture formats loads only the readers they need.
#include "media/Picture.h"
#include "media/PngWriting.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace quilterama;
using namespace Qt::StringLiterals;

class PicturePluginsTest : public QObject
{
    Q_OBJECT

private slots:
    // One pass over every loader and the writer, then a look at what the process has mapped:
    // asking every plugin about a file, or Qt's writer, would have loaded them all.
    void loadsOnlyTheReadersNeeded()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString png = dir.filePath(u"small.png"_s);
        QImage picture(4, 3, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QFile pngFile(png);
        QVERIFY(pngFile.open(QIODevice::WriteOnly));
        QVERIFY(WritePng(picture, pngFile));
        pngFile.close();

        const QString fixtures = QStringLiteral(QUILTERAMA_TEST_PICTURES);
        for (const QString &path : {fixtures + u"/small.jpg"_s, fixtures + u"/small.gif"_s,
                                    fixtures + u"/small.bmp"_s, png}) {
            QVERIFY2(IsPictureFile(path), qPrintable(path));
            QCOMPARE(PictureNaturalSize(path), QSize(4, 3));
            QCOMPARE(LoadPicture(path).size(), QSize(4, 3));
            QCOMPARE(LoadPictureScaled(path, QSize(2, 2)).size(), QSize(2, 2));
        }

        QFile mapsFile(u"/proc/self/maps"_s);
        QVERIFY(mapsFile.open(QIODevice::ReadOnly));
        const QByteArray maps = mapsFile.readAll();
        // The JPEG reader is a plugin too: seeing it shows that the look finds plugins at all. A
        // GIF, like a PNG and a BMP, is read by the game's own reader.
        QVERIFY(maps.contains("imageformats/libqjpeg"));
        for (const char *unneeded : {"imageformats/libqgif", "imageformats/libqtiff",
                                     "imageformats/libqwebp", "imageformats/libqmng"})
            QVERIFY2(!maps.contains(unneeded), unneeded);
    }
};

QTEST_MAIN(PicturePluginsTest)
#include "PicturePluginsTest.moc"
