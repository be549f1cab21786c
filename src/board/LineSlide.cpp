// A line of tiles sliding between its steps.
#include "board/LineSlide.h"

#include "board/TileShadow.h"
#include "toolkit/PictureBox.h"
#include "toolkit/Twips.h"

#include <QRegion>

#include <utility>

namespace quilterama {

LineSlide::LineSlide(std::vector<PictureBox *> tiles, bool column, TileShadow &shadow)
    : m_tiles(std::move(tiles))
    , m_coordinate(column ? &Control::Top : &Control::Left)
    , m_setCoordinate(column ? &Control::setTop : &Control::setLeft)
    , m_column(column)
    , m_tileSize(m_tiles.front()->Width())
    , m_board(m_tiles.front()->geometry().united(m_tiles.back()->geometry()))
    , m_shadow(shadow)
{
    for (const PictureBox *tile : m_tiles)
        m_capturedPositions.push_back((tile->*m_coordinate)());
}

LineSlide::~LineSlide()
{
    endWrap();
}

void LineSlide::showTravel(int travel)
{
    const int n = count();
    const int start = m_capturedPositions[0];
    const int lineLength = m_capturedPositions[n - 1] + m_tileSize - start;
    // A whole lap shows the line as it stood.
    travel %= lineLength;
    int wrapping = -1;
    int entering = 0;
    for (int i = 0; i < n; ++i) {
        // Each tile one line's length back where it went past the far end, so that only the one
        // that stands across an end of the board leaves it.
        int coordinate = m_capturedPositions[i] + travel;
        if (coordinate > start + lineLength)
            coordinate -= lineLength;
        else if (coordinate + m_tileSize < start)
            coordinate += lineLength;
        const bool pastTheEnd = coordinate + m_tileSize > start + lineLength;
        if (travel != 0 && (pastTheEnd || coordinate < start)) {
            wrapping = i;
            // The tile that leaves at one end enters at the other, one line's length away.
            entering = coordinate + (pastTheEnd ? -lineLength : lineLength);
        }
        place(i, coordinate);
        if (i == wrapping)
            clipToBoard(m_tiles[i]);
        m_tiles[i]->Refresh();
    }
    if (wrapping < 0) {
        endWrap();
        return;
    }
    showEntering(wrapping, entering);
}

void LineSlide::land(int steps)
{
    endWrap();
    const int n = count();
    for (int i = 0; i < n; ++i) {
        place(i, m_capturedPositions[((i + steps) % n + n) % n]);
        m_tiles[i]->Refresh();
    }
}

void LineSlide::place(int position, int coordinate)
{
    (m_tiles[position]->*m_setCoordinate)(coordinate);
}

void LineSlide::clipToBoard(PictureBox *tile)
{
    if (m_clipped && m_clipped != tile)
        m_clipped->clearMask();
    m_clipped = tile;
    const QRect inside = m_board.intersected(tile->geometry()).translated(-tile->pos());
    // Qt takes an empty mask for none; a pixel outside the tile shows nothing of it.
    tile->setMask(inside.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(inside));
}

// The shadow shows the wrapping tile as if it stood at coordinate, inside the board only.
void LineSlide::showEntering(int position, int coordinate)
{
    const QRect tile = m_tiles[position]->geometry();
    const QPoint origin = m_column ? QPoint(tile.left(), PixelPosition(coordinate))
                                   : QPoint(PixelPosition(coordinate), tile.top());
    m_shadow.showPart(*m_tiles[position], origin, m_board.intersected(QRect(origin, tile.size())));
}

void LineSlide::endWrap()
{
    if (m_clipped)
        m_clipped->clearMask();
    m_clipped = nullptr;
    m_shadow.hide();
}

} // namespace quilterama
