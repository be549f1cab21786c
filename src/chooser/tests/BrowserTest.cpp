// Tests of the chooser's picture browser: the thumbnail fit, paging, choosing a picture, coming
// back to the chooser, and folders holding files that are not pictures.
#include "ChooserFixture.h"

#include "chooser/ThumbnailFit.h"
#include "toolkit/Twips.h"

#include <QBuffer>
#include <QDirIterator>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// Picture k of a browser folder: a solid colour of its own, in one of four shapes that the fit
// treats differently (fits as it is, wide, tall, square).
QColor colourOf(int k)
{
    // Hue steps of 19 keep neighbours far apart. Picture 19 wraps round to hue 1, close to the hue
    // 0 of picture 0, but its value of 233 against 100 still tells the two apart.
    return QColor::fromHsv(k * 19 % 360, 255, 100 + k * 7);
}

QSize sizeOf(int k)
{
    // The shape depends on k alone, so checkPage can work out the expected size without opening
    // the file. Nine pictures in a row hold each shape at least twice, so a full page tests them
    // all.
    static const QSize shapes[]{{120, 90}, {400, 300}, {150, 300}, {200, 200}};
    return shapes[k % 4];
}

// Which picture of a browser folder the frame shows, by its colour; -1 for none.
int pictureIn(const ImageControl &frame, int count)
{
    // A reference into the frame's picture, good only while the frame keeps that picture; it is
    // read here and not kept.
    const QImage &pixels = frame.Picture().pixels();
    if (pixels.isNull())
        return -1;
    // The pictures are one flat colour, so a single pixel is enough, and the middle one is the
    // furthest from anything scaling might do at the edges.
    const QRgb centre = pixels.pixel(pixels.width() / 2, pixels.height() / 2);
    for (int k = 0; k < count; ++k) {
        const QRgb own = colourOf(k).rgb();
        // The channel differences are added up, and a sum of up to 3 is let through for rounding.
        // The first k that matches wins, so two pictures of a folder must not have colours this
        // close.
        if (qAbs(qRed(own) - qRed(centre)) + qAbs(qGreen(own) - qGreen(centre))
                + qAbs(qBlue(own) - qBlue(centre))
            <= 3)
            return k;
    }
    return -1;
}

QString nameOf(int k)
{
    // Padded to two digits so that the order of the names is the order of the numbers: p02.png
    // comes before p10.png, where p2 would come after p10. The tests rely on picture k standing at
    // place k in the list.
    return u"p%1.png"_s.arg(k, 2, 10, QChar(u'0'));
}

void fillFolder(const ProgramFolder &folder, int count)
{
    // The pictures are numbered from 0 without a gap, which lets checkPage expect picture
    // pageOffset() + s in frame s.
    for (int k = 0; k < count; ++k) {
        QImage image(sizeOf(k), QImage::Format_RGB32);
        image.fill(colourOf(k));
        folder.savePicture(nameOf(k), image, "PNG");
    }
}

// A picture of the given size whose pixels vary, as a photo's do.
QImage photo(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        // Format_RGB32 stores a pixel in four bytes laid out as a QRgb, so the row can be written
        // through this pointer; another format here would break the cast.
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Red grows to the right and green downwards, while blue changes with each block of 8
        // pixels: at x = 8, y = 16 it is 1 ^ 2 = 3.
        for (int x = 0; x < size.width(); ++x)
            line[x]
                = qRgb(x * 255 / size.width(), y * 255 / size.height(), ((x / 8) ^ (y / 8)) & 0xFF);
    }
    return image;
}

QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The buffer writes straight into bytes, so what is returned is the whole encoded file.
    // Quality 90 keeps colours close to the drawn ones but not equal to them, which is why JPEG
    // frames are compared by nearestColour.
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QSize frameSize(const ImageControl &frame)
{
    return {frame.Width(), frame.Height()};
}

