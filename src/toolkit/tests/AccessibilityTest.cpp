// What a screen reader is told of the controls, and the keyboard on the controls that take the
// focus.
#include "toolkit/Colours.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Label.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Shape.h"

#include <QAccessible>
#include <QtTest>

using namespace quilterama;

namespace {

// Checks the controls through Qt's accessibility interfaces, through real focus and key events,
// and through grabbed pixels. The first four tests read roles, names, states and press actions by
// way of the helpers here; the last two focus a control and sample the colours of its frame. The
// controls are children of a Form or QWidget on the stack, which deletes them when the test ends.
QAccessibleInterface *Accessible(QObject *object)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    // Stops the whole run and names the class, since the callers use the result without a check of
    // their own.
    if (!accessible)
        qFatal("no accessible interface for %s", object->metaObject()->className());
    return accessible;
}

QString NameOf(QObject *object)
{
    return Accessible(object)->text(QAccessible::Name);
}

bool Presses(QObject *object)
{
    // A control that offers no action interface counts as one that cannot be pressed.
    QAccessibleActionInterface *actions = Accessible(object)->actionInterface();
    return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}

void Press(QObject *object)
{
    // The control must offer an action interface; the result is not checked here as it is in
    // Presses.
    Accessible(object)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// 60 by 40 pixels is 900 by 600 twips, the size the focus test gives its image, so the picture is
// shown there unscaled. Mid grey cannot be mistaken for the black or white of a focus frame.
QImage Grey()
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    return image;
}

} // namespace

