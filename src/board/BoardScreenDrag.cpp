// The board screen's drag: a press on a tile and a move along its row or column slide that line
// with the pointer; let go, it lands on whole tiles, one move of the player of as many shifts. A
// press let go before the platform's drag distance stays a click.
#include "board/BoardScreen.h"

#include "board/LineSlide.h"
#include "toolkit/Twips.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>

#include <cmath>

namespace quilterama {

void BoardScreen::watchTile(PictureBox &tile)
{
    tile.installEventFilter(this);
}

// The tiles' own press and release still make their click; a drag takes the release for itself.
bool BoardScreen::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        for (int k = 0; k < columns() * rows(); ++k) {
            if (&m_tiles(k) == watched)
                return tilePressed(k, static_cast<const QMouseEvent &>(*event));
        }
        return false;
    case QEvent::MouseMove:
        return pointerMoved(static_cast<const QMouseEvent &>(*event));
    case QEvent::MouseButtonRelease:
        return static_cast<const QMouseEvent &>(*event).button() == Qt::LeftButton
            && pointerReleased();
    default:
        return Form::eventFilter(watched, event);
    }
}

// A line can be taken while the game takes moves. A press that came during a slide reaches here
// once the line has landed, on the tile under the pointer then.
bool BoardScreen::tilePressed(int index, const QMouseEvent &event)
{
    cancelDrag();
    m_releaseTaken = false;
    if (event.button() != Qt::LeftButton || !m_game.acceptsMoves())
        return false;
    const SlotGrid &shown = m_animator.shown();
    for (int y = 0; y < rows(); ++y) {
        for (int x = 0; x < columns(); ++x) {
            if (shown.at(x, y) == index) {
                const int distance
                    = QGuiApplication::styleHints()->startDragDistance() * kTwipsPerPixel;
                m_drag.emplace(x, y, columns(), rows(), m_tiles(0).Width(), distance);
                m_dragStart = event.globalPosition();
            }
        }
    }
    return false;
}

bool BoardScreen::pointerMoved(const QMouseEvent &event)
{
    if (!m_drag)
        return false;
    // The button went up where this window could not see it.
    if (!(event.buttons() & Qt::LeftButton)) {
        cancelDrag();
        return false;
    }
    const QPointF moved = (event.globalPosition() - m_dragStart) * kTwipsPerPixel;
    m_drag->moveTo(int(std::lround(moved.x())), int(std::lround(moved.y())));
    if (!m_drag->isDrag())
        return false;
    showDraggedLine();
    return true;
}

bool BoardScreen::pointerReleased()
{
    if (!m_drag)
        return std::exchange(m_releaseTaken, false);
    if (!m_drag->isDrag()) {
        m_drag.reset();
        return false;
    }
    dropLine();
    return true;
}

void BoardScreen::showDraggedLine()
{
    if (!m_draggedLine) {
        const bool column = m_drag->axis() == LineDrag::Axis::Column;
        const Shift along{column ? Shift::Direction::ColumnDown : Shift::Direction::RowRight,
                          m_drag->line()};
        m_draggedLine
            = std::make_unique<LineSlide>(m_animator.tilesOfLine(along), column, *m_shadow);
    }
    m_draggedLine->showTravel(m_drag->travel());
}

// The game makes the move at once, the shifts of every tile of its travel with one solved test;
// the line slides on to its snapped travel and lands there.
void BoardScreen::dropLine()
{
    const LineDrag drag = *std::exchange(m_drag, std::nullopt);
    const BoardGame::Outcome outcome = enterMove(drag.move());
    m_animator.land(std::exchange(m_draggedLine, nullptr), drag.travel(), drag.snappedTravel(),
                    outcome.shifts);
    showWhenLanded(outcome);
}

// Back where it stood at once: a shuffle, a new board or Escape takes the line from the pointer.
void BoardScreen::cancelDrag()
{
    if (!m_drag)
        return;
    const bool moved = std::exchange(m_drag, std::nullopt)->isDrag();
    if (m_draggedLine)
        m_draggedLine->land(0);
    m_draggedLine.reset();
    m_releaseTaken = moved;
}

void BoardScreen::changeEvent(QEvent *event)
{
    // Another window took the pointer: the release may never come here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        cancelDrag();
    Form::changeEvent(event);
}

} // namespace quilterama
