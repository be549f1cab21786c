// The hint's blinking frame, drawn over an arrow without taking its clicks.
#include "board/HintFlash.h"

#include "toolkit/Colours.h"
#include "toolkit/Timer.h"

#include <QPainter>

namespace quilterama {
namespace {

// Blinks a frame over a given place: flash() shows it and starts the timer, and each tick moves on
// one phase until stop() ends the run. The timer, not visibility, tells whether a flash is under
// way, since odd phases hide the widget.
constexpr int kFramePixels = 4;

} // namespace

HintFlash::HintFlash(QWidget *parent)
    : QWidget(parent)
    , m_timer(new Timer(this, kPhaseMs))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(m_timer, &Timer::Tick, this, &HintFlash::Timer_Tick);
}

void HintFlash::flash(const QRect &place)
{
    setGeometry(place);
    m_phase = 0;
    m_timer->setEnabled(false);
    // An earlier flash may have left the longer last interval set.
    m_timer->setInterval(kPhaseMs);
    m_timer->setEnabled(true);
    show();
    raise();
}

void HintFlash::stop()
{
    m_timer->setEnabled(false);
    hide();
}

bool HintFlash::flashing() const
{
    return m_timer->Enabled();
}

void HintFlash::Timer_Tick()
{
    ++m_phase;
    if (m_phase >= kPhases) {
        stop();
        return;
    }
    setVisible(m_phase % 2 == 0);
    // Phases 0 to 3 last 220 ms each, phase 4 lasts 1500 ms, and the tick to 5 stops.
    if (m_phase == kPhases - 1)
        m_timer->setInterval(kLastPhaseMs);
}

void HintFlash::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QColor frame = DesignColour(kFrameColour);
    painter.fillRect(rect(), QColor(255, 255, 255, 90));
    painter.setPen(Qt::NoPen);
    painter.setBrush(frame);
    const QRect r = rect();
    painter.drawRect(r.x(), r.y(), r.width(), kFramePixels);
    // QRect::bottom() is y + height - 1, hence the + 1: at height 40 the bar fills rows 36 to 39.
    painter.drawRect(r.x(), r.bottom() - kFramePixels + 1, r.width(), kFramePixels);
    painter.drawRect(r.x(), r.y(), kFramePixels, r.height());
    painter.drawRect(r.right() - kFramePixels + 1, r.y(), kFramePixels, r.height());
}

} // namespace quilterama
