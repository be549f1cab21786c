// The board's move counter and game clock, paused by what the window system says of the board.
#include "board/BoardScore.h"

#include <QEvent>
#include <QWidget>

#include <utility>

namespace quilterama {

BoardScore::BoardScore(QWidget &board)
    : QObject(&board)
    , m_board(board)
    , m_clock(SteadyElapsedTime())
{
    board.installEventFilter(this);
    followBoard();
}

void BoardScore::setClock(ElapsedTime clock)
{
    m_clock = std::move(clock);
}

void BoardScore::newGame(int columns, int rows)
{
    m_score = GameScore();
    m_columns = columns;
    m_rows = rows;
    followBoard();
}

GameResult BoardScore::result() const
{
    const auto played = std::chrono::floor<std::chrono::milliseconds>(m_score.played(m_clock()));
    return {m_score.moves(), played, m_score.hints()};
}

std::optional<RecordBoard> BoardScore::recordBoard() const
{
    if (!m_score.shuffleMoves())
        return std::nullopt;
    return RecordBoard{m_columns, m_rows, *m_score.shuffleMoves()};
}

bool BoardScore::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_board
        && (event->type() == QEvent::ActivationChange
            || event->type() == QEvent::WindowStateChange))
        followBoard();
    return false;
}

// The chooser over the board takes the activation from it, and so does a minimised window.
void BoardScore::followBoard()
{
    m_score.setBoardInFront(m_board.isActiveWindow() && !m_board.isMinimized(), m_clock());
}

} // namespace quilterama
