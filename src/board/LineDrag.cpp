// Dragging a line.
#include "board/LineDrag.h"

#include <cstdlib>

namespace quilterama {

// Turns the pointer's offset from its press into one line's travel, then into a move of whole
// tiles; moveTo stores just the axis and the latest offset, and the rest is worked out from them.
LineDrag::LineDrag(int column, int row, int columns, int rows, int tile, int dragDistance)
    : m_column(column)
    , m_row(row)
    , m_columns(columns)
    , m_rows(rows)
    , m_tile(tile)
    , m_dragDistance(dragDistance)
{ }

void LineDrag::moveTo(int dx, int dy)
{
    if (m_axis == Axis::Undecided) {
        if (std::abs(dx) + std::abs(dy) < m_dragDistance)
            return;
        m_axis = std::abs(dx) >= std::abs(dy) ? Axis::Row : Axis::Column;
    }
    m_along = m_axis == Axis::Row ? dx : dy;
}

int LineDrag::line() const
{
    return m_axis == Axis::Column ? m_column : m_row;
}

int LineDrag::lineLength() const
{
    return (m_axis == Axis::Column ? m_rows : m_columns) * m_tile;
}

int LineDrag::travel() const
{
    // The remainder keeps the sign: on a line of 400 twips, 450 gives 50 and -450 gives -50.
    return isDrag() ? m_along % lineLength() : 0;
}

int LineDrag::snappedTravel() const
{
    const int distance = std::abs(travel());
    // With tiles of 100 twips, 150 stays at 1 tile and 151 makes 2.
    const int tiles = distance / m_tile + (2 * (distance % m_tile) > m_tile ? 1 : 0);
    return (travel() < 0 ? -tiles : tiles) * m_tile;
}

PlayerMove LineDrag::move() const
{
    // Snapping can reach the full length: 360 of 400 snaps to 400, which the remainder turns into
    // 0 tiles.
    const int tiles = std::abs(snappedTravel()) % lineLength() / m_tile;
    const bool forward = travel() > 0;
    using Direction = Shift::Direction;
    const Direction direction = m_axis == Axis::Column
        ? (forward ? Direction::ColumnDown : Direction::ColumnUp)
        : (forward ? Direction::RowRight : Direction::RowLeft);
    return PlayerMove::drag({direction, line()}, tiles);
}

} // namespace quilterama