// Qt Test runs each private slot as a case of its own; a slot ending in _data supplies the rows
// for the slot it is named after.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // The two buttons, and the two images, differ in whether anything is connected to Click. A
    // command button keeps its role either way, but an image turns from a graphic into a button.
    void rolesFollowWhatTheControlDoes()
    {
        Form screen(Form::Frame::FixedSingle, 3000, 3000, 0x00FFFFFF);
        auto *button = new CommandButton(screen.client());
        auto *idle = new CommandButton(screen.client());
        auto *label = new Label(screen.client());
        auto *shape = new Shape(screen.client(), Shape::Kind::Rectangle, 0, 1);
        auto *shown = new ImageControl(screen.client());
        auto *clicked = new ImageControl(screen.client());
        auto *tile = new PictureBox(screen.client());
        // The handlers do nothing: the connection alone makes a control pressable.
        connect(button, &Control::Click, [] {});
        connect(clicked, &Control::Click, [] {});
        connect(tile, &Control::Click, [] {});
        screen.Show();

        QCOMPARE(Accessible(&screen)->role(), QAccessible::Window);
        QCOMPARE(NameOf(&screen), QStringLiteral("Quilterama"));
        QCOMPARE(Accessible(button)->role(), QAccessible::Button);
        QCOMPARE(Accessible(idle)->role(), QAccessible::Button);
        QCOMPARE(Accessible(label)->role(), QAccessible::StaticText);
        QCOMPARE(Accessible(shape)->role(), QAccessible::Border);
        QCOMPARE(Accessible(shown)->role(), QAccessible::Graphic);
        QCOMPARE(Accessible(clicked)->role(), QAccessible::Button);
        QCOMPARE(Accessible(tile)->role(), QAccessible::Button);
        // An image with no picture yet is reported as invisible even on a shown screen; giving it
        // one must lift that.
        QVERIFY(Accessible(clicked)->state().invisible);
        clicked->setPicture(LoadedPicture(Grey()));
        QVERIFY(!Accessible(clicked)->state().invisible);
        // Only what its screen handles a click of can be pressed.
        QVERIFY(Presses(button) && Presses(clicked) && Presses(tile));
        QVERIFY(!Presses(idle) && !Presses(shown) && !Presses(label) && !Presses(shape));
    }

    // A name set by the screen wins over the caption, and without one the caption is the name. The
    // screen is never shown, so names do not depend on a visible window.
    void namesComeFromTheCaptionOrWhatTheScreenSets()
    {
        QWidget screen;
        auto *label = new Label(&screen);
        label->setCaption(QStringLiteral("Columns"));
        auto *plain = new CommandButton(&screen);
        plain->setCaption(QStringLiteral("Easy"));
        auto *named = new CommandButton(&screen);
        named->setCaption(QStringLiteral("Easy"));
        named->setAccessibleName(QStringLiteral("Shuffle"));
        named->setAccessibleDescription(QStringLiteral("Scrambles the board"));
        auto *selector = new CommandButton(&screen);
        // The %1 is filled with the caption whenever the name is asked for, so a later caption of
        // 4 reads as "Columns: 4" without the name being set again.
        selector->setAccessibleName(QStringLiteral("Columns: %1"));
        selector->setCaption(QStringLiteral("3"));

        QCOMPARE(NameOf(label), QStringLiteral("Columns"));
        QCOMPARE(NameOf(plain), QStringLiteral("Easy"));
        QCOMPARE(NameOf(named), QStringLiteral("Shuffle"));
        QCOMPARE(Accessible(named)->text(QAccessible::Description),
                 QStringLiteral("Scrambles the board"));
        QCOMPARE(NameOf(selector), QStringLiteral("Columns: 3"));
        selector->setCaption(QStringLiteral("4"));
        QCOMPARE(NameOf(selector), QStringLiteral("Columns: 4"));
    }

    void anOptionTellsWhetherItIsTheChosenOne()
    {
        QWidget screen;
        // A plain button is not checkable. The first setChosen makes it a radio button, even when
        // it passes false, so "not chosen" differs from never having been told.
        auto *level = new CommandButton(&screen);
        QVERIFY(!Accessible(level)->state().checkable);
        level->setChosen(false);
        QCOMPARE(Accessible(level)->role(), QAccessible::RadioButton);
        QVERIFY(Accessible(level)->state().checkable && !Accessible(level)->state().checked);
        level->setChosen(true);
        QVERIFY(Accessible(level)->state().checked);
    }

    // The press is tried with the button disabled, then its screen disabled, then the button
    // hidden. Each state but the last is undone before the next, so one obstacle at a time has to
    // block the click.
    void pressIsAClickOnlyWhereAClickWouldBe()
    {
        Form screen(Form::Frame::FixedSingle, 3000, 3000, 0x00FFFFFF);
        auto *button = new CommandButton(screen.client());
        button->Move(0, 0, 900, 900);
        QSignalSpy clicks(button, &Control::Click);
        screen.Show();
        Press(button);
        // The count is read without running the event loop, so the press must emit Click before it
        // returns.
        QCOMPARE(clicks.count(), 1);
        button->setEnabled(false);
        Press(button);
        button->setEnabled(true);
        screen.setEnabled(false);
        Press(button);
        screen.setEnabled(true);
        button->setVisible(false);
        Press(button);
        // Still the one click from the first press; the three later ones added none.
        QCOMPARE(clicks.count(), 1);
    }

    // Black outside and white inside, just within the raised edges, whatever the face: one of the
    // two stands out against any colour.
    void aFocusedButtonsFrameIsBlackAndWhiteOnEveryFace_data()
    {
        // The colour's blue is in the high byte and its red in the low one: pure blue is
        // 0x00FF0000.
        QTest::addColumn<uint>("face");
        QTest::newRow("light pink") << 0x00C0C0FFu;
        QTest::newRow("white") << 0x00FFFFFFu;
        QTest::newRow("pure blue") << 0x00FF0000u;
        QTest::newRow("black") << 0x00000000u;
        QTest::newRow("magenta arrow") << 0x00FF00FFu;
    }

    void aFocusedButtonsFrameIsBlackAndWhiteOnEveryFace()
    {
        QFETCH(uint, face);
        Form screen(Form::Frame::FixedSingle, 3000, 3000, 0x00FFFFFF);
        auto *button = new CommandButton(screen.client());
        button->Move(0, 0, 1500, 900);
        button->setBackColor(face);
        screen.Show();
        button->setFocus();
        // Focus arrives once the window has become active, which may take some turns of the event
        // loop.
        QTRY_VERIFY(button->hasFocus());
        const QImage shot = button->grab().toImage();
        const int right = shot.width() - 1;
        const int bottom = shot.height() - 1;
        // Inwards from each edge, at three places along it.
        for (const auto &[depth, colour] :
             {std::pair{3, QColor(Qt::black)}, std::pair{4, QColor(Qt::black)},
              std::pair{5, QColor(Qt::white)}, std::pair{6, QColor(Qt::white)},
              std::pair{8, DesignColour(face)}}) {
            // The button is 100 by 60 pixels at a device pixel ratio of 1. The same three
            // distances serve both directions, and 45 still keeps clear of the corner on the 60
            // pixel side.
            for (const int along : {15, 30, 45}) {
                QCOMPARE(shot.pixelColor(along, depth), colour);
                QCOMPARE(shot.pixelColor(along, bottom - depth), colour);
                QCOMPARE(shot.pixelColor(depth, along), colour);
                QCOMPARE(shot.pixelColor(right - depth, along), colour);
            }
        }
    }

    void aFocusedImageShowsAFrameAndTakesEnterAndSpace()
    {
        Form screen(Form::Frame::FixedSingle, 3000, 3000, 0x00FFFFFF);
        auto *frame = new ImageControl(screen.client());
        frame->setStretch(true);
        frame->Move(150, 150, 900, 600);
        frame->setTakesFocus(true);
        // Asking for focus is not enough: an image without a picture stays out of the tab order
        // until one is set.
        QCOMPARE(frame->focusPolicy(), Qt::NoFocus);
        frame->setPicture(LoadedPicture(Grey()));
        QCOMPARE(frame->focusPolicy(), Qt::TabFocus);
        auto *other = new CommandButton(screen.client());
        QSignalSpy clicks(frame, &Control::Click);
        screen.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));

        // Focus is parked on another control first, so that the frame's corner can be seen to be
        // plain picture before it turns black.
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());
        QCOMPARE(frame->grab().toImage().pixelColor(0, 0), QColor(128, 128, 128));
        frame->setFocus();
        QTRY_VERIFY(frame->hasFocus());
        const QImage focused = frame->grab().toImage();
        QCOMPARE(focused.pixelColor(0, 0), QColor(Qt::black));
        // Halfway down the left side, the frame is black at column 1 and white at column 3, while
        // the middle of the picture stays uncovered.
        QCOMPARE(focused.pixelColor(1, 20), QColor(Qt::black));
        QCOMPARE(focused.pixelColor(3, 20), QColor(Qt::white));
        QCOMPARE(focused.pixelColor(30, 20), QColor(128, 128, 128));

        // Return, the keypad's Enter and Space make one click each, hence 3.
        QTest::keyClick(frame, Qt::Key_Return);
        QTest::keyClick(frame, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(frame, Qt::Key_Space);
        QCOMPARE(clicks.count(), 3);
        // A space whose press went elsewhere is no click.
        QTest::keyRelease(frame, Qt::Key_Space);
        QTest::keyClick(frame, Qt::Key_A);
        QCOMPARE(clicks.count(), 3);
    }
};

// Supplies main with a QApplication, which widgets need. The moc output is included below because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
