// Tests of the chooser's picture browser: the thumbnail fit, paging, choosing a picture, coming
// back to the chooser, and folders holding files that are not pictures.
#include "ChooserFixture.h"

#include "chooser/ThumbnailFit.h"
#include "toolkit/Twips.h"

#include <QBuffer>
#include <QSignalSpy>
#include <QtTest>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

// Picture k of a browser folder: a solid colour of its own, in one of four shapes that the fit
// treats differently (fits as it is, wide, tall, square).
QColor colourOf(int k)
{
    return QColor::fromHsv(k * 19 % 360, 255, 100 + k * 7);
}

QSize sizeOf(int k)
{
    static const QSize shapes[]{{120, 90}, {400, 300}, {150, 300}, {200, 200}};
    return shapes[k % 4];
}

// Which picture of a browser folder the frame shows, by its colour; -1 for none.
int pictureIn(const ImageControl &frame, int count)
{
    const QImage &pixels = frame.Picture().pixels();
    if (pixels.isNull())
        return -1;
    const QRgb centre = pixels.pixel(pixels.width() / 2, pixels.height() / 2);
    for (int k = 0; k < count; ++k) {
        const QRgb own = colourOf(k).rgb();
        if (qAbs(qRed(own) - qRed(centre)) + qAbs(qGreen(own) - qGreen(centre))
                + qAbs(qBlue(own) - qBlue(centre))
            <= 3)
            return k;
    }
    return -1;
}

QString nameOf(int k)
{
    return u"p%1.png"_s.arg(k, 2, 10, QChar(u'0'));
}

void fillFolder(const ProgramFolder &folder, int count)
{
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
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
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
    image.save(&buffer, "JPEG", 90);
    return bytes;
}

QSize frameSize(const ImageControl &frame)
{
    return {frame.Width(), frame.Height()};
}

// The frame shows a picture of this natural size, fitted, and decoded at the size it is shown.
void checkThumbnail(const Form2 &form, int s, QSize natural)
{
    const ImageControl &frame = form.Image1(s);
    QVERIFY(frame.Visible());
    QVERIFY(!frame.Picture().isNull());
    QCOMPARE(frame.Picture().naturalSize(), natural);
    QCOMPARE(frameSize(frame), FitThumbnail(natural * kTwipsPerPixel));
    QCOMPARE(frame.Left(), 2880 + 2400 * (s % 3));
    QCOMPARE(frame.Top(), 360 + 2040 * (s / 3));
    const QSize shown = DevicePixelSize(frame.Width(), frame.Height(), form.devicePixelRatioF());
    QCOMPARE(frame.Picture().pixels().size(), shown.boundedTo(natural));
}

// Every frame of the page at PageOffset, against a folder filled by fillFolder.
void checkPage(const Form2 &form, int count)
{
    for (int s = 0; s < 9; ++s) {
        const int k = form.PageOffset() + s;
        const ImageControl &frame = form.Image1(s);
        if (k >= count) {
            QVERIFY2(frame.Picture().isNull(), qPrintable(u"frame %1"_s.arg(s)));
            continue;
        }
        checkThumbnail(form, s, sizeOf(k));
        QCOMPARE(pictureIn(frame, count), k);
    }
}

