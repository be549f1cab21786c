// Controls: control arrays, picture boxes with their persistent image, images and buttons.
#include "toolkit/CommandButton.h"
#include "toolkit/ControlArray.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"
#include "toolkit/PictureBox.h"

#include <QPointer>
#include <QtTest>

using namespace quilterama;

namespace {

// Four quadrants of distinct colours, 40 x 20 pixels.
QImage quadrants()
{
    QImage image(40, 20, QImage::Format_RGB32);
    // Red is top left, blue top right, green bottom left and yellow bottom right, with the seams
    // at column 20 and row 10. A wrong offset or scale therefore shows up as a wrong colour.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixelColor(
                x, y, x < 20 ? (y < 10 ? Qt::red : Qt::green) : (y < 10 ? Qt::blue : Qt::yellow));
    return image;
}

} // namespace

// Exercises the controls through their public methods, reading back properties, persistent images
// and clicks. Sizes are in twips at 15 to the pixel, so 600 by 300 is the 40 by 20 pixels of the
// quadrant picture. Tests that send mouse clicks show their window first; those that only look at
// state or drawn pixels do not.
class ControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // The properties are set before Load, because the copy is taken at that moment. Index 3 is
    // loaded with 1 and 2 absent, so indices need not follow on from each other.
    void loadedElementCopiesElementZeroAndStartsInvisible()
    {
        QWidget screen;
        auto *design = new PictureBox(&screen);
        design->Move(300, 450, 1500, 1500);
        design->setBorderStyle(1);
        design->setBackColor(0x00FF00FF);
        design->setEnabled(false);
        design->setPicture(LoadedPicture(quadrants()));
        ControlArray<PictureBox> tiles(design);

        tiles.Load(3);
        const PictureBox &copy = tiles(3);
        QCOMPARE(copy.Width(), 1500);
        QCOMPARE(copy.Height(), 1500);
        QCOMPARE(copy.Left(), 300);
        QCOMPARE(copy.BorderStyle(), 1);
        QCOMPARE(copy.BackColor(), 0x00FF00FFu);
        QVERIFY(!copy.Enabled());
        QCOMPARE(copy.Picture().pixels(), design->Picture().pixels());
        QVERIFY(!copy.Visible());
        QCOMPARE(copy.parentWidget(), &screen);
        // An index already in use is refused rather than replaced.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, tiles.Load(3));
    }

    // The same copying must hold for the other control types, including what is their own: a
    // label's caption, an image's stretch setting and picture.
    void labelsAndImagesLoadAsCopiesToo()
    {
        QWidget screen;
        auto *label = new Label(&screen, Qt::AlignRight);
        label->Move(120, 600, 1815, 495);
        label->setForeColor(0x00C00000);
        label->setCaption(QStringLiteral("Columns"));
        ControlArray<Label> labels(label);
        labels.Load(1);
        QCOMPARE(labels(1).Caption(), QStringLiteral("Columns"));
        QCOMPARE(labels(1).ForeColor(), 0x00C00000u);
        QCOMPARE(labels(1).Width(), 1815);

        auto *frame = new ImageControl(&screen);
        frame->setStretch(true);
        frame->setPicture(LoadedPicture(quadrants()));
        ControlArray<ImageControl> frames(frame);
        frames.Load(1);
        QVERIFY(frames(1).Stretch());
        QCOMPARE(frames(1).Picture().pixels(), frame->Picture().pixels());
        QVERIFY(!frames(1).Visible());
    }

    // A caption that says more is drawn at the largest half point at which it fits, wrapped
    // where it must; one that fits at none is drawn at the smallest.
    void captionShrinksToFitItsLabel_data()
    {
        // The second column tells whether the caption fits at some size from 8 to 14 points.
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("fits");
        QTest::newRow("short") << QStringLiteral("12 moves") << true;
        QTest::newRow("longer") << QStringLiteral("12 moves in 0:07.4 — First record!") << true;
        QTest::newRow("wrapped") << QStringLiteral("12 moves in 0:07.4 and a little more, and more")
                                 << true;
        QTest::newRow("too long even then") << QStringLiteral(
            "12 moves in 0:07.4, and more and more and more, and more and more and "
            "more, and more and more") << false;
    }

    void captionShrinksToFitItsLabel()
    {
        QFETCH(QString, caption);
        QFETCH(bool, fits);
        QWidget screen;
        auto *label = new Label(&screen, Qt::AlignHCenter);
        // 200 by 26 pixels, little height for wrapped lines.
        label->Move(0, 0, 3000, 390);
        label->setCaption(caption);
        label->setFontSizeToFit(14, 8);
        QCOMPARE(label->CaptionFits(), fits);
        const qreal points = label->FontSize();
        QVERIFY(points >= 8 && points <= 14);
        if (!fits) {
            // With no fitting size, the lower limit is used even though the caption overflows.
            QCOMPARE(points, 8.0);
        } else if (points < 14) {
            // Proves that the size found is the largest: if 11.5 was chosen, 12 must no longer
            // fit. At 14 there is nothing larger to try, so the step is skipped.
            label->setFontSize(points + 0.5);
            QVERIFY(!label->CaptionFits());
        }
    }

    void unloadDestroysTheElementAndKeepsElementZero()
    {
        QWidget screen;
        ControlArray<CommandButton> arrows(new CommandButton(&screen));
        arrows.Load(1);
        // A QPointer turns null when its object is destroyed. It is checked right after Unload
        // with no event loop in between, so the deletion may not be deferred.
        QPointer<CommandButton> loaded = &arrows(1);
        arrows.Unload(1);
        QVERIFY(loaded.isNull());
        QVERIFY(!arrows.isLoaded(1));
        QCOMPARE(arrows.count(), 1);
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, arrows(1));
        // Element 0 is the model for later loads and cannot be unloaded; trying to throws the same
        // exception as asking for an index that is not loaded.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range, arrows.Unload(0));
    }

    void clicksReachTheHandlerWithTheElementIndex()
    {
        QWidget screen;
        QList<int> clicked;
        // The handler is given once, before element 2 exists, and must still be connected to it
        // when it is loaded.
        ControlArray<CommandButton> arrows(new CommandButton(&screen),
                                           [&](int i) { clicked << i; });
        arrows(0).Move(0, 0, 600, 600);
        arrows.Load(2);
        // Loaded elements start invisible. This one also lies exactly over element 0, whose place
        // it copied, but the test clicks are sent straight to the named widget.
        arrows(2).setVisible(true);
        screen.show();
        QTest::mouseClick(&arrows(2), Qt::LeftButton);
        QTest::mouseClick(&arrows(0), Qt::LeftButton);
        QCOMPARE(clicked, (QList<int>{2, 0}));
    }

    void pictureLargerThanTheFaceShrinksToFitWhole()
    {
        QWidget screen;
        CommandButton button(&screen);
        button.Move(0, 0, 1950, 300); // 130 x 20 pixels
        QImage square(96, 96, QImage::Format_RGB32);
        square.fill(Qt::red);
        button.setPicture(LoadedPicture(square));
        const QImage face = button.grab().toImage();
        // Grows into the bounding box of the pure red pixels; blended pixels at the picture's edge
        // are not counted.
        QRect red;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (face.pixelColor(x, y) == QColor(Qt::red))
                    red |= QRect(x, y, 1, 1);
        // Square, inside the face, centred.
        QVERIFY(!red.isEmpty());
        // The face is 20 pixels high, so a smaller height means the 96 pixel square was scaled
        // down and did not fill it from edge to edge.
        QVERIFY(red.height() < 20);
        QCOMPARE(red.width(), red.height());
        // 65 is the middle of 130 pixels; one pixel either way allows for rounding.
        QVERIFY(qAbs(red.center().x() - 65) <= 1);
    }

    void disabledButtonTakesNoClick()
    {
        QWidget screen;
        CommandButton button(&screen);
        button.Move(0, 0, 600, 600);
        QSignalSpy clicks(&button, &Control::Click);
        screen.show();
        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 0);
        button.setEnabled(true);
        // The same button clicks once it is enabled again, so the zero above came from its being
        // disabled and not from the setup.
        QTest::keyClick(&button, Qt::Key_Space);
        QCOMPARE(clicks.count(), 1);
    }

    void paintPictureStretchesIntoThePersistentImage()
    {
        QWidget screen;
        PictureBox board(&screen);
        board.Move(0, 0, 40 * 15 * 2, 20 * 15 * 2); // twice the source's size
        const LoadedPicture source(quadrants());
        // The destination is given in twips, 1200 by 600, and so fills the 80 by 40 pixel image.
        board.PaintPicture(source, 0, 0, board.ScaleWidth(), board.ScaleHeight());
        const QImage drawn = board.Image().pixels();
        QCOMPARE(drawn.size(), QSize(80, 40));
        // Both points lie well inside their quadrants, away from the seams where stretching may
        // blend two colours.
        QCOMPARE(drawn.pixelColor(5, 5), QColor(Qt::red));
        QCOMPARE(drawn.pixelColor(75, 35), QColor(Qt::yellow));
    }

    // The slice is 300 by 150 twips, or 20 by 10 pixels, and is doubled in height to fill the 20
    // by 20 tile.
    void paintPictureCopiesASliceByTwips()
    {
        QWidget screen;
        PictureBox tile(&screen);
        tile.Move(0, 0, 300, 300);
        // The slice whose corner is at (20, 10) pixels: the yellow quadrant.
        tile.PaintPicture(LoadedPicture(quadrants()), 0, 0, 300, 300, 300, 150, 300, 150);
        const QImage drawn = tile.Image().pixels();
        // Opposite corners are sampled, so a slice that took in part of a neighbouring quadrant
        // would show.
        QCOMPARE(drawn.pixelColor(0, 0), QColor(Qt::yellow));
        QCOMPARE(drawn.pixelColor(19, 19), QColor(Qt::yellow));
    }

    void slicesUseTheSourcesOwnResolution()
    {
        // Pixels at twice the natural size, as a picture kept at device resolution has.
        QWidget screen;
        PictureBox tile(&screen);
        tile.Move(0, 0, 300, 150);
        // 80 by 40 pixels stand for a natural 40 by 20, which makes 2 pixels to every 15 twips.
        const LoadedPicture source(quadrants().scaled(80, 40), QSize(40, 20));
        tile.PaintPicture(source, 0, 0, 300, 150, 0, 150, 300, 150);
        // A source top of 150 twips is row 20 here, where green begins. Counted at one pixel per
        // 15 twips it would be row 10, which is still red.
        QCOMPARE(tile.Image().pixels().pixelColor(10, 5), QColor(Qt::green));
    }

    void sliceAtItsOwnSizeIsCopiedPixelForPixel()
    {
        QImage noise(40, 20, QImage::Format_RGB32);
        // Neighbouring pixels differ, so a shift by one or any blending changes the result. The
        // red and green parts reach 234 and 228, within a byte without wrapping.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                noise.setPixel(x, y, qRgb(x * 6, y * 12, (x * 7 + y * 13) % 256));
        QWidget screen;
        PictureBox tile(&screen);
        tile.Move(0, 0, 150, 150);
        // The corner at (160, 80) twips lies between pixels; it is copied from the nearest one,
        // not resampled.
        tile.PaintPicture(LoadedPicture(noise), 0, 0, 150, 150, 160, 80, 150, 150);
        // 160 / 15 is 10.67 and rounds to 11, 80 / 15 is 5.33 and rounds to 5, and 150 twips are
        // 10 pixels.
        QCOMPARE(tile.Image().pixels(), noise.copy(11, 5, 10, 10));
    }

    void persistentImageKeepsItsExactScale()
    {
        // 973.33 pixels of natural width round to 973; the scale stays the ratio's own.
        QImage pixels(1947, 10, QImage::Format_RGB32);
        pixels.setDevicePixelRatio(2);
        const LoadedPicture picture(pixels);
        // A scale worked back from the rounded width would be 1947 / 973, about 2.001 pixels
        // instead of 2, and would drift across a wide picture.
        QCOMPARE(picture.pixelsPerTwipX(), 2.0 / 15);
        QCOMPARE(
            LoadedPicture(QImage(80, 40, QImage::Format_RGB32), QSize(40, 20)).pixelsPerTwipY(),
            2.0 / 15);
    }

    void borderNarrowsTheInnerArea()
    {
        QWidget screen;
        PictureBox box(&screen);
        box.Move(0, 0, 1500, 900);
        QCOMPARE(box.ScaleWidth(), 1500);
        box.setBorderStyle(1);
        // The border takes one pixel on every side, so 30 twips come off each dimension: 1500
        // becomes 1470 and 900 becomes 870.
        QCOMPARE(box.ScaleWidth(), 1470);
        QCOMPARE(box.ScaleHeight(), 870);
    }

    void autoSizeTakesThePicturesSize()
    {
        QWidget screen;
        PictureBox box(&screen);
        // This must come before setPicture: the setter merely stores the flag, and the box takes
        // its size when a picture is set.
        box.setAutoSize(true);
        box.setPicture(LoadedPicture(quadrants()));
        QCOMPARE(box.Width(), 600);
        QCOMPARE(box.Height(), 300);
    }

    void imageWithoutStretchTakesNaturalSize()
    {
        QWidget screen;
        ImageControl frame(&screen);
        // The size given here is meant to be overridden, while the position must survive.
        frame.Move(2880, 360, 2295, 1935);
        // Decoded small, standing for a picture of 400 x 300 pixels.
        frame.setPicture(LoadedPicture(quadrants(), QSize(400, 300)));
        // 400 by 300 pixels at 15 twips each; the 40 by 20 pixels actually held do not count.
        QCOMPARE(frame.Width(), 6000);
        QCOMPARE(frame.Height(), 4500);
        QCOMPARE(frame.Left(), 2880);
        frame.setStretch(true);
        frame.setPicture(LoadedPicture(quadrants()));
        // Without stretch this picture would have made the image 600 wide; with it, the control
        // keeps its size.
        QCOMPARE(frame.Width(), 6000);
        frame.setPicture(LoadedPicture());
        QVERIFY(frame.Picture().isNull());
    }
};

QTEST_MAIN(ControlsTest)
#include "ControlsTest.moc"
