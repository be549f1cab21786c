// Tests of the shared thumbnail cache: the names and sizes it uses, and a thumbnail loaded through
// it when its folder is missing, read-only, or holds stale, broken or other programs' files.
#include "chooser/ThumbnailCache.h"
#include "chooser/ThumbnailLoading.h"
#include "support/CraftedPictures.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// The two colours differ by 420 summed over the channels (180 + 50 + 190), far beyond what closeTo
// allows, so one pixel tells whether the picture or a planted thumbnail was shown.
const QColor kPictureColour(200, 40, 30);
const QColor kOtherColour(20, 90, 220);
// The picture every case shows: 400 x 300, so 134 x 100 in its frame and 256 x 192 in "large".
const QSize kNatural(400, 300);
// At a height of 100 the width would be 400 x 100 / 300 = 133.3, and the expected size rounds that
// up to 134.
const QSize kShown(134, 100);
const QSize kLarge(256, 192);

// The differences of the three channels are added up, so 2 in each or 6 in a single one still
// pass; alpha is not compared.
bool closeTo(QColor colour, QRgb pixel)
{
    return qAbs(colour.red() - qRed(pixel)) + qAbs(colour.green() - qGreen(pixel))
        + qAbs(colour.blue() - qBlue(pixel))
        <= 6;
}