// 'F' clicks the forward button, 'B' the back button.
void clickPaging(Form2 &form, QChar which)
{
    ClickCentre(form.Command1(which == u'F' ? 0 : 1));
}

} // namespace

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
        QTest::newRow("wide, height truncated") << QSize(3000, 2800) << QSize(2000, 1866);
        QTest::newRow("tall") << QSize(1500, 3000) << QSize(800, 1600);
        QTest::newRow("square") << QSize(2400, 2400) << QSize(1600, 1600);
        QTest::newRow("as wide as the slot") << QSize(2000, 100) << QSize(2000, 100);
        QTest::newRow("as high as the slot") << QSize(1000, 1600) << QSize(1000, 1600);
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
        QTest::newRow("10: forward at the end") << 10 << u"FF"_s << 9 << false << true;
        QTest::newRow("10: back enables forward") << 10 << u"FFB"_s << 0 << true << true;
        QTest::newRow("10: back at the start") << 10 << u"FFBB"_s << 0 << true << false;
        QTest::newRow("10: back at the start, then forward")
            << 10 << u"FFBBF"_s << 9 << true << true;
        QTest::newRow("19: to the last page") << 19 << u"FF"_s << 18 << true << true;
        QTest::newRow("19: forward at the end") << 19 << u"FFFF"_s << 18 << false << true;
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
        Form2 &form = *chooser.form;
        QCOMPARE(form.File1.ListCount(), count);
        checkPage(form, count);
        int moves = 0;
        for (const QChar c : clicks) {
            const int before = form.PageOffset();
            clickPaging(form, c);
            moves += form.PageOffset() != before ? 1 : 0;
            checkPage(form, count);
            QCOMPARE(chooser.sounds.played(), QList<SoundCue>(moves, SoundCue::PageTurned));
        }
        QCOMPARE(form.PageOffset(), offset);
        QCOMPARE(form.Command1(0).Enabled(), forward);
        QCOMPARE(form.Command1(1).Enabled(), back);
    }

    void pageCuePlaysOnceTheNewPageIsFilled()
    {
        ProgramFolder folder;
        fillFolder(folder, 10);
        Chooser chooser(folder);
        Form2 &form = *chooser.form;
        QStringList atCue;
        chooser.sounds.onPlay = [&](SoundCue) {
            atCue.append(u"page %1 shows %2, forward %3, back %4"_s.arg(form.PageOffset())
                             .arg(pictureIn(form.Image1(0), 10))
                             .arg(int(form.Command1(0).Enabled()))
                             .arg(int(form.Command1(1).Enabled())));
        };
        clickPaging(form, u'F');
        clickPaging(form, u'F');
        clickPaging(form, u'B');
        QCOMPARE(atCue,
                 (QStringList{u"page 9 shows 9, forward 1, back 1"_s,
                              u"page 0 shows 0, forward 0, back 1"_s}));
        QVERIFY(form.Command1(0).Enabled());
    }

    // The chooser names the file; storing it and starting the game are the flow's.
    void choosingAPictureNamesItsFile()
    {
        ProgramFolder folder;
        fillFolder(folder, 10);
        Chooser chooser(folder);
        Form2 &form = *chooser.form;
        QSignalSpy chosen(&form, &Form2::pictureChosen);

        ClickCentre(form.Image1(2));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), folder.picture(nameOf(2)));
        QVERIFY(chooser.settings.PicturePath.empty());
        QVERIFY(chooser.sounds.played().isEmpty());
        QVERIFY(form.isVisible());

        clickPaging(form, u'F');
        ClickCentre(form.Image1(0));
        QCOMPARE(chosen.count(), 2);
        QCOMPARE(chosen.at(1).at(0).toString(), folder.picture(nameOf(9)));
    }

    void anEmptyFrameStartsNoGame()
    {
        ProgramFolder folder;
        fillFolder(folder, 7);
        Chooser chooser(folder);
        QSignalSpy chosen(chooser.form.get(), &Form2::pictureChosen);
        ClickCentre(chooser.form->Image1(7));
        ClickCentre(chooser.form->Image1(8));
        QCOMPARE(chosen.count(), 0);
    }

    void comingBackShowsThePageAndSettingsAsLeft()
    {
        ProgramFolder folder;
        fillFolder(folder, 19);
        Chooser chooser(folder);
        Form2 &form = *chooser.form;
        for (int n = 0; n < 3; ++n)
            ClickCentre(form.Command2(0));
        ClickCentre(form.Command2(1));
        ClickCentre(form.Command3(3));
        clickPaging(form, u'F');
        ClickCentre(form.Image1(4));
        const GameSettings left = chooser.settings;

        const auto checkAsLeft = [&] {
            QCOMPARE(form.PageOffset(), 9);
            checkPage(form, 19);
            QCOMPARE(form.Command2(0).Caption(), u"6"_s);
            QCOMPARE(form.Command2(1).Caption(), u"3"_s);
            QCOMPARE(form.Command3(3).BackColor(), 0x00FF0000u);
            QCOMPARE(form.Command3(0).BackColor(), 0x00C0C0FFu);
            QVERIFY(form.Command1(0).Enabled());
            QVERIFY(form.Command1(1).Enabled());
            QCOMPARE(int(chooser.settings.ColumnCount), int(left.ColumnCount));
            QCOMPARE(int(chooser.settings.RowCount), int(left.RowCount));
            QCOMPARE(int(chooser.settings.ShuffleMoves), 16);
            QCOMPARE(chooser.settings.PicturePath, left.PicturePath);
        };

        form.hide();
        form.Show();
        checkAsLeft();

        Form board(Form::Frame::FullScreen, 7665, 6420, 0x80000005);
        board.Show();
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
        folder.write(u"imagenes/c cut.jpg"_s, noisy.left(noisy.size() / 2));
        const QString accented = u"d  Café à la plage  .jpg"_s;
        folder.savePicture(accented, photo(QSize(1200, 900)), "JPEG");
        folder.savePicture(u"e fleur.bmp"_s, photo(QSize(300, 200)), "BMP");
        folder.savePicture(u"f phone.jpg"_s, photo(QSize(8000, 6000)), "JPEG");
        Chooser chooser(folder);
        Form2 &form = *chooser.form;

        QCOMPARE(form.File1.ListCount(), 3);
        checkThumbnail(form, 0, QSize(1200, 900));
        checkThumbnail(form, 1, QSize(300, 200));
        checkThumbnail(form, 2, QSize(8000, 6000));
        QVERIFY(form.Image1(2).Picture().pixels().width() < 400);
        for (int s = 3; s < 9; ++s)
            QVERIFY(form.Image1(s).Picture().isNull());
        clickPaging(form, u'F');
        QVERIFY(!form.Command1(0).Enabled());

        QSignalSpy chosen(&form, &Form2::pictureChosen);
        ClickCentre(form.Image1(3));
        QCOMPARE(chosen.count(), 0);
        ClickCentre(form.Image1(0));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.at(0).at(0).toString(), folder.picture(accented));
        QVERIFY(
            chosen.at(0).at(0).toString().toStdString().find("Caf\xC3\xA9 \xC3\xA0 la plage  .jpg")
            != std::string::npos);
    }

    void aMissingPicturesFolderGivesAnEmptyBrowser()
    {
        ProgramFolder folder;
        QVERIFY(QDir(folder.filePath(u"imagenes"_s)).removeRecursively());
        Chooser chooser(folder);
        Form2 &form = *chooser.form;
        checkPage(form, 0);
        QSignalSpy chosen(&form, &Form2::pictureChosen);
        ClickCentre(form.Image1(0));
        clickPaging(form, u'F');
        QCOMPARE(chosen.count(), 0);
        QVERIFY(!form.Command1(0).Enabled());
        ClickCentre(form.Command2(0));
        QCOMPARE(int(chooser.settings.ColumnCount), 4);
    }
};

QTEST_MAIN(BrowserTest)
#include "BrowserTest.moc"