// The frame shows a picture of this natural size, fitted, and decoded at the size it is shown.
void checkThumbnail(const ChooserScreen &form, int s, QSize natural)
{
    // A failing QVERIFY or QCOMPARE returns from the function it stands in, so a failure here
    // marks the test as failed but the caller carries on with its next line.
    const ImageControl &frame = form.thumbnails()(s);
    QVERIFY(frame.Visible());
    QVERIFY(!frame.Picture().isNull());
    QCOMPARE(frame.Picture().naturalSize(), natural);
    // The fit is worked out in twips, so the natural size in pixels is converted first.
    QCOMPARE(frameSize(frame), FitThumbnail(natural * kTwipsPerPixel));
    // Three frames to a row: frame 4 has column 1 and row 1, so it must stand at 2880 + 2400 =
    // 5280 and 360 + 2040 = 2400.
    QCOMPARE(frame.Left(), 2880 + 2400 * (s % 3));
    QCOMPARE(frame.Top(), 360 + 2040 * (s / 3));
    const QSize shown = DevicePixelSize(frame.Width(), frame.Height(), form.devicePixelRatioF());
    // A picture is reduced to the size it is shown at but not enlarged: one smaller than its
    // frame's device pixels keeps its own size, which boundedTo allows for.
    QCOMPARE(frame.Picture().pixels().size(), shown.boundedTo(natural));
}

// Every frame of the page at the page offset, against a folder filled by fillFolder.
void checkPage(const ChooserScreen &form, int count)
{
    for (int s = 0; s < 9; ++s) {
        // The last page may be part full: with 19 pictures and offset 18, frame 0 shows picture 18
        // and frames 1 to 8 must be empty. A count of 0 expects nine empty frames.
        const int k = form.pageOffset() + s;
        const ImageControl &frame = form.thumbnails()(s);
        if (k >= count) {
            QVERIFY2(frame.Picture().isNull(), qPrintable(u"frame %1"_s.arg(s)));
            continue;
        }
        // Size and place are checked first, then the colour, since four shapes alone could not
        // tell that the frame shows the right picture.
        checkThumbnail(form, s, sizeOf(k));
        QCOMPARE(pictureIn(frame, count), k);
    }
}

// 'F' clicks the forward button, 'B' the back button.
void clickPaging(ChooserScreen &form, QChar which)
{
    ClickCentre(which == u'F' ? *form.nextPageButton() : *form.previousPageButton());
}

// A photo-like JPEG: noise all round, which takes the decoder a while, and a flat colour in the
// middle that tells the picture.
QByteArray noisyJpeg(QColor centre, quint32 seed)
{
    QImage image(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // A linear congruential step; unsigned overflow wraps, so the same seed gives the same
            // noise on every run. The channels come from the upper bytes, as the low bits of such
            // a sequence repeat after a few steps.
            seed = seed * 1664525u + 1013904223u;
            line[x] = qRgb(seed >> 24, (seed >> 16) & 0xFF, (seed >> 8) & 0xFF);
        }
    }
    // The flat part covers the middle half each way, so the centre pixel stays well clear of the
    // noise after scaling. The painter is a temporary that ends with this statement, so the
    // drawing is finished before the image is encoded.
    QPainter(&image).fillRect(QRect(300, 225, 600, 450), centre);
    return jpegBytes(image);
}

// Which of the colours is nearest to the middle of the frame's picture; -1 for no picture.
int nearestColour(const ImageControl &frame, const QList<QColor> &colours)
{
    // Unlike pictureIn this has no tolerance: JPEG and scaling shift the colour, so the closest
    // one is taken. A frame with a picture therefore gives an index every time, and a wrong
    // picture shows up as a wrong index, not as -1.
    const QImage &pixels = frame.Picture().pixels();
    if (pixels.isNull())
        return -1;
    const QColor centre = pixels.pixelColor(pixels.width() / 2, pixels.height() / 2);
    const auto distance = [&](const QColor &c) {
        return qAbs(c.red() - centre.red()) + qAbs(c.green() - centre.green())
            + qAbs(c.blue() - centre.blue());
    };
    // The distance between the iterators is the index in colours; of two equally near colours the
    // first is returned.
    return int(std::min_element(
                   colours.begin(), colours.end(),
                   [&](const QColor &a, const QColor &b) { return distance(a) < distance(b); })
               - colours.begin());
}

