// The board's lines shown sliding to where the game has already put them: one slide after
// another, each frame drawn at its time by a timer, so that the event loop never waits for a
// slide.
#pragma once

#include "board/SlidePacing.h"
#include "core/Shift.h"
#include "core/SlotGrid.h"
#include "toolkit/ControlArray.h"
#include "toolkit/PictureBox.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quilterama {

class LineSlide;
class TileShadow;

class LineAnimator : public QObject
{
    Q_OBJECT

public:
    // The board's tiles, the shadow that shows the entering part of a wrapping tile, and the
    // board, whose screen's refresh paces the frames.
    LineAnimator(const ControlArray<PictureBox> &tiles, TileShadow &shadow, QWidget &board);
    ~LineAnimator() override;

    // How long a slide of one tile takes; zero lands every slide before the call that asks for
    // it returns.
    void setDuration(std::chrono::nanoseconds duration) { m_duration = duration; }

    // The tiles of a new board stand on the grid's slots.
    void standOn(const SlotGrid &grid);
    // Every slide is given up where it stands, before the tiles it moves go.
    void stop();
    // The shift's line slides one tile, once every slide asked for before has landed.
    void slide(const Shift &shift);
    // A line the pointer let go at travel slides on to landedTravel and lands there, its shifts
    // made.
    void land(std::unique_ptr<LineSlide> line, int travel, int landedTravel,
              std::vector<Shift> shifts);
    // Runs once every slide asked for before has landed.
    void afterLanding(std::function<void()> then);

    bool isIdle() const { return !m_current && m_steps.empty(); }
    // The arrangement the tiles stand in: the game's, once every slide has landed.
    const SlotGrid &shown() const { return m_shown; }
    // The tiles of the shift's line as they stand, in position order.
    std::vector<PictureBox *> tilesOfLine(const Shift &shift) const;

signals:
    // A slide that takes time began while none was under way.
    void busy();
    // The last slide asked for has landed, or was given up.
    void idle();

private:
    // A line from one travel to another, landed on its slots at the end; or, with no line and
    // no shifts, work that waits for the slides before it.
    struct Step
    {
        std::unique_ptr<LineSlide> line;
        // What the landing makes of the arrangement; a slide of one shift makes its line as it
        // starts, from the arrangement then.
        std::vector<Shift> shifts;
        int from = 0;
        int to = 0;
        std::function<void()> then;
    };

    void enqueue(Step step);
    void runSteps();
    void begin(Step step);
    void frameDue();
    void scheduleFrame();
    void landCurrent(Step &step);
    std::chrono::nanoseconds elapsed() const;

    const ControlArray<PictureBox> &m_tiles;
    TileShadow &m_shadow;
    QWidget &m_board;
    std::chrono::nanoseconds m_duration = kSlideDuration;
    SlotGrid m_shown{1, 1};
    std::deque<Step> m_steps;
    // The step whose frames are being drawn.
    std::unique_ptr<Step> m_current;
    std::optional<SlideFrames> m_frames;
    std::chrono::steady_clock::time_point m_start;
    QTimer m_frameTimer;
    bool m_running = false; // in runSteps, which picks up what its steps ask for
    bool m_busy = false;
};

} // namespace quilterama
