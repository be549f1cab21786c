// Holding a screen's input back and handing it on.
#include "toolkit/HeldInput.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>

#include <utility>

namespace quilterama {
namespace {

// While input is held, the event types listed here are queued instead of reaching the screen's
// window, and release() later replays the queue, front first, through that same window. Work given
// to runWhenFree() during a hold joins the same queue, so input and work keep one common order.
// Nothing is caught before the first hold(), which installs the event filter.
bool IsHeldType(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        return true;
    default:
        return false;
    }
}

} // namespace

HeldInput::HeldInput(QWidget &screen)
    : m_screen(screen)
{ }

HeldInput::~HeldInput() = default;

// The screen's window may have been made since the last hold.
void HeldInput::hold()
{
    m_held = true;
    QWindow *window = m_screen.windowHandle();
    // The filter stays installed after release(), where m_held alone switches it off, so a
    // repeated hold() on the same window has nothing to install.
    if (window == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    m_watched = window;
    if (window)
        window->installEventFilter(this);
}

void HeldInput::release()
{
    m_held = false;
    // m_held is read again on each pass because an entry may call hold() while it runs; the
    // remaining entries then stay queued for the next release(). Each entry is moved out and
    // popped before it runs, so work that calls clear() does not destroy itself.
    while (!m_held && !m_waiting.empty()) {
        Waiting waiting = std::move(m_waiting.front());
        m_waiting.pop_front();
        handOn(waiting);
    }
}

void HeldInput::runWhenFree(std::function<void()> work)
{
    if (!m_held) {
        work();
        return;
    }
    Waiting waiting;
    waiting.work = std::move(work);
    m_waiting.push_back(std::move(waiting));
}

void HeldInput::clear()
{
    m_waiting.clear();
}

bool HeldInput::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_held || event == m_handingOn || watched != m_watched || !IsHeldType(event->type()))
        return false;
    m_waiting.push_back(held(*event));
    // Returning true stops the event here, so the window does not see it until it is handed on.
    return true;
}

HeldInput::Waiting HeldInput::held(QEvent &event)
{
    Waiting waiting;
    const auto *pointer = dynamic_cast<const QMouseEvent *>(&event);
    // Keys and context menu requests are cloned whole, while a mouse event is stored field by
    // field, leaving both event and work empty. handOn() recognises a mouse entry by exactly that.
    if (!pointer) {
        waiting.event.reset(event.clone());
        return waiting;
    }
    waiting.pointerType = pointer->type();
    waiting.position = pointer->position();
    waiting.scenePosition = pointer->scenePosition();
    waiting.globalPosition = pointer->globalPosition();
    waiting.button = pointer->button();
    waiting.buttons = pointer->buttons();
    waiting.modifiers = pointer->modifiers();
    waiting.device = pointer->pointingDevice() ? pointer->pointingDevice()
                                               : QPointingDevice::primaryPointingDevice();
    return waiting;
}

void HeldInput::handOn(Waiting &waiting)
{
    if (waiting.work) {
        waiting.work();
    } else if (waiting.event) {
        send(*waiting.event);
    } else {
        QMouseEvent pointer(waiting.pointerType, waiting.position, waiting.scenePosition,
                            waiting.globalPosition, waiting.button, waiting.buttons,
                            waiting.modifiers, waiting.device);
        send(pointer);
    }
}

// Through the window, which finds the widget under the pointer or with the focus now.
void HeldInput::send(QEvent &event)
{
    if (!m_watched)
        return;
    m_handingOn = &event;
    QCoreApplication::sendEvent(m_watched, &event);
    m_handingOn = nullptr;
}

} // namespace quilterama