// The mtimes of every file in the thumbnail cache, by name.
QMap<QString, QDateTime> cacheFiles(const ProgramFolder &folder)
{
    // Keyed by path with the subfolders included, so comparing two of these maps shows a file
    // added, removed or written again.
    QMap<QString, QDateTime> files;
    QDirIterator it(folder.thumbnails(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo file(it.next());
        files.insert(file.filePath(), file.lastModified());
    }
    return files;
}

} // namespace

// Each test that needs the chooser builds its own folder and chooser, so none depends on another's
// leftovers. The folder is declared before the chooser and so is destroyed after it, which keeps
// the files in place while background work may still read them.
class BrowserTest : public QObject
{
    Q_OBJECT

private slots:
    void fitScalesByTheLongerSide_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("fitted");

        QTest::newRow("fits") << QSize(1500, 1200) << QSize(1500, 1200);
        QTest::newRow("just fits") << QSize(1999, 1599) << QSize(1999, 1599);
        QTest::newRow("wide") << QSize(3000, 2400) << QSize(2000, 1600);
        // The width decides and the height follows, cut down to a whole number: 2800 * 2000 / 3000
        // = 1866.67 gives 1866.
        QTest::newRow("wide, height truncated") << QSize(3000, 2800) << QSize(2000, 1866);
        QTest::newRow("tall") << QSize(1500, 3000) << QSize(800, 1600);
        // With equal sides the height decides: 2400 becomes 1600. Fitting by the width would give
        // 2000 x 2000.
        QTest::newRow("square") << QSize(2400, 2400) << QSize(1600, 1600);
        QTest::newRow("as wide as the slot") << QSize(2000, 100) << QSize(2000, 100);
        QTest::newRow("as high as the slot") << QSize(1000, 1600) << QSize(1000, 1600);
        // The longer side alone is brought to its limit, so the other may stay above its own: 2000
        // * 2000 / 2100 gives a height of 1904, more than 1600.
        QTest::newRow("wide, higher than 1600") << QSize(2100, 2000) << QSize(2000, 1904);
        QTest::newRow("phone photo") << QSize(120000, 90000) << QSize(2000, 1500);
    }

    void fitScalesByTheLongerSide()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, fitted);
        QCOMPARE(FitThumbnail(natural), fitted);
    }

    void pagingMovesOnlyBetweenPagesWithPictures_data()
    {
        // The last three columns are the state after all the clicks. A button is not disabled on
        // reaching the last page that way, but by the next click, which finds nothing there.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("forward");
        QTest::addColumn<bool>("back");

        QTest::newRow("none: forward") << 0 << u"F"_s << 0 << false << false;
        QTest::newRow("none: back is disabled") << 0 << u"BF"_s << 0 << false << false;
        QTest::newRow("7: frames 7 and 8 empty") << 7 << u""_s << 0 << true << false;
        QTest::newRow("7: forward") << 7 << u"F"_s << 0 << false << false;
        QTest::newRow("9: forward") << 9 << u"F"_s << 0 << false << false;
        QTest::newRow("10: forward") << 10 << u"F"_s << 9 << true << true;
        // The first click moves to offset 9 and leaves forward enabled, as the row above shows;
        // the second finds no picture at 18, stays and disables it.
        QTest::newRow("10: forward at the end") << 10 << u"FF"_s << 9 << false << true;
        QTest::newRow("10: back enables forward") << 10 << u"FFB"_s << 0 << true << true;
        QTest::newRow("10: back at the start") << 10 << u"FFBB"_s << 0 << true << false;
        QTest::newRow("10: back at the start, then forward")
            << 10 << u"FFBBF"_s << 9 << true << true;
        QTest::newRow("19: to the last page") << 19 << u"FF"_s << 18 << true << true;
        QTest::newRow("19: forward at the end") << 19 << u"FFFF"_s << 18 << false << true;
        // Two clicks reach 18, the third disables forward, and the two back clicks return to 0.
        // Moving back enables forward again, and back stays enabled until it is clicked once more,
        // as in the next row.
        QTest::newRow("19: all the way back") << 19 << u"FFFBB"_s << 0 << true << true;
        QTest::newRow("19: back at the start") << 19 << u"FFFBBB"_s << 0 << true << false;
    }

    void pagingMovesOnlyBetweenPagesWithPictures()
    {
        QFETCH(int, count);
        QFETCH(QString, clicks);
        QFETCH(int, offset);
        QFETCH(bool, forward);
        QFETCH(bool, back);
        ProgramFolder folder;
        fillFolder(folder, count);
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QCOMPARE(form.pictureFiles().ListCount(), count);
        checkPage(form, count);
        // Counts the clicks that changed the page. The cues played must match this number after
        // every click, so a click that goes nowhere has to be silent.
        int moves = 0;
        for (const QChar c : clicks) {
            const int before = form.pageOffset();
            clickPaging(form, c);
            moves += form.pageOffset() != before ? 1 : 0;
            checkPage(form, count);
            QCOMPARE(chooser.sounds.played(), QList<SoundCue>(moves, SoundCue::PageTurned));
        }
        QCOMPARE(form.pageOffset(), offset);
        QCOMPARE(form.nextPageButton()->Enabled(), forward);
        QCOMPARE(form.previousPageButton()->Enabled(), back);
    }

    void pageCuePlaysOnceTheNewPageIsFilled()
    {
        ProgramFolder folder;
        fillFolder(folder, 10);
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QStringList atCue;
        // Called at the moment a cue plays, so it records the form as it stands then, not as it is
        // after the click has been dealt with.
        chooser.sounds.onPlay = [&](SoundCue) {
            atCue.append(u"page %1 shows %2, forward %3, back %4"_s.arg(form.pageOffset())
                             .arg(pictureIn(form.thumbnails()(0), 10))
                             .arg(int(form.nextPageButton()->Enabled()))
                             .arg(int(form.previousPageButton()->Enabled())));
        };
        clickPaging(form, u'F');
        clickPaging(form, u'F');
        clickPaging(form, u'B');
        // Three clicks give two cues, as the second forward click finds no page and only disables
        // the button. The cue for going back still sees forward disabled, so that button is
        // enabled after the cue, which the last line of the test confirms.
        QCOMPARE(atCue,
                 (QStringList{u"page 9 shows 9, forward 1, back 1"_s,
                              u"page 0 shows 0, forward 0, back 1"_s}));
        QVERIFY(form.nextPageButton()->Enabled());
    }

    // The chooser names the file; storing it and starting the game are the flow's.
    void choosingAPictureNamesItsFile()
    {
        ProgramFolder folder;
        fillFolder(folder, 10);
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        QSignalSpy chosen(&form, &ChooserScreen::pictureChosen);

        ClickCentre(form.thumbnails()(2));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), folder.picture(nameOf(2)));
        // Neither the settings nor the sounds may change through the choice itself.
        QVERIFY(chooser.settings.PicturePath.empty());
        QVERIFY(chooser.sounds.played().isEmpty());
        QVERIFY(form.isVisible());

        clickPaging(form, u'F');
        // Frame 0 of the second page stands for picture 9, so this checks that the page offset is
        // added to the frame's number.
        ClickCentre(form.thumbnails()(0));
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(0).toString(), folder.picture(nameOf(9)));
    }

    void anEmptyFrameStartsNoGame()
    {
        ProgramFolder folder;
        fillFolder(folder, 7);
        Chooser chooser(folder);
        QSignalSpy chosen(chooser.form.get(), &ChooserScreen::pictureChosen);
        // Seven pictures fill frames 0 to 6, so these two are the empty ones.
        ClickCentre(chooser.form->thumbnails()(7));
        ClickCentre(chooser.form->thumbnails()(8));
        QCOMPARE(chosen.count(), 0);
    }

    void comingBackShowsThePageAndSettingsAsLeft()
    {
        ProgramFolder folder;
        fillFolder(folder, 19);
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        for (int n = 0; n < 3; ++n)
            ClickCentre(form.sizeButtons()(0));
        ClickCentre(form.sizeButtons()(1));
        ClickCentre(form.levelButtons()(3));
        clickPaging(form, u'F');
        ClickCentre(form.thumbnails()(4));
        // A copy taken after the last click, so that later changes to the chooser's settings show
        // against it.
        const GameSettings left = chooser.settings;

        const auto checkAsLeft = [&] {
            QCOMPARE(form.pageOffset(), 9);
            checkPage(form, 19);
            QCOMPARE(form.sizeButtons()(0).Caption(), u"6"_s);
            QCOMPARE(form.sizeButtons()(1).Caption(), u"3"_s);
            // The level clicked and one not clicked are both looked at, so a return that marks no
            // level or the wrong one fails.
            QCOMPARE(form.levelButtons()(3).BackColor(), 0x00FF0000u);
            QCOMPARE(form.levelButtons()(0).BackColor(), 0x00C0C0FFu);
            QVERIFY(form.nextPageButton()->Enabled());
            QVERIFY(form.previousPageButton()->Enabled());
            QCOMPARE(int(chooser.settings.ColumnCount), int(left.ColumnCount));
            QCOMPARE(int(chooser.settings.RowCount), int(left.RowCount));
            QCOMPARE(int(chooser.settings.ShuffleMoves), 16);
            QCOMPARE(chooser.settings.PicturePath, left.PicturePath);
        };

        // Two ways back are tried: hidden and shown again, and then covered by another full-screen
        // form and brought to the front.
        form.hide();
        form.Show();
        checkAsLeft();

        Form board(Form::Frame::FullScreen, 7665, 6420, 0x80000005);
        board.Show();
        // Windows become active through the event loop, some time after Show(), so the test waits
        // for it before going on.
        QVERIFY(QTest::qWaitForWindowActive(&board));
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        checkAsLeft();
    }

    void onlyReadablePicturesAreListed()
    {
        ProgramFolder folder;
        folder.write(u"imagenes/a notes.txt"_s, "not a picture\n");
        folder.write(u"imagenes/b empty.jpg"_s, {});
        const QByteArray noisy = jpegBytes(photo(QSize(400, 300)));
        // Half the file keeps the JPEG header but not all the picture data, so it looks like a
        // picture until it is decoded.
        folder.write(u"imagenes/c cut.jpg"_s, noisy.left(noisy.size() / 2));
        // The double spaces are deliberate: code that trims or simplifies names would no longer
        // find the file.
        const QString accented = u"d  Café à la plage  .jpg"_s;
        folder.savePicture(accented, photo(QSize(1200, 900)), "JPEG");
        folder.savePicture(u"e fleur.bmp"_s, photo(QSize(300, 200)), "BMP");
        folder.savePicture(u"f phone.jpg"_s, photo(QSize(8000, 6000)), "JPEG");
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;

        QCOMPARE(form.pictureFiles().ListCount(), 3);
        // The three unusable files sort first, so the good ones filling frames 0 to 2 shows that
        // no gap is left for those dropped.
        checkThumbnail(form, 0, QSize(1200, 900));
        checkThumbnail(form, 1, QSize(300, 200));
        checkThumbnail(form, 2, QSize(8000, 6000));
        QVERIFY(form.thumbnails()(2).Picture().pixels().width() < 400);
        for (int s = 3; s < 9; ++s)
            QVERIFY(form.thumbnails()(s).Picture().isNull());
        clickPaging(form, u'F');
        QVERIFY(!form.nextPageButton()->Enabled());

        QSignalSpy chosen(&form, &ChooserScreen::pictureChosen);
        ClickCentre(form.thumbnails()(3));
        QCOMPARE(chosen.count(), 0);
        ClickCentre(form.thumbnails()(0));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), folder.picture(accented));
        // Compares the UTF-8 bytes of the path, accents and both spaces included, as a conversion
        // through another encoding would change them.
        QVERIFY(
            chosen.at(0).at(0).toString().toStdString().find("Caf\xC3\xA9 \xC3\xA0 la plage  .jpg")
            != std::string::npos);
    }

    // Pages show pictures only, nine a page however many other files stand among them; the
    // others are named in one line, which the background's look at the whole folder completes.
    void filesThatAreNoPicturesAreNamedInOneLine_data()
    {
        QTest::addColumn<QStringList>("others");
        QTest::addColumn<QString>("line");
        QTest::newRow("none") << QStringList() << QString();
        QTest::newRow("one, past the pages")
            << QStringList{u"zz notes.txt"_s} << u"Left out, not a picture: zz notes.txt"_s;
        // The names fall before the first picture, on the first page, on the second and after the
        // last, and one has a picture's extension. The line gives the total and the first name in
        // list order.
        QTest::newRow("several, the first on the first page")
            << QStringList{u"a.txt"_s, u"p03b.txt"_s, u"p15b.jpg"_s, u"zz.txt"_s}
            << u"4 files left out, not pictures: a.txt, …"_s;
    }

    void filesThatAreNoPicturesAreNamedInOneLine()
    {
        QFETCH(QStringList, others);
        QFETCH(QString, line);
        ProgramFolder folder;
        fillFolder(folder, 19);
        for (const QString &name : others)
            folder.write(u"imagenes/"_s + name, "not a picture\n");
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        checkPage(form, 19);
        // What the background found reaches the line through the event loop.
        form.thumbnailPages().waitForBackground();
        // The background posts its finding as a queued call, so waiting for its threads is not
        // enough: the call runs here.
        QCoreApplication::processEvents();
        QCOMPARE(form.filesLeftOutLabel()->Visible(), !line.isEmpty());
        if (!line.isEmpty())
            QCOMPARE(form.filesLeftOutLabel()->Caption(), line);
        for (const QChar c : u"FFBB"_s) {
            clickPaging(form, c);
            checkPage(form, 19);
        }
    }

    void pagingWhileTheBackgroundDecodesShowsEachPageWhole()
    {
        ProgramFolder folder;
        QStringList names;
        QList<QColor> colours;
        // Inside this test colourOf is this map from a file name to its place in colours; it hides
        // the function of the same name.
        QHash<QString, int> colourOf;
        // A new colour for each picture written, a changed one included.
        const auto write = [&](const QString &name) {
            const int k = int(colours.size());
            // The hues are 360 / 32 apart and the brightness alternates. The steps below write 26
            // + 1 + 2 = 29 pictures, fewer than 32, so no hue comes twice; longer steps need a
            // larger divisor.
            colours.append(QColor::fromHsv(k * 360 / 32, 255, k % 2 ? 150 : 250));
            colourOf.insert(name, k);
            folder.write(u"imagenes/"_s + name, noisyJpeg(colours.last(), quint32(k + 1)));
        };
        const auto add = [&](const QString &name) {
            write(name);
            names.append(name);
            // Kept sorted like the form's list, so that names.at(offset + s) is the picture
            // expected in frame s.
            std::sort(names.begin(), names.end());
        };
        for (int k = 0; k < 26; ++k)
            add(u"f%1.jpg"_s.arg(k, 2, 10, QChar(u'0')));
        // Cut off: listed at first, dropped once decoded, in the foreground or the background.
        const QByteArray broken = noisyJpeg(Qt::gray, 99);
        // One falls within each of the three pages. They are not added to names, so the pages are
        // expected to close up over them.
        for (const QString &name : {u"f03b.jpg"_s, u"f12b.jpg"_s, u"f20b.jpg"_s})
            folder.write(u"imagenes/"_s + name, broken.left(broken.size() / 2));
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;

        // Every frame shows the picture at its place in the list as it is now, and none is empty
        // while the list goes on.
        int offset = 0;
        const auto checkShown = [&](const QString &after) {
            QCOMPARE(form.pageOffset(), offset);
            for (int s = 0; s < 9; ++s) {
                const int i = offset + s;
                const int shown = nearestColour(form.thumbnails()(s), colours);
                // Past the end of the list an empty frame is wanted, for which nearestColour also
                // gives -1.
                const int wanted = i < names.size() ? colourOf.value(names.at(i)) : -1;
                QVERIFY2(shown == wanted,
                         qPrintable(u"after %1: frame %2 shows picture %3, not %4"_s.arg(after)
                                        .arg(s)
                                        .arg(shown)
                                        .arg(wanted)));
            }
        };
        checkShown(u"load"_s);

        // F and B click at once, w waits for the background first; + adds a picture that comes
        // first in the list, - takes away one of the second page, ~ changes one of the first.
        const QString steps = u"FBFFBwBFwF+BF-wBBw~FBFFwFBBF~F"_s;
        for (qsizetype n = 0; n < steps.size(); ++n) {
            const QChar step = steps.at(n);
            const QString after = steps.left(n + 1);
            if (step == u'w') {
                form.thumbnailPages().waitForBackground();
            } else if (step == u'+') {
                // The step's number makes the name, here a10.jpg, which sorts before every f name
                // and so moves all pictures on by one place.
                add(u"a%1.jpg"_s.arg(n));
            } else if (step == u'~') {
                write(names.at(4));
                QFile changed(folder.picture(names.at(4)));
                QVERIFY(changed.open(QIODevice::ReadWrite));
                // The time is set ahead by a different amount for each step, 180 and 280 seconds
                // here, so the change is seen even if the file is rewritten within the clock's
                // resolution or at the same size.
                QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(10 * n),
                                            QFileDevice::FileModificationTime));
            } else if (step == u'-') {
                // Place 10 is the second frame of the second page. Changes on disk are not checked
                // at once, but with the next click.
                QVERIFY(QFile::remove(folder.picture(names.at(10))));
                names.removeAt(10);
            } else {
                // The offset of the last page that holds a picture: 26 names give 25 / 9 * 9 = 18.
                // Going back is limited to it in case the list has become shorter, and the max
                // keeps an empty list at 0.
                const int lastPage = std::max(0, int(names.size()) - 1) / 9 * 9;
                if (step == u'F' && offset + 9 < names.size())
                    offset += 9;
                else if (step == u'B' && offset > 8)
                    offset = std::min(offset - 9, lastPage);
                clickPaging(form, step);
                checkShown(after);
                // A failure inside checkShown leaves only the lambda, so the loop has to be ended
                // here.
                if (QTest::currentTestFailed())
                    return;
            }
        }
        // Torn down while the background still decodes the pages beside: it waits for that.
        clickPaging(form, u'B');
        // The reference form is dangling from here on, so this must stay the last use of it.
        chooser.form.reset();
    }

    void aFolderSeenOncePagesFromTheCacheInTheNextRun()
    {
        ProgramFolder folder;
        fillFolder(folder, 19);
        {
            Chooser first(folder);
            clickPaging(*first.form, u'F');
            clickPaging(*first.form, u'F');
            // Without this wait, thumbnails could still be written after their times are set back
            // below.
            first.form->thumbnailPages().waitForBackground();
        }
        // Made old, so that a thumbnail written again shows.
        const QDateTime old = QDateTime::currentDateTime().addDays(-1);
        // keys() returns a list of its own, so it outlives the temporary map and is not affected
        // by changing the files.
        for (const QString &path : cacheFiles(folder).keys()) {
            QFile file(path);
            // Setting the time needs an open file, and ReadWrite opens it without emptying it, as
            // WriteOnly would.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
        }
        // Read back instead of assumed, as the file system may store a time less finely than it
        // was given. One cached file for each of the 19 pictures is expected.
        const QMap<QString, QDateTime> kept = cacheFiles(folder);
        QCOMPARE(kept.size(), 19);

        Chooser second(folder);
        ChooserScreen &form = *second.form;
        checkPage(form, 19);
        for (const QChar c : u"FFBB"_s) {
            clickPaging(form, c);
            checkPage(form, 19);
        }
        // Waits again so that a thumbnail the background wrote anew would be in the comparison.
        form.thumbnailPages().waitForBackground();
        QCOMPARE(cacheFiles(folder), kept);
    }

    // A click rests the background for the board's decode; one whose picture starts no game
    // (here deleted since its thumbnail showed) leaves the chooser in front, names the file and
    // why, leaves the page without it, and the pages beside the shown one are decoded after all.
    void aClickedPictureThatStartsNoGameLeavesThePagesBesideDecoding()
    {
        ProgramFolder folder;
        fillFolder(folder, 27);
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        form.thumbnailPages().waitForBackground();
        clickPaging(form, u'F');
        QSignalSpy chosen(&form, &ChooserScreen::pictureChosen);
        ClickCentre(form.thumbnails()(0));
        QCOMPARE(chosen.count(), 1);
        const QString gone = chosen.at(0).at(0).toString();
        QVERIFY(QFile::remove(gone));
        // The test takes the place of the caller here: it reports the picture as not played after
        // deleting it.
        form.pictureNotPlayed(gone);
        QCOMPARE(form.filesLeftOutLabel()->Caption(),
                 u"Not found: %1"_s.arg(QFileInfo(gone).fileName()));
        QVERIFY(form.filesLeftOutLabel()->Visible());
        QCOMPARE(form.pageOffset(), 9);
        // With 26 pictures left, the page at offset 9 still has nine, so the first of the third
        // page must have moved up into the last frame.
        QVERIFY(!form.thumbnails()(8).Picture().isNull());
        QVERIFY(form.thumbnails()(0).accessibleName() != QFileInfo(gone).fileName());
        form.thumbnailPages().waitForBackground();
        // The middle page is shown, so all three pages are kept, 9 + 9 + 8 thumbnails. The deleted
        // picture's must be gone, and a background left resting with decodes undone would leave
        // fewer.
        QCOMPARE(form.thumbnailPages().heldCount(), 26);
    }

    void aMissingPicturesFolderGivesAnEmptyBrowser()
    {
        ProgramFolder folder;
        QVERIFY(QDir(folder.filePath(u"imagenes"_s)).removeRecursively());
        Chooser chooser(folder);
        ChooserScreen &form = *chooser.form;
        checkPage(form, 0);
        QSignalSpy chosen(&form, &ChooserScreen::pictureChosen);
        ClickCentre(form.thumbnails()(0));
        clickPaging(form, u'F');
        QCOMPARE(chosen.count(), 0);
        QVERIFY(!form.nextPageButton()->Enabled());
        // The settings must still work with no picture to choose.
        ClickCentre(form.sizeButtons()(0));
        QCOMPARE(int(chooser.settings.ColumnCount), 4);
    }
};

// Supplies main() with the application object that widgets need. The moc file is included after it
// because a class with Q_OBJECT defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(BrowserTest)
#include "BrowserTest.moc"
