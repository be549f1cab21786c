// Screens: loading on first touch, the activation rule, unloading from a handler, timers and
// input held while a screen is busy.
#include "support/Clicks.h"
#include "toolkit/Colours.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Form.h"
#include "toolkit/FormSlot.h"
#include "toolkit/HeldInput.h"
#include "toolkit/Timer.h"

#include <QtTest>

#include <chrono>

using namespace quilterama;
using namespace quilterama::testing;
using namespace Qt::StringLiterals;

namespace {

class CountingForm : public Form
{
public:
    CountingForm()
        : Form(Frame::FixedSingle, 6525, 8910, colour::White)
    { }
    int loads = 0;
    int activations = 0;
    int unloads = 0;
    std::function<void()> whenActivated;

protected:
    void onLoad() override { ++loads; }
    void onActivate() override
    {
        ++activations;
        if (whenActivated)
            whenActivated();
    }
    void onUnload() override { ++unloads; }
};

std::unique_ptr<CountingForm> makeForm()
{
    return std::make_unique<CountingForm>();
}

// A screen with two buttons side by side that notes its clicks and keys in order.
class NotingForm : public Form
{
public:
    NotingForm()
        : Form(Frame::FixedSingle, 6000, 3000, colour::White)
        , left(new CommandButton(client()))
        , right(new CommandButton(client()))
    {
        left->Move(300, 300, 1500, 900);
        right->Move(3000, 300, 1500, 900);
        connect(left, &Control::Click, [this] { noted << QStringLiteral("left"); });
        connect(right, &Control::Click, [this] { noted << QStringLiteral("right"); });
    }

    CommandButton *const left;
    CommandButton *const right;
    QStringList noted;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        noted << QKeySequence(event->key()).toString();
    }
};

void Settle()
{
    for (int pass = 0; pass < 3; ++pass)
        QCoreApplication::processEvents();
}

} // namespace

class FormsTest : public QObject
{
    Q_OBJECT

private slots:
    void touchingAnUnloadedFormLoadsItOnce()
    {
        FormSlot<CountingForm> slot(makeForm);
        QVERIFY(!slot.ifLoaded());
        CountingForm &form = slot.get();
        QCOMPARE(form.loads, 1);
        QCOMPARE(&slot.get(), &form);
        QCOMPARE(form.loads, 1);
    }

    void fixedFormHasItsClientSizeInsideAThinBorder()
    {
        CountingForm form;
        QCOMPARE(form.client()->size(), QSize(435, 594));
        QCOMPARE(form.Width(), 6525 + 30);
        form.Centre();
        QCOMPARE(form.Left(), (15360 - 6555) / 2 / 15 * 15);
    }

    void activationFiresOnlyWhenAnotherScreenWasActive()
    {
        FormSlot<CountingForm> first(makeForm);
        FormSlot<CountingForm> second(makeForm);
        first.get().Show();
        QCOMPARE(first.get().activations, 1);
        first.get().Show();
        QCOMPARE(first.get().activations, 1);

        // The program regaining the focus with the same screen active is no activation.
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&first.get(), &activate);
        QCOMPARE(first.get().activations, 1);

        second.get().Show();
        QCOMPARE(second.get().activations, 1);
        QCoreApplication::sendEvent(&first.get(), &activate);
        QCOMPARE(first.get().activations, 2);
        QCOMPARE(Form::activeScreen(), &first.get());
    }

    void disabledFormIsNotActivated()
    {
        FormSlot<CountingForm> board(makeForm);
        FormSlot<CountingForm> chooser(makeForm);
        board.get().Show();
        chooser.get().Show();
        board.get().setEnabled(false);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&board.get(), &activate);
        QCOMPARE(board.get().activations, 1);
        QCOMPARE(Form::activeScreen(), &chooser.get());
    }

    void unloadingFromItsOwnHandlerIsSafe()
    {
        FormSlot<CountingForm> slot(makeForm);
        CountingForm &form = slot.get();
        QPointer<CountingForm> guard = &form;
        form.whenActivated = [&] {
            slot.Unload();
            // The handler goes on after the unload.
            QCOMPARE(guard->unloads, 1);
        };
        form.Show();
        QVERIFY(!slot.ifLoaded());
        QVERIFY(guard && !guard->isVisible());
        QTRY_VERIFY(guard.isNull());
        // Touching it again loads a new one.
        QCOMPARE(slot.get().loads, 1);
    }

    void closingAskesTheFlowInsteadOfClosing()
    {
        CountingForm form;
        form.Show();
        QSignalSpy asked(&form, &Form::closeRequested);
        QVERIFY(!form.close());
        QCOMPARE(asked.count(), 1);
        QVERIFY(form.isVisible());
    }

    void timerDisabledByItsHandlerTicksOnce()
    {
        QObject owner;
        Timer timer(&owner, 20);
        int ticks = 0;
        connect(&timer, &Timer::Tick, [&] {
            ++ticks;
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        QTest::qWait(150);
        QCOMPARE(ticks, 1);
        QVERIFY(!timer.Enabled());
        timer.setEnabled(true);
        QTRY_COMPARE(ticks, 2);
    }

    // Clicks and keys that come while a screen is held wait, with the screen's own waiting work
    // in its turn, and are handed on in order; what is handed on can hold the screen again.
    void heldInputIsHandedOnInOrderOnceReleased()
    {
        NotingForm form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        HeldInput input(form);
        input.hold();
        QueueClick(form.left);
        QueueKey(&form, Qt::Key_A);
        Settle();
        input.runWhenFree([&] { form.noted << QStringLiteral("tick"); });
        QueueClick(form.right);
        QueueKey(&form, Qt::Key_B);
        Settle();
        QCOMPARE(form.noted, QStringList());

        connect(form.right, &Control::Click, [&] { input.hold(); });
        input.release();
        QCOMPARE(form.noted, (QStringList{u"left"_s, u"A"_s, u"tick"_s, u"right"_s}));
        QVERIFY(input.held());
        input.release();
        QCOMPARE(form.noted.last(), u"B"_s);
        input.runWhenFree([&] { form.noted << QStringLiteral("at once"); });
        QCOMPARE(form.noted.last(), u"at once"_s);
    }

    // As if it had only just come: a click that waited goes to what stands under the pointer
    // when it is handed on.
    void heldClickGoesToWhatStandsThereWhenHandedOn()
    {
        NotingForm form;
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        HeldInput input(form);
        input.hold();
        QueueClick(form.left);
        Settle();
        form.right->setLeft(form.left->Left());
        form.left->setLeft(4500);
        input.release();
        QCOMPARE(form.noted, QStringList{u"right"_s});

        // A new screen's input does not take what was meant for the old one.
        input.hold();
        QueueClick(form.right);
        Settle();
        input.clear();
        input.release();
        QCOMPARE(form.noted, QStringList{u"right"_s});
    }
};

QTEST_MAIN(FormsTest)
#include "FormsTest.moc"
