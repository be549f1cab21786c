// The clock of the game on the board, handed in, and whether the board is in front: another
// screen in front of it, or its window minimised, takes it away, and the game's clock pauses.
#pragma once

#include "core/GameScore.h"
#include "core/Solver.h"

#include <QObject>

class QWidget;

namespace quilterama {

class BoardClock : public QObject
{
    Q_OBJECT

public:
    // Follows the board window's activation and minimising from now on. Owned by the board, and
    // gone before the board's window is, so that the window's last changes reach no one.
    explicit BoardClock(QWidget &board);

    // Tests hand in a clock that moves when they say, before the game's first shift.
    void setClock(ElapsedTime clock);

    ScoreTime now() const { return m_clock(); }
    bool boardInFront() const;

signals:
    // The board came to the front or went away.
    void boardMoved();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_board;
    ElapsedTime m_clock;
};

} // namespace quilterama
