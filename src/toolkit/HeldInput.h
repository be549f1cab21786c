// The player's input to one screen held back while the screen is busy, and handed on in the
// order it came, with the screen's own waiting work in its turn, once the screen is free.
#pragma once

#include <QEvent>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <functional>
#include <memory>

class QPointingDevice;
class QWidget;

namespace quilterama {

// What the window system sends the screen's window waits here: clicks, pointer moves, keys and
// requests for a context menu. Handed on, each goes to whatever stands under the pointer then,
// as if it had only just come.
class HeldInput : public QObject
{
    Q_OBJECT

public:
    explicit HeldInput(QWidget &screen);
    ~HeldInput() override;

    void hold();
    // Hands on what waits, in order, until something it sets off holds the input again.
    void release();
    bool held() const { return m_held; }
    // Runs the work now, or in its turn after the input that waits.
    void runWhenFree(std::function<void()> work);
    // What waits goes: it was meant for what the screen showed before.
    void clear();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A pointer event as it came (Qt's own share their point with the events after them), any
    // other held event, or work.
    struct Waiting
    {
        std::unique_ptr<QEvent> event;
        QEvent::Type pointerType = QEvent::None;
        QPointF position;
        QPointF scenePosition;
        QPointF globalPosition;
        Qt::MouseButton button = Qt::NoButton;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        const QPointingDevice *device = nullptr;
        std::function<void()> work;
    };

    static Waiting held(QEvent &event);
    void handOn(Waiting &waiting);
    void send(QEvent &event);

    QWidget &m_screen;
    QPointer<QWindow> m_watched;
    bool m_held = false;
    std::deque<Waiting> m_waiting;
    const QEvent *m_handingOn = nullptr;
};

} // namespace quilterama