// One colour all over stays that colour when it is scaled, which is why the tests can sample a
// single pixel. The fill is needed because a new QImage's pixels are uninitialised.
QImage flat(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A picture in a folder of its own beside a thumbnails folder that does not exist yet.
class CacheFixture
{
public:
    // The thumbnails folder is deliberately left out here, so a test that wants cache files calls
    // plant() or makes the folder itself.
    CacheFixture()
    {
        QVERIFY(m_root.isValid());
        QDir(m_root.path()).mkpath(u"fotos"_s);
        QVERIFY(flat(kNatural, kPictureColour).save(picture(), "PNG"));
    }

    // The space and the semicolon make every test that uses this path depend on escaping: the URI
    // ends in "mi%20foto%3B1.png".
    QString picture() const { return m_root.filePath(u"fotos/mi foto;1.png"_s); }
    QString thumbnails() const { return m_root.filePath(u"thumbnails"_s); }
    ThumbnailCache cache() const { return ThumbnailCache(thumbnails()); }
    QString uri() const { return ThumbnailUri(picture()); }
    // Only puts the path together and creates nothing, so it can also be asked for files that are
    // expected to be absent.
    QString cacheFile(const QString &size) const
    {
        return thumbnails() + u'/' + size + u'/' + ThumbnailFileName(uri());
    }
    // Whole seconds since the epoch as decimal text, the form Thumb::MTime holds. It is read from
    // disk at each call, so it follows a picture that was saved again.
    QString mtime() const
    {
        return QString::number(QFileInfo(picture()).lastModified().toSecsSinceEpoch());
    }

    // A thumbnail in the cache as another program would leave it.
    void plant(const QString &size, QImage thumbnail, const QString &mtime) const
    {
        QDir().mkpath(QFileInfo(cacheFile(size)).absolutePath());
        // The image is taken by value, so its texts can be set without touching the caller's. Only
        // the URI and the time are written, no Thumb::Size, and the tests that expect a planted
        // thumbnail to be shown need these two to be enough. The time is a parameter so that it
        // can differ from the picture's.
        thumbnail.setText(u"Thumb::URI"_s, uri());
        thumbnail.setText(u"Thumb::MTime"_s, mtime);
        QVERIFY(thumbnail.save(cacheFile(size), "PNG"));
    }

    // Each call hands over a newly built ThumbnailCache on the same folder, so a second load has
    // to find the first one's result on disk. Scale 1.0 is what makes kShown the expected size.
    LoadedPicture load() const { return LoadThumbnail(picture(), 1.0, cache()); }

private:
    // Removes the whole tree when the fixture goes, so a folder made read-only inside it must be
    // writable again by then.
    QTemporaryDir m_root;
};

// Another account's: files the tests hand over to it stand for what another user left.
constexpr uid_t kSomeoneElse = 65534;

// The inode, which a file written anew and renamed over the old one changes.
ino_t inodeOf(const QString &path)
{
    struct stat status
    {
    };
    // A file that cannot be examined gives 0, so a comparison of two inodes means something only
    // if the file existed for at least one of them.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

mode_t modeOf(const QString &path)
{
    struct stat status
    {
    };
    // The mask drops the file type bits and keeps the permission bits with setuid, setgid and
    // sticky: a folder's 040700 becomes 0700. A missing file gives 0, which no test expects.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// Samples the middle, pixel (67, 50) at the shown size, away from any blending at the edges.
QColor centreOf(const LoadedPicture &thumbnail)
{
    const QImage &pixels = thumbnail.pixels();
    return pixels.pixelColor(pixels.width() / 2, pixels.height() / 2);
}

// The cache file is this program's thumbnail of the picture as it is now.
void checkKept(const CacheFixture &fixture)
{
    // Read back from disk with plain QImage and not through the cache, so the check does not lean
    // on the code it tests.
    const QImage kept(fixture.cacheFile(u"large"_s));
    QVERIFY(!kept.isNull());
    QCOMPARE(kept.size(), kLarge);
    QVERIFY(closeTo(kPictureColour, kept.pixel(10, 10)));
    QCOMPARE(kept.text(u"Thumb::URI"_s), fixture.uri());
    QCOMPARE(kept.text(u"Thumb::MTime"_s), fixture.mtime());
    // Thumb::Size is the length of the picture file in bytes, not its dimensions.
    QCOMPARE(kept.text(u"Thumb::Size"_s), QString::number(QFileInfo(fixture.picture()).size()));
    // Of the permissions only the group's and others' read and write bits are looked at, and none
    // of them may be set; the owner's are masked out.
    QCOMPARE(QFile(fixture.cacheFile(u"large"_s)).permissions()
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

// The thumbnail shows the picture itself, at the size its frame needs.
void checkShowsPicture(const LoadedPicture &thumbnail)
{
    QVERIFY(!thumbnail.isNull());
    // The natural size must be the picture's 400 x 300 although only 134 x 100 pixels are held.
    // The colour check below is what rules out a planted thumbnail of kOtherColour.
    QCOMPARE(thumbnail.naturalSize(), kNatural);
    QCOMPARE(thumbnail.pixels().size(), kShown);
    QVERIFY(closeTo(kPictureColour, centreOf(thumbnail).rgb()));
}

// A folder that even root cannot write to, for as long as it lives: permissions alone do not
// stop root, the immutable attribute does.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(QString path)
        : m_path(std::move(path))
    {
        // The execute bit stays because files in a folder cannot be reached without it; only
        // writing is taken away.
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::ExeOwner);
        // chattr fails on file systems that lack the attribute, or if it is not installed. The
        // flag then stays false and holds() tells the test to skip.
        if (geteuid() == 0)
            m_immutable = QProcess::execute(u"chattr"_s, {u"+i"_s, m_path}) == 0;
    }
    ~ReadOnlyFolder()
    {
        // The attribute has to go first: while a folder is immutable its permissions cannot be
        // changed either.
        if (m_immutable)
            QProcess::execute(u"chattr"_s, {u"-i"_s, m_path});
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // For an ordinary user the permissions are enough; for root only the attribute counts. Ask
    // this before relying on the folder.
    bool holds() const { return geteuid() != 0 || m_immutable; }

private:
    QString m_path;
    bool m_immutable = false;
};

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the test it is named after, which then runs once per row. Tests that touch the disk build a
// CacheFixture of their own, so no files pass from one to another and their order does not matter.
class ThumbnailCacheTest : public QObject
{
    Q_OBJECT

private slots:
    void urisAreEscapedAsFileManagersEscapeThem_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("uri");

        QTest::newRow("plain") << u"/home/ana/fotos/mar.jpg"_s
                               << u"file:///home/ana/fotos/mar.jpg"_s;
        QTest::newRow("space and semicolon")
            << u"/tmp/a b;c.png"_s << u"file:///tmp/a%20b%3Bc.png"_s;
        QTest::newRow("kept as they are")
            << u"/tmp/!$&'()*+,-.=:@_~.png"_s << u"file:///tmp/!$&'()*+,-.=:@_~.png"_s;
        // The percent sign is itself escaped, to %25, so a name that already contains something
        // like "%20" cannot be confused with one that contains a space.
        QTest::newRow("escaped") << u"/tmp/%#?[]{}<>\"|^`\\.png"_s
                                 << u"file:///tmp/%25%23%3F%5B%5D%7B%7D%3C%3E%22%7C%5E%60%5C.png"_s;
        // Each byte of the UTF-8 form is escaped by itself: Ñ is the two bytes C3 91 and becomes
        // %C3%91, while the plain letters between stay.
        QTest::newRow("accents, as UTF-8")
            << u"/tmp/Ñandú.jpg"_s << u"file:///tmp/%C3%91and%C3%BA.jpg"_s;
    }

    // The comparison is exact because the cache file's name is a hash of this text: one character
    // escaped differently gives another name, and thumbnails made by other programs would not be
    // found.
    void urisAreEscapedAsFileManagersEscapeThem()
    {
        QFETCH(QString, path);
        QFETCH(QString, uri);
        QCOMPARE(ThumbnailUri(path), uri);
    }

    void theFileIsNamedByTheUrisMd5()
    {
        // The example of the thumbnail standard.
        QCOMPARE(ThumbnailFileName(u"file:///home/jens/photos/me.png"_s),
                 u"c6ee772d9e49320e97ec29a7eb5b1697.png"_s);
    }

    // The edge is that of the smallest size folder whose square holds both sides of the shown
    // size, and 0 means that none does.
    void theSizeFolderHoldsTheShownSize_data()
    {
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<int>("edge");

        QTest::newRow("small picture") << QSize(50, 40) << 128;
        // The limit is inclusive: 128 still fits, while the 134 of the next row needs 256.
        QTest::newRow("128 exactly") << QSize(128, 96) << 128;
        QTest::newRow("a frame at scale 1") << QSize(134, 100) << 256;
        // Both sides count, not the width alone: 107 is the longer one here and is still within
        // 128.
        QTest::newRow("a tall one at scale 1") << QSize(80, 107) << 128;
        QTest::newRow("a frame at scale 2") << QSize(268, 200) << 512;
        QTest::newRow("a frame at scale 4") << QSize(534, 400) << 1024;
        // 1068 is beyond the largest edge, 1024, so there is no folder to use.
        QTest::newRow("larger than any") << QSize(1068, 800) << 0;
    }

    void theSizeFolderHoldsTheShownSize()
    {
        QFETCH(QSize, shown);
        QFETCH(int, edge);
        QCOMPARE(ThumbnailEdgeFor(shown), edge);
    }

    void keptSizeFitsTheEdgeWithoutEnlarging_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("kept");

        // The longer side becomes 256 and the other follows: 6000 x 256 / 8000 = 192.
        QTest::newRow("photo") << QSize(8000, 6000) << QSize(256, 192);
        QTest::newRow("tall") << QSize(3000, 4000) << QSize(192, 256);
        // 333 x 256 / 1000 = 85.2, which gives 85.
        QTest::newRow("rounded") << QSize(1000, 333) << QSize(256, 85);
        QTest::newRow("smaller than the edge") << QSize(200, 100) << QSize(200, 100);
        // 10 x 256 / 20000 = 0.13 would round to no height at all, so the result is held at one
        // pixel.
        QTest::newRow("a line stays a pixel high") << QSize(20000, 10) << QSize(256, 1);
    }

    void keptSizeFitsTheEdgeWithoutEnlarging()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, kept);
        QCOMPARE(KeptThumbnailSize(natural, 256), kept);
    }

    void aThumbnailServesOnlyAtItsAspectAndLargeEnough_data()
    {
        QTest::addColumn<QSize>("cached");
        QTest::addColumn<bool>("serves");

        // For an 8000 x 6000 picture shown at 134 x 100.
        QTest::newRow("large") << QSize(256, 192) << true;
        // The exact height at this width is 192; one pixel less is accepted as a different way of
        // rounding.
        QTest::newRow("another program's rounding") << QSize(256, 191) << true;
        QTest::newRow("as shown") << QSize(134, 100) << true;
        // The true width at a height of 100 is 133.3, so 133 is as good a rounding as the 134
        // asked for.
        QTest::newRow("a pixel short") << QSize(133, 100) << true;
        // The aspect is right, but 128 is well short of the 134 needed and would have to be
        // enlarged.
        QTest::newRow("normal, too small") << QSize(128, 96) << false;
        // Large enough both ways, but a 4:3 picture 256 wide should be 192 high, so the aspect
        // alone rules this row and the next out.
        QTest::newRow("cropped square") << QSize(256, 256) << false;
        QTest::newRow("squashed") << QSize(256, 150) << false;
    }

    void aThumbnailServesOnlyAtItsAspectAndLargeEnough()
    {
        QFETCH(QSize, cached);
        QFETCH(bool, serves);
        QCOMPARE(ThumbnailServes(cached, QSize(8000, 6000), QSize(134, 100)), serves);
    }

    void aMissingCacheFolderIsMadeAndFilled()
    {
        CacheFixture fixture;
        // Nothing exists under the thumbnails path before this load, so the folders and the file
        // checked below are all its work.
        checkShowsPicture(fixture.load());
        checkKept(fixture);
        for (const QString &folder : {fixture.thumbnails(), fixture.thumbnails() + u"/large"_s})
            QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(fixture.cacheFile(u"large"_s)), mode_t(0600));
        // The shown width of 134 is over 128, so only the 256 folder is filled.
        QVERIFY(!QFileInfo::exists(fixture.cacheFile(u"normal"_s)));
        // Written beside and renamed: nothing else is left in the folder.
        QCOMPARE(QDir(fixture.thumbnails() + u"/large"_s).entryList(QDir::Files).size(), 1);
    }

    void aFreshThumbnailIsTakenFromTheCache_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QSize>("thumbnail");

        QTest::newRow("large") << u"large"_s << kLarge;
        // "large" is empty in this row, so the thumbnail is found only if the larger folders are
        // searched too. It has the picture's full 400 x 300.
        QTest::newRow("a file manager's x-large") << u"x-large"_s << QSize(400, 300);
    }

    void aFreshThumbnailIsTakenFromTheCache()
    {
        QFETCH(QString, size);
        QFETCH(QSize, thumbnail);
        CacheFixture fixture;
        // The planted colour is not the picture's, so seeing it in the result proves that the
        // pixels came from the cache and not from decoding the picture.
        fixture.plant(size, flat(thumbnail, kOtherColour), fixture.mtime());
        const LoadedPicture shown = fixture.load();
        QCOMPARE(shown.pixels().size(), kShown);
        QCOMPARE(shown.naturalSize(), kNatural);
        QVERIFY(closeTo(kOtherColour, centreOf(shown).rgb()));
    }

    void aStaleOrUnfitThumbnailIsReplaced_data()
    {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QSize>("thumbnail");
        QTest::addColumn<qint64>("age");

        // The age is added to the picture's own time. This row plants a thumbnail of the right
        // size that is a minute old; the other two keep the time right so that only their size is
        // wrong.
        QTest::newRow("older than the picture") << u"large"_s << kLarge << qint64(-60);
        // plant() writes the right URI here too, so it is the square shape that gives this
        // thumbnail away.
        QTest::newRow("of another picture") << u"large"_s << QSize(256, 256) << qint64(0);
        QTest::newRow("too small for the frame") << u"large"_s << QSize(128, 96) << qint64(0);
    }

    void aStaleOrUnfitThumbnailIsReplaced()
    {
        QFETCH(QString, size);
        QFETCH(QSize, thumbnail);
        QFETCH(qint64, age);
        CacheFixture fixture;
        const qint64 mtime = fixture.mtime().toLongLong() + age;
        fixture.plant(size, flat(thumbnail, kOtherColour), QString::number(mtime));
        checkShowsPicture(fixture.load());
        checkKept(fixture);
    }

    void aChangedPictureMakesItsThumbnailStale()
    {
        CacheFixture fixture;
        checkShowsPicture(fixture.load());
        // The path stays the same, and with it the URI and the cache file's name, so the old
        // thumbnail is still found and has to be recognised as stale.
        QVERIFY(flat(kNatural, kOtherColour).save(fixture.picture(), "PNG"));
        QFile picture(fixture.picture());
        QVERIFY(picture.open(QIODevice::ReadWrite));
        // Thumbnails record whole seconds, and both saves may fall within the same one. Moving the
        // time five seconds ahead makes sure that the recorded and the actual time differ.
        // ReadWrite opened the file without emptying it, so the new picture is kept.
        QVERIFY(picture.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                    QFileDevice::FileModificationTime));
        picture.close();
        QVERIFY(closeTo(kOtherColour, centreOf(fixture.load()).rgb()));
        // The file in the cache must have been replaced as well, not just passed over for this one
        // load.
        QVERIFY(closeTo(kOtherColour, QImage(fixture.cacheFile(u"large"_s)).pixel(5, 5)));
    }

    void aBrokenCacheFileIsReplaced_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a picture") << QByteArray("Thumb::URI file:///");
        QByteArray png;
        {
            // The buffer writes straight into png, and the block ends its life before the bytes
            // are cut below.
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            QImage whole = flat(kLarge, kOtherColour);
            whole.setText(u"Thumb::URI"_s, u"file:///"_s);
            whole.save(&buffer, "PNG");
        }
        // Half the file still starts as a proper PNG, so the damage shows only on reading further.
        QTest::newRow("cut off") << png.left(png.size() / 2);
        QTest::newRow("a JPEG") << QByteArray::fromBase64("/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDAP//");
        // The chunk's length field is 0x60000000, about 1.6 thousand million bytes, with only a
        // few dozen behind it. The explicit 20 is needed because the literal contains null bytes,
        // at the first of which a QByteArray made without a length would end.
        QTest::newRow("a text chunk claiming 1.5 GB") << PngSignature() + PngHeaderChunk(kLarge)
                + QByteArray("\x60\0\0\0tEXtThumb::URI\0", 20) + QByteArray(64, 'x');
        // 400 million pixels, which at four bytes each would take 1.6 GB to decode.
        QTest::newRow("a picture of 20000 x 20000") << FlatPng(QSize(20000, 20000), kOtherColour);
    }

    void aBrokenCacheFileIsReplaced()
    {
        QFETCH(QByteArray, bytes);
        CacheFixture fixture;
        // Opening a file for writing does not create its folder.
        QDir().mkpath(fixture.thumbnails() + u"/large"_s);
        QFile broken(fixture.cacheFile(u"large"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(bytes);
        // Closing flushes the bytes, so the load reads all of them. In the "empty" row, opening
        // alone has already created the file.
        broken.close();
        checkShowsPicture(fixture.load());
        checkKept(fixture);
    }

    void anotherProgramsThumbnailIsUsed()
    {
        // ImageMagick writes a palette PNG with its text after the pixels, extra keys, and the
        // size with a unit after it.
        if (QStandardPaths::findExecutable(u"convert"_s).isEmpty())
            QSKIP("ImageMagick's convert is not installed");
        CacheFixture fixture;
        // The source lies in the fixture's temporary folder, beside the thumbnails folder, and is
        // removed with it.
        const QString source = QFileInfo(fixture.thumbnails()).absolutePath() + u"/blue.png"_s;
        QVERIFY(flat(kNatural, kOtherColour).save(source, "PNG"));
        QDir().mkpath(fixture.thumbnails() + u"/large"_s);
        // convert takes a % as the start of a property name of its own.
        QCOMPARE(QProcess::execute(u"convert"_s,
                                   {source, u"-thumbnail"_s, u"256x256"_s, u"-set"_s,
                                    u"Thumb::URI"_s, QString(fixture.uri()).replace(u'%', u"%%"_s),
                                    u"-set"_s, u"Thumb::MTime"_s, fixture.mtime(),
                                    u"PNG:"_s + fixture.cacheFile(u"large"_s)}),
                 0);
        // convert's own output is checked before the load, so that a failure further down points
        // to the cache. The URI must read back with single percent signs after the doubling above.
        const QImage made(fixture.cacheFile(u"large"_s));
        QCOMPARE(made.text(u"Thumb::URI"_s), fixture.uri());
        // The size ends in a unit instead of being a bare number, and the thumbnail must be used
        // all the same.
        QVERIFY(made.text(u"Thumb::Size"_s).endsWith(u'B'));
        const LoadedPicture shown = fixture.load();
        QCOMPARE(shown.pixels().size(), kShown);
        QVERIFY(closeTo(kOtherColour, centreOf(shown).rgb()));
    }

    // A picture with texts of its own, one of them a key libpng would rewrite into the standard's
    // URI key: the thumbnail holds the standard's keys alone, and serves from then on.
    void aThumbnailCarriesTheStandardsKeysAlone()
    {
        CacheFixture fixture;
        QImage own = flat(kNatural, kPictureColour);
        own.setText(u"Thumb::URI "_s, u"file:///elsewhere.png"_s);
        own.setText(u"Comment"_s, u"a picture's own text"_s);
        QVERIFY(own.save(fixture.picture(), "PNG"));
        checkShowsPicture(fixture.load());
        checkKept(fixture);
        // Sorted because the lists are compared element by element, and the order of the keys in
        // the file does not matter here.
        QStringList keys = QImage(fixture.cacheFile(u"large"_s)).textKeys();
        keys.sort();
        QCOMPARE(keys,
                 (QStringList{u"Software"_s, u"Thumb::Image::Height"_s, u"Thumb::Image::Width"_s,
                              u"Thumb::MTime"_s, u"Thumb::Size"_s, u"Thumb::URI"_s}));
        // Picture and thumbnail have the same colour here, so pixels cannot show whether the
        // second load used the cache. An unchanged inode shows that the file was not written anew.
        const ino_t kept = inodeOf(fixture.cacheFile(u"large"_s));
        checkShowsPicture(fixture.load());
        QCOMPARE(inodeOf(fixture.cacheFile(u"large"_s)), kept);
    }

    // A fresh thumbnail of another colour that someone else could have put there is neither
    // shown nor, in a folder that is not the player's alone, replaced.
    void onlyThePlayersOwnThumbnailsAreTrusted_data()
    {
        QTest::addColumn<bool>("foreignFolder");
        QTest::addColumn<mode_t>("folderMode");
        QTest::addColumn<bool>("foreignFile");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("a folder others may write in") << false << mode_t(0777) << false << false;
        QTest::newRow("a folder its group may write in") << false << mode_t(0770) << false << false;
        // Others cannot write here, but the folder's owner can, so the folder's owner counts as
        // well as its mode.
        QTest::newRow("another account's folder") << true << mode_t(0755) << false << false;
        QTest::newRow("another account's thumbnail, in others' folder")
            << false << mode_t(0777) << true << false;
        // The folder is the player's, so the file in it is the player's to replace.
        QTest::newRow("another account's thumbnail, in the player's folder")
            << false << mode_t(0700) << true << true;
    }

    void onlyThePlayersOwnThumbnailsAreTrusted()
    {
        QFETCH(bool, foreignFolder);
        QFETCH(mode_t, folderMode);
        QFETCH(bool, foreignFile);
        QFETCH(bool, replaced);
        // Giving a file away with chown takes root, so the rows that do it are skipped for other
        // users; the rows about modes alone still run.
        if ((foreignFolder || foreignFile) && geteuid() != 0)
            QSKIP("only root can hand files to another account");
        CacheFixture fixture;
        // URI, time and size are all right, so only the owner or the mode can be the reason for
        // passing this thumbnail over.
        fixture.plant(u"large"_s, flat(kLarge, kOtherColour), fixture.mtime());
        const QString folder = fixture.thumbnails() + u"/large"_s;
        const QString planted = fixture.cacheFile(u"large"_s);
        // Set with chmod because a mode given at creation would be narrowed by the umask.
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), folderMode), 0);
        if (foreignFolder)
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), kSomeoneElse, kSomeoneElse), 0);
        if (foreignFile)
            QCOMPARE(::chown(QFile::encodeName(planted).constData(), kSomeoneElse, kSomeoneElse),
                     0);
        const ino_t before = inodeOf(planted);
        checkShowsPicture(fixture.load());
        if (replaced) {
            checkKept(fixture);
        } else {
            // The same inode means that no new file was renamed over it, and the colour below that
            // it was not overwritten in place. The count of one shows that no temporary file
            // stayed behind.
            QCOMPARE(inodeOf(planted), before);
            QVERIFY(closeTo(kOtherColour, QImage(planted).pixel(5, 5)));
            QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
        }
    }

    void aReadOnlyCacheStillShowsThePicture()
    {
        CacheFixture fixture;
        // A recorded time of 1, one second after the epoch, cannot match the picture's, so the
        // load has reason to replace the file and meets the read-only folder.
        fixture.plant(u"large"_s, flat(kLarge, kOtherColour), u"1"_s);
        const QString folder = fixture.thumbnails() + u"/large"_s;
        {
            // Lives in a block of its own so that the folder is writable again before the fixture
            // removes its tree, also when the test is skipped.
            const ReadOnlyFolder readOnly(folder);
            if (!readOnly.holds())
                QSKIP("cannot make a folder read-only for this user");
            checkShowsPicture(fixture.load());
            // The second load meets the same stale file and must decode the picture again, as the
            // first could not store anything.
            checkShowsPicture(fixture.load());
        }
        // The stale file is still there, untouched, and nothing was left beside it.
        QCOMPARE(QImage(fixture.cacheFile(u"large"_s)).text(u"Thumb::MTime"_s), u"1"_s);
        QCOMPARE(QDir(folder).entryList(QDir::Files).size(), 1);
    }

    void aCacheThatCannotBeMadeStillShowsThePicture()
    {
        // The thumbnails folder's place is taken by a file.
        CacheFixture fixture;
        // Opening it for writing creates an empty file, and no folder can be made under a path
        // that is a file.
        QFile blocker(fixture.thumbnails());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        checkShowsPicture(fixture.load());
        // The load must not clear the file away to make room for its folder.
        QVERIFY(QFileInfo(fixture.thumbnails()).isFile());
    }

    void aPictureThatDoesNotDecodeLeavesNoThumbnail()
    {
        CacheFixture fixture;
        QFile picture(fixture.picture());
        QVERIFY(picture.open(QIODevice::ReadWrite));
        // The file keeps its name and its beginning but loses half its data, so decoding cannot
        // complete.
        picture.resize(picture.size() / 2);
        picture.close();
        QVERIFY(fixture.load().isNull());
        // A failed load must leave no file that a later load could take for a thumbnail.
        QVERIFY(!QFileInfo::exists(fixture.cacheFile(u"large"_s)));
    }
};

// Supplies main(). The moc file included after it is needed because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(ThumbnailCacheTest)
#include "ThumbnailCacheTest.moc"
