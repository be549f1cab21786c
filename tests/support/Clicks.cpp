// Input as a player gives it.
#include "support/Clicks.h"

#include <QAbstractEventDispatcher>
#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace quilterama::testing {

QPoint ClientPoint(QPoint twips)
{
    return {PixelPosition(twips.x()), PixelPosition(twips.y())};
}

void ClickAt(const Form &form, QPoint twips)
{
    const QPoint point = ClientPoint(twips);
    // childAt gives null where no visible child lies, and the click then goes to the client
    // itself.
    QWidget *target = form.client()->childAt(point);
    if (!target)
        target = form.client();
    // mouseClick takes a position within its target: for a child at (100, 40), the client point
    // (110, 45) becomes (10, 5).
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(form.client(), point));
}

void ClickCentre(QWidget &control, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(&control, button, modifiers, control.rect().center());
}

void QueueClick(QWidget *target)
{
    QWidget *window = target->window();
    const QPointF local = target->mapTo(window, QPointF(target->rect().center()));
    const QPointF global = target->mapToGlobal(QPointF(target->rect().center()));
    // This is null until the window has been created natively, so show the window before queueing
    // a click.
    QWindow *handle = window->windowHandle();
    using Queue = QWindowSystemInterface;
    // The buttons passed are those held after the event: the left one for the press, none for the
    // release.
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(handle, local, global, Qt::LeftButton,
                                                         Qt::LeftButton, QEvent::MouseButtonPress);
    Queue::handleMouseEvent<Queue::AsynchronousDelivery>(
        handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    QAbstractEventDispatcher::instance()->wakeUp();
}

void QueueKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
{
    using Queue = QWindowSystemInterface;
    // The key is addressed to the window, and Qt hands it on to the widget that has the focus
    // there.
    Queue::handleKeyEvent<Queue::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyPress,
                                                       key, modifiers);
    Queue::handleKeyEvent<Queue::AsynchronousDelivery>(window->windowHandle(), QEvent::KeyRelease,
                                                       key, modifiers);
    QAbstractEventDispatcher::instance()->wakeUp();
}

void SendKey(QWidget &window, int key, Qt::KeyboardModifiers modifiers)
{
    using Queue = QWindowSystemInterface;
    // Press and release are both queued, in that order, before anything is handled.
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        Queue::handleKeyEvent<Queue::AsynchronousDelivery>(window.windowHandle(), type, key,
                                                           modifiers);
    QAbstractEventDispatcher::instance()->wakeUp();
    // This empties the whole queue, so input left there by QueueClick or QueueKey is handled here
    // too, ahead of this key.
    Queue::flushWindowSystemEvents();
}

} // namespace quilterama::testing
