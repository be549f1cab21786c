// Work that waits until the program's first window has painted.
#include "shell/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace quilterama {
namespace {

// Watches every event until a window is exposed: Qt paints a window's widgets as it handles the
// exposure, so a call queued at that moment runs once the paint is done.
class FirstExposure : public QObject
{
public:
    explicit FirstExposure(std::function<void()> then)
        : QObject(QCoreApplication::instance())
        , m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && watched->isWindowType()
            && static_cast<QWindow *>(watched)->isExposed()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QTimer::singleShot(0, QCoreApplication::instance(), std::move(m_then));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

void AfterFirstPaint(std::function<void()> then)
{
    new FirstExposure(std::move(then));
}

} // namespace quilterama
