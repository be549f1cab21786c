// The board's slides, one after another on a timer.
#include "board/LineAnimator.h"

#include "board/LineSlide.h"

#include <QScreen>
#include <QWidget>

#include <cstdlib>
#include <utility>

namespace quilterama {

using std::chrono::nanoseconds;

LineAnimator::LineAnimator(const ControlArray<PictureBox> &tiles, TileShadow &shadow,
                           QWidget &board)
    : m_tiles(tiles)
    , m_shadow(shadow)
    , m_board(board)
{
    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &LineAnimator::frameDue);
}

LineAnimator::~LineAnimator() = default;

void LineAnimator::standOn(const SlotGrid &grid)
{
    stop();
    m_shown = grid;
}

void LineAnimator::stop()
{
    m_frameTimer.stop();
    m_frames.reset();
    m_current.reset();
    m_steps.clear();
    if (std::exchange(m_busy, false))
        emit idle();
}

void LineAnimator::slide(const Shift &shift)
{
    enqueue({nullptr, {shift}, 0, 0, {}});
}

void LineAnimator::land(std::unique_ptr<LineSlide> line, int travel, int landedTravel,
                        std::vector<Shift> shifts)
{
    enqueue({std::move(line), std::move(shifts), travel, landedTravel, {}});
}

void LineAnimator::afterLanding(std::function<void()> then)
{
    enqueue({nullptr, {}, 0, 0, std::move(then)});
}

std::vector<PictureBox *> LineAnimator::tilesOfLine(const Shift &shift) const
{
    const bool column = IsColumnShift(shift);
    const int count = column ? m_shown.rows() : m_shown.columns();
    std::vector<PictureBox *> tiles;
    for (int i = 0; i < count; ++i)
        tiles.push_back(&m_tiles(column ? m_shown.at(shift.line, i) : m_shown.at(i, shift.line)));
    return tiles;
}

void LineAnimator::enqueue(Step step)
{
    m_steps.push_back(std::move(step));
    runSteps();
}

// Steps that take no time are done at once, in order, up to the first slide that takes time;
// what they ask for meanwhile joins the queue.
void LineAnimator::runSteps()
{
    if (m_running || m_current)
        return;
    m_running = true;
    while (!m_current && !m_steps.empty()) {
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        if (step.then)
            step.then();
        else
            begin(std::move(step));
    }
    m_running = false;
    if (isIdle() && std::exchange(m_busy, false))
        emit idle();
}

// The line slides by one tile in the same time whatever its size; a dragged line slides on at
// that pace.
void LineAnimator::begin(Step step)
{
    if (!step.line) {
        const Shift &shift = step.shifts.front();
        step.line = std::make_unique<LineSlide>(tilesOfLine(shift), IsColumnShift(shift), m_shadow);
        step.to = (TravelsBackward(shift) ? -1 : 1) * step.line->tileSize();
    }
    const int distance = std::abs(step.to - step.from);
    if (distance == 0 || m_duration <= nanoseconds(0)) {
        landCurrent(step);
        return;
    }
    const QScreen *display = m_board.screen();
    // A dragged line is let go anywhere: on its way to the tile it moves by whole twips, so that
    // its last frame is the whole distance.
    const int travelStep = distance % kAnimationStep == 0 ? kAnimationStep : 1;
    m_frames.emplace(PaceSlide(m_duration * distance / step.line->tileSize(),
                               display ? display->refreshRate() : 0, distance, travelStep));
    m_current = std::make_unique<Step>(std::move(step));
    m_start = std::chrono::steady_clock::now();
    if (!std::exchange(m_busy, true))
        emit busy();
    scheduleFrame();
}

// The last frame is the landing itself, so its time is the end of the slide. What the tiles
// uncover is repainted by the event loop between frames.
void LineAnimator::frameDue()
{
    const int travel = m_frames->start(elapsed());
    if (m_frames->done()) {
        m_frames.reset();
        landCurrent(*m_current);
        m_current.reset();
        runSteps();
        return;
    }
    const int sign = m_current->to < m_current->from ? -1 : 1;
    m_current->line->showTravel(m_current->from + sign * travel);
    m_frames->drawn(elapsed());
    scheduleFrame();
}

void LineAnimator::scheduleFrame()
{
    const auto wait
        = std::chrono::duration_cast<std::chrono::milliseconds>(m_frames->nextStart() - elapsed());
    m_frameTimer.start(std::max(wait, std::chrono::milliseconds(0)));
}

void LineAnimator::landCurrent(Step &step)
{
    step.line->land(step.to / step.line->tileSize());
    for (const Shift &shift : step.shifts)
        ApplyShift(m_shown, shift);
}

nanoseconds LineAnimator::elapsed() const
{
    return std::chrono::steady_clock::now() - m_start;
}

} // namespace quilterama
