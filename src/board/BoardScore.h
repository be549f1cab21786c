// The score of the game on the board, timed by a clock handed in, with the clock paused while
// the board is away: another screen in front of it, or its window minimised.
#pragma once

#include "core/GameScore.h"
#include "core/Records.h"
#include "core/Solver.h"

#include <QObject>

#include <optional>

class QWidget;

namespace quilterama {

class BoardScore : public QObject
{
    Q_OBJECT

public:
    // Follows the board window's activation and minimising from now on.
    explicit BoardScore(QWidget &board);

    // Tests hand in a clock that moves when they say, before the game's first shift.
    void setClock(ElapsedTime clock);

    // A new board of that size: nothing counted yet.
    void newGame(int columns, int rows);
    // Nothing counts once the game is won.
    void shuffled(int shuffleMoves)
    {
        if (!m_score.finished())
            m_score.countShuffle(shuffleMoves);
    }
    void playerShifted()
    {
        if (!m_score.finished())
            m_score.countShift(m_clock());
    }
    void hintShown()
    {
        if (!m_score.finished())
            m_score.countHint();
    }
    void solved() { m_score.finish(m_clock()); }

    const GameScore &score() const { return m_score; }
    // The moves, the time played so far to the millisecond, and the hints.
    GameResult result() const;
    // The grid size and level the game counts for; none before its first shuffle, when it is no
    // game to keep a record of.
    std::optional<RecordBoard> recordBoard() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followBoard();

    QWidget &m_board;
    ElapsedTime m_clock;
    GameScore m_score;
    int m_columns = 0;
    int m_rows = 0;
};

} // namespace quilterama
