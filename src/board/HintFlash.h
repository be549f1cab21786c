// A bright frame that blinks over one arrow button to show the move a hint gives.
#pragma once

#include <QRect>
#include <QWidget>

#include <cstdint>

namespace quilterama {

class Timer;

class HintFlash : public QWidget
{
    Q_OBJECT

public:
    // On, off, on, off, then on for longer: enough to catch the eye and to find on a wide board.
    static constexpr int kPhases = 5;
    static constexpr int kPhaseMs = 220;
    static constexpr int kLastPhaseMs = 1500;
    // The frame's colour, 0x00BBGGRR: yellow, which no arrow strip shows.
    static constexpr std::uint32_t kFrameColour = 0x0000FFFF;

    explicit HintFlash(QWidget *parent);

    // Starts the blinking over a place of the parent, in pixels; a flash under way moves there.
    void flash(const QRect &place);
    // A move or a new board ends the flash at once.
    void stop();
    bool flashing() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Timer_Tick();

    Timer *const m_timer;
    int m_phase = 0; // the phases shown so far; even phases show the frame
};

} // namespace quilterama
