// Screens: loading on first touch, the activation rule, unloading from a handler, timers and
// long handlers.
#include "toolkit/Colours.h"
#include "toolkit/Form.h"
#include "toolkit/FormSlot.h"
#include "toolkit/LongHandler.h"
#include "toolkit/Timer.h"

#include <QtTest>

#include <chrono>

using namespace quilterama;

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

    void tickDuringALongHandlerComesAfterIt()
    {
        QObject owner;
        Timer timer(&owner, 10);
        QStringList order;
        connect(&timer, &Timer::Tick, [&] {
            order << QStringLiteral("tick");
            timer.setEnabled(false);
        });
        timer.setEnabled(true);
        {
            LongHandler slide;
            slide.waitUntil(std::chrono::steady_clock::now() + std::chrono::milliseconds(80));
            order << QStringLiteral("slide ended");
        }
        QTRY_COMPARE(order, (QStringList{QStringLiteral("slide ended"), QStringLiteral("tick")}));
        QTest::qWait(30);
        QCOMPARE(order.size(), 2);
    }

    void activationDuringALongHandlerComesAfterIt()
    {
        FormSlot<CountingForm> board(makeForm);
        FormSlot<CountingForm> chooser(makeForm);
        board.get().Show();
        chooser.get().Show();
        {
            LongHandler shuffle;
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(&board.get(), &activate);
            QCOMPARE(board.get().activations, 1);
        }
        QTRY_COMPARE(board.get().activations, 2);
    }
};

QTEST_MAIN(FormsTest)
#include "FormsTest.moc"
